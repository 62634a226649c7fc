// The buttons page: each control writes its attribute as one undo step; the lists offer only
// the features of the model and its limits; a refused feature comes back with message 281; the
// option a feature needs sits beside its button; the preset lists show the enabled channels and
// a preset on a channel that is gone shows none; Button Reset is one step; the picture of the
// radio kind is drawn and a missing product file is told with message 315.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <libxml/tree.h>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/ButtonsView.h"
#include "pages/ButtonsViewIds.h"
#include "pages/PageFactory.h"
#include "pages/RadioPicture.h"
#include "pages/ValueWriter.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

using namespace ButtonsIds;

// Puts one buttons page over a fixture profile of the given model and gathers the undo steps it
// causes. Construction only prepares the profile; a test plants raw values or changes the context
// next, then calls Open(), because the lists are filled from what the profile holds at that
// moment.
class CButtonsPage {
  public:
    // The recorder is installed before any page exists, so steps recorded while the page opens
    // would be counted too. It captures this, so the object has to stay where it was built and
    // must not be copied or moved.
    explicit CButtonsPage(const std::string& model) : fixture(model) {
        fixture.Document().SetStepRecorder(
            [this](CProfileDocument::SRecordedStep step) { steps.push_back(std::move(step)); });
    }

    // The null check is an EXPECT because gtest's ASSERT macros return without a value and so
    // cannot be used in a function that returns a reference.
    CButtonsView& Open() {
        page = CreatePage(PageKind::kButtons, fixture.Context());
        EXPECT_NE(page, nullptr);
        return View();
    }
    // Valid only after Open(). The static cast relies on Open() having asked the factory for the
    // kButtons page.
    CButtonsView& View() { return *static_cast<CButtonsView*>(page.get()); }
    // Yields null when the id belongs to something other than a combo box, and the helpers below
    // dereference the result unchecked, so give them list ids only.
    QComboBox* List(int id) { return qobject_cast<QComboBox*>(page->Control(id)); }
    std::vector<std::string> Texts(int id) {
        std::vector<std::string> texts;
        for (int i = 0; i < List(id)->count(); ++i) {
            texts.push_back(List(id)->itemText(i).toStdString());
        }
        return texts;
    }
    std::string Shown(int id) { return List(id)->currentText().toStdString(); }
    // Goes through setCurrentIndex, so the page reacts as to a changed selection; choosing the
    // entry already shown changes no index and triggers nothing. findText stops at the first
    // match, so a later entry with the same text cannot be reached this way. A failed ASSERT
    // leaves this helper only, and the calling test goes on.
    void ChooseText(int id, const std::string& text) {
        const int position = List(id)->findText(QString::fromStdString(text));
        ASSERT_GE(position, 0) << id << " has no " << text;
        List(id)->setCurrentIndex(position);
    }
    // Reads the profile rather than the control, so a check with it proves that the value was
    // really stored.
    std::string Setting(const char* attribute) { return fixture.StoredText("setting", attribute); }
    // Both the argument and the stored channel count from zero: Preset(1) returning "3" means that
    // Preset 2 sits on the fourth channel.
    std::string Preset(int preset) {
        return CValueWriter::StoredText(
                   fixture.Document().RootItem().Child("setting").Child(preset).GetAttributeValue(
                       "channel"))
            .toStdString();
    }
    // Writes straight into the libxml2 tree, replacing the attribute's value. No step is recorded
    // and the document does not become modified, which lets tests prepare odd profiles and still
    // check both afterwards.
    void SetRawChild(const char* element, int index, const char* attribute, const char* value) {
        xmlSetNsProp(fixture.Document().RootItem().Child(element).Child(index).Node(), nullptr,
                     reinterpret_cast<const xmlChar*>(attribute),
                     reinterpret_cast<const xmlChar*>(value));
    }
    // Takes back the latest step by restoring the snapshot from before it. The context keeps a
    // root item of its own, so it is fetched again from the restored document before OnUpdate
    // makes the page show the old values. The ASSERT guards back() and pop_back(), which are
    // undefined on an empty vector.
    void Undo() {
        ASSERT_FALSE(steps.empty());
        fixture.Document().RestoreSnapshot(steps.back().before, 0);
        fixture.Context().root = fixture.Document().RootItem();
        steps.pop_back();
        View().OnUpdate(0);
    }

