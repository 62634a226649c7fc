/*
 * Decides from the focused widget whether an edit command applies, then runs it on the matching Qt
 * edit class. The Can functions combine small tests for kind, selection, read-only state and
 * hidden text. The functions that act repeat their Can test first, so a call at the wrong time or
 * with null does nothing. A filter object on a password box deals with keys and mouse events that
 * the box would handle itself, outside those functions.
 */
#include "app/shell/ClipboardRules.h"

#include "pages/FormTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool HasSelection(const QWidget* focus) {
    if (const auto* line = qobject_cast<const QLineEdit*>(focus)) {
        return line->hasSelectedText();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus)) {
        return plain->textCursor().hasSelection();
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(focus)) {
        return rich->textCursor().hasSelection();
    }
    return false;
}

bool IsReadOnly(const QWidget* focus) {
    if (const auto* line = qobject_cast<const QLineEdit*>(focus)) {
        return line->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus)) {
        return plain->isReadOnly();
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(focus)) {
        return rich->isReadOnly();
    }
    // Null and widgets of other kinds count as read-only, so nothing is cut from or pasted into
    // them.
    return true;
}

bool ClipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

// The three classes share no base that declares copy, cut and paste, so call is a generic lambda
// compiled separately for each class.
template <typename Call>
void OnEdit(QWidget* focus, Call call) {
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        call(*line);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        call(*plain);
    } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        call(*rich);
    }
}

// Swallows the keys, the middle-button paste and the dropped text by which a line edit would
// itself copy, cut or paste.
class CPasswordBoxGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                // Insert with a modifier covers Ctrl+Insert and Shift+Insert even where the
                // platform's standard bindings lack them; plain Insert passes through.
                if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
                    key->matches(QKeySequence::Paste) ||
                    (key->key() == Qt::Key_Insert && key->modifiers() != Qt::NoModifier)) {
                    // An accepted ShortcutOverride makes Qt send the key to the box as a KeyPress
                    // instead of firing the menu shortcut; that KeyPress is then swallowed by
                    // returning true.
                    event->accept();
                    return event->type() == QEvent::KeyPress;
                }
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                // Press and release are both blocked, since a line edit pastes the X11 selection
                // on release.
                if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
                    return true;
                }
                break;
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                event->ignore();
                return true;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void GuardPasswordBox(QLineEdit& box) {
    box.setContextMenuPolicy(Qt::NoContextMenu);
    box.setAcceptDrops(false);
    box.installEventFilter(new CPasswordBoxGuard(&box));  // owned by the box
}

bool IsEditBox(const QWidget* focus) {
    return qobject_cast<const QLineEdit*>(focus) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(focus) != nullptr ||
           qobject_cast<const QTextEdit*>(focus) != nullptr;
}

bool IsPasswordBox(const QWidget* focus) {
    const auto* line = qobject_cast<const QLineEdit*>(focus);
    if (line == nullptr) {
        return false;
    }
    // Every box that hides what is typed in it (the password prompt's among them).
    if (line->echoMode() != QLineEdit::Normal) {
        return true;
    }
    return IsMarkedPasswordBox(focus);
}

bool CanCopy(const QWidget* focus) {
    return IsEditBox(focus) && !IsPasswordBox(focus) && HasSelection(focus);
}

bool CanCut(const QWidget* focus) {
    return CanCopy(focus) && !IsReadOnly(focus);
}

bool CanPaste(const QWidget* focus) {
    return IsEditBox(focus) && !IsReadOnly(focus) && !IsPasswordBox(focus) && ClipboardHasText();
}

bool CanClearSelection(const QWidget* focus) {
    // Password boxes are not excluded here, because deleting text does not put it on the
    // clipboard.
    return IsEditBox(focus) && !IsReadOnly(focus) && HasSelection(focus);
}

void CopySelection(QWidget* focus) {
    if (CanCopy(focus)) {
        OnEdit(focus, [](auto& edit) { edit.copy(); });
    }
}

void CutSelection(QWidget* focus) {
    if (CanCut(focus)) {
        OnEdit(focus, [](auto& edit) { edit.cut(); });
    }
}

void PasteClipboard(QWidget* focus) {
    if (CanPaste(focus)) {
        OnEdit(focus, [](auto& edit) { edit.paste(); });
    }
}

void ClearSelection(QWidget* focus) {
    if (!CanClearSelection(focus)) {
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        // With a selection, del() removes just the selected text; CanClearSelection has made sure
        // there is one.
        line->del();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        // textCursor() returns a copy, but the copy edits the same document, so it need not be set
        // back.
        plain->textCursor().removeSelectedText();
    } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        rich->textCursor().removeSelectedText();
    }
}
