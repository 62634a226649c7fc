/*
 * Brings a CSV table of channels into a profile as one edit. ReadTable first turns the text into
 * columns bound to settings and rows of equal length; only then does Apply open the edit, in which
 * ApplyRows takes the rows in order and ApplyRow writes each cell through the rules of the
 * profile. Any refusal on the way is thrown as CRefusal, caught inside the edit's callback and
 * turned into a false result with its text in m_message. The later steps index cells by column
 * without checks and rely on what ReadTable has verified.
 */
#include "exchange/ChannelImport.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <set>

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "exchange/ChannelTable.h"
#include "exchange/ExchangeIds.h"
#include "exchange/SettingText.h"

// Carries the finished message from any depth of the row code up to Apply. It does not derive from
// CVelmCPSException, so the outer handler there would not catch it.
class CChannelImport::CRefusal {
  public:
    explicit CRefusal(std::string text) : message(std::move(text)) {}
    std::string message;
};

namespace {

// Values written before the frequency (a fixed row overrides them, as on the channel page),
// then the frequencies and the rest; the repeater goes first when it is switched off and last
// when on, a channel is enabled first and disabled last, so that no rule sees a state half old
// and half new that it must refuse.
int WriteRank(const std::string& attribute, const std::string& value) {
    // With both stored as 1, disable_channel gets 8 and repeater 9, so the repeater is the very
    // last write. With both stored as 0 they share rank 0 and precede everything else.
    if (attribute == "repeater") {
        return value == "0" ? 0 : 9;
    }
    if (attribute == "disable_channel") {
        return value == "0" ? 0 : 8;
    }
    if (attribute == "rx_bw" || attribute == "talkaround_power") {
        return 1;
    }
    // The receive side is finished, bandwidth and power at 1 and frequency at 2, before the
    // transmit side follows at 3 and 4.
    if (attribute == "rx_freq_ndx") {
        return 2;
    }
    if (attribute == "tx_bw" || attribute == "repeater_power") {
        return 3;
    }
    if (attribute == "tx_freq_ndx") {
        return 4;
    }
    if (attribute == "name") {
        return 7;
    }
    return 5;
}

}  // namespace

CChannelImport::CChannelImport(CProfileDocument& document, RuleConfirm confirm)
    : m_document(document), m_confirm(std::move(confirm)) {}

bool CChannelImport::ReadTable(const std::string& csv) {
    std::vector<SCsvRecord> records;
    try {
        records = ParseCsv(csv);
    } catch (const CVelmCPSException& error) {
        m_message = error.UserText();
        return false;
    }
    if (records.empty()) {
        m_message = LoadString(kCsvEmpty);
        return false;
    }
    m_columns.clear();
    m_rows.clear();
    std::set<const SSetting*> seen;
    bool numberSeen = false;
    for (const std::string& header : records.front().fields) {
        SColumn column{header, ColumnOfHeader(header)};
        const bool isNumber =
            column.setting == nullptr &&
            QString::fromStdString(header).trimmed().compare(
                QString::fromStdString(ChannelNumberHeader()), Qt::CaseInsensitive) == 0;
        // After this check a column without a setting can only be the channel number, and the
        // later code takes a null setting to mean just that.
        if (column.setting == nullptr && !isNumber) {
            m_message = FormatMessage(kCsvUnknownColumn, {header});
            return false;
        }
        // insert reports false for a setting already seen, so two different headers that lead to
        // the same setting are also caught as duplicates.
        if ((isNumber && numberSeen) || (column.setting && !seen.insert(column.setting).second)) {
            m_message = FormatMessage(kCsvDuplicateColumn, {header});
            return false;
        }
        numberSeen = numberSeen || isNumber;
        m_columns.push_back(std::move(column));
    }
    for (size_t k = 1; k < records.size(); ++k) {
        // Record 0 is the header and counts as row 1, so the first channel is row 2 in messages.
        SRow row{static_cast<int>(k) + 1, records[k].fields};
        // This equality is what allows row.cells[c] for every index of m_columns later on.
        if (row.cells.size() != m_columns.size()) {
            m_message = FormatMessage(kCsvWrongFieldCount,
                                      {std::to_string(row.number), std::to_string(row.cells.size()),
                                       std::to_string(m_columns.size())});
            return false;
        }
        m_rows.push_back(std::move(row));
    }
    if (m_rows.empty()) {
        m_message = LoadString(kCsvNoRows);
        return false;
    }
    return true;
}

