/*
 * Links form widgets to their control ids and to their texts through dynamic properties. Lookups
 * walk all descendants of a form and compare the id each one carries, and the text walker uses the
 * same traversal to fetch strings by id. A missing property reads as 0, which stands for "none"
 * throughout.
 */
#include "pages/FormTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVariant>
#include <QWidget>

#include "core/StringTable.h"

namespace {

// A property that is missing or does not convert to a number gives 0.
int IntProperty(const QObject* object, const char* name) {
    bool ok = false;
    const int value = object->property(name).toInt(&ok);
    return ok ? value : 0;
}

// The window test comes first, so a top-level form gets its title whatever its class. Widgets of
// other kinds are left unchanged.
void ApplyText(QWidget& widget, const QString& text) {
    if (widget.isWindow()) {
        widget.setWindowTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        edit->setPlainText(text);
    }
}

}  // namespace

int ControlIdOf(const QObject* object) {
    return object == nullptr ? 0 : IntProperty(object, "controlId");
}

std::map<int, QWidget*> ControlsById(const QWidget* form) {
    std::map<int, QWidget*> controls;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (const int id = ControlIdOf(widget); id != 0) {
            // If two widgets carry the same id, emplace keeps the one found first.
            controls.emplace(id, widget);
        }
    }
    return controls;
}

// Tests the form separately because findChildren returns only descendants. Ask for a non-zero id,
// since a widget without one counts as 0 and would match.
QWidget* FindControl(QWidget& form, int controlId) {
    if (ControlIdOf(&form) == controlId) {
        return &form;
    }
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (ControlIdOf(widget) == controlId) {
            return widget;
        }
    }
    return nullptr;
}

bool IsMarkedPasswordBox(const QObject* object) {
    return object != nullptr && object->property("passwordBox").toBool();
}

void ApplyFormTexts(QWidget& form) {
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    // The form is added by hand so that its own title is written too.
    widgets.prepend(&form);
    for (QWidget* widget : widgets) {
        const int stringId = IntProperty(widget, "stringId");
        if (stringId > 0) {
            ApplyText(*widget, QString::fromStdString(LoadString(static_cast<uint32_t>(stringId))));
        }
    }
}
