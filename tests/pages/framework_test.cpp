// What every page gets from the framework: texts from the string table, title colours and
// fonts, the help topic of the focused control, and the title following the page's width.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

#include "core/StringTable.h"
#include "pages/FormTexts.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "settings/ProductQueries.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

// One page for the shared checks. The title is a control id, and helpKey is both the page name
// handed to GetHelpPageName and the label of a failure.
struct SPageCase {
    EPageKind kind;
    int title;
    const char* helpKey;
};

const SPageCase kPages[] = {
    {PageKind::kRadioInfo, 1013, "RadioInfo"},
    {PageKind::kGeneralSettings, 1048, "GeneralSettings"},
    {PageKind::kAudioSettings, 1019, "AudioSettings"},
    {PageKind::kButtons, 1075, "Buttons"},
};

}  // namespace

// Each page is built on a fresh fixture for each model, so a message raised by one page cannot be
// counted against the next.
TEST(PageFramework, EveryTextComesFromTheStringTable) {
    for (const char* model : {"WVD51922", "WTR41622"}) {
        for (const SPageCase& test : kPages) {
            SCOPED_TRACE(std::string(model) + " " + test.helpKey);
            CPageFixture fixture(model);
            auto page = CreatePage(static_cast<int>(test.kind), fixture.Context());
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(fixture.Messages().shown.empty());
            for (const auto& [id, control] : ControlsById(page->Form())) {
                if (auto* label = qobject_cast<QLabel*>(control)) {
                    const int stringId = label->property("stringId").toInt();
                    // A label without the property reads as 0 here, so it stops the test instead
                    // of being compared with string 0.
                    ASSERT_GT(stringId, 0) << id;
                    EXPECT_EQ(label->text().toStdString(), LoadString(stringId)) << id;
                    EXPECT_FALSE(label->text().startsWith('*')) << id;
                }
                if (auto* list = qobject_cast<QComboBox*>(control)) {
                    EXPECT_GT(list->count(), 0) << id;
                    // Qt reports -1 for a list with nothing selected, which a filled list can
                    // still have.
                    EXPECT_GE(list->currentIndex(), 0) << id;
                }
            }
        }
    }
}

TEST(PageFramework, TitlesAreColouredAndBold) {
    for (const SPageCase& test : kPages) {
        SCOPED_TRACE(test.helpKey);
        CPageFixture fixture("WVD51922");
        auto page = CreatePage(static_cast<int>(test.kind), fixture.Context());
        QWidget* title = page->Control(test.title);
        EXPECT_EQ(title->palette().color(QPalette::Window), QColor(192, 192, 255));
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_TRUE(title->autoFillBackground());
        EXPECT_EQ(title->font().weight(), QFont::Bold);
        // Twelve points turned into pixels: at 96 dots per inch this is 12 * 96 / 72 = 16.
        EXPECT_EQ(title->font().pixelSize(), 12 * page->logicalDpiY() / 72);
    }
    // Control 1049 has its own weight and divisor, so it stays out of the loop. At 96 dots per
    // inch it gets 12 * 96 / 80 = 14 pixels, the fraction being cut off.
    CPageFixture fixture("WVD51922");
    auto settings = CreatePage(static_cast<int>(PageKind::kGeneralSettings), fixture.Context());
    EXPECT_EQ(settings->Control(1049)->font().weight(), QFont::DemiBold);
    EXPECT_EQ(settings->Control(1049)->font().pixelSize(), 12 * settings->logicalDpiY() / 80);
}

TEST(PageFramework, FocusedControlsAnnounceTheirHelpTopic) {
    for (const SPageCase& test : kPages) {
        SCOPED_TRACE(test.helpKey);
        CPageFixture fixture("WVD51922");
        auto page = CreatePage(static_cast<int>(test.kind), fixture.Context());
        QSignalSpy topics(page.get(), &CBaseView::HelpTopicRequested);
        int inputs = 0;
        // Comparing meta objects skips a control that is exactly a QFrame. A cast would also skip
        // classes derived from it, such as tables, which do take focus.
        for (const auto& [id, control] : ControlsById(page->Form())) {
            // Labels and plain frames (the radio picture) take no focus.
            if (qobject_cast<QLabel*>(control) != nullptr ||
                control->metaObject() == &QFrame::staticMetaObject) {
                continue;
            }
            // The counter goes to 1 here and back to 0 once the topic is taken, so each control
            // has to announce exactly one topic.
            ++inputs;
            QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
            // The event is sent straight to the control, so the page need not be shown or active,
            // and the topic has arrived when the call returns.
            QCoreApplication::sendEvent(control, &focus);
            std::string expected;
            fixture.Queries().GetHelpPageName(test.helpKey, std::to_string(id), expected);
            ASSERT_EQ(topics.count(), inputs) << id;
            EXPECT_FALSE(expected.empty()) << id;
            EXPECT_EQ(topics.takeLast().at(0).toString().toStdString(), expected) << id;
            --inputs;
        }
        // For an id without a topic the signal still comes once, with an empty text.
        page->ShowControlHelp(4242);
        ASSERT_EQ(topics.count(), 1);
        EXPECT_TRUE(topics.takeFirst().at(0).toString().isEmpty());
    }
}

TEST(PageFramework, TitleFollowsThePageWidth) {
    CPageFixture fixture("WVD51922");
    auto page = CreatePage(static_cast<int>(PageKind::kAudioSettings), fixture.Context());
    ShowActive(*page, 900, 400);
    // The rectangles follow the viewport and not the 900 asked for, since a frame or scroll bar
    // may take some of it. For a viewport of 880 the title runs from 15 to 865.
    const int viewport = page->viewport()->width();
    EXPECT_EQ(page->GetCtrlRect(1019), (SPageRect{15, 15, viewport - 15, 43}));
    // The content is centred under the title.
    const int left = page->GetCtrlRect(1020).left;
    const int right = page->GetCtrlRect(1025).right;
    EXPECT_NEAR((left + right) / 2.0, (15 + viewport - 15) / 2.0, 2.0);

    // Narrower than the content: a title exactly content + 30 wide and a horizontal scroll.
    page->resize(250, 400);
    // Handles whatever the resize has posted before the rectangles are read.
    QCoreApplication::processEvents();
    // The content runs from the left of 1020 to the right of 1025; the 30 extra pixels are the
    // title's margin of 15 on both sides.
    const int contentWidth = page->GetCtrlRect(1025).right - page->GetCtrlRect(1020).left;
    EXPECT_EQ(page->GetCtrlRect(1019).right - page->GetCtrlRect(1019).left, contentWidth + 30);
    EXPECT_GT(page->horizontalScrollBar()->maximum(), 0);
}

// CreatePage answers such kinds with null, so a caller has to test the pointer before using the
// page.
TEST(PageFramework, KindsWithoutAPageCreateNothing) {
    CPageFixture fixture("WVD51922");
    for (const int kind : {10, -1}) {
        EXPECT_EQ(CreatePage(kind, fixture.Context()), nullptr) << kind;
    }
}