    // Declared before the page so that it is destroyed after it: members go in reverse order, and
    // the page was created from this fixture's context.
    CPageFixture fixture;
    std::vector<CProfileDocument::SRecordedStep> steps;
    std::unique_ptr<CBaseView> page;
};

// The order counts, since the tests compare whole lists. "No Operation" is left out because it
// closes every list, after the features that only some buttons or models have.
const std::vector<std::string> kCommon = {"Monitor", "Scan/Nuisance Channel Delete", "Call Tone",
                                          "Scramble"};

// Takes the first list by value, so shared lists such as kCommon stay unchanged and calls can be
// nested.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Each case builds a new page and profile, so exactly one recorded step is expected whatever the
// earlier cases did.
TEST(ButtonsView, EveryControlWritesItsAttributeAsOneStep) {
    struct SCase {
        const char* model;
        int control;
        const char* choice;  // nullptr: the check box is clicked
        const char* attribute;
        const char* stored;
        const char* step;
    };
    // For a button the stored text is the feature's code, not its place in the list: Scramble is
    // 12 on a side button as well as on A or C. For the call tone it is the tone's number. The
    // features chosen here must not already sit on another button of the template, or the page
    // would refuse them.
    const std::vector<SCase> cases = {
        {"WVD51922", kSideButton1, "Scramble", "side1_but", "12", "Side Button 1"},
        {"WVD51922", kSideButton2, "No Operation", "side2_but", "0", "Side Button 2"},
        {"WVD51922", kButtonA, "Tx Power Selection", "upper_right_but", "5", "Button A"},
        {"WVD51922", kButtonB, "Backlight", "lower_left_but", "8", "Button B"},
        {"WVD51922", kButtonC, "Scramble", "lower_right_but", "12", "Button C"},
        {"WVD51922", kKeypadLock, nullptr, "keypadLock", "1", "Keypad Lock"},
        {"WVD51922", kScramble, "ON/OFF", "disableSelectableScramble", "1", "Scramble Button"},
        {"WVD51922", kCallTone, "Call Tone 3", "callTone", "3", "Call Tone"},
        {"WVD51970", kButtonB, "Repeater/Talkaround", "lower_left_but", "11", "Button B"},
        {"WTR20822", kButtonA, "Scramble", "upper_right_but", "12", "Button A"},
        {"WTR41622", kButtonC, "Tx Power Selection", "lower_right_but", "5", "Button C"},
        {"WTR41622", kCallTone, "Call Tone 5", "callTone", "5", "Call Tone"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.model) + " " + test.attribute);
        CButtonsPage buttons(test.model);
        buttons.Open();
        // Taken after Open(), because opening can itself replace a stored feature; the undo must
        // lead back to the profile as the opened page left it.
        const std::string before = buttons.fixture.Document().CurrentText();
        if (test.choice == nullptr) {
            qobject_cast<QCheckBox*>(buttons.page->Control(test.control))->click();
        } else {
            buttons.ChooseText(test.control, test.choice);
        }
        EXPECT_EQ(buttons.Setting(test.attribute), test.stored);
        EXPECT_TRUE(buttons.fixture.Document().IsModified());
        EXPECT_TRUE(buttons.fixture.Messages().shown.empty());
        ASSERT_EQ(buttons.steps.size(), 1u);
        EXPECT_EQ(buttons.steps[0].step.name, test.step);
        // Undo gives the value back and the page shows it.
        buttons.Undo();
        EXPECT_EQ(buttons.fixture.Document().CurrentText(), before);
        // Shown() works on combo boxes only, so the check box case is covered by the text
        // comparison alone.
        if (test.choice != nullptr) {
            EXPECT_NE(buttons.Shown(test.control), test.choice);
        }
    }
}

