/*
 * Walks a form's widgets and uses two dynamic properties as keys: one picks the string a widget
 * shows, the other finds a widget by number. Both go through IntProperty, where 0 stands for no
 * usable value.
 */
#include "app/dialogs/FormTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "core/StringTable.h"

namespace {

int IntProperty(const QWidget& widget, const char* name) {
    bool ok = false;
    // A missing property yields an invalid QVariant, which toInt reports through ok.
    const int value = widget.property(name).toInt(&ok);
    return ok ? value : 0;
}

void ApplyText(QWidget& widget, const QString& text) {
    // Tested before the casts, so a top-level widget gets its caption whatever its class; a widget
    // of no listed kind is left unchanged.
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

void ApplyFormTexts(QWidget& form) {
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    // findChildren returns descendants at every depth but not the form itself.
    widgets.prepend(&form);
    for (QWidget* widget : widgets) {
        const int stringId = IntProperty(*widget, "stringId");
        if (stringId > 0) {
            ApplyText(*widget, QString::fromStdString(LoadString(static_cast<uint32_t>(stringId))));
        }
    }
}

QWidget* FindControl(QWidget& form, int controlId) {
    // controlId should not be 0, since a widget without the property also compares as 0.
    if (IntProperty(form, "controlId") == controlId) {
        return &form;
    }
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (IntProperty(*widget, "controlId") == controlId) {
            return widget;
        }
    }
    return nullptr;
}
