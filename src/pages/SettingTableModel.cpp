#include "pages/SettingTableModel.h"

#include <algorithm>

#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/PageContext.h"
#include "pages/SettingValue.h"

CSettingTableModel::CSettingTableModel(SPageContext& context, ERows rows,
                                       std::vector<const SSetting*> columns, QObject* parent)
    : QAbstractTableModel(parent),
      m_context(context),
      m_rows(rows),
      m_columns(std::move(columns)),
      m_writer(context) {}

int CSettingTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    try {
        const CDataItem& root = m_context.root;
        if (m_rows == ERows::Frequencies) {
            return root.Child("frequencies").GetChildCount();
        }
        const int declared = root.Child("setting").GetAttributeValue("numberChannels").toInt();
        return std::clamp(declared, 0, root.Child("channels").GetChildCount());
    } catch (const CVelmCPSException&) {
        return 0;  // a profile without the rows' element has no rows
    }
}

int CSettingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

const SSetting* CSettingTableModel::Column(int column) const {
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
    const SSetting* setting = Column(index.column());
    if (!index.isValid() || setting == nullptr) {
        return {};
    }
    const QVariant stored = Stored(index);
    if (!stored.isValid()) {
        return {};
    }
    switch (setting->kind) {
        case ESettingKind::Check:
            if (role == Qt::CheckStateRole) {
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
                    const uint32_t text =
                        setting->choices.empty()
                            ? 0
                            : setting->choices[static_cast<size_t>(position)].text;
                    return text != 0 ? QString::fromStdString(LoadString(text))
                                     : CValueWriter::StoredText(stored);
                }
                return {};
            }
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
    const SSetting* setting = Column(section);
    if (setting == nullptr) {
        return {};
    }
    return setting->labelText != 0 ? QString::fromStdString(LoadString(setting->labelText))
                                   : QString::fromLatin1(setting->attribute);
}

bool CSettingTableModel::IsWritable(const SSetting& setting) const {
    // A frequency row is written whole by its own rule; the value writer writes one attribute.
    return setting.attribute != nullptr && setting.element != ESettingElement::Frequency &&
           (setting.kind != ESettingKind::List || setting.source == EChoiceSource::Fixed);
}

Qt::ItemFlags CSettingTableModel::flags(const QModelIndex& index) const {
    const SSetting* setting = Column(index.column());
    if (!index.isValid() || setting == nullptr) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsWritable(*setting)) {
        flags |=
            setting->kind == ESettingKind::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return flags;
}

bool CSettingTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const SSetting* setting = Column(index.column());
    if (!index.isValid() || setting == nullptr || !IsWritable(*setting) ||
        index.row() >= rowCount()) {
        return false;
    }
    // The control state the cell stands for, as the binder converts it.
    QVariant state = value;
    if (setting->kind == ESettingKind::Check) {
        if (role != Qt::CheckStateRole) {
            return false;
        }
        state = value.toInt() == Qt::Checked;
    } else if (role != Qt::EditRole) {
        return false;
    } else if (setting->kind == ESettingKind::Number) {
        bool ok = false;
        state = value.toString().trimmed().toInt(&ok);
        if (!ok) {
            return false;
        }
    }
    const std::optional<QVariant> written = ValueToWrite(*setting, state);
    if (!written) {
        return false;
    }
    // The rule may change other cells too (several attributes in one call): the whole row.
    const auto rowChanged = [this, index] {
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    };
    CValueWriter::SWrite write{RowItem(index.row()), setting->attribute, *written, setting->refusal,
                               rowChanged};
    write.stepName = StepName(*setting);
    const bool accepted = m_writer.Write(write);
    if (accepted) {
        rowChanged();
    }
    return accepted;
}

void CSettingTableModel::Reload() {
    beginResetModel();
    endResetModel();
}
