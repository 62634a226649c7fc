// The audio settings page: each list and check box reaches its attribute at once, the
// announcement language's mapping, refusals with message 261, and the hiding rules.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/AudioSettingView.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

// The page is built on the fixture's context, so the fixture must outlive it; the tests declare
// the fixture first for that reason.
std::unique_ptr<CBaseView> AudioPage(CPageFixture& fixture) {
    return CreatePage(static_cast<int>(PageKind::kAudioSettings), fixture.Context());
}

// The cast gives null when the control is missing or is no combo box. Callers use the result at
// once, so id must be that of a list.
QComboBox* List(const CBaseView& page, int id) {
    return qobject_cast<QComboBox*>(page.Control(id));
}

}  // namespace

TEST(AudioSettingView, EveryControlWritesAtOnce) {
    struct SCase {
        const char* model;
        int control;
        int position;  // -1: a check box is clicked
        const char* attribute;
        const char* stored;
    };
    // For most lists the stored text is the position itself. The language list is the exception:
    // position 3 stores 7, while position 2 stores 2. A click flips a check box, so the expected
    // text is the opposite of what the template holds: keypadBeep starts on and becomes 0.
    const std::vector<SCase> cases = {
        {"WVD51922", 1025, 2, "microphoneGain", "2"},
        {"WVD51922", 1026, 0, "accessoryMicrophoneGain", "0"},
        {"WVD51922", 1027, 1, "vox_level", "1"},
        {"WVD51922", 1028, 2, "ivol_level", "2"},
        {"WVD51922", 1030, 3, "voice_language", "7"},
        {"WVD51922", 1030, 2, "voice_language", "2"},
        {"WVD51922", 1017, -1, "rogerBeepTone", "1"},
        {"WVD51922", 1018, -1, "keypadBeep", "0"},
        {"WTR41622", 1025, 0, "microphoneGain", "0"},
        {"WTR41622", 1027, 0, "vox_level", "0"},
        {"WTR41622", 1017, -1, "rogerBeepTone", "1"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.model) + " " + test.attribute);
        // A new fixture for each case, since the modified flag and the shown messages would
        // otherwise carry over from the one before.
        CPageFixture fixture(test.model);
        auto page = AudioPage(fixture);
        ASSERT_NE(page, nullptr);
        if (test.position < 0) {
            Click(*page, test.control);
        } else {
            Choose(*page, test.control, test.position);
        }
        // The attribute is read right after the click or choice, with no step in between that
        // saves or closes the page.
        EXPECT_EQ(fixture.StoredText("setting", test.attribute), test.stored);
        EXPECT_TRUE(fixture.Document().IsModified());
        EXPECT_TRUE(fixture.Messages().shown.empty());
    }
}

TEST(AudioSettingView, LoadsTheStoredValues) {
    struct SCase {
        const char* voiceLanguage;
        int languagePosition;
    };
    // Read in this direction, the language mapping is 5, 1, 2, 7 for positions 0 to 3, so only 1
    // and 2 equal their position.
    for (const SCase& test : {SCase{"5", 0}, SCase{"1", 1}, SCase{"2", 2}, SCase{"7", 3}}) {
        SCOPED_TRACE(test.voiceLanguage);
        CPageFixture fixture("WVD51922");
        // Set before the page is created, because the page takes its values from the profile then.
        // SetRaw must leave the modified flag alone for the last check of this loop to hold.
        fixture.SetRaw("setting", "voice_language", test.voiceLanguage);
        auto page = AudioPage(fixture);
        EXPECT_EQ(List(*page, 1030)->currentIndex(), test.languagePosition);
        // The string ids in the order of the list, indexed by position.
        const uint32_t languageTexts[] = {541, 542, 543, 531};
        EXPECT_EQ(List(*page, 1030)->currentText().toStdString(),
                  LoadString(languageTexts[test.languagePosition]));
        EXPECT_EQ(List(*page, 1027)->currentText(), "OFF") << "vox_level 3 of the template";
        EXPECT_EQ(List(*page, 1025)->currentIndex(), 1);
        EXPECT_TRUE(qobject_cast<QCheckBox*>(page->Control(1018))->isChecked());
        // Filling the controls must not count as an edit, although it changes their selection just
        // as a user does.
        EXPECT_FALSE(fixture.Document().IsModified());
    }
}

TEST(AudioSettingView, ARefusedValueBringsMessage261AndThePreviousChoice) {
    CPageFixture fixture("WVD51922");
    auto page = AudioPage(fixture);
    QComboBox* ivox = List(*page, 1028);
    ivox->addItem("OFF");  // iVOX has no off position: the rules refuse 3
    // The list has positions 0 to 2, so the entry just added is 3. Choosing it makes the page try
    // to store 3; after the refusal both the list and the attribute are back at 0.
    Choose(*page, 1028, 3);
    EXPECT_EQ(fixture.Messages().Texts(), std::vector<std::string>{LoadString(kMsgInvalidValue)});
    EXPECT_TRUE(fixture.Messages().shown[0].second);
    EXPECT_EQ(ivox->currentIndex(), 0);
    EXPECT_EQ(fixture.StoredText("setting", "ivol_level"), "0");
    EXPECT_FALSE(fixture.Document().IsModified());
}

TEST(AudioSettingView, LimitsHideTheirRowsAndTheRowsBelowMoveUp) {
    struct SCase {
        const char* model;
        const char* attribute;
        const char* value;
        int label;
        int control;
    };
    const std::vector<SCase> cases = {
        {"WVD51922", "disable_vox_feature", "1", 1022, 1027},
        {"WVD51922", "disable_ivox_feature", "1", 1023, 1028},
        {"WVD51922", "disable_roger_beep_feature", "1", 1024, 1017},
        {"WVD51922", "disable_keypad_beep_feature", "1", 1014, 1018},
        {"WVD51922", "voice_chip_enable", "0", 1029, 1030},
        {"WTR41622", nullptr, nullptr, 1029, 1030},  // the template has no voice chip
    };
    // An untouched page with every row shown gives the positions to compare with. Its fixture
    // stays alive as long as the page does.
    CPageFixture reference("WVD51922");
    auto full = AudioPage(reference);
    // 1025 and 1026 are neighbouring rows that no case hides, so their distance is the height of
    // one row.
    const int pitch = full->GetCtrlRect(1026).top - full->GetCtrlRect(1025).top;
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.model) + " " + std::to_string(test.control));
        CPageFixture fixture(test.model);
        if (test.attribute != nullptr) {
            // The limit has to be in the profile before the page is created, since the test does
            // nothing afterwards to refresh the layout.
            fixture.SetRaw("limit", test.attribute, test.value);
        }
        auto page = AudioPage(fixture);
        EXPECT_FALSE(page->IsControlShown(test.label));
        EXPECT_FALSE(page->IsControlShown(test.control));
        // The rows are evenly spaced: hiding one moves the last row up by one row; hiding
        // the last row moves nothing.
        if (test.control == 1018) {
            EXPECT_EQ(page->GetCtrlRect(1017).top, full->GetCtrlRect(1017).top);
        } else {
            // Each case hides exactly one row, hence one pitch: were the rows 30 apart and the
            // last one at 300, it would now be at 270. The other template is measured against the
            // same reference, so its remaining rows must be laid out alike.
            EXPECT_EQ(page->GetCtrlRect(1018).top, full->GetCtrlRect(1018).top - pitch);
        }
    }
}