bool CChannelImport::Apply(const std::string& csv, EMode mode, const std::string& stepName) {
    m_message.clear();
    // Refuse has no mode parameter and picks its wording by this member, so it must be set before
    // any row is applied.
    m_mode = mode;
    if (!ReadTable(csv)) {
        return false;
    }
    try {
        m_result = m_document.Edit({stepName, CProfileDocument::kWholeProfileHint}, [&] {
            // A refusal must end here, within the callback, so that the edit learns of it through
            // the false result. Other errors pass through Edit to the handler below.
            try {
                ApplyRows(mode);
                return true;
            } catch (const CRefusal& refusal) {
                m_message = refusal.message;
                return false;
            }
        });
    } catch (const CVelmCPSException& error) {
        m_message = error.UserText();
        return false;
    }
    return m_result != CProfileDocument::EEditResult::kRejected;
}

void CChannelImport::ApplyRows(EMode mode) {
    CDataItem root = m_document.RootItem();
    const int used = UsedChannelsOf(root);
    // Counted before anything is added: with 5 channels in use, appended rows go to indexes 5, 6
    // and 7, while the other case starts at 0 and overwrites.
    const int first = mode == EMode::kAppend ? used : 0;
    if (mode == EMode::kReplace) {
        // Has to run before the first row is written, while the channels still carry their old
        // names.
        FreeWantedNames();
    }
    for (size_t k = 0; k < m_rows.size(); ++k) {
        ApplyRow(m_rows[k], first + static_cast<int>(k), mode);
    }
    if (mode == EMode::kReplace) {
        // Channels after the last row go, the last first, each through its rule.
        for (int index = UsedChannelsOf(m_document.RootItem()) - 1;
             index >= static_cast<int>(m_rows.size()); --index) {
            CDataItem channels = m_document.RootItem().Child("channels");
            const SRuleOutcome outcome = CallRuleConfirmed(
                [&](int context, int& messageId, int& style) {
                    return channels.RemoveChildByIndex(index, messageId, context, style);
                },
                m_confirm);
            if (!outcome.Accepted()) {
                // A surplus channel has no row of its own, so the message names the last row;
                // ReadTable guarantees that there is one.
                throw CRefusal(outcome.kind == SRuleOutcome::EKind::kDeclined
                                   ? LoadString(kCsvChannelsDeclined)
                                   : FormatMessage(kCsvRowRefusedNoColumn,
                                                   {std::to_string(m_rows.back().number),
                                                    RuleMessage(outcome.messageId, "")}));
            }
        }
    }
}

