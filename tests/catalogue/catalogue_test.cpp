// The setting catalogue's mappings between list positions and stored values, and its hiding
// conditions, as the pages and the walk test rely on them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalogue/SettingCatalogue.h"

namespace {

const SSetting& Find(const std::string& page, const std::string& attribute) {
    for (const SSetting* setting : SettingsOfPage(page)) {
        if (setting->attribute != nullptr && attribute == setting->attribute) {
            return *setting;
        }
    }
    throw std::runtime_error("no setting " + page + " " + attribute);
}

}  // namespace

TEST(SettingCatalogue, StoredValuesShowAtTheirPositions) {
    struct SCase {
        const char* page;
        const char* attribute;
        int64_t stored;
        int position;
    };
    const SCase cases[] = {
        // The announcement language: 1 and 2 as they are, 7 (off) last, anything else first.
        {"AudioSettings", "voice_language", 0, 0},
        {"AudioSettings", "voice_language", 2, 2},
        {"AudioSettings", "voice_language", 7, 3},
        {"AudioSettings", "voice_language", 5, 0},
        {"AudioSettings", "voice_language", -1, 0},
        {"AudioSettings", "vox_level", 3, 3},
        {"AudioSettings", "microphoneGain", 9, 2},
        // The timer in seconds: a value between two positions shows the lower one.
        {"Settings", "timeoutTimer", 60, 0},
        {"Settings", "timeoutTimer", 180, 2},
        {"Settings", "timeoutTimer", 150, 1},
        {"Settings", "timeoutTimer", 30, 0},
        {"Settings", "reverseBurst", 0, 0},
        {"Settings", "reverseBurst", 4, 1},
        {"Settings", "rep_id_mode", 3, 3},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(PositionOfValue(Find(c.page, c.attribute), c.stored), c.position)
            << c.attribute << " " << c.stored;
    }
    EXPECT_EQ(ValueAtPosition(Find("AudioSettings", "voice_language"), 3), 7);
    EXPECT_EQ(ValueAtPosition(Find("Settings", "timeoutTimer"), 1), 120);
    EXPECT_EQ(ValueAtPosition(Find("Settings", "timeoutTimer"), 3), std::nullopt);
}

// The back light is one list over two settings: the smaller of their positions shows, so that
// "off" wins and an "on" light shows its timeout.
TEST(SettingCatalogue, BackLightShowsTheSmallerPositionOfItsTwoSettings) {
    const SSetting& enabled = Find("Settings", "backlight_enabled");
    const SSetting& timeout = Find("Settings", "backlight_timeout");
    EXPECT_EQ(enabled.control, timeout.control);
    struct SCase {
        int64_t enabled;
        int64_t timeout;
        int position;
    };
    for (const SCase c :
         {SCase{0, 10, 0}, SCase{1, 5, 1}, SCase{1, 10, 2}, SCase{1, 0, 0}, SCase{1, 7, 1}}) {
        EXPECT_EQ(
            std::min(PositionOfValue(enabled, c.enabled), PositionOfValue(timeout, c.timeout)),
            c.position)
            << c.enabled << " " << c.timeout;
    }
    for (int position = 0; position < 3; ++position) {
        EXPECT_EQ(ValueAtPosition(enabled, position), position == 0 ? 0 : 1);
        EXPECT_EQ(ValueAtPosition(timeout, position), position * 5);
    }
}

TEST(SettingCatalogue, LimitConditionsHide) {
    std::map<std::string, int64_t> limit;
    const auto read = [&](const char* name) { return limit[name]; };
    const SSetting& burst = Find("Settings", "reverseBurst");    // hidden while not enabled
    const SSetting& vox = Find("AudioSettings", "vox_level");    // hidden while disabled
    const SSetting& tone = Find("CustomizedTSQ", "TSQcode124");  // hidden below maxCodes 123
    const SSetting& scan = Find("Channel", "talkaround_scan");   // either of two hides it
    limit = {{"enable_reverse_burst", 0},
             {"disable_vox_feature", 2},
             {"maxCodes", 122},
             {"disable_repeater_feature", 0},
             {"talkaround_scan_enable", 0}};
    EXPECT_TRUE(IsHiddenByLimit(burst, read));
    EXPECT_TRUE(IsHiddenByLimit(vox, read));
    EXPECT_TRUE(IsHiddenByLimit(tone, read));
    EXPECT_TRUE(IsHiddenByLimit(scan, read));
    limit = {{"enable_reverse_burst", 1},
             {"disable_vox_feature", 0},
             {"maxCodes", 123},
             {"disable_repeater_feature", 0},
             {"talkaround_scan_enable", 1}};
    EXPECT_FALSE(IsHiddenByLimit(burst, read));
    EXPECT_FALSE(IsHiddenByLimit(vox, read));
    EXPECT_FALSE(IsHiddenByLimit(tone, read));
    EXPECT_FALSE(IsHiddenByLimit(scan, read));
}

// Every fixed list has its positions; a control that writes several settings holds them on one
// element, and no other kind of row carries choices.
TEST(SettingCatalogue, RowsAreComplete) {
    for (const SSetting& setting : SettingCatalogue()) {
        SCOPED_TRACE(std::string(setting.page) + " " + std::to_string(setting.control));
        const bool fixedList =
            setting.kind == ESettingKind::List && setting.source == EChoiceSource::Fixed;
        EXPECT_EQ(fixedList, !setting.choices.empty());
        EXPECT_EQ(setting.kind == ESettingKind::Action, setting.attribute == nullptr);
        if (setting.labelText != 0) {
            EXPECT_NE(setting.label, 0);
            for (const SChoice& choice : setting.choices) {
                EXPECT_NE(choice.text, 0u);
            }
        }
    }
}
