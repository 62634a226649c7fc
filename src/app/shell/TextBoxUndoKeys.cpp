#include "app/shell/TextBoxUndoKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A line edit claims the undo and redo keys whether or not it has anything to take back or give
// again; this filter lets them pass when it has not.
class CSpareUndoKeys : public QObject {
  public:
    explicit CSpareUndoKeys(QLineEdit& box) : QObject(&box), m_box(box) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_box && event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->matches(QKeySequence::Undo) && !m_box.isUndoAvailable()) ||
                (key->matches(QKeySequence::Redo) && !m_box.isRedoAvailable())) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QLineEdit& m_box;
};

}  // namespace

void LeaveSpareUndoKeysToTheWindow(QLineEdit& box) {
    box.installEventFilter(new CSpareUndoKeys(box));  // owned by the box
}