void CChannelImport::ApplyRow(const SRow& row, int index, EMode mode) {
    CDataItem root = m_document.RootItem();
    CDataItem channels = root.Child("channels");
    // Rows come in ascending order, so the index is at most one past the channels in use and a
    // single new channel is enough.
    if (index >= UsedChannelsOf(root)) {
        CDataItem added;
        if (channels.CanAddChild()) {
            channels.AddNewChild(added);
        }
        // added stays null both when there is no room and when adding failed, so one test covers
        // the two.
        if (added.IsNull()) {
            Refuse(row, SIZE_MAX, LoadString(kPasteNoRoom));
        }
    }
    CDataItem channel = m_document.RootItem().Child("channels").Child(index);
    // Every cell in the stored form first: a cell that is no value refuses before any write.
    struct SWrite {
        size_t column;
        std::string value;
    };
    std::vector<SWrite> writes;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const SSetting* setting = m_columns[c].setting;
        const std::string& text = row.cells[c];
        // Text settings are left out of this test, so an empty cell of theirs goes on to CellValue
        // as a value instead of being skipped.
        if (setting == nullptr || (setting->kind != ESettingKind::Text &&
                                   QString::fromStdString(text).trimmed().isEmpty())) {
            continue;  // an empty cell keeps what the channel has
        }
        const std::optional<std::string> value = CellValue(*setting, root, text);
        if (!value) {
            // Refuse throws on every path, which is why value can be used below without another
            // test.
            Refuse(row, c, FormatMessage(kCsvValueNotUnderstood, {text}));
        }
        writes.push_back({c, *value});
    }
    // A pasted name the profile has already leaves the new channel its own.
    if (mode == EMode::kAppend) {
        std::erase_if(writes, [&](const SWrite& write) {
            if (std::string_view(m_columns[write.column].setting->attribute) != "name") {
                return false;
            }
            // Channels pasted earlier in the same run are in this list as well, so when two pasted
            // rows share a name, only the first one brings it along.
            for (int i = 0; i < channels.GetChildCount(); ++i) {
                if (i != index && StoredText(channels.Child(i), "name") == write.value) {
                    return true;
                }
            }
            return false;
        });
    }
    // The sort is stable, so settings of equal rank are written in the order of their columns.
    std::stable_sort(writes.begin(), writes.end(), [&](const SWrite& a, const SWrite& b) {
        return WriteRank(m_columns[a.column].setting->attribute, a.value) <
               WriteRank(m_columns[b.column].setting->attribute, b.value);
    });
    for (const SWrite& write : writes) {
        const SSetting& setting = *m_columns[write.column].setting;
        std::string value = write.value;
        // For these settings the cell holds a frequency in hertz but the channel stores a row of
        // the frequency table. The conversion waits until now because it may add a table entry,
        // which must not happen before all cells of the row have been understood.
        if (setting.source == EChoiceSource::FrequencyRows) {
            value = std::to_string(RowOfFrequency(
                row, write.column, static_cast<uint32_t>(std::stoul(value)), channel));
        }
        // An unchanged value is not written, so no rule runs and no confirmation is asked for it.
        if (StoredText(channel, setting.attribute) == value) {
            continue;
        }
        const SRuleOutcome outcome = CallRuleConfirmed(
            [&](int context, int& messageId, int& style) {
                return channel.SetAttributeValue(setting.attribute, QString::fromStdString(value),
                                                 messageId, context, style);
            },
            m_confirm);
        if (!outcome.Accepted()) {
            Refuse(row, write.column,
                   outcome.kind == SRuleOutcome::EKind::kDeclined
                       ? LoadString(kCsvChannelsDeclined)
                       : RuleMessage(outcome.messageId, row.cells[write.column]));
        }
    }
}

// Clears the way for rows that exchange names among existing channels. If the channels are "A" and
// "B" and the rows want "B" and "A", they first become "{1}" and "{2}"; otherwise row one would
// ask for "B" while the second channel still has it.
void CChannelImport::FreeWantedNames() {
    // The column count stands for "no name column", in which case no names change and there is
    // nothing to free.
    size_t column = m_columns.size();
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].setting != nullptr &&
            std::string_view(m_columns[c].setting->attribute) == "name") {
            column = c;
        }
    }
    if (column == m_columns.size()) {
        return;
    }
    CDataItem channels = m_document.RootItem().Child("channels");
    std::set<std::string> taken;
    // A spare name must differ from every name the table asks for and from every name in the
    // profile, including the spares given out below.
    for (const SRow& row : m_rows) {
        taken.insert(row.cells[column]);
    }
    for (int i = 0; i < channels.GetChildCount(); ++i) {
        taken.insert(StoredText(channels.Child(i), "name").value_or(""));
    }
    const int used = UsedChannelsOf(m_document.RootItem());
    int next = 1;
    for (size_t k = 0; k < m_rows.size() && static_cast<int>(k) < used; ++k) {
        const std::string& wanted = m_rows[k].cells[column];
        CDataItem channel = channels.Child(static_cast<int>(k));
        const std::string current = StoredText(channel, "name").value_or("");
        const bool askedElsewhere =
            std::any_of(m_rows.begin(), m_rows.end(), [&](const SRow& other) {
                return &other != &m_rows[k] && other.cells[column] == current;
            });
        // Only a channel whose row brings a new, non-empty name is renamed, and only if another
        // row wants its present one. The rest keep their names and cost no write.
        if (wanted.empty() || wanted == current || !askedElsewhere) {
            continue;
        }
        std::string spare;
        do {
            // next goes on counting across channels: if "{1}" is taken, the channel gets "{2}" and
            // the search for the next one begins at "{3}".
            spare = "{" + std::to_string(next++) + "}";
        } while (taken.count(spare) != 0);
        taken.insert(spare);
        int messageId = 0;
        int style = 0;
        // The rule is called directly, without the confirmation used for ordinary cells, and a
        // result other than 0 is a refusal.
        if (channel.SetAttributeValue("name", QString::fromStdString(spare), messageId, 0, style) !=
            0) {
            Refuse(m_rows[k], column, RuleMessage(messageId, wanted));
        }
    }
}