TEST(ButtonsView, PresetListsShowTheEnabledChannelsAndWriteTheChosenOne) {
    CButtonsPage buttons("WVD51922");
    // Index 1 is CHAN 2, the channel the template gives to Preset 2, so this one change shortens
    // both lists and leaves Preset 2 without an entry.
    buttons.SetRawChild("channels", 1, "disable_channel", "1");
    buttons.Open();
    const std::vector<std::string> enabled = {"CHAN 1", "CHAN 3", "CHAN 4", "CHAN 5"};
    EXPECT_EQ(buttons.Texts(kPreset1), enabled);
    EXPECT_EQ(buttons.Texts(kPreset2), enabled);
    // The channel index behind each list position. The gap at 1 is the disabled channel, so from
    // there on position and index differ.
    EXPECT_EQ(buttons.View().PresetChannels(1), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(buttons.Shown(kPreset1), "CHAN 1");
    // Preset 2 sits on the disabled channel: no entry is selected.
    EXPECT_EQ(buttons.List(kPreset2)->currentIndex(), -1);

    // CHAN 4 is at list position 2 but is channel index 3. Storing the position would put the
    // preset on CHAN 3.
    buttons.ChooseText(kPreset2, "CHAN 4");
    EXPECT_EQ(buttons.Preset(1), "3");
    ASSERT_EQ(buttons.steps.size(), 1u);
    EXPECT_EQ(buttons.steps[0].step.name, "Preset 2 Channel");
    EXPECT_TRUE(buttons.fixture.Messages().shown.empty());
}

// Opening leaves a preset that points at no listed channel as it is, unlike a button feature that
// is not offered, which becomes No Operation. The stored value changes only when the user picks a
// channel.
TEST(ButtonsView, APresetOnAChannelThatIsGoneShowsNoEntry) {
    for (const char* channel : {"7", "42"}) {
        SCOPED_TRACE(channel);
        CButtonsPage buttons("WTR41622");
        buttons.SetRawChild("setting", 0, "channel", channel);
        buttons.Open();
        EXPECT_EQ(buttons.List(kPreset1)->currentIndex(), -1);
        EXPECT_EQ(buttons.Shown(kPreset2), "CHAN 2");
        EXPECT_EQ(buttons.Preset(0), channel) << "shown, not rewritten";
        EXPECT_FALSE(buttons.fixture.Document().IsModified());
        buttons.ChooseText(kPreset1, "CHAN 5");
        EXPECT_EQ(buttons.Preset(0), "4");
    }
}

TEST(ButtonsView, AChannelRenamedBehindThePageIsNotChosenByItsOldName) {
    // Another window of the profile renamed CHAN 3 after the lists were filled.
    CButtonsPage buttons("WVD51922");
    buttons.Open();
    // Changes the profile without telling the page, so the list still offers "CHAN 3" and the next
    // line can choose it.
    buttons.SetRawChild("channels", 2, "name", "GATE");
    buttons.ChooseText(kPreset1, "CHAN 3");
    // The old name no longer matches a channel, so the choice is refused with a message, nothing
    // is stored and no step is recorded.
    EXPECT_EQ(buttons.fixture.Messages().Texts(),
              std::vector<std::string>{LoadString(kMsgChannelNotSelectable)});
    EXPECT_EQ(buttons.Preset(0), "0");
    EXPECT_TRUE(buttons.steps.empty());
    // The refusal also refills the list from the profile: the new name appears and the selection
    // returns to the stored channel 0.
    EXPECT_EQ(buttons.Texts(kPreset1),
              (std::vector<std::string>{"CHAN 1", "CHAN 2", "GATE", "CHAN 4", "CHAN 5"}));
    EXPECT_EQ(buttons.Shown(kPreset1), "CHAN 1");
    buttons.ChooseText(kPreset1, "GATE");
    EXPECT_EQ(buttons.Preset(0), "2");
}

TEST(ButtonsView, TwoChannelsOfOneNameBothShowAndEitherStoresTheFirst) {
    CButtonsPage buttons("WVD51922");
    buttons.SetRawChild("channels", 4, "name", "CHAN 2");
    buttons.Open();
    EXPECT_EQ(buttons.Texts(kPreset2),
              (std::vector<std::string>{"CHAN 1", "CHAN 2", "CHAN 3", "CHAN 4", "CHAN 2"}));
    // Selected by position, since ChooseText would stop at the first "CHAN 2", position 1.
    buttons.List(kPreset2)->setCurrentIndex(4);
    EXPECT_EQ(buttons.Preset(1), "1");
    // The choice is resolved by name and the first match wins: position 4 stores channel 1, and
    // the selection then moves to the entry for the stored channel.
    EXPECT_EQ(buttons.List(kPreset2)->currentIndex(), 1);
}

// Compares complete lists, so a missing feature, an extra one or a changed order fails. The side
// buttons share one list and A, B and C share another, which adds the features a side button
// cannot have.
TEST(ButtonsView, OnlyTheFeaturesOfTheModelAreOffered) {
    struct SCase {
        const char* model;
        const char* limit;  // a limit changed in the profile, or nullptr
        const char* value;
        std::vector<std::string> side;
        std::vector<std::string> programmable;
    };
    const std::vector<std::string> presets = {"Preset 1", "Preset 2"};
    const std::vector<std::string> close = {"No Operation"};
    // The first four cases are the models with their own limits, the others change one limit each.
    // maxPresetButtons cuts from the end: 1 keeps Preset 1, 0 drops both. Call Tone disappears
    // either with max_call_tones at 0 or with call_feature_disable at 1, from the side lists too.
    const std::vector<SCase> cases = {
        {"WVD51922", nullptr, nullptr, Joined(kCommon, close),
         Joined(Joined(Joined(kCommon, {"Tx Power Selection", "Backlight"}), presets), close)},
        {"WVD51970", nullptr, nullptr, Joined(kCommon, close),
         Joined(Joined(Joined(kCommon, {"Tx Power Selection", "Backlight", "Repeater/Talkaround"}),
                       presets),
                close)},
        {"WTR20822", nullptr, nullptr, Joined(kCommon, close),
         Joined(Joined(kCommon, presets), close)},
        {"WTR41622", nullptr, nullptr, Joined(kCommon, close),
         Joined(Joined(Joined(kCommon, {"Tx Power Selection"}), presets), close)},
        {"WTR41622", "maxPresetButtons", "1", Joined(kCommon, close),
         Joined(Joined(kCommon, {"Tx Power Selection", "Preset 1"}), close)},
        {"WTR20822", "maxPresetButtons", "0", Joined(kCommon, close), Joined(kCommon, close)},
        {"WTR20822",
         "max_call_tones",
         "0",
         {"Monitor", "Scan/Nuisance Channel Delete", "Scramble", "No Operation"},
         {"Monitor", "Scan/Nuisance Channel Delete", "Scramble", "Preset 1", "Preset 2",
          "No Operation"}},
        {"WTR20822",
         "call_feature_disable",
         "1",
         {"Monitor", "Scan/Nuisance Channel Delete", "Scramble", "No Operation"},
         {"Monitor", "Scan/Nuisance Channel Delete", "Scramble", "Preset 1", "Preset 2",
          "No Operation"}},
        {"WTR20822",
         "monitor_feature_disable",
         "1",
         {"Scan/Nuisance Channel Delete", "Call Tone", "Scramble", "No Operation"},
         {"Scan/Nuisance Channel Delete", "Call Tone", "Scramble", "Preset 1", "Preset 2",
          "No Operation"}},
        {"WVD51922", "backlight_button_enabled", "0", Joined(kCommon, close),
         Joined(Joined(Joined(kCommon, {"Tx Power Selection"}), presets), close)},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.model) + " " + (test.limit != nullptr ? test.limit : ""));
        CButtonsPage buttons(test.model);
        if (test.limit != nullptr) {
            buttons.fixture.SetRaw("limit", test.limit, test.value);
        }
        buttons.Open();
        for (const int id : {kSideButton1, kSideButton2}) {
            EXPECT_EQ(buttons.Texts(id), test.side) << id;
        }
        for (const int id : {kButtonA, kButtonB, kButtonC}) {
            EXPECT_EQ(buttons.Texts(id), test.programmable) << id;
        }
    }
}

