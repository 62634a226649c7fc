// The channel page: every control reaches its attribute as one step of the profile; the
// frequency entry decides bandwidth and power; the model's limits shape the page (one column
// without repeater, no power rows without power control); repeater operation keeps two
// frequencies; out-of-range entries; the code labels; names, disabling and presets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <libxml/tree.h>

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "pages/ChannelView.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "pages/ValueWriter.h"
#include "pages/ViewHints.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

// Opens one channel page on a model's profile and records what the page does to it: the steps of
// the document, the rename calls and the icon rebuilds. A test first puts unusual values straight
// into the tree, then calls Open, works the controls and compares the stored attributes with what
// the controls show. The accessors for controls need a page, so Open has to come before them;
// Channel, Stored and the raw setters work on the profile alone.
class CChannelPage {
  public:
    explicit CChannelPage(const std::string& model, int channel = 0,
                          const std::string& separator = ".")
        : fixture(model) {
        fixture.Context().decimalSeparator = separator;
        fixture.Context().currentItem = channel;
        // The callbacks and the recorder below capture this, so the object has to stay where it
        // was built for as long as its fixture lives.
        fixture.Context().window.renameChannel = [this](int index) { renamed.push_back(index); };
        fixture.Context().window.rebuildChannelIcons = [this] { ++iconRebuilds; };
        // Each recorded step is appended, so steps.size() counts undo steps and not attributes: an
        // action that writes four attributes together must still add just one.
        fixture.Document().SetStepRecorder(
            [this](CProfileDocument::SRecordedStep step) { steps.push_back(std::move(step)); });
        // A change taken back whole gives the profile a new tree, as the window tells its pages.
        QObject::connect(&fixture.Document(), &CProfileDocument::changed,
                         [this](quint32, bool replaced) {
                             if (replaced) {
                                 // The context would otherwise keep an item of the tree that was
                                 // replaced, and Channel and the page would no longer look at the
                                 // same profile.
                                 fixture.Context().root = fixture.Document().RootItem();
                             }
                         });
    }

    // Values the page should find on loading have to be set before this call. A second call would
    // replace the page and destroy the first one, so references taken from the earlier call would
    // dangle.
    CChannelView& Open() {
        page = CreatePage(PageKind::kChannel, fixture.Context());
        EXPECT_NE(page, nullptr);
        return View();
    }
    // The unchecked cast holds because Open is the one place that fills page, and it asks the
    // factory for kChannel.
    CChannelView& View() { return *static_cast<CChannelView*>(page.get()); }
    // Gives null when the id belongs to another kind of control, as qobject_cast does, so an id
    // has to be paired with the right accessor.
    QComboBox* List(int id) { return qobject_cast<QComboBox*>(page->Control(id)); }
    QCheckBox* Check(int id) { return qobject_cast<QCheckBox*>(page->Control(id)); }
    QWidget* Control(int id) { return page->Control(id); }
    CDataItem Channel(int index) {
        return fixture.Document().RootItem().Child("channels").Child(index);
    }
    // Reads the profile and not the control, so a test can tell a stored value from a displayed
    // one. The default index of -1 stands for the page's own channel; other indexes count from 0.
    std::string Stored(const char* attribute, int index = -1) {
        const CDataItem channel = Channel(index < 0 ? fixture.Context().currentItem : index);
        return CValueWriter::StoredText(channel.GetAttributeValue(attribute)).toStdString();
    }
    // Writes the libxml2 attribute directly, past the document's Edit and the rules of
    // SetAttributeValue. No step is recorded and no value refused, which lets a test build
    // profiles the page itself would not produce and still expect an empty steps list after
    // opening.
    void SetRaw(xmlNodePtr node, const char* attribute, const std::string& value) {
        xmlSetNsProp(node, nullptr, reinterpret_cast<const xmlChar*>(attribute),
                     reinterpret_cast<const xmlChar*>(value.c_str()));
    }
    void SetChannelRaw(int index, const char* attribute, const std::string& value) {
        SetRaw(Channel(index).Node(), attribute, value);
    }
    // The row counts from 0, while the page's labels count from 1: row 2 is the entry shown as "3
    // - ...".
    void SetEntryRaw(int row, const char* attribute, const std::string& value) {
        SetRaw(fixture.Document().RootItem().Child("frequencies").Child(row).Node(), attribute,
               value);
    }
    std::vector<std::string> Texts(int id) {
        std::vector<std::string> texts;
        for (int at = 0; at < List(id)->count(); ++at) {
            texts.push_back(List(id)->itemText(at).toStdString());
        }
        return texts;
    }
    std::vector<std::string> Messages() { return fixture.Messages().Texts(); }

