/*
 * Turns a test's actions into operations on the page's real widgets, so that their signals and
 * focus events drive the page. A failed assertion returns from the helper only, and the calling
 * test carries on.
 */
#include "support/PageDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "pages/BaseView.h"

void ShowActive(CBaseView& page, int width, int height) {
    page.resize(width, height);
    page.show();
    QApplication::setActiveWindow(&page);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    QCoreApplication::processEvents();
}

void FocusOn(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // The second pass picks up events posted while the first one was being handled.
    QCoreApplication::processEvents();
}

void TypeInto(QWidget* lineEdit, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(lineEdit);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    if (text.isEmpty()) {
        // Typing an empty text would send no key, so Backspace removes the selection instead.
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(edit, text);
    }
}

void Choose(CBaseView& page, int controlId, int position) {
    auto* combo = qobject_cast<QComboBox*>(page.Control(controlId));
    ASSERT_NE(combo, nullptr) << controlId;
    combo->setCurrentIndex(position);
}

void Click(CBaseView& page, int controlId) {
    auto* check = qobject_cast<QCheckBox*>(page.Control(controlId));
    ASSERT_NE(check, nullptr) << controlId;
    check->click();
}