// Opening the page is what replaces the code with 0. This is a silent correction: the document
// stays unmodified, and there is neither an undo step nor a message.
TEST(ButtonsView, AStoredFeatureNoListOffersBecomesNoOperationWithoutAStep) {
    struct SCase {
        const char* model;
        const char* limit;
        const char* value;
        const char* attribute;
        const char* code;
    };
    const std::vector<SCase> cases = {
        {"WTR20822", nullptr, nullptr, "lower_left_but", "8"},         // backlight: display only
        {"WTR20822", "maxPresetButtons", "0", "lower_left_but", "9"},  // no preset buttons
        {"WVD51922", nullptr, nullptr, "upper_right_but", "11"},       // no repeater
        {"WVD51922", nullptr, nullptr, "side1_but", "5"},              // not on a side button
        {"WVD51922", nullptr, nullptr, "side2_but", "77"},             // no feature at all
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.model) + " " + test.attribute + "=" + test.code);
        CButtonsPage buttons(test.model);
        if (test.limit != nullptr) {
            buttons.fixture.SetRaw("limit", test.limit, test.value);
        }
        // Planted before Open(), because the replacement happens while the page opens.
        buttons.fixture.SetRaw("setting", test.attribute, test.code);
        buttons.Open();
        EXPECT_EQ(buttons.Setting(test.attribute), "0");
        EXPECT_FALSE(buttons.fixture.Document().IsModified());
        EXPECT_TRUE(buttons.steps.empty());
        EXPECT_TRUE(buttons.fixture.Messages().shown.empty());
    }
}

