/*
 * Turns catalogue settings into table columns and profile items into rows, reading the profile
 * afresh for each cell. A read goes from the column to its setting, then to the stored value, and
 * is shaped by the setting's kind and the role asked for. A write runs the other way: the edited
 * value becomes a control state, ValueToWrite turns that into a stored value, and the writer
 * decides on it. Channel cells are written one attribute at a time, frequency cells as a whole
 * row. Because no cell is cached, an empty model reset is enough to show a changed profile.
 */
#include "pages/SettingTableModel.h"

#include <algorithm>
#include <string_view>

#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/PageContext.h"
#include "pages/SettingValue.h"
#include "pages/ViewHints.h"

CSettingTableModel::CSettingTableModel(SPageContext& context, ERows rows,
                                       std::vector<const SSetting*> columns, QObject* parent)
    : QAbstractTableModel(parent),
      m_context(context),
      m_rows(rows),
      m_columns(std::move(columns)),
      m_writer(context) {}

int CSettingTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (parent.isValid()) {
        return 0;
    }
    try {
        const CDataItem& root = m_context.root;
        if (m_rows == ERows::Frequencies) {
            return root.Child("frequencies").GetChildCount();
        }
        const int declared = root.Child("setting").GetAttributeValue("numberChannels").toInt();
        // The declared count is held to the items that exist: 20 declared with 16 children gives
        // 16 rows, and -1 gives none.
        return std::clamp(declared, 0, root.Child("channels").GetChildCount());
    } catch (const CVelmCPSException&) {
        return 0;  // a profile without the rows' element has no rows
    }
}

int CSettingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size()) + (m_indexHeader != 0);
}

void CSettingTableModel::SetIndexColumn(uint32_t headerText) {
    // The reset is needed because the column count changes and every setting's column shifts by
    // one.
    beginResetModel();
    m_indexHeader = headerText;
    endResetModel();
}

const SSetting* CSettingTableModel::Column(int column) const {
    // With an index column, column 0 becomes -1 and yields nullptr, and column 1 becomes the first
    // setting. The list itself may also hold a null entry, so callers test the result either way.
    column -= m_indexHeader != 0 ? 1 : 0;
    if (column < 0 || static_cast<size_t>(column) >= m_columns.size()) {
        return nullptr;
    }
    return m_columns[static_cast<size_t>(column)];
}

CDataItem CSettingTableModel::RowItem(int row) const {
    return m_context.root.Child(m_rows == ERows::Frequencies ? "frequencies" : "channels")
        .Child(row);
}

QVariant CSettingTableModel::Stored(const QModelIndex& index) const {
    const SSetting* setting = Column(index.column());
    // An invalid index has row and column -1 and ends here too, as does a row beyond a table that
    // has since become shorter.
    if (setting == nullptr || setting->attribute == nullptr || index.row() < 0 ||
        index.row() >= rowCount()) {
        return {};
    }
    try {
        return RowItem(index.row()).GetAttributeValue(setting->attribute);
    } catch (const CVelmCPSException&) {
        return {};  // a row without the attribute shows nothing
    }
}

QVariant CSettingTableModel::data(const QModelIndex& index, int role) const {
    if (index.isValid() && m_indexHeader != 0 && index.column() == 0) {
        return role == Qt::DisplayRole ? QVariant(QString::number(index.row() + 1)) : QVariant();
    }
    if (role == Qt::ToolTipRole) {
        // The whole text of a cell that its column may cut short ("User selectable with low
        // power as default").
        const QVariant text = data(index, Qt::DisplayRole);
        return text.toString().isEmpty() ? QVariant() : text;
    }
    const SSetting* setting = Column(index.column());
    if (!index.isValid() || setting == nullptr) {
        return {};
    }
    const QVariant stored = Stored(index);
    if (!stored.isValid()) {
        return {};
    }
    // Only the display passes through the page's own text. EditRole still gets the stored value or
    // list position, so an editor does not start from the formatted text.
    if (role == Qt::DisplayRole && m_cellText) {
        if (std::optional<QString> text = m_cellText(*setting, stored)) {
            return *text;
        }
    }
    switch (setting->kind) {
        case ESettingKind::Check:
            if (role == Qt::CheckStateRole) {
                // Any nonzero value shows as checked. Other roles return nothing, so no number
                // appears beside the box.
                return stored.toLongLong() != 0 ? Qt::Checked : Qt::Unchecked;
            }
            return {};
        case ESettingKind::List:
            if (setting->source == EChoiceSource::Fixed) {
                const int position = PositionToShow(*setting, stored);
                if (role == Qt::EditRole) {
                    return position;
                }
                if (role == Qt::DisplayRole) {
                    // A choice without a text id falls back to the stored value, as does a list
                    // without choices, which must not be indexed. The index relies on
                    // PositionToShow giving a place within the choices.
                    const uint32_t text =
                        setting->choices.empty()
                            ? 0
                            : setting->choices[static_cast<size_t>(position)].text;
                    return text != 0 ? QString::fromStdString(LoadString(text))
                                     : CValueWriter::StoredText(stored);
                }
                return {};
            }
            // A list whose choices are not Fixed shows its stored value as text; IsWritable keeps
            // it from being edited.
            break;
        case ESettingKind::Text:
        case ESettingKind::Number:
        case ESettingKind::Action:
            break;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return CValueWriter::StoredText(stored);
    }
    return {};
}