    // Declared before page, so it is destroyed after it: the page goes away while its document and
    // context still exist.
    CPageFixture fixture;
    std::vector<CProfileDocument::SRecordedStep> steps;
    std::vector<int> renamed;
    int iconRebuilds = 0;
    std::unique_ptr<CBaseView> page;
};

// Control ids of the form, as Control, List and Check take them. Ids used just once or twice are
// written as plain numbers in the tests.
constexpr int kRxFrequency = 1016;
constexpr int kTxFrequency = 1017;
constexpr int kRxBandwidth = 1018;
constexpr int kTxBandwidth = 1020;
constexpr int kTalkaroundPower = 1028;
constexpr int kRepeaterPower = 1021;
constexpr int kRxCode = 1019;
constexpr int kTxCode = 1022;
constexpr int kScramble = 1023;
constexpr int kRepeater = 1024;
constexpr int kTalkaroundNote = 1076;
constexpr int kTalkaroundScan = 1033;
constexpr int kAutoScan = 1027;
constexpr int kDisable = 1032;

}  // namespace

TEST(ChannelView, EveryControlWritesItsAttributesAsOneStep) {
    struct SCase {
        const char* model;
        int channel;
        int control;
        int position;  // -1: the check box is clicked
        // Attribute and expected text after the action. Some pairs name an attribute that must not
        // move: choosing receive entry 4 on the two-column model has to leave tx_freq_ndx at 0,
        // while on a one-column model the same choice sets both indexes.
        std::vector<std::pair<const char*, const char*>> stored;
    };
    const std::vector<SCase> cases = {
        // Repeater model, two columns: entry 4 is selectable with 25 kHz and high power.
        {"WVD51970",
         0,
         kRxFrequency,
         4,
         {{"rx_freq_ndx", "4"}, {"rx_bw", "1"}, {"talkaround_power", "1"}, {"tx_freq_ndx", "0"}}},
        {"WVD51970", 3, kRxBandwidth, 0, {{"rx_bw", "0"}, {"tx_bw", "1"}}},
        {"WVD51970", 3, kTalkaroundPower, 0, {{"talkaround_power", "0"}, {"repeater_power", "1"}}},
        {"WVD51970", 0, kRxCode, 39, {{"rx_code", "39"}, {"tx_code", "0"}}},
        {"WVD51970", 0, kRepeater, -1, {{"repeater", "1"}, {"tx_freq_ndx", "1"}}},
        {"WVD51970", 0, kScramble, 2, {{"scramble_code", "2"}}},
        {"WVD51970", 0, kAutoScan, -1, {{"autoScan", "1"}}},
        {"WVD51970", 1, kDisable, -1, {{"disable_channel", "1"}}},
        // Display model without repeater (19 channels): one column, transmit follows receive.
        {"WVD51922",
         0,
         kRxFrequency,
         3,
         {{"rx_freq_ndx", "3"}, {"tx_freq_ndx", "3"}, {"rx_bw", "1"}, {"tx_bw", "1"}}},
        {"WVD51922", 3, kRxBandwidth, 0, {{"rx_bw", "0"}, {"tx_bw", "0"}}},
        {"WVD51922", 0, kRxCode, 200, {{"rx_code", "200"}, {"tx_code", "200"}}},
        // Non-display models of 16 and 8 channels.
        {"WTR41622", 2, kTalkaroundPower, 0, {{"talkaround_power", "0"}, {"repeater_power", "0"}}},
        {"WTR41622", 0, kRxCode, 5, {{"rx_code", "5"}, {"tx_code", "5"}}},
        {"WTR41622", 0, kScramble, 3, {{"scramble_code", "3"}}},
        {"WTR20822",
         0,
         kRxFrequency,
         4,
         {{"rx_freq_ndx", "4"}, {"tx_freq_ndx", "4"}, {"rx_bw", "1"}, {"talkaround_power", "0"}}},
        {"WTR20822", 0, kAutoScan, -1, {{"autoScan", "1"}}},
        {"WTR20822", 4, kDisable, -1, {{"disable_channel", "1"}}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.model) + " channel " + std::to_string(test.channel) +
                     " control " + std::to_string(test.control));
        // A fresh profile and page for each case, so no earlier choice can add to the step count
        // or change the starting values.
        CChannelPage channel(test.model, test.channel);
        CBaseView& page = channel.Open();
        // A disabled control means the case does not fit the model's data. The assertion ends the
        // whole test there, so the later cases do not run.
        ASSERT_TRUE(channel.Control(test.control)->isEnabled());
        if (test.position < 0) {
            Click(page, test.control);
        } else {
            Choose(page, test.control, test.position);
        }
        for (const auto& [attribute, value] : test.stored) {
            EXPECT_EQ(channel.Stored(attribute), value) << attribute;
        }
        EXPECT_TRUE(channel.fixture.Document().IsModified());
        EXPECT_EQ(channel.steps.size(), 1u) << "one undo step";
        EXPECT_EQ(channel.Messages(), std::vector<std::string>{});
    }
}

