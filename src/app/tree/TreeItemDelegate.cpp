/*
 * Opens the line edit for a name and remembers it, with its item, until destroyEditor. When the
 * view asks for the text to be stored, setModelData passes it to the callback and leaves the model
 * alone. The remembered members are mutable because Qt's overrides are const.
 */
#include "app/tree/TreeItemDelegate.h"

#include <utility>

CTreeItemDelegate::CTreeItemDelegate(EditEnd editEnd, QObject* parent)
    : QStyledItemDelegate(parent), m_editEnd(std::move(editEnd)) {}

QWidget* CTreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setMaxLength(kMaxNameLength);
    editor->setFrame(false);
    static_cast<void>(option);
    m_editor = editor;
    // A persistent index follows its item if rows come or go while the editor is open.
    m_edited = index;
    return editor;
}

QSize CTreeItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rheight() += 2;
    return size;
}

void CTreeItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    static_cast<void>(model);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr && m_editEnd) {
        m_editEnd(index, line->text());
    }
}

void CTreeItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // A call for some other editor must not wipe the record of the one now open.
    if (editor == m_editor.data()) {
        m_editor.clear();
        m_edited = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}