QVariant CSettingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    if (m_indexHeader != 0 && section == 0) {
        return QString::fromStdString(LoadString(m_indexHeader));
    }
    const SSetting* setting = Column(section);
    if (setting == nullptr) {
        return {};
    }
    // Header texts count settings, not table columns: with an index column, section 2 reads entry
    // 1. The list may be shorter than the columns; a missing or zero entry falls back to the
    // label, then to the attribute's name.
    const size_t at = static_cast<size_t>(section - (m_indexHeader != 0 ? 1 : 0));
    if (at < m_headerTexts.size() && m_headerTexts[at] != 0) {
        return QString::fromStdString(LoadString(m_headerTexts[at]));
    }
    return setting->labelText != 0 ? QString::fromStdString(LoadString(setting->labelText))
                                   : QString::fromLatin1(setting->attribute);
}

bool CSettingTableModel::IsWritable(const SSetting& setting) const {
    return setting.attribute != nullptr &&
           (setting.kind != ESettingKind::List || setting.source == EChoiceSource::Fixed);
}

Qt::ItemFlags CSettingTableModel::flags(const QModelIndex& index) const {
    if (index.isValid() && m_indexHeader != 0 && index.column() == 0) {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    const SSetting* setting = Column(index.column());
    if (!index.isValid() || setting == nullptr) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_readOnly && IsWritable(*setting)) {
        // The two flags exclude each other: a check cell is toggled in place and opens no editor.
        flags |=
            setting->kind == ESettingKind::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return flags;
}

bool CSettingTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const SSetting* setting = Column(index.column());
    if (!index.isValid() || setting == nullptr || m_readOnly || !IsWritable(*setting) ||
        index.row() >= rowCount()) {
        return false;
    }
    // The control state the cell stands for, as the binder converts it.
    QVariant state = value;
    if (setting->kind == ESettingKind::Check) {
        if (role != Qt::CheckStateRole) {
            return false;
        }
        // Callers must pass Qt::Checked, which is 2. A plain true converts to 1 and would count as
        // unchecked, as a partial check does.
        state = value.toInt() == Qt::Checked;
    } else if (role != Qt::EditRole) {
        return false;
    } else if (setting->kind == ESettingKind::Number) {
        bool ok = false;
        // Spaces around the number are accepted, so " 12 " gives 12, while "12a" is turned down
        // before the writer is reached.
        state = value.toString().trimmed().toInt(&ok);
        if (!ok) {
            return false;
        }
    }
    const std::optional<QVariant> written = ValueToWrite(*setting, state);
    if (!written) {
        return false;
    }
    // Has to branch off before the single write below, because a frequency row is written with all
    // its fields together.
    if (setting->element == ESettingElement::Frequency) {
        return WriteFrequencyCell(index.row(), *setting, *written);
    }
    // The rule may change other cells too (several attributes in one call): the whole row.
    const auto rowChanged = [this, index] {
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    };
    CValueWriter::SWrite write{RowItem(index.row()), setting->attribute, *written, setting->refusal,
                               rowChanged};
    write.stepName = StepName(*setting);
    const bool accepted = m_writer.Write(write);
    // The same lambda is handed to the writer as its callback; after an accepted write the model
    // announces the row itself.
    if (accepted) {
        rowChanged();
    }
    return accepted;
}

bool CSettingTableModel::WriteFrequencyCell(int row, const SSetting& setting,
                                            const QVariant& value) {
    CValueWriter::SRowWrite write;
    try {
        write.table = m_context.root.Child("frequencies");
        const CDataItem entry = write.table.Child(row);
        // Gives the new value for the edited attribute and the stored one for the others: editing
        // power_level takes the power from value, and freq, bandwidth and compander_lle_mode from
        // the entry. Only these four reach the writer, so a column for another attribute would
        // need its own field here.
        const auto field = [&](const char* attribute) {
            return setting.attribute == std::string_view(attribute)
                       ? value.toLongLong()
                       : entry.GetAttributeValue(attribute).toLongLong();
        };
        write.row = row;
        write.frequency = static_cast<uint32_t>(field("freq"));
        write.bandwidth = static_cast<int>(field("bandwidth"));
        write.power = static_cast<int>(field("power_level"));
        write.compander = static_cast<int>(field("compander_lle_mode"));
    } catch (const CVelmCPSException&) {
        return false;  // a row without its fields is not written
    }
    // The rule may change other rows too (a conversion to low power): every row anew.
    write.restore = [this] { Reload(); };
    write.stepName = StepName(setting);
    write.hint = MakeHint(ViewHint::kChange, PageKind::kFrequencies, row);
    const bool accepted = m_writer.WriteRow(write);
    if (accepted) {
        // Announcing changed cells, unlike a reset, lets the views keep their selection and
        // current cell.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    return accepted;
}

// Views ask for everything again but lose selection and current index, so a page that wants them
// kept must note them first.
void CSettingTableModel::Reload() {
    beginResetModel();
    endResetModel();
}