TEST(ButtonsView, AFeatureOfAnotherButtonIsRefusedWith281AndTheButtonKeepsItsOwn) {
    // One side button and one programmable button, as the two kinds have different lists but share
    // the rule that a feature sits on one button at a time.
    for (const int id : {kSideButton2, kButtonC}) {
        SCOPED_TRACE(id);
        CButtonsPage buttons("WVD51922");
        buttons.Open();
        const std::string shown = buttons.Shown(id);
        const std::string before = buttons.fixture.Document().CurrentText();
        buttons.ChooseText(id, "Monitor");  // Side Button 1's
        EXPECT_EQ(buttons.fixture.Messages().Texts(),
                  std::vector<std::string>{LoadString(kMsgFeatureOnMultipleButtons)});
        EXPECT_TRUE(buttons.fixture.Messages().shown[0].second);
        // The list must go back to its former entry, and the unchanged document text shows that
        // Side Button 1 kept Monitor as well.
        EXPECT_EQ(buttons.Shown(id), shown);
        EXPECT_EQ(buttons.fixture.Document().CurrentText(), before);
        EXPECT_FALSE(buttons.fixture.Document().IsModified());
        EXPECT_TRUE(buttons.steps.empty());
    }
}

TEST(ButtonsView, AFeaturesOptionSitsBesideItsButton) {
    CButtonsPage buttons("WVD51922");
    // OptionShownBy gives the id of the option's list, or 0 when the button's feature has no
    // option.
    CButtonsView& view = buttons.Open();
    // The template: A call tone, B preset 1, C preset 2; nothing calls the scramble button.
    EXPECT_EQ(view.OptionShownBy(kButtonA), kCallTone);
    EXPECT_EQ(view.OptionShownBy(kButtonB), kPreset1);
    EXPECT_EQ(view.OptionShownBy(kButtonC), kPreset2);
    EXPECT_EQ(view.OptionShownBy(kSideButton1), 0);
    EXPECT_FALSE(view.IsControlShown(kScramble));
    EXPECT_FALSE(view.IsControlShown(kScrambleLabel));
    // Checks the row's layout: the label starts at the button's right edge, 2 lower than its top,
    // and the list follows 10 after the label. With a button ending at 200 and a label 60 wide,
    // the label starts at 200 and the list at 270.
    const auto besideOf = [&](int button, int label, int list) {
        const SPageRect at = view.GetCtrlRect(button);
        EXPECT_EQ(view.GetCtrlRect(label).left, at.right);
        EXPECT_EQ(view.GetCtrlRect(label).top, at.top + 2);
        EXPECT_EQ(view.GetCtrlRect(list).left, at.right + view.GetCtrlRect(label).Width() + 10);
        EXPECT_EQ(view.GetCtrlRect(list).top, at.top);
        EXPECT_TRUE(view.IsControlShown(label));
        EXPECT_TRUE(view.IsControlShown(list));
    };
    besideOf(kButtonB, kPreset1Label, kPreset1);

    // Preset 1 moves to button A: B first gives it up.
    buttons.ChooseText(kButtonB, "No Operation");
    // This order is needed: choosing Preset 1 on A while B still held it would be refused as a
    // feature on two buttons.
    EXPECT_EQ(view.OptionShownBy(kButtonB), 0);
    EXPECT_FALSE(view.IsControlShown(kPreset1));
    buttons.ChooseText(kButtonA, "Preset 1");
    EXPECT_EQ(view.OptionShownBy(kButtonA), kPreset1);
    besideOf(kButtonA, kPreset1Label, kPreset1);
    // Call Tone left button A with the last choice and no other button has it, so its list is
    // hidden. That also frees the feature for Side Button 2 further down.
    EXPECT_FALSE(view.IsControlShown(kCallTone));
    // Scramble on A: the preset's row goes, the scramble button's comes.
    buttons.ChooseText(kButtonA, "Scramble");
    EXPECT_FALSE(view.IsControlShown(kPreset1));
    besideOf(kButtonA, kScrambleLabel, kScramble);
    EXPECT_EQ(buttons.Texts(kScramble), (std::vector<std::string>{"Selectable", "ON/OFF"}));
    // A side button brings its option too.
    buttons.ChooseText(kSideButton2, "Call Tone");
    // A message here would mean that the page still counted Call Tone as taken by button A.
    EXPECT_EQ(buttons.fixture.Messages().shown.size(), 0u);
    besideOf(kSideButton2, kCallToneLabel, kCallTone);
    EXPECT_TRUE(buttons.fixture.Messages().shown.empty());
}

