// The scan list page: the enabled channels in two lists by their membership, Add>> and
// <<Remove (and a double click) moving the selected channels as one undo step each, the
// selection that follows a move, a refused move taken back whole with "Invalid Value.",
// disabled channels in neither list, and the lists following changes made elsewhere.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <libxml/tree.h>

#include "core/StringTable.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "pages/ScanView.h"
#include "pages/ValueWriter.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

constexpr int kAdd = 1033;
constexpr int kRemove = 1034;
constexpr int kAvailableList = 1047;
constexpr int kMemberList = 1048;

using Channels = std::vector<int>;

class CScanPage {
  public:
    explicit CScanPage(const std::string& model) : fixture(model) {
        fixture.Document().SetStepRecorder(
            [this](CProfileDocument::SRecordedStep step) { steps.push_back(std::move(step)); });
        // As the window does: a profile put back whole renews the page's root.
        QObject::connect(&fixture.Document(), &CProfileDocument::changed,
                         [this](uint32_t, bool replaced) {
                             if (replaced) {
                                 fixture.Context().root = fixture.Document().RootItem();
                             }
                         });
    }

    CScanView& Open() {
        page = CreatePage(PageKind::kScanList, fixture.Context());
        EXPECT_NE(page, nullptr);
        return View();
    }
    CScanView& View() { return *static_cast<CScanView*>(page.get()); }
    QPushButton* Button(int id) { return qobject_cast<QPushButton*>(page->Control(id)); }
    QTableView* List(int id) { return qobject_cast<QTableView*>(page->Control(id)); }
    CDataItem Channel(int n) { return fixture.Document().RootItem().Child("channels").Child(n); }
    std::string Member(int n) {
        return CValueWriter::StoredText(Channel(n).GetAttributeValue("in_scanlist")).toStdString();
    }
    std::string Members(int count) {
        std::string flags;
        for (int n = 0; n < count; ++n) {
            flags += Member(n);
        }
        return flags;
    }
    void SetRaw(int n, const char* attribute, const char* value) {
        xmlSetNsProp(Channel(n).Node(), nullptr, reinterpret_cast<const xmlChar*>(attribute),
                     reinterpret_cast<const xmlChar*>(value));
    }
    // Channels from the first are members as flags says ("10110"), past every rule.
    void SetMembers(const std::string& flags) {
        for (size_t n = 0; n < flags.size(); ++n) {
            SetRaw(static_cast<int>(n), "in_scanlist", flags[n] == '1' ? "1" : "0");
        }
    }
    std::string Text() { return fixture.Document().CurrentText(); }

    CPageFixture fixture;
    std::vector<CProfileDocument::SRecordedStep> steps;
    std::unique_ptr<CBaseView> page;
};

}  // namespace

// The templates' five used channels are all members; a display and a non-display model, and the
// repeater model with its dynamic talkaround scan, show the same page.
TEST(ScanListPage, OpensWithTheEnabledChannelsByMembership) {
    for (const char* model : {"WVD51922", "WTR20822", "WVD51970"}) {
        SCOPED_TRACE(model);
        CScanPage test(model);
        CScanView& view = test.Open();
        EXPECT_EQ(view.AvailableChannels(), Channels{});
        EXPECT_EQ(view.MemberChannels(), (Channels{0, 1, 2, 3, 4}));
        EXPECT_EQ(view.SelectedMembers(), Channels{0}) << "the first member, none being available";
        EXPECT_FALSE(test.Button(kAdd)->isEnabled());
        EXPECT_TRUE(test.Button(kRemove)->isEnabled());
        for (const int id : {1035, 1036, 1037, kAdd, kRemove, kAvailableList, kMemberList}) {
            EXPECT_TRUE(view.IsControlShown(id)) << id;
        }
        EXPECT_EQ(test.Button(kAdd)->text().toStdString(), LoadString(185));
        EXPECT_EQ(test.List(kMemberList)->model()->headerData(0, Qt::Horizontal).toString(),
                  QString::fromStdString(LoadString(197)));
        EXPECT_EQ(test.List(kMemberList)->model()->index(2, 0).data().toString(), "CHAN 3");
        EXPECT_EQ(test.List(kMemberList)->model()->columnCount(), 1);
        EXPECT_FALSE(test.fixture.Document().IsModified());
    }

    // With nothing in the scan list the first available channel is selected.
    CScanPage test("WVD51922");
    test.SetMembers("00000");
    CScanView& view = test.Open();
    EXPECT_EQ(view.AvailableChannels(), (Channels{0, 1, 2, 3, 4}));
    EXPECT_EQ(view.SelectedAvailable(), Channels{0});
    EXPECT_TRUE(test.Button(kAdd)->isEnabled());
    EXPECT_FALSE(test.Button(kRemove)->isEnabled());
}

