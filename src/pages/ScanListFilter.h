// One of the scan list page's two lists over the channel table model: the enabled used
// channels that are members of the scan list, or those that are not, each shown by its name
// in one column titled "Channels". Disabled channels are in neither list. Owned by the page;
// the source model is the page's too.
#pragma once

#include <QSortFilterProxyModel>

class CScanListFilter : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    // The source's columns: the name, the membership (a check) and the disabled flag (a check).
    static constexpr int kNameColumn = 0;
    static constexpr int kMemberColumn = 1;
    static constexpr int kDisabledColumn = 2;

    CScanListFilter(bool members, QObject* parent = nullptr);

    // The channel (0-based, the source row) of a row of this list.
    int ChannelOf(int row) const;
    // The row of a channel in this list; -1 when the list does not show it.
    int RowOf(int channel) const;

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

  private:
    bool m_members;
};