TEST(ButtonsView, CallTonesAndKeypadLockFollowTheLimits) {
    {
        CButtonsPage buttons("WVD51922");
        // A limit of 2 gives three entries, since OFF comes before the tones; the stored tone 2 is
        // the last one still offered.
        buttons.fixture.SetRaw("limit", "max_call_tones", "2");
        buttons.fixture.SetRaw("setting", "callTone", "2");
        buttons.Open();
        EXPECT_EQ(buttons.Texts(kCallTone),
                  (std::vector<std::string>{"OFF", "Call Tone 1", "Call Tone 2"}));
        EXPECT_EQ(buttons.Shown(kCallTone), "Call Tone 2");
        EXPECT_TRUE(buttons.View().IsControlShown(kKeypadLock));
        EXPECT_TRUE(buttons.View().IsControlShown(kKeypadLockLabel));
    }
    // No keypad lock: its line goes and the rest of the page moves up by one line.
    CButtonsPage full("WVD51922");
    full.Open();
    CButtonsPage buttons("WTR41622");
    buttons.Open();
    EXPECT_FALSE(buttons.View().IsControlShown(kKeypadLock));
    EXPECT_FALSE(buttons.View().IsControlShown(kKeypadLockLabel));
    // The height of the keypad lock line, from its top to the top of the feature title. If the
    // lock is at 100 and the title at 125, the line is 25 and the title is expected at 125 - 25 +
    // 1 = 101 on the other page, one below where the lock was.
    const int line =
        full.View().GetCtrlRect(kFeatureTitle).top - full.View().GetCtrlRect(kKeypadLock).top;
    EXPECT_EQ(buttons.View().GetCtrlRect(kFeatureTitle).top,
              full.View().GetCtrlRect(kFeatureTitle).top - line + 1);
    EXPECT_GT(buttons.View().GetCtrlRect(kFeatureTitle).top,
              buttons.View().GetCtrlRect(kTitle).bottom);
}