// Entries 2, 4 and 3 are chosen in turn so that each one has to undo what the one before it left:
// wide and fixed, then narrow but selectable with low power, then wide with high power again.
TEST(ChannelView, TheFrequencyEntryDecidesBandwidthAndPower) {
    CChannelPage channel("WVD51970");
    // The rows are changed before Open, so the lists are built from these limits from the start.
    channel.SetEntryRaw(2, "bandwidth", "1");    // 25 kHz only
    channel.SetEntryRaw(4, "bandwidth", "2");    // selectable, 12.5 kHz by default
    channel.SetEntryRaw(4, "power_level", "0");  // low only
    CBaseView& page = channel.Open();
    EXPECT_FALSE(channel.List(kRxBandwidth)->isEnabled()) << "entry 1 is narrow only";

    Choose(page, kRxFrequency, 2);
    EXPECT_EQ(channel.Stored("rx_bw"), "1");
    EXPECT_EQ(channel.List(kRxBandwidth)->currentText(), "25");
    EXPECT_FALSE(channel.List(kRxBandwidth)->isEnabled());

    Choose(page, kRxFrequency, 4);
    EXPECT_EQ(channel.Stored("rx_bw"), "0") << "the selectable entry's default";
    EXPECT_TRUE(channel.List(kRxBandwidth)->isEnabled());
    EXPECT_EQ(channel.Stored("talkaround_power"), "0");
    EXPECT_FALSE(channel.List(kTalkaroundPower)->isEnabled());

    // Entry 4 left bandwidth and power at 0. Both come back as 1 here, which shows that the new
    // entry sets them and the old channel values are not carried over.
    Choose(page, kRxFrequency, 3);
    EXPECT_EQ(channel.Stored("rx_bw"), "1");
    EXPECT_EQ(channel.Stored("talkaround_power"), "1");
    EXPECT_TRUE(channel.List(kTalkaroundPower)->isEnabled());
    // Three choices, three steps: the bandwidth and power that follow a frequency belong to the
    // frequency's own step.
    EXPECT_EQ(channel.steps.size(), 3u);
}

