// The one write path of the pages: unchanged values write nothing, accepted ones mark the
// document modified, refused ones and program errors leave the profile as it was, tell why
// (warning style) and put the control back.
#include <gtest/gtest.h>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/ValueWriter.h"
#include "support/PageFixture.h"

namespace {

// The outcome flags are separate because accepted does not imply modified: writing the value
// already stored succeeds without touching the document.
struct SWriteCase {
    const char* name;
    const char* attribute;
    QVariant value;
    // With 0 the rule's own message is shown on refusal; another id takes its place.
    uint32_t refusalMessage;
    bool accepted;
    bool modified;
    uint32_t shown;  // message id shown, 0 for none
    // Null skips the comparison, for the attribute that does not exist.
    const char* stored;
};

}  // namespace

TEST(ValueWriter, ComparesAsksTheRuleAndReportsRefusals) {
    // The stored texts rely on the template's values. microphoneGain starts at 1, so writing 1
    // changes nothing and writing 2 modifies the document. vox_level stays at 3 after 9 is
    // refused.
    const std::vector<SWriteCase> cases = {
        {"the stored value writes nothing", "microphoneGain", QVariant(1), 0, true, false, 0, "1"},
        {"a boolean compares with 0 and 1", "keypadBeep", QVariant(1), 0, true, false, 0, "1"},
        {"an accepted value marks the document modified", "microphoneGain", QVariant(2), 0, true,
         true, 0, "2"},
        {"a refused value shows the rule's message", "password", QVariant("12"), 0, false, false,
         kMsgInvalidValueSetting, ""},
        {"a page's own refusal message replaces the rule's", "vox_level", QVariant(9),
         kMsgInvalidValue, false, false, kMsgInvalidValue, "3"},
        {"a program error is shown and rejects the value", "noSuchAttribute", QVariant(1), 0, false,
         false, kMsgProgrammingError108, nullptr},
    };
    for (const SWriteCase& test : cases) {
        SCOPED_TRACE(test.name);
        CPageFixture fixture("WVD51922");
        CValueWriter writer(fixture.Context());
        int restored = 0;
        const bool accepted =
            writer.Write({fixture.Document().RootItem().Child("setting"), test.attribute,
                          test.value, test.refusalMessage, [&restored] { ++restored; }});
        EXPECT_EQ(accepted, test.accepted);
        EXPECT_EQ(fixture.Document().IsModified(), test.modified);
        // The callback must run exactly once on a refusal or program error, and not at all on
        // acceptance.
        EXPECT_EQ(restored, test.accepted ? 0 : 1);
        if (test.shown == 0) {
            EXPECT_TRUE(fixture.Messages().shown.empty());
        } else {
            // This must stop the test on failure, since the next lines read the first entry.
            ASSERT_EQ(fixture.Messages().shown.size(), 1u);
            EXPECT_EQ(fixture.Messages().shown[0].first, LoadString(test.shown));
            EXPECT_TRUE(fixture.Messages().shown[0].second) << "warning style";
        }
        if (test.stored != nullptr) {
            EXPECT_EQ(fixture.StoredText("setting", test.attribute), test.stored);
        }
    }
}

TEST(ValueWriter, ReadShowsAProgramErrorAndGivesTheFallback) {
    CPageFixture fixture("WTR41622");
    CValueWriter writer(fixture.Context());
    // The fallback is 0, so the value alone could pass for a stored one; the recorded message
    // shows that the read failed.
    EXPECT_EQ(writer.Read(fixture.Document().RootItem().Child("setting"), "missing", 0).toInt(), 0);
    EXPECT_EQ(fixture.Messages().Texts(),
              std::vector<std::string>{LoadString(kMsgProgrammingError108)});
}