TEST(ButtonsView, ButtonResetIsOneStepThatUndoTakesBack) {
    CButtonsPage buttons("WVD51922");
    buttons.Open();
    // B has to give up Preset 1 before A can take it, so this takes two steps; with the three
    // option changes below that makes five.
    buttons.ChooseText(kButtonB, "No Operation");
    buttons.ChooseText(kButtonA, "Preset 1");
    // No button has Call Tone or Scramble now, so both option lists are hidden; a change made to
    // them in code is still stored and recorded.
    buttons.ChooseText(kCallTone, "Call Tone 4");
    buttons.List(kScramble)->setCurrentIndex(1);
    buttons.ChooseText(kPreset2, "CHAN 5");
    ASSERT_EQ(buttons.steps.size(), 5u);
    const std::string edited = buttons.fixture.Document().CurrentText();

    auto* reset = qobject_cast<QPushButton*>(buttons.page->Control(kButtonReset));
    // The answer the fixture gives to the page's question. With a no, the question is asked but
    // neither the profile nor the steps change.
    buttons.fixture.Messages().answer = false;
    reset->click();
    EXPECT_EQ(buttons.fixture.Messages().asked,
              std::vector<std::string>{LoadString(kMsgResetButtons)});
    EXPECT_EQ(buttons.fixture.Document().CurrentText(), edited);
    EXPECT_EQ(buttons.steps.size(), 5u);

    buttons.fixture.Messages().answer = true;
    reset->click();
    // The reset rewrites the settings below and both presets, yet adds a single step, so one undo
    // is enough to bring back the five edits.
    ASSERT_EQ(buttons.steps.size(), 6u);
    EXPECT_EQ(buttons.steps.back().step.name, "Button Reset");
    const char* attributes[] = {
        "side1_but",       "side2_but", "upper_right_but",          "lower_left_but",
        "lower_right_but", "callTone",  "disableSelectableScramble"};
    const char* defaults[] = {"7", "4", "3", "9", "10", "0", "0"};
    // Both arrays are read with one index and the bound comes from attributes, so a new attribute
    // needs its default at the same place.
    for (size_t i = 0; i < std::size(attributes); ++i) {
        EXPECT_EQ(buttons.Setting(attributes[i]), defaults[i]) << attributes[i];
    }
    // Checked apart from the arrays because the preset channels are stored on the children of the
    // setting element, not on the element itself.
    EXPECT_EQ(buttons.Preset(0), "0");
    EXPECT_EQ(buttons.Preset(1), "1");
    EXPECT_EQ(buttons.Shown(kButtonA), "Call Tone");
    EXPECT_EQ(buttons.Shown(kCallTone), "OFF");
    EXPECT_EQ(buttons.Shown(kPreset2), "CHAN 2");
    EXPECT_EQ(buttons.View().OptionShownBy(kButtonB), kPreset1);
    EXPECT_TRUE(buttons.fixture.Messages().shown.empty());

    buttons.Undo();
    EXPECT_EQ(buttons.fixture.Document().CurrentText(), edited);
    EXPECT_EQ(buttons.Shown(kButtonA), "Preset 1");
}