TEST(ChannelView, TheModelShapesThePage) {
    struct SCase {
        const char* model;
        bool twoColumns;
        bool power;
        // Rows of the receive code list, with the "none" row at position 0 included: 220 rows are
        // the codes 0 to 219.
        int codes;
    };
    for (const SCase& test :
         {SCase{"WVD51970", true, true, 214}, SCase{"WVD51922", false, true, 220},
          SCase{"WVR51622", false, true, 123}, SCase{"WTR20822", false, false, 123}}) {
        SCOPED_TRACE(test.model);
        CChannelPage channel(test.model);
        CChannelView& page = channel.Open();
        EXPECT_EQ(page.IsTwoColumn(), test.twoColumns);
        EXPECT_EQ(page.IsControlShown(kRepeater), test.twoColumns);
        EXPECT_EQ(page.IsControlShown(kTxFrequency), test.twoColumns);
        EXPECT_EQ(page.IsControlShown(kTalkaroundScan), test.twoColumns);
        EXPECT_EQ(page.IsControlShown(kTalkaroundPower), test.power);
        EXPECT_EQ(page.IsControlShown(1031), test.power);
        // The transmit power row needs both conditions. A one-column model with power control
        // shows only the talkaround power, which then serves both directions.
        EXPECT_EQ(page.IsControlShown(kRepeaterPower), test.power && test.twoColumns);
        EXPECT_FALSE(page.IsControlShown(1086)) << "no high-power note in this region";
        EXPECT_EQ(channel.List(kRxCode)->count(), test.codes);
        const auto* title = qobject_cast<QLabel*>(page.Control(1111));
        // With a single column the title joins the receive and transmit texts with a slash, since
        // the same controls set both sides.
        EXPECT_EQ(title->text().toStdString(),
                  test.twoColumns ? LoadString(232) : LoadString(232) + "/" + LoadString(236));
        // The title is the channel's name followed by its number counted from 1, so channel index
        // 0 gives "(1)".
        EXPECT_EQ(qobject_cast<QLabel*>(page.Control(1058))->text(), "CHAN 1 (1)");
        // A page that wrote while loading would mark the profile modified and leave an undo step
        // for merely looking at a channel.
        EXPECT_TRUE(channel.steps.empty()) << "opening the page changes nothing";
        // Every shown control lies inside the page: the single column is centred.
        const SPageRect pageTitle = page.GetCtrlRect(1058);
        for (const int id : {1009, 1085, 1016, 1019, 1023, 1027}) {
            // Only the left and right edges are compared, against the page title's rectangle. A
            // control left in its two-column place would stick out on one side.
            const SPageRect rect = page.GetCtrlRect(id);
            EXPECT_GE(rect.left, pageTitle.left) << id;
            EXPECT_LE(rect.right, pageTitle.right) << id;
        }
    }
}

// Follows one channel from talkaround to repeater operation and back. The receive and transmit
// index must differ while the repeater is on, so each change that would make them equal moves the
// transmit side.
TEST(ChannelView, RepeaterOperationKeepsTwoFrequencies) {
    CChannelPage channel("WVD51970");
    CBaseView& page = channel.Open();
    // Talkaround: transmit uses the receive settings.
    EXPECT_FALSE(channel.List(kTxFrequency)->isEnabled());
    EXPECT_FALSE(channel.List(kTxCode)->isEnabled());
    EXPECT_TRUE(channel.Control(kTalkaroundNote)->isVisibleTo(&page));
    EXPECT_FALSE(channel.Check(kTalkaroundScan)->isEnabled());

    Click(page, kRepeater);
    EXPECT_EQ(channel.Stored("repeater"), "1");
    // Receive and transmit both stood at index 0. Turning the repeater on has to part them, so
    // transmit goes to index 1 within the same step as the repeater flag.
    EXPECT_EQ(channel.Stored("tx_freq_ndx"), "1") << "the transmit side moved off entry 1";
    EXPECT_TRUE(channel.List(kTxFrequency)->isEnabled());
    EXPECT_TRUE(channel.List(kTxCode)->isEnabled());
    EXPECT_FALSE(channel.List(kTxBandwidth)->isEnabled()) << "entry 2 is narrow only";
    EXPECT_FALSE(channel.Control(kTalkaroundNote)->isVisibleTo(&page));
    EXPECT_TRUE(channel.Check(kTalkaroundScan)->isEnabled());

    // The receive side takes the transmit frequency: 514, and transmit moves on.
    Choose(page, kRxFrequency, 1);
    EXPECT_EQ(channel.Messages(), std::vector<std::string>{LoadString(514)});
    EXPECT_EQ(channel.Stored("rx_freq_ndx"), "1");
    // Receive took index 1, where transmit was, so transmit advances to 2. The receive choice
    // wins, and the user is told by a message instead of being refused.
    EXPECT_EQ(channel.Stored("tx_freq_ndx"), "2");
    EXPECT_EQ(channel.List(kTxFrequency)->currentIndex(), 2);

    // The transmit side in repeater operation, each list its own step.
    Choose(page, kTxFrequency, 3);
    EXPECT_EQ(channel.Stored("tx_freq_ndx"), "3");
    EXPECT_EQ(channel.Stored("tx_bw"), "1");
    EXPECT_TRUE(channel.List(kTxBandwidth)->isEnabled());
    Choose(page, kTxBandwidth, 0);
    EXPECT_EQ(channel.Stored("tx_bw"), "0");
    Choose(page, kRepeaterPower, 0);
    EXPECT_EQ(channel.Stored("repeater_power"), "0");
    Choose(page, kTxCode, 45);
    EXPECT_EQ(channel.Stored("tx_code"), "45");
    // In repeater operation the codes are separate, so the transmit code 45 must leave the receive
    // code at 0.
    EXPECT_EQ(channel.Stored("rx_code"), "0");
    Click(page, kTalkaroundScan);
    EXPECT_EQ(channel.Stored("talkaround_scan"), "1");
    // Repeater on, receive frequency, transmit frequency, transmit bandwidth, repeater power,
    // transmit code and talkaround scan make seven. The transmit move caused by the receive choice
    // adds no step of its own.
    EXPECT_EQ(channel.steps.size(), 7u);

    // Back to talkaround.
    Click(page, kRepeater);
    EXPECT_EQ(channel.Stored("repeater"), "0");
    EXPECT_FALSE(channel.List(kTxFrequency)->isEnabled());
    EXPECT_TRUE(channel.Control(kTalkaroundNote)->isVisibleTo(&page));
    EXPECT_FALSE(channel.Check(kTalkaroundScan)->isChecked()) << "shown unchecked";
    // The box is cleared for display only; the stored choice survives, so the state of the control
    // must not be written back when the repeater goes off.
    EXPECT_EQ(channel.Stored("talkaround_scan"), "1") << "and kept";
}

