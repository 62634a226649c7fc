/*
 * Splits one source table into a member list or a non-member list by testing two check states of
 * each source row, and maps between the list's rows and channel numbers, which are source rows.
 */
#include "pages/ScanListFilter.h"

#include "core/StringTable.h"

namespace {

constexpr uint32_t kChannelsTitle = 197;

bool IsChecked(const QAbstractItemModel& model, int row, int column) {
    return model.index(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

}  // namespace

CScanListFilter::CScanListFilter(bool members, QObject* parent)
    : QSortFilterProxyModel(parent), m_members(members) {}

int CScanListFilter::ChannelOf(int row) const {
    return mapToSource(index(row, 0)).row();
}

// mapFromSource gives an invalid index for a channel that the filter leaves out, and the row of an
// invalid index is -1.
int CScanListFilter::RowOf(int channel) const {
    if (sourceModel() == nullptr) {
        return -1;
    }
    return mapFromSource(sourceModel()->index(channel, kNameColumn)).row();
}

QVariant CScanListFilter::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole) {
        return QString::fromStdString(LoadString(kChannelsTitle));
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool CScanListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (sourceParent.isValid() || sourceModel() == nullptr) {
        return false;
    }
    const QAbstractItemModel& source = *sourceModel();
    // The disabled test comes first and holds for both lists; after it the two filters, with
    // opposite m_members, divide the remaining rows without overlap.
    return !IsChecked(source, sourceRow, kDisabledColumn) &&
           IsChecked(source, sourceRow, kMemberColumn) == m_members;
}

bool CScanListFilter::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
    return sourceColumn == kNameColumn;
}