// The buttons already have their default features here, so the recorded step comes from the option
// and the presets alone.
TEST(ButtonsView, ButtonResetOnTheDefaultsStillResetsTheOptionsAndPresets) {
    CButtonsPage buttons("WTR20822");
    buttons.fixture.SetRaw("setting", "callTone", "2");
    buttons.SetRawChild("setting", 0, "channel", "3");
    // Without channel 0 the default presets move on by one, from channels 0 and 1 to 1 and 2.
    buttons.SetRawChild("channels", 0, "disable_channel", "1");
    buttons.Open();
    buttons.fixture.Messages().answer = true;
    qobject_cast<QPushButton*>(buttons.page->Control(kButtonReset))->click();
    ASSERT_EQ(buttons.steps.size(), 1u);
    EXPECT_EQ(buttons.Setting("callTone"), "0");
    // The first two enabled channels: CHAN 2 and CHAN 3.
    EXPECT_EQ(buttons.Preset(0), "1");
    EXPECT_EQ(buttons.Preset(1), "2");
    EXPECT_EQ(buttons.Setting("side1_but"), "7");
}

TEST(ButtonsView, ThePictureOfTheRadioKindIsDrawnWithItsMarks) {
    QImage pictures[2];
    int index = 0;
    for (const char* model : {"WVD51922", "WTR20822"}) {
        SCOPED_TRACE(model);
        CButtonsPage buttons(model);
        CButtonsView& view = buttons.Open();
        const CRadioPicture& picture = view.Picture();
        ASSERT_FALSE(picture.Picture().isNull());
        EXPECT_EQ(picture.size(), view.Control(kPicture)->size());
        // Kept outside the loop because each page is gone at the end of its turn, and the two
        // pictures are compared after it.
        pictures[index++] = picture.Picture();
        // Every mark lies inside the picture.
        for (int button = 0; button < CRadioPicture::kButtons; ++button) {
            // KeyRect is tested against the widget's own rectangle, which matches the page's
            // picture control in size as checked above.
            EXPECT_TRUE(QRectF(picture.rect()).contains(picture.KeyRect(button))) << button;
        }
        // grab() renders the widget as it would appear on screen. It is not a const member, hence
        // the cast. A centre pixel that is not white shows that something was painted there.
        const QImage drawn = const_cast<CRadioPicture&>(picture).grab().toImage();
        EXPECT_NE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::white));
        EXPECT_TRUE(buttons.fixture.Messages().shown.empty());
    }
    EXPECT_NE(pictures[0], pictures[1]) << "a display and a non-display picture";
}

TEST(ButtonsView, MissingProductFilesAreToldWith315AndNothingIsRewritten) {
    {
        CButtonsPage buttons("WVD51922");
        // Set before Open(), as the picture is looked up when the page is created.
        buttons.fixture.Context().installPath = "/nonexistent";
        CButtonsView& view = buttons.Open();
        EXPECT_EQ(buttons.fixture.Messages().Texts(),
                  std::vector<std::string>{LoadString(kMsgFilesNotAvailable)});
        EXPECT_TRUE(view.Picture().Picture().isNull());
        EXPECT_EQ(buttons.Shown(kButtonA), "Call Tone") << "the page works without its picture";
    }
    CButtonsPage buttons("WVD51922");
    // Without the feature list the page cannot tell which codes are valid. The button lists stay
    // empty, and the stored codes must be kept rather than turned into No Operation as for a
    // feature that is not offered.
    buttons.fixture.Context().buttonList = nullptr;
    const std::string before = buttons.fixture.Document().CurrentText();
    buttons.Open();
    EXPECT_EQ(buttons.fixture.Messages().Texts(),
              std::vector<std::string>{LoadString(kMsgFilesNotAvailable)});
    EXPECT_EQ(buttons.List(kButtonA)->count(), 0);
    EXPECT_EQ(buttons.fixture.Document().CurrentText(), before);
}