TEST(ChannelView, OutOfRangeEntriesAreShownAndLeft) {
    CChannelPage channel("WVD51970");
    channel.SetEntryRaw(2, "freq", "150000000");    // below start_freq: not listed
    channel.SetChannelRaw(0, "rx_freq_ndx", "20");  // past the table
    CChannelView& page = channel.Open();
    const std::vector<std::string> texts = channel.Texts(kRxFrequency);
    // The table has 8 rows. Row 2 is left out, which makes 7, and the "Out of range" entry for the
    // stored index 20 is added at the end, at position 7.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[1], "2 - 151.880000");
    EXPECT_EQ(texts[2], "4 - 154.570000") << "the numbering keeps the table's index";
    EXPECT_EQ(texts.back(), LoadString(510));
    EXPECT_EQ(channel.List(kRxFrequency)->currentIndex(), 7);
    // List positions and table indexes part after a left-out row: row 2 has no position and gives
    // -1, while row 3 moves up to position 2. Code that stores a choice must therefore translate
    // the position and not use it as an index.
    EXPECT_EQ(page.ReceivePosition(2), -1);
    EXPECT_EQ(page.ReceivePosition(3), 2);
    EXPECT_TRUE(channel.steps.empty());

    // Opening the list leaves "Out of range" for the first entry that is not the transmit one.
    QTest::mousePress(channel.List(kRxFrequency), Qt::LeftButton);
    QTest::mouseRelease(channel.List(kRxFrequency), Qt::LeftButton);
    // Lets events still queued from the click run, so that the popup is open before it is looked
    // for.
    QCoreApplication::processEvents();
    // A popup left open would keep grabbing input from the second page further down.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    // Transmit stands at index 0, so the first entry that differs from it is index 1. Merely
    // opening the list stores this value, as one step.
    EXPECT_EQ(channel.Stored("rx_freq_ndx"), "1");
    EXPECT_EQ(channel.List(kRxFrequency)->count(), 7) << "Out of range is gone";
    EXPECT_EQ(channel.steps.size(), 1u);

    // Choosing an entry after reopening drops the stale entry as well.
    CChannelPage again("WVD51970");
    again.SetChannelRaw(0, "rx_freq_ndx", "20");
    CBaseView& second = again.Open();
    Choose(second, kRxFrequency, 3);
    EXPECT_EQ(again.Stored("rx_freq_ndx"), "3");
    // No row is left out here, so the stale entry was the ninth. After the choice only the table's
    // 8 rows remain, and position 3 is also index 3.
    EXPECT_EQ(again.List(kRxFrequency)->count(), 8);
    EXPECT_EQ(again.Texts(kRxFrequency).back(), "8 - 154.570000");
}

// The separator comes from the context and has to reach the frequencies, the bandwidths and the
// tones inside the code labels, including the tone in brackets of a customized code.
TEST(ChannelView, ACommaWhereTheLanguageUsesOne) {
    CChannelPage channel("WVD51922", 3, ",");
    channel.Open();
    EXPECT_EQ(channel.Texts(kRxFrequency).front(), "1 - 151,820000");
    EXPECT_EQ(channel.Texts(kRxBandwidth), (std::vector<std::string>{"12,5", "25"}));
    EXPECT_EQ(channel.List(kRxCode)->itemText(1).toStdString(), "1 - 67,0 Hz");
    EXPECT_EQ(channel.List(kRxCode)->itemText(124).toStdString(), "124 - Customized TSQ (67,0 Hz)");
}