TEST(ScanListPage, EachMoveIsOneStepThatUndoTakesBackWhole) {
    for (const char* model : {"WVD51922", "WTR41622"}) {
        SCOPED_TRACE(model);
        CScanPage test(model);
        CScanView& view = test.Open();
        const std::string before = test.Text();
        view.SelectMembers({1, 3});
        EXPECT_EQ(view.SelectedAvailable(), Channels{});
        ASSERT_TRUE(view.Remove());
        EXPECT_EQ(test.Members(5), "10101");
        EXPECT_TRUE(test.fixture.Document().IsModified());
        ASSERT_EQ(test.steps.size(), 1u) << "two channels, one step";
        EXPECT_EQ(test.steps[0].step.name, "Remove from Scan List");
        EXPECT_EQ(test.steps[0].before.text, before);
        EXPECT_EQ(view.AvailableChannels(), (Channels{1, 3}));
        EXPECT_EQ(view.MemberChannels(), (Channels{0, 2, 4}));
        // The member after the last one moved is selected next.
        EXPECT_EQ(view.SelectedMembers(), Channels{4});
        EXPECT_EQ(view.SelectedAvailable(), Channels{});

        view.SelectAvailable({3});
        EXPECT_EQ(view.SelectedMembers(), Channels{}) << "one list's selection clears the other's";
        EXPECT_TRUE(test.Button(kAdd)->isEnabled());
        EXPECT_FALSE(test.Button(kRemove)->isEnabled());
        ASSERT_TRUE(view.Add());
        EXPECT_EQ(test.Members(5), "10111");
        ASSERT_EQ(test.steps.size(), 2u);
        EXPECT_EQ(test.steps[1].step.name, "Add to Scan List");
        // The last available channel went: the list's first is selected.
        EXPECT_EQ(view.SelectedAvailable(), Channels{1});

        // Undo of both gives the profile back byte for byte; the page follows.
        test.fixture.Document().RestoreSnapshot(test.steps[0].before, 0);
        view.OnUpdate(0);
        EXPECT_EQ(test.Text(), before);
        EXPECT_EQ(view.MemberChannels(), (Channels{0, 1, 2, 3, 4}));
        EXPECT_EQ(view.AvailableChannels(), Channels{});
    }
}

