#include "pages/FormTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "core/StringTable.h"

namespace {

int IntProperty(const QObject* object, const char* name) {
    bool ok = false;
    const int value = object->property(name).toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

int ControlIdOf(const QObject* object) {
    return object == nullptr ? 0 : IntProperty(object, "controlId");
}

std::map<int, QWidget*> ControlsById(const QWidget* form) {
    std::map<int, QWidget*> controls;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (const int id = ControlIdOf(widget); id != 0) {
            controls.emplace(id, widget);
        }
    }
    return controls;
}

void ApplyFormTexts(QWidget* form) {
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const int stringId = IntProperty(widget, "stringId");
        if (stringId <= 0) {
            continue;
        }
        const QString text = QString::fromStdString(LoadString(static_cast<uint32_t>(stringId)));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(text);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            group->setTitle(text);
        }
    }
}