TEST(ChannelView, CodeLabels) {
    CChannelPage channel("WVD51922");
    channel.Open();
    const std::vector<std::string> texts = channel.Texts(kRxCode);
    ASSERT_EQ(texts.size(), 220u);
    EXPECT_EQ(texts[0], LoadString(435));
    EXPECT_EQ(texts[39], "39 - CSQ 023");
    EXPECT_EQ(texts[122], "122 - 69.30 Hz");
    // The number after "Inverted CSQ" is the code being inverted: 130 - 91 = 39 and 212 - 91 =
    // 121. Code 122 is a tone and has no inverted form, so 213 skips to 123 and the distance
    // shrinks to 90.
    EXPECT_EQ(texts[130], "130 - Inverted CSQ 39");
    EXPECT_EQ(texts[212], "212 - Inverted CSQ 121");
    EXPECT_EQ(texts[213], "213 - Inverted CSQ 123");
    // The first 22 characters end with the opening bracket. What follows it is not compared; the
    // next check only asks that the last label has the same length.
    EXPECT_EQ(texts[214].substr(0, 22), "214 - Customized CSQ (");
    EXPECT_EQ(texts.back().size(), texts[214].size());
}

TEST(ChannelView, NamesAreCommittedThroughTheTreesRename) {
    CChannelPage channel("WVD51922", 2);
    CBaseView& page = channel.Open();
    // Keyboard focus needs an active window, and the name is committed when focus leaves the
    // field.
    ShowActive(page);
    auto* name = qobject_cast<QLineEdit*>(page.Control(1085));
    EXPECT_EQ(name->maxLength(), 8);
    FocusOn(name);
    TypeInto(name, "DEPOT");
    // Moving focus to another control is what commits the typed name; there is no explicit commit
    // here.
    FocusOn(page.Control(kScramble));
    EXPECT_EQ(channel.Stored("name"), "DEPOT");
    EXPECT_EQ(qobject_cast<QLabel*>(page.Control(1058))->text(), "DEPOT (3)");
    // The rename callback gets the index counted from 0, while the title and the step's name show
    // the channel as 3.
    EXPECT_EQ(channel.renamed, std::vector<int>{2});
    ASSERT_EQ(channel.steps.size(), 1u);
    EXPECT_EQ(channel.steps.front().step.name, FormatMessage(5766, {"3"}));

    // Spaces only: refused silently, the old name back and selected.
    FocusOn(name);
    TypeInto(name, "   ");
    // False tells the caller that the edit was refused and that it should not go on, for example
    // to another page.
    EXPECT_FALSE(page.CommitPendingEdit());
    // Focus and selection are checked only after pending events have run, so a page that restores
    // them through the event queue passes as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(name->text(), "DEPOT");
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->selectedText(), "DEPOT");
    EXPECT_TRUE(channel.Messages().empty());

    // Another channel's name: the rule's message.
    TypeInto(name, "CHAN 1");
    // "CHAN 1" is the name of channel index 0. Unlike the blank name, a duplicate is explained by
    // a message; neither one adds a step.
    EXPECT_FALSE(page.CommitPendingEdit());
    EXPECT_EQ(channel.Messages(), std::vector<std::string>{LoadString(298)});
    EXPECT_EQ(channel.Stored("name"), "DEPOT");
    EXPECT_EQ(channel.steps.size(), 1u);

    // A new channel's page: the name is selected for typing.
    page.SelectEditField();
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->selectedText(), "DEPOT");
}

