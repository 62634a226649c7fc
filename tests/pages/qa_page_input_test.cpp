// Input a person gives a page without meaning to change a value: the mouse wheel turned while
// the pointer passes over a list scrolls the page and leaves the list and the profile alone;
// only a list that has the focus takes the wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

// Turns the wheel one notch towards the person (scrolling down) over the middle of widget.
void WheelDown(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    QCoreApplication::processEvents();
}

}  // namespace

TEST(QaPageInput, TheWheelOverAListWithoutFocusScrollsThePageAndKeepsTheValue) {
    struct SCase {
        EPageKind page;
        int list;
        const char* attribute;
    };
    const SCase cases[] = {
        {PageKind::kAudioSettings, 1028, "ivol_level"},
        {PageKind::kAudioSettings, 1025, "microphoneGain"},
        {PageKind::kGeneralSettings, 1026, "timeoutTimer"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.attribute);
        CPageFixture fixture("WVD51922");
        auto page = CreatePage(static_cast<int>(test.page), fixture.Context());
        ASSERT_NE(page, nullptr);
        // Short enough to scroll.
        ShowActive(*page, 600, 120);
        auto* list = qobject_cast<QComboBox*>(page->Control(test.list));
        ASSERT_NE(list, nullptr);
        const std::string stored = fixture.StoredText("setting", test.attribute);
        const int position = list->currentIndex();
        FocusOn(page.get());  // the page passes the focus to its title
        ASSERT_NE(QApplication::focusWidget(), list);
        page->ensureWidgetVisible(list);
        const int scrolled = page->verticalScrollBar()->value();
        ASSERT_LT(scrolled, page->verticalScrollBar()->maximum()) << "room left to scroll";

        WheelDown(list);
        EXPECT_EQ(list->currentIndex(), position);
        EXPECT_EQ(fixture.StoredText("setting", test.attribute), stored);
        EXPECT_FALSE(fixture.Document().IsModified());
        EXPECT_NE(QApplication::focusWidget(), list) << "the wheel gives no focus";
        EXPECT_GT(page->verticalScrollBar()->value(), scrolled) << "the page scrolled";
    }
}

TEST(QaPageInput, AFocusedListTakesTheWheel) {
    CPageFixture fixture("WVD51922");
    auto page = CreatePage(static_cast<int>(PageKind::kAudioSettings), fixture.Context());
    ASSERT_NE(page, nullptr);
    ShowActive(*page);
    auto* list = qobject_cast<QComboBox*>(page->Control(1025));
    ASSERT_NE(list, nullptr);
    FocusOn(list);
    const int position = list->currentIndex();
    ASSERT_LT(position, list->count() - 1);

    WheelDown(list);
    EXPECT_EQ(list->currentIndex(), position + 1);
    EXPECT_EQ(fixture.StoredText("setting", "microphoneGain"), std::to_string(position + 1));
    EXPECT_TRUE(fixture.Document().IsModified());
}
