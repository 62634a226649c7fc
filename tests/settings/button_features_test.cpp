// The button-list document's entries for a region and radio kind, and the filter by the model's
// limits: dependencies both ways, the call tone only with call tones (unless it depends on
// nothing), the preset buttons cut at maxPresetButtons and the common list's last entry closing
// every list.
#include <gtest/gtest.h>

#include <map>

#include "settings/ButtonFeatures.h"

namespace {

// Runs a small button list, kept in the source as XML, through reading and filtering.
// ReadButtonFeatures picks the lists of one region and radio kind, ButtonChoices narrows them by a
// limit lookup, and FeatureOfCode searches the unfiltered lists by code. The codes 3 and 0 each
// stand twice in COMMON, so a search by code shows which entry wins. Each test parses the text
// anew, so they share nothing but this constant.
const char* kDocument = R"(<ButtonList xmlns="urn:trevant:velm:profile:1"><R>
  <COMMON>
    <F Name="Monitor" Value="7" DependName="monitor_off" DependType="0"/>
    <F Name="Call Tone" Value="3" DependName="calls" DependType="1"/>
    <F Name="Plain Call" Value="3" DependName="none" DependType="0"/>
    <F Name="Zero" Value="0" DependName="none" DependType="0"/>
    <F Name="No Operation" Value="0" DependName="none" DependType="0"/>
  </COMMON>
  <DISPLAY><F Name="Light" Value="8" DependName="light" DependType="1"/></DISPLAY>
  <NONDISPLAY><F Name="Power" Value="5" DependName="none" DependType="0"/></NONDISPLAY>
  <PREBUTTON>
    <F Name="Preset 1" Value="9" DependName="none" DependType="0"/>
    <F Name="Preset 2" Value="10" DependName="none" DependType="0"/>
  </PREBUTTON>
  <IMAGE><P Display="d.png" NonDisplay="n.png"/></IMAGE>
</R></ButtonList>)";

// Keeps the order of the features, so comparing two results checks the order of the buttons as
// well as the choice.
std::vector<std::string> Names(const std::vector<SButtonFeature>& features) {
    std::vector<std::string> names;
    for (const SButtonFeature& feature : features) {
        names.push_back(feature.name);
    }
    return names;
}

}  // namespace

TEST(ButtonFeatures, TheLimitsDecideWhatEachButtonOffers) {
    const CXmlDocument document = CXmlDocument::ParseOrRaise(kDocument, "test");
    struct SCase {
        bool display;
        std::map<std::string, int64_t> limits;
        std::vector<std::string> side;
        std::vector<std::string> programmable;
    };
    // DependType 1 wants its limit set and 0 wants it unset: Monitor is offered while monitor_off
    // is 0 and goes in the second case, where it is 1. Zero appears in no expected list, although
    // it shares code 0 with the closing No Operation.
    const std::vector<SCase> cases = {
        {true,
         {{"calls", 1}, {"max_call_tones", 5}, {"light", 1}, {"maxPresetButtons", 2}},
         {"Monitor", "Call Tone", "Plain Call", "No Operation"},
         {"Monitor", "Call Tone", "Plain Call", "Light", "Preset 1", "Preset 2", "No Operation"}},
        // No call tones: the call tone that depends on a limit goes, the plain one stays.
        {true,
         {{"calls", 1}, {"max_call_tones", 0}, {"maxPresetButtons", 1}, {"monitor_off", 1}},
         {"Plain Call", "No Operation"},
         {"Plain Call", "Preset 1", "No Operation"}},
        {false,
         {{"maxPresetButtons", 0}},
         {"Monitor", "Plain Call", "No Operation"},
         {"Monitor", "Plain Call", "Power", "No Operation"}},
    };
    for (const SCase& test : cases) {
        const SButtonFeatureLists lists = ReadButtonFeatures(document, "R", test.display);
        EXPECT_EQ(lists.picture, test.display ? "d.png" : "n.png");
        // A limit the case does not name reads as 0, so the third case drops Call Tone without
        // mentioning calls.
        const LimitValue limit = [&test](const std::string& name) -> int64_t {
            const auto found = test.limits.find(name);
            return found == test.limits.end() ? 0 : found->second;
        };
        // With false only the common entries are offered; with true those of the radio kind and
        // the presets come in before the closing entry.
        EXPECT_EQ(Names(ButtonChoices(lists, false, limit)), test.side);
        EXPECT_EQ(Names(ButtonChoices(lists, true, limit)), test.programmable);
    }
}

TEST(ButtonFeatures, CodesAreFoundInListOrderAndAnUnknownRegionHasNone) {
    const CXmlDocument document = CXmlDocument::ParseOrRaise(kDocument, "test");
    const SButtonFeatureLists lists = ReadButtonFeatures(document, "R", false);
    // Plain Call has code 3 too, but stands later in the list.
    EXPECT_EQ(FeatureOfCode(lists, 3)->name, "Call Tone");
    EXPECT_EQ(FeatureOfCode(lists, 0)->name, "Zero");
    EXPECT_EQ(FeatureOfCode(lists, 5)->name, "Power");
    EXPECT_EQ(FeatureOfCode(lists, 10)->name, "Preset 2");
    EXPECT_FALSE(FeatureOfCode(lists, 8).has_value()) << "a display feature";
    const SButtonFeatureLists none = ReadButtonFeatures(document, "Elsewhere", true);
    EXPECT_TRUE(none.common.empty() && none.kind.empty() && none.preset.empty());
    EXPECT_TRUE(none.picture.empty());
}
