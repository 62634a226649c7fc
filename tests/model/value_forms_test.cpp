// The one form of a value (CanonicalValue) and the look at every value a write carries
// (FirstValueOutOfRange) on the shipped templates and on values the codec or the rules refuse.
#include <gtest/gtest.h>

#include "codeplug/FieldCapacity.h"
#include "common/ProfileText.h"
#include "core/XmlDocument.h"
#include "model/CanonicalValues.h"
#include "model/ValueRanges.h"
#include "support/ModelFixture.h"

namespace {

const char* const kTemplates[] = {"WTR20822", "WTR41622", "WVD51922", "WVD51970", "WVR51622"};

}  // namespace

TEST(ValueForms, EachTypeHasOneForm) {
    struct SCase {
        const char* type;
        const char* value;
        const char* canonical;
    };
    // Blanks around a number, a plus sign and leading zeros go, but one digit must remain: "-012"
    // becomes "-12", "000" becomes "0", and "-0" also loses its minus.
    for (const SCase& c : {
             SCase{"boolean", "true", "1"},
             SCase{"boolean", " false ", "0"},
             SCase{"boolean", "1", "1"},
             SCase{"long", "+3", "3"},
             SCase{"long", "007", "7"},
             SCase{"long", "-0", "0"},
             SCase{"long", "-012", "-12"},
             SCase{"long", "000", "0"},
             SCase{"unsignedLong", " +151820000\t", "151820000"},
             // Texts keep every character; what is no number of its type is left to the schema.
             SCase{"string", " 007 ", " 007 "},
             SCase{"long", "+", "+"},
             SCase{"long", "1e3", "1e3"},
             SCase{"boolean", "yes", "yes"},
         }) {
        EXPECT_EQ(CanonicalValue(c.type, c.value), c.canonical) << c.type << " '" << c.value << "'";
    }
}

TEST(ValueForms, FieldCapacityFollowsTheCodec) {
    // The capacity is the largest number the field can hold, not what the rules allow:
    // numberChannels has room for 127, while the rule tested below stops at 19. No value at all,
    // rather than 0, marks an attribute that has no field to write.
    EXPECT_EQ(FieldCapacity("setting", "vox_level"), 3u);
    EXPECT_EQ(FieldCapacity("setting", "numberChannels"), 127u);
    EXPECT_EQ(FieldCapacity("setting", "side1_but"), 15u);
    EXPECT_EQ(FieldCapacity("setting", "timeoutTimer"), 255u);
    // The radio's limits and its identity are not written by a write.
    EXPECT_FALSE(FieldCapacity("limit", "maxChannels").has_value());
    EXPECT_FALSE(FieldCapacity("setting", "disableLED").has_value());
}

TEST(ValueForms, TemplatesHoldOnlyWhatTheRadioTakes) {
    CRecordingSink sink;
    // Each model's environment points to this document, so it is declared outside the loop and
    // outlives them all.
    const CXmlDocument upgrade = CXmlDocument::ParseOrRaise(
        ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test");
    for (const char* model : kTemplates) {
        SCOPED_TRACE(model);
        CRadioDataModel data(MakeEnvironment(ProductDataDir(), sink, &upgrade));
        ASSERT_TRUE(data.LoadProfile(ProfileTemplateText(model), false));
        const std::optional<SValueFinding> finding = FirstValueOutOfRange(data.RootItem());
        // The text after << is evaluated only when the expectation fails, which is just when
        // finding holds something to dereference.
        EXPECT_FALSE(finding.has_value()) << ValueFindingMessage(model, *finding);
    }
}

TEST(ValueForms, ValuesBeyondTheFieldOrTheRuleAreFound) {
    CRecordingSink sink;
    const CXmlDocument upgrade = CXmlDocument::ParseOrRaise(
        ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test");
    const std::string text = ProfileTemplateText("WVD51922");
    struct SCase {
        const char* from;
        const char* to;
        const char* element;
        const char* attribute;
        const char* allowed;
    };
    // Both kinds of limit are covered. 200 for vox_level and 16 for side1_but exceed what the
    // field holds, 3 and 15. 0 channels and a timeout of 90 would fit their fields, up to 127 and
    // 255, and break only the rule. The allowed values are told as a range or, where they have
    // gaps, as a list.
    for (const SCase& c : {
             SCase{"vox_level=\"3\"", "vox_level=\"200\"", "setting", "vox_level", "0 to 3"},
             SCase{"vox_level=\"3\"", "vox_level=\"+7\"", "setting", "vox_level", "0 to 3"},
             SCase{"numberChannels=\"5\"", "numberChannels=\"0\"", "setting", "numberChannels",
                   "1 to 19"},
             SCase{"timeoutTimer=\"60\"", "timeoutTimer=\"90\"", "setting", "timeoutTimer",
                   "60, 120, 180"},
             SCase{"side1_but=\"7\"", "side1_but=\"16\"", "setting", "side1_but", "0 to 15"},
         }) {
        SCOPED_TRACE(c.to);
        CRadioDataModel data(MakeEnvironment(ProductDataDir(), sink, &upgrade));
        // The load accepts the changed value, so finding it is left to FirstValueOutOfRange. One
        // attribute is changed per case, which makes the finding unambiguous.
        ASSERT_TRUE(data.LoadProfile(Replaced(text, c.from, c.to), false));
        const std::optional<SValueFinding> finding = FirstValueOutOfRange(data.RootItem());
        // Asserted, because the lines below dereference finding.
        ASSERT_TRUE(finding.has_value());
        EXPECT_EQ(finding->element, c.element);
        EXPECT_EQ(finding->attribute, c.attribute);
        EXPECT_EQ(finding->allowed, c.allowed);
    }
}