TEST(ChannelView, DisablingLocksThePageAndMovesPresets) {
    CChannelPage channel("WVD51922", 1);
    CBaseView& page = channel.Open();
    // The fixture answers the page's question with No. The click has already flipped the box by
    // then, so the page has to set it back itself.
    channel.fixture.Messages().answer = false;
    Click(page, kDisable);
    EXPECT_EQ(channel.fixture.Messages().asked, std::vector<std::string>{LoadString(534)});
    EXPECT_EQ(channel.Stored("disable_channel"), "0") << "No keeps the channel";
    EXPECT_FALSE(channel.Check(kDisable)->isChecked());
    EXPECT_TRUE(channel.steps.empty());

    channel.fixture.Messages().answer = true;
    Click(page, kDisable);
    EXPECT_EQ(channel.Stored("disable_channel"), "1");
    const CDataItem setting = channel.fixture.Document().RootItem().Child("setting");
    // With index 1 disabled the enabled channels are 0, 2 and so on, and the second of them is
    // index 2. Preset 1 already pointed at the first one and stays.
    EXPECT_EQ(setting.Child(1).GetAttributeValue("channel").toInt(), 2)
        << "preset 2 moves to the second enabled channel";
    EXPECT_EQ(setting.Child(0).GetAttributeValue("channel").toInt(), 0);
    // Disabling and the preset move share one step, so a single undo takes both back and no preset
    // is left on the wrong channel.
    EXPECT_EQ(channel.steps.size(), 1u);
    EXPECT_EQ(channel.iconRebuilds, 1);
    EXPECT_FALSE(channel.List(kRxFrequency)->isEnabled()) << "the disabled channel is locked";
    EXPECT_FALSE(channel.List(kRxCode)->isEnabled());
    // This box must stay usable on a locked page, since it is the way to enable the channel again.
    EXPECT_TRUE(channel.Check(kDisable)->isEnabled());

    Click(page, kDisable);
    EXPECT_EQ(channel.Stored("disable_channel"), "0");
    EXPECT_TRUE(channel.List(kRxFrequency)->isEnabled());
    EXPECT_EQ(channel.iconRebuilds, 2);

    // The only enabled channel can not be disabled.
    CChannelPage last("WTR41622", 0);
    for (int index = 1; index < 5; ++index) {
        // Written straight into the nodes, so no question is asked and no preset moves while the
        // starting state is built.
        last.SetChannelRaw(index, "disable_channel", "1");
    }
    last.Open();
    EXPECT_FALSE(last.Check(kDisable)->isEnabled());
    // A disabled channel opens locked.
    CChannelPage locked("WTR41622", 3);
    locked.SetChannelRaw(3, "disable_channel", "1");
    locked.Open();
    EXPECT_FALSE(locked.List(kRxFrequency)->isEnabled());
    EXPECT_TRUE(locked.Check(kDisable)->isEnabled());
}

TEST(ChannelView, ARefusedValueGetsTheMessageAndTheOldValueBack) {
    CChannelPage channel("WVD51970");
    CBaseView& page = channel.Open();
    // Entries 1 and 6 share one frequency: a repeater can not pair them.
    Click(page, kRepeater);
    // Position 1 is the value the refused choice has to fall back to, so the rest of the test
    // means nothing unless it is stored first.
    ASSERT_EQ(channel.Stored("tx_freq_ndx"), "1");
    Choose(page, kTxFrequency, 5);
    EXPECT_EQ(channel.Messages(), std::vector<std::string>{LoadString(500)});
    EXPECT_EQ(channel.Stored("tx_freq_ndx"), "1");
    EXPECT_EQ(channel.List(kTxFrequency)->currentIndex(), 1);
    // The one step is the repeater click. The refused choice changed nothing and must not leave an
    // empty step behind.
    EXPECT_EQ(channel.steps.size(), 1u);
}

TEST(ChannelView, AChangedFrequencyEntryReachesThePage) {
    CChannelPage channel("WVD51970");
    CChannelView& page = channel.Open();
    CProfileDocument& document = channel.fixture.Document();
    // The change goes through Edit with the same hint the page gets below. The lambda returns true
    // only when the table accepted the frequency, and the assertion stops the test if nothing
    // changed.
    const auto result = document.Edit({"Frequency", FrequencyChangedHint(2)}, [&document] {
        CDataItem table = document.RootItem().Child("frequencies");
        int messageId = 0;
        int style = 0;
        return table.SetFreqAttributeValue(2, 151910000, 0, 3, 2, messageId, style, 6) == 0;
    });
    ASSERT_EQ(result, CProfileDocument::EEditResult::kChanged);
    // The handler in CChannelPage only renews the root, so the test hands the hint to the page
    // itself. The entry's text must then change in place while the selection stays at position 0.
    page.OnUpdate(FrequencyChangedHint(2));
    EXPECT_EQ(channel.Texts(kRxFrequency)[2], "3 - 151.910000");
    EXPECT_EQ(channel.List(kRxFrequency)->currentIndex(), 0);
}

