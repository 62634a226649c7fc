// A selection model that asks before the current item changes (one item is selected, or
// several channels for Copy): the navigation tree's
// "selection changing" step, where the page shown may refuse to be left (its pending edit is
// not valid). A refused change leaves current item and selection as they were, whether it came
// from the mouse, the keyboard or the program.
#pragma once

#include <QItemSelectionModel>

#include <functional>

class CGuardedSelectionModel : public QItemSelectionModel {
    Q_OBJECT

  public:
    // True lets the current item become index.
    using MayChange = std::function<bool(const QModelIndex& index)>;

    CGuardedSelectionModel(QAbstractItemModel* model, MayChange mayChange, QObject* parent);
    // Items that may be selected beside the current item when it is such an item too (the
    // channels, for Copy); none by default.
    using MayJoin = std::function<bool(const QModelIndex& index)>;
    void SetMayJoin(MayJoin mayJoin) { m_mayJoin = std::move(mayJoin); }

    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override;
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection,
                QItemSelectionModel::SelectionFlags command) override;

  private:
    // A selection of anything but the current item waits for the current item to move first.
    bool SelectsOtherThanCurrent(const QItemSelection& selection,
                                 QItemSelectionModel::SelectionFlags command) const;

    MayChange m_mayChange;
    MayJoin m_mayJoin;
    bool m_changingCurrent = false;
};
