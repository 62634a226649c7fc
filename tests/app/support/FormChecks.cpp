/*
 * Walks a form and the widgets below it, and reports each named one that lacks an id property or
 * shows an unfinished text.
 */
#include "support/FormChecks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

void ExpectFormComplete(QWidget& form) {
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    // findChildren leaves out the form itself, whose window title needs the check too.
    widgets.prepend(&form);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) {
            continue;  // parts Qt makes inside a control
        }
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(widget->property("controlId").isValid());
        EXPECT_TRUE(widget->property("stringId").isValid());
        // Other kinds of widget keep an empty text, which passes the check below.
        QString text = widget->isWindow() ? widget->windowTitle() : QString();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        }
        EXPECT_FALSE(text.endsWith(u'+')) << text.toStdString();
    }
}
