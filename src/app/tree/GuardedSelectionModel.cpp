#include "app/tree/GuardedSelectionModel.h"

#include <utility>

CGuardedSelectionModel::CGuardedSelectionModel(QAbstractItemModel* model, MayChange mayChange,
                                               QObject* parent)
    : QItemSelectionModel(model, parent), m_mayChange(std::move(mayChange)) {}

void CGuardedSelectionModel::setCurrentIndex(const QModelIndex& index,
                                             QItemSelectionModel::SelectionFlags command) {
    // Setting the current item again asks nothing, and without a MayChange function every move
    // passes.
    if (index != currentIndex() && m_mayChange && !m_mayChange(index)) {
        return;
    }
    // The base class selects before it updates the current index, so without the flag the new item
    // would count as another one and stay unselected.
    m_changingCurrent = true;
    QItemSelectionModel::setCurrentIndex(index, command);
    m_changingCurrent = false;
}

void CGuardedSelectionModel::select(const QModelIndex& index,
                                    QItemSelectionModel::SelectionFlags command) {
    select(QItemSelection(index, index), command);
}

void CGuardedSelectionModel::select(const QItemSelection& selection,
                                    QItemSelectionModel::SelectionFlags command) {
    if (!m_changingCurrent && SelectsOtherThanCurrent(selection, command)) {
        // A range that would reach past the channels (Shift to the next page) leaves the
        // current item alone selected, so that the selection never hides where the page is.
        if (!(command & QItemSelectionModel::Clear) && currentIndex().isValid()) {
            QItemSelectionModel::select(QItemSelection(currentIndex(), currentIndex()),
                                        QItemSelectionModel::ClearAndSelect);
        }
        return;
    }
    QItemSelectionModel::select(selection, command);
}

bool CGuardedSelectionModel::SelectsOtherThanCurrent(
    const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) const {
    if (!(command & QItemSelectionModel::Select)) {
        return false;
    }
    // A selection that adds to the current one (Ctrl- and Shift-click) may take joinable items;
    // one that replaces it (Clear) only ever the current item.
    const bool joinable =
        !(command & QItemSelectionModel::Clear) && m_mayJoin && m_mayJoin(currentIndex());
    for (const QModelIndex& index : selection.indexes()) {
        if (joinable && m_mayJoin(index)) {
            continue;
        }
        if (index.isValid() && index != currentIndex()) {
            return true;
        }
    }
    return false;
}
