// How the navigation tree draws and edits its items: rows 2 pixels taller than the style's, and
// the in-place editor of a channel name, a line edit that takes at most 8 characters. It never
// writes the model itself: the end of an edit hands the text to the tree's rename rule. Knows
// the editor that is open, for the commit step before a save. Owned by the tree.
#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class CTreeItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    static constexpr int kMaxNameLength = 8;
    // Called at the end of an edit that was not cancelled, with the edited item and the text.
    using EditEnd = std::function<void(const QModelIndex& index, const QString& text)>;

    CTreeItemDelegate(EditEnd editEnd, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // The editor now open, nullptr when none; and the item it edits.
    QLineEdit* OpenEditor() const { return m_editor.data(); }
    QModelIndex EditedIndex() const { return m_edited; }

  private:
    EditEnd m_editEnd;
    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_edited;
};