TEST(ScanListPage, MovingTheLastItemSelectsInTheOtherListWithTheFocus) {
    CScanPage test("WVD51922");
    test.SetMembers("11011");
    CScanView& view = test.Open();
    ShowActive(view);
    EXPECT_EQ(view.SelectedAvailable(), Channels{2});
    test.Button(kAdd)->click();
    EXPECT_EQ(test.Members(5), "11111");
    EXPECT_EQ(view.AvailableChannels(), Channels{});
    EXPECT_EQ(view.SelectedMembers(), Channels{0});
    EXPECT_TRUE(test.List(kMemberList)->hasFocus());
    EXPECT_FALSE(test.Button(kAdd)->isEnabled());
    EXPECT_TRUE(test.Button(kRemove)->isEnabled());

    // A press beside the items of one list clears the other's selection.
    view.SelectAvailable({});
    view.SelectMembers({3});
    QTableView* available = test.List(kAvailableList);
    QTest::mouseClick(available->viewport(), Qt::LeftButton, {},
                      QPoint(10, available->viewport()->height() - 10));
    EXPECT_EQ(view.SelectedMembers(), Channels{});
    EXPECT_FALSE(test.Button(kRemove)->isEnabled());

    // A double click on a member removes the selected ones.
    view.SelectMembers({0, 1, 2, 3, 4});
    QTableView* members = test.List(kMemberList);
    const QRect cell = members->visualRect(members->model()->index(0, 0));
    QTest::mouseClick(members->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(members->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(test.Members(5), "01111") << "the double click selected its row first";
    EXPECT_EQ(test.steps.size(), 2u);
}

// Disabled channels are in neither list and no move writes them, whatever their membership;
// two channels of the same name are two entries that move apart.
TEST(ScanListPage, DisabledChannelsAreInNeitherListAndNeverWritten) {
    CScanPage test("WVD51922");
    test.SetMembers("11100");
    test.SetRaw(1, "disable_channel", "1");  // a member
    test.SetRaw(3, "disable_channel", "1");  // not a member
    test.SetRaw(4, "name", "CHAN 1");
    CScanView& view = test.Open();
    EXPECT_EQ(view.AvailableChannels(), Channels{4});
    EXPECT_EQ(view.MemberChannels(), (Channels{0, 2}));
    view.SelectAvailable({4});
    ASSERT_TRUE(view.Add());
    EXPECT_EQ(test.Members(5), "11101");
    view.SelectMembers({0, 2, 4});
    ASSERT_TRUE(view.Remove());
    EXPECT_EQ(test.Members(5), "01000") << "the disabled member keeps its flag";

    // A scan list of disabled channels only: both lists empty, no button offered.
    CScanPage only("WTR20822");
    only.SetMembers("11000");
    for (int n = 0; n < 2; ++n) {
        only.SetRaw(n, "disable_channel", "1");
    }
    for (int n = 2; n < 5; ++n) {
        only.SetRaw(n, "disable_channel", "1");
    }
    CScanView& empty = only.Open();
    EXPECT_EQ(empty.AvailableChannels(), Channels{});
    EXPECT_EQ(empty.MemberChannels(), Channels{});
    EXPECT_FALSE(only.Button(kAdd)->isEnabled());
    EXPECT_FALSE(only.Button(kRemove)->isEnabled());
    EXPECT_FALSE(empty.Add());
    EXPECT_TRUE(only.steps.empty());
}

// The rule refuses a member on a model without scanning and on a disabled channel: the move is
// told with "Invalid Value." and taken back whole, with no step and the same selection.
TEST(ScanListPage, ARefusedMoveIsTakenBackWhole) {
    struct SCase {
        const char* what;
        std::function<void(CScanPage&)> refuse;
        Channels shownAfter;
    };
    const SCase cases[] = {
        {"scanning off",
         [](CScanPage& t) { t.fixture.SetRaw("limit", "disable_scan_mode", "1"); },
         {1, 3, 4}},
        {"second channel disabled",
         [](CScanPage& t) { t.SetRaw(3, "disable_channel", "1"); },
         {1, 4}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CScanPage test("WVD51922");
        test.SetMembers("10100");
        CScanView& view = test.Open();
        view.SelectAvailable({1, 3});
        c.refuse(test);
        const std::string refused = test.Text();
        EXPECT_FALSE(view.Add());
        EXPECT_EQ(test.fixture.Messages().Texts(), std::vector<std::string>{LoadString(261)});
        EXPECT_EQ(test.Text(), refused) << "channel 2 was taken back with the rest";
        EXPECT_TRUE(test.steps.empty());
        EXPECT_FALSE(test.fixture.Document().IsModified());
        EXPECT_EQ(view.AvailableChannels(), c.shownAfter);
        const Channels selected = c.shownAfter.size() == 3 ? Channels{1, 3} : Channels{1};
        EXPECT_EQ(view.SelectedAvailable(), selected);
    }

    // The profile's model lacks scanning: the page offers no move.
    CScanPage off("WTR20822");
    off.fixture.SetRaw("limit", "disable_scan_mode", "1");
    CScanView& view = off.Open();
    EXPECT_FALSE(view.IsControlShown(kMemberList));
    EXPECT_FALSE(off.Button(kAdd)->isEnabled());
    EXPECT_FALSE(off.Button(kRemove)->isEnabled());
}

// A channel renamed, disabled, added or deleted elsewhere shows in the lists once the page hears
// of it; the selected channels stay selected.
TEST(ScanListPage, FollowsChangesMadeElsewhere) {
    CScanPage test("WVD51922");
    test.SetMembers("00111");
    CScanView& view = test.Open();
    view.SelectAvailable({1});
    test.SetRaw(0, "disable_channel", "1");
    test.SetRaw(1, "name", "BASE");
    CDataItem added;
    test.fixture.Document().RootItem().Child("channels").AddNewChild(added);
    ASSERT_FALSE(added.IsNull());
    view.OnUpdate(0);
    EXPECT_EQ(view.AvailableChannels(), (Channels{1, 5}));
    EXPECT_EQ(view.SelectedAvailable(), Channels{1});
    EXPECT_EQ(test.List(kAvailableList)->model()->index(0, 0).data().toString(), "BASE");
}