// Returns the table row that holds the frequency and adds an entry when there is none. An existing
// entry is taken by frequency alone, whatever its bandwidth and power, and the first match wins.
int CChannelImport::RowOfFrequency(const SRow& row, size_t column, uint32_t hertz,
                                   const CDataItem& channel) {
    CDataItem table = m_document.RootItem().Child("frequencies");
    for (int r = 0; r < table.GetChildCount(); ++r) {
        if (StoredNumber(table.Child(r), "freq") == static_cast<int64_t>(hertz)) {
            return r;
        }
    }
    // A new entry fixes the bandwidth and power the channel has on that side.
    const bool receive = std::string_view(m_columns[column].setting->attribute) == "rx_freq_ndx";
    // The imported row's cell comes first, then what the channel has stored, then 0. Only the
    // lowest bit is kept, so the result is 0 or 1.
    const auto side = [&](const char* attribute) {
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const SSetting* setting = m_columns[c].setting;
            if (setting != nullptr && std::string_view(setting->attribute) == attribute) {
                if (auto value = CellValue(*setting, m_document.RootItem(), row.cells[c])) {
                    return static_cast<unsigned>(std::stoul(*value)) & 1U;
                }
            }
        }
        return static_cast<unsigned>(StoredNumber(channel, attribute).value_or(0)) & 1U;
    };
    // The same pairs that WriteRank places ahead of each frequency: talkaround power belongs to
    // the receive side and repeater power to the transmit side.
    const unsigned bandwidth = side(receive ? "rx_bw" : "tx_bw");
    const unsigned power = side(receive ? "talkaround_power" : "repeater_power");
    // A 25 kHz entry runs without compander (3); a 12.5 kHz one with it (2).
    const unsigned compander = bandwidth == 1 ? 3 : 2;
    int messageId = 0;
    int style = 0;
    // A refusal may come without a message number; the text then says only that the frequency was
    // not added.
    if (!table.AddFrequency(hertz, bandwidth, power, compander, messageId, style)) {
        const std::string why = FormatMessage(kCsvFrequencyNotAdded, {MegahertzText(hertz)});
        Refuse(row, column,
               messageId != 0 ? why + " " + LoadString(static_cast<uint32_t>(messageId)) : why);
    }
    // Relies on the new entry being the last: a table that grew from 12 to 13 entries gives row
    // 12.
    return table.GetChildCount() - 1;
}

std::string CChannelImport::RuleMessage(int messageId, const std::string& value) const {
    // Without a positive number there is no rule text to load, so the message falls back to
    // quoting the value.
    if (messageId > 0) {
        return LoadString(static_cast<uint32_t>(messageId));
    }
    return FormatMessage(kCsvValueNotUnderstood, {value});
}

// Never returns. Callers depend on that and carry on after it as if the refused case could not
// occur. SIZE_MAX as column means that the refusal concerns the row as a whole.
void CChannelImport::Refuse(const SRow& row, size_t column, const std::string& why) const {
    if (m_mode == EMode::kAppend) {
        // A pasted channel is named by its number and name in the profile it came from.
        std::string number, name;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            // A table without a number or name column leaves that part of the message empty.
            if (m_columns[c].setting == nullptr) {
                number = row.cells[c];
            } else if (std::string_view(m_columns[c].setting->attribute) == "name") {
                name = row.cells[c];
            }
        }
        throw CRefusal(FormatMessage(kPasteRefused, {number, name, why}));
    }
    // Must come before the last throw, which uses column as an index into m_columns.
    if (column == SIZE_MAX) {
        throw CRefusal(FormatMessage(kCsvRowRefusedNoColumn, {std::to_string(row.number), why}));
    }
    throw CRefusal(
        FormatMessage(kCsvRowRefused, {std::to_string(row.number), m_columns[column].header, why}));
}
