// Puts a channel table (ChannelTable.h: a CSV file, the channel clipboard) into a profile as
// one edit of its document: every value goes through the profile's rule hooks as an edit on
// the pages would, a frequency the profile's table lacks is added to it when the rules allow,
// and the first refusal takes the whole change back and is told with the row and the column
// (or the pasted channel) it arose in. Created for one call; holds references only.
#pragma once

#include <string>
#include <vector>

#include "catalogue/SettingCatalogue.h"
#include "exchange/CsvText.h"
#include "model/ProfileDocument.h"
#include "model/RuleCall.h"

class CChannelImport {
  public:
    enum class EMode {
        kReplace,  // row k becomes channel k; channels after the last row are deleted
        kAppend,   // the rows become new channels after the used ones (a paste)
    };

    CChannelImport(CProfileDocument& document, RuleConfirm confirm);

    // Applies the channel table in csv as one step named stepName. True when accepted (whether
    // or not anything differed); false with Message() saying why, the profile as it was.
    bool Apply(const std::string& csv, EMode mode, const std::string& stepName);
    // Why the last Apply was refused.
    const std::string& Message() const { return m_message; }
    // What the last accepted Apply did to the profile.
    CProfileDocument::EEditResult Result() const { return m_result; }

  private:
    struct SColumn {
        std::string header;
        const SSetting* setting = nullptr;  // null for the channel number
    };
    struct SRow {
        int number = 0;  // the row of the table (the header is row 1)
        std::vector<std::string> cells;
    };
    class CRefusal;

    // The header and the rows of csv; false after setting the message.
    bool ReadTable(const std::string& csv);
    // The whole change inside the document's edit; throws CRefusal.
    void ApplyRows(EMode mode);
    void ApplyRow(const SRow& row, int index, EMode mode);
    // Rows reordered move names between channels: a channel whose name another row asks for,
    // and that is to be named otherwise, first takes a name no row asks for.
    void FreeWantedNames();
    // The row of the table holding hertz, added through the rules when there is none.
    int RowOfFrequency(const SRow& row, size_t column, uint32_t hertz, const CDataItem& channel);
    // A refusal of row's cell in column (SIZE_MAX: of the row as a whole).
    [[noreturn]] void Refuse(const SRow& row, size_t column, const std::string& why) const;
    std::string RuleMessage(int messageId, const std::string& value) const;

    CProfileDocument& m_document;
    RuleConfirm m_confirm;
    EMode m_mode = EMode::kReplace;
    std::vector<SColumn> m_columns;
    std::vector<SRow> m_rows;
    std::string m_message;
    CProfileDocument::EEditResult m_result = CProfileDocument::EEditResult::kUnchanged;
};
