// The general settings page's password boxes in the started program take no text dragged onto
// them, as they take none from the clipboard; the power-up text box beside them does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include "app/tree/TreeItemValue.h"
#include "pages/BaseView.h"
#include "pages/SettingViewIds.h"
#include "support/IntegrationFixture.h"

namespace {

using QaPasswordBoxes = CIntegrationFixture;

// Drags text over the middle of box and drops it there; true when the box took the drop.
bool DropText(QLineEdit& box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at(box.width() / 2, box.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    return drop.isAccepted();
}

}  // namespace

TEST_F(QaPasswordBoxes, TakeNoDroppedText) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Activate();
    Select(PageKind::kGeneralSettings);
    ASSERT_NE(Page(), nullptr);
    for (const int id : {kSettingPasswordEditId, kSettingConfirmPasswordEditId}) {
        SCOPED_TRACE(id);
        auto* box = qobject_cast<QLineEdit*>(Page()->Control(id));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        ProcessEvents();
        EXPECT_FALSE(DropText(*box, QStringLiteral("1234")));
        EXPECT_EQ(box->text(), QString());
    }
    auto* powerUp = qobject_cast<QLineEdit*>(Page()->Control(1003));
    ASSERT_NE(powerUp, nullptr);
    powerUp->setFocus();
    ProcessEvents();
    EXPECT_TRUE(DropText(*powerUp, QStringLiteral("HELLO")));
    EXPECT_EQ(powerUp->text(), QStringLiteral("HELLO"));
    EXPECT_TRUE(m_questions.messages.empty());
}
