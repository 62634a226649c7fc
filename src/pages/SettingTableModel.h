// A table over profile items for the list pages (frequency table, channels overview, scan
// list): one row per item (the used channels, or the rows of the frequency table), one column
// per setting of the catalogue. Cells show and edit the settings as the page binder does: list
// positions through the catalogue's values and texts, check boxes as 0 or 1, texts as typed,
// every write through CValueWriter (a frequency row written whole; the rule decides, a refusal is
// told and the cell shows the stored value again). Holds no handle into the profile: every call
// finds its items from the context's root. Owned by its page; the context must outlive it.
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <vector>

#include "catalogue/SettingCatalogue.h"
#include "model/DataItem.h"
#include "pages/ValueWriter.h"

struct SPageContext;

class CSettingTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum class ERows {
        Channels,    // the used channels: the first numberChannels children of `channels`
        Frequencies  // every row of `frequencies`
    };

    // columns: settings of the catalogue whose element is the rows' kind (channel or frequency).
    CSettingTableModel(SPageContext& context, ERows rows, std::vector<const SSetting*> columns,
                       QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // DisplayRole: the text a page shows (a list's choice text, a text's value); EditRole: the
    // stored value (a list's position); CheckStateRole for check boxes.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes the cell's setting: EditRole with a list position, a text or a number;
    // CheckStateRole for a check box. False when the rule refused it (it was told).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A leading column showing the row's number (1 up) under the header text headerText; the
    // settings' columns follow it.
    void SetIndexColumn(uint32_t headerText);
    // The text a page shows for a stored value instead of the catalogue's (a frequency in
    // megahertz, a list text with its argument); nothing: the catalogue's text.
    using CellText = std::function<std::optional<QString>(const SSetting&, const QVariant&)>;
    void SetCellText(CellText cellText) { m_cellText = std::move(cellText); }

    // Header texts of the settings' columns, in column order (0: the setting's label).
    void SetHeaderTexts(std::vector<uint32_t> texts) { m_headerTexts = std::move(texts); }
    // A table that only shows: no cell is edited or checked.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The setting of a column; nullptr for the index column.
    const SSetting* Column(int column) const;
    // The profile changed behind the model (a read, an undo): rows and cells anew.
    void Reload();

  private:
    CDataItem RowItem(int row) const;
    QVariant Stored(const QModelIndex& index) const;
    bool IsWritable(const SSetting& setting) const;
    // A frequency row's cell: the row written whole with the cell's new value.
    bool WriteFrequencyCell(int row, const SSetting& setting, const QVariant& value);

    SPageContext& m_context;
    ERows m_rows;
    std::vector<const SSetting*> m_columns;
    CValueWriter m_writer;
    uint32_t m_indexHeader = 0;  // 0: no index column
    CellText m_cellText;
    std::vector<uint32_t> m_headerTexts;
    bool m_readOnly = false;
};