TEST(ChannelView, OneListedFrequencyLeavesNoRoomForARepeater) {
    CChannelPage channel("WVD51970");
    // Rows 1 to 7 go below the lower limit, so row 0 is the only one listed. The stored transmit
    // index 1 then names a row that is not in the list and shows as "Out of range".
    for (int row = 1; row < 8; ++row) {
        channel.SetEntryRaw(row, "freq", "150000000");
    }
    channel.SetChannelRaw(0, "repeater", "1");
    channel.SetChannelRaw(0, "tx_freq_ndx", "1");
    channel.Open();
    ASSERT_EQ(channel.Texts(kTxFrequency),
              (std::vector<std::string>{"1 - 151.820000", LoadString(510)}));
    EXPECT_TRUE(channel.Check(kRepeater)->isEnabled()) << "a repeater that is on stays so";

    // Leaving "Out of range" puts transmit on the one frequency: the repeater goes off.
    QTest::mousePress(channel.List(kTxFrequency), Qt::LeftButton);
    QTest::mouseRelease(channel.List(kTxFrequency), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    EXPECT_EQ(channel.Stored("tx_freq_ndx"), "0");
    // Receive and transmit now both stand at index 0, and no other row is there to move to, so the
    // repeater flag is cleared together with the new index in one step.
    EXPECT_EQ(channel.Stored("repeater"), "0");
    EXPECT_FALSE(channel.Check(kRepeater)->isChecked());
    // While the repeater was on, the box stayed enabled so it could be switched off. Once it is
    // off it locks, because a second frequency to turn it on with does not exist.
    EXPECT_FALSE(channel.Check(kRepeater)->isEnabled()) << "one frequency: no repeater";
    EXPECT_EQ(channel.List(kTxFrequency)->count(), 1);
    EXPECT_EQ(channel.steps.size(), 1u);
}

TEST(ChannelView, ACodeAboveTheRadiosCodesShowsNone) {
    CChannelPage channel("WTR41622");
    channel.SetChannelRaw(0, "rx_code", "200");
    CBaseView& page = channel.Open();
    // A stored code past the end of the list selects no row at all. It gets no "Out of range"
    // entry as a frequency does, and any later choice simply replaces it.
    EXPECT_EQ(channel.List(kRxCode)->currentIndex(), -1);
    Choose(page, kRxCode, 7);
    EXPECT_EQ(channel.Stored("rx_code"), "7");
}

TEST(ChannelView, WhatTheModelLacksIsHidden) {
    struct SCase {
        const char* limit;
        // Limits named "disable" hide with 1, the ones named for enabling hide with 0, so the
        // value has to be read together with the name.
        const char* value;
        std::vector<int> hidden;
    };
    const std::vector<SCase> cases = {
        {"disable_scramble_feature", "1", {1005, 1023}},
        {"disable_scan_mode", "1", {1007, 1027}},
        {"disable_channel_enable", "0", {1010, 1032}},
        {"talkaround_scan_enable", "0", {1011, 1033}},
        {"power_cntrl_enabled", "0", {1031, 1028, 1030, 1021}},
        {"disable_repeater_feature", "1", {1006, 1024, 1076, 1011, 1033, 1113, 1017, 1022}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.limit);
        CChannelPage channel("WVD51970");
        // Set before Open, because the page is laid out from the limits. One limit is changed per
        // page, so a control that disappears can be traced to it.
        channel.fixture.SetRaw("limit", test.limit, test.value);
        CChannelView& page = channel.Open();
        for (const int id : test.hidden) {
            EXPECT_FALSE(page.IsControlShown(id)) << id;
        }
        // The rest of the page stays.
        for (const int id : {1085, 1016, 1018, 1019}) {
            EXPECT_TRUE(page.IsControlShown(id)) << id;
        }
    }
}

// Here opening the page does write: a repeater flag the model can not use is cleared at once,
// silently and as one step. It is the exception to the rule that loading a page leaves the profile
// alone.
TEST(ChannelView, AModelWithoutRepeaterTalksAround) {
    CChannelPage channel("WVD51922");
    channel.SetChannelRaw(0, "repeater", "1");
    channel.Open();
    EXPECT_EQ(channel.Stored("repeater"), "0");
    EXPECT_EQ(channel.steps.size(), 1u);
    EXPECT_TRUE(channel.Messages().empty());
}
