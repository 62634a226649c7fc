// The profile document's edit transaction: what an accepted, an unchanged, a refused and a
// raising change leave behind (steps, modified flag, announcements, the profile text), putting
// snapshots back byte for byte, a read as one step, and Save and Write that adjust only what
// they write.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <libxml/tree.h>

#include <fstream>
#include <optional>

#include "codeplug/DataAdaptor.h"
#include "common/ProfileText.h"
#include "core/MessageIds.h"
#include "core/VelmCPSException.h"
#include "model/ProfileDocument.h"
#include "model/RuleCall.h"
#include "support/ModelFixture.h"

namespace {

using EEditResult = CProfileDocument::EEditResult;

// One emission of the document's changed signal, kept in the order received: the hint it carried,
// and whether handles into the old tree are void because the tree was replaced.
struct SAnnouncement {
    uint32_t hint = 0;
    bool replaced = false;
};

// Sets an attribute behind the rules' back, as a rule function may do before it refuses.
void SetRaw(const CDataItem& item, const char* name, const char* value) {
    // xmlSetProp creates or overwrites the attribute on the libxml2 node itself, so no hook runs
    // and no result code reports the write. Edit gets no notice of it from here.
    xmlSetProp(item.Node(), reinterpret_cast<const xmlChar*>(name),
               reinterpret_cast<const xmlChar*>(value));
}

// Holds one open WTR41622 profile and logs what it reports: recorded steps go to steps, changed
// signals to announced. Both lists start empty, so a test can count from zero.
class EditTransaction : public ::testing::Test {
  protected:
    EditTransaction()
        : m_upgrade(CXmlDocument::ParseOrRaise(
              ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test")) {
        m_document = Make();
        EXPECT_TRUE(m_document->NewFromTemplate(TemplatePath("WTR41622")));
        // The recorder and the signal are connected after the template is loaded, so nothing that
        // creating the profile may report ends up in the two lists.
        m_document->SetStepRecorder(
            [this](CProfileDocument::SRecordedStep step) { steps.push_back(std::move(step)); });
        // The lambda captures the fixture without a context object. That holds because the fixture
        // owns the sender and destroys it before announced.
        QObject::connect(m_document.get(), &CProfileDocument::changed,
                         [this](quint32 hint, bool replaced) {
                             announced.push_back({hint, replaced});
                         });
    }

    // A new document has no profile, recorder or signal connection; only the fixture's own
    // document gets these. It is given the address of m_upgrade, so it must not outlive the
    // fixture.
    std::unique_ptr<CProfileDocument> Make() {
        return std::make_unique<CProfileDocument>(
            MakeEnvironment(ProductDataDir(), sink, &m_upgrade));
    }
    CProfileDocument& Document() { return *m_document; }
    // Looks the element up anew on each call. A refused edit or a restored snapshot can replace
    // the tree, and a handle kept from before would then point into the old one.
    CDataItem Setting() { return m_document->RootItem().Child("setting"); }
    // A rule call of the setting element through the transaction.
    EEditResult SetThroughRule(const char* attribute, const QVariant& value, uint32_t hint = 7) {
        // Edit sees only true or false, and true means that the rule returned 0. A rule that asks
        // for confirmation (2) therefore counts as a refusal here, since the call is made once,
        // with context 0.
        return m_document->Edit({"Change", hint}, [&] {
            CDataItem setting = Setting();
            int message = 0;
            int style = 0;
            return setting.SetAttributeValue(attribute, value, message, 0, style) == 0;
        });
    }

    CRecordingSink sink;
    std::vector<CProfileDocument::SRecordedStep> steps;
    std::vector<SAnnouncement> announced;

  private:
    // Declared before m_document so that it is built first and destroyed last; the document is
    // created with its address.
    CXmlDocument m_upgrade;
    std::unique_ptr<CProfileDocument> m_document;
};

}  // namespace

TEST_F(EditTransaction, AnAcceptedChangeIsOneStepThatPutsBackByteForByte) {
    const std::string before = Document().CurrentText();
    // The template stores 1 for keypadBeep, as the undo below shows, so setting 0 is a real change
    // and not the unchanged case.
    ASSERT_EQ(SetThroughRule("keypadBeep", 0), EEditResult::kChanged);
    const std::string after = Document().CurrentText();
    ASSERT_NE(after, before);
    EXPECT_TRUE(Document().IsModified());
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].step.name, "Change");
    EXPECT_EQ(steps[0].before.text, before);
    EXPECT_EQ(steps[0].after.text, after);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].hint, 7u);
    EXPECT_FALSE(announced[0].replaced) << "the tree was changed in place";

    // Undo and redo, twice over: the same bytes every time, announced as a replaced tree.
    for (int round = 0; round < 2; ++round) {
        // The same two snapshots serve both rounds, which shows that putting one back does not use
        // it up. The attribute is read as well as the text, so the tree itself must have gone back
        // to 1.
        Document().RestoreSnapshot(steps[0].before, 7);
        EXPECT_EQ(Document().CurrentText(), before);
        EXPECT_EQ(Document().RootItem().Child("setting").GetAttributeValue("keypadBeep").toInt(),
                  1);
        Document().RestoreSnapshot(steps[0].after, 7);
        EXPECT_EQ(Document().CurrentText(), after);
    }
    EXPECT_TRUE(announced.back().replaced);
    EXPECT_EQ(steps.size(), 1u) << "putting back records nothing";
}

TEST_F(EditTransaction, WhatIsNotAChangeLeavesNoStep) {
    struct SCase {
        const char* name;
        std::function<bool(CDataItem setting)> change;
        EEditResult result;
        bool announcedReplaced;  // the refused change had altered the tree
    };
    // The cases run one after another on the same document, so each must leave it as found. The
    // steps list is never cleared: a step left by an early case would fail the later ones too.
    const std::vector<SCase> cases = {
        {"the stored value again",
         [](CDataItem setting) {
             // Writes back the value just read and then reports success. The result must still be
             // kUnchanged, so it cannot come from the lambda's answer alone.
             SetRaw(setting, "timeoutTimer",
                    setting.GetAttributeValue("timeoutTimer").toString().toUtf8().constData());
             return true;
         },
         EEditResult::kUnchanged, false},
        {"a refusal that touched nothing", [](CDataItem) { return false; }, EEditResult::kRejected,
         false},
        {"a refusal after the rule had written",
         [](CDataItem setting) {
             // The rule writes first and refuses afterwards, so there is something to take back.
             // Returning false looks the same as in the case above, and only the altered tree
             // tells the two apart.
             SetRaw(setting, "timeoutTimer", "99");
             return false;
         },
         EEditResult::kRejected, true},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string before = Document().CurrentText();
        announced.clear();
        EXPECT_EQ(Document().Edit({"x", 3}, [&] { return test.change(Setting()); }), test.result);
        EXPECT_EQ(Document().CurrentText(), before);
        EXPECT_FALSE(Document().IsModified());
        EXPECT_TRUE(steps.empty());
        // A single announcement is expected when the old tree had to be put back, and none when
        // the tree was never altered.
        EXPECT_EQ(announced.size(), test.announcedReplaced ? 1u : 0u);
        if (!announced.empty()) {
            EXPECT_TRUE(announced[0].replaced) << "handles into the old tree are void";
        }
    }
}

TEST_F(EditTransaction, AChangeThatRaisesIsTakenBackAndTheErrorPassesOn) {
    const std::string before = Document().CurrentText();
    const uint32_t raised = RaisedId([&] {
        // The return type is spelled out because the body has no return statement; it would
        // otherwise be deduced as void, which does not fit a change that answers true or false.
        Document().Edit({"x", 0}, [&]() -> bool {
            // Written before the raise, so that the comparison with the text from before proves a
            // rollback and not merely that nothing happened.
            SetRaw(Setting(), "timeoutTimer", "42");
            VELM_RAISE(kMsgUnknownError, "rule failed", "test");
        });
    });
    EXPECT_EQ(raised, kMsgUnknownError);
    EXPECT_EQ(Document().CurrentText(), before);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(EditTransaction, AnEditInsideAChangeJoinsIt) {
    const std::string before = Document().CurrentText();
    // The outer change runs two inner Edits, both named "Change". If the inner ones recorded for
    // themselves there would be more than one step; instead the single step bears the outer name,
    // and its before text dates from ahead of the first inner edit.
    ASSERT_EQ(Document().Edit({"Both", 0},
                              [&] {
                                  // An inner result counts as success unless it is kRejected, so
                                  // kUnchanged would pass too. If the first is refused, the second
                                  // is not tried and the whole change is refused.
                                  return SetThroughRule("keypadBeep", 0) !=
                                             EEditResult::kRejected &&
                                         SetThroughRule("disableLED", 1) != EEditResult::kRejected;
                              }),
              EEditResult::kChanged);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].step.name, "Both");
    EXPECT_EQ(steps[0].before.text, before);
}

TEST_F(EditTransaction, AReadIntoTheOpenProfileIsOneStepAndPutsTheOldProfileBack) {
    // The source is a second document of another model, so the model attribute tells whose profile
    // is open. It has no recorder, and its own work cannot add to steps.
    auto source = Make();
    ASSERT_TRUE(source->NewFromTemplate(TemplatePath("WVD51922")));
    VirtualCP record;
    RadioInfo radio;
    radio.codeplugVersion = 3;
    ASSERT_TRUE(source->GetVirtualCPData(record, radio));

    const std::string before = Document().CurrentText();
    ASSERT_TRUE(Document().ReadRecordIntoProfile(record));
    const std::string read = Document().CurrentText();
    EXPECT_EQ(Document().RootItem().Child("factory_setting").GetAttributeValue("model").toString(),
              "WVD51922");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(Document().IsModified());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0].replaced) << "a read brings a tree of its own";

    Document().RestoreSnapshot(steps[0].before, 0);
    EXPECT_EQ(Document().CurrentText(), before);
    EXPECT_EQ(Document().RootItem().Child("factory_setting").GetAttributeValue("model").toString(),
              "WTR41622");
    Document().RestoreSnapshot(steps[0].after, 0);
    EXPECT_EQ(Document().CurrentText(), read);

    // A record that cannot be loaded leaves the profile and the steps as they were.
    record.serial.fill('?');
    // At this point the open profile is the read one, just put back from the after snapshot. The
    // failed read must keep that text and leave the count at the one step of the first read.
    EXPECT_FALSE(Document().ReadRecordIntoProfile(record));
    EXPECT_EQ(Document().CurrentText(), read);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(EditTransaction, SaveAndWriteLeaveTheOpenProfileAsItWas) {
    // A profile whose adjustments would change it: repeater feature off, transmit settings
    // apart from receive, a sub-region.
    std::string text = ProfileTemplateText("WTR41622");
    text = Replaced(text, "sub_region=\"0\"", "sub_region=\"7\"");
    text = Replaced(text, "tx_code=\"0\"", "tx_code=\"9\"");
    QTemporaryDir folder;
    const std::string source = folder.filePath("source.xml").toStdString();
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Open reads it.
    std::ofstream(source, std::ios::binary) << text;
    auto document = Make();
    ASSERT_TRUE(document->Open(source));
    // Stops the test if the repeater feature is not off in the opened profile, since the
    // adjustments checked below start from that state.
    ASSERT_EQ(
        document->RootItem().Child("limit").GetAttributeValue("disable_repeater_feature").toInt(),
        1);
    const std::string before = document->CurrentText();

    const std::string saved = folder.filePath("saved.mrs").toStdString();
    ASSERT_TRUE(document->Save(saved));
    EXPECT_EQ(document->CurrentText(), before) << "Save";
    VirtualCP record;
    RadioInfo radio;
    radio.codeplugVersion = 3;
    ASSERT_TRUE(document->GetVirtualCPData(record, radio));
    EXPECT_EQ(document->CurrentText(), before) << "Write";
    // The open profile keeps its differing transmit code, as the text comparison just showed, so
    // the equal codes here must come from an adjustment made for the record alone.
    EXPECT_EQ(record.channels[0].tx_code, record.channels[0].rx_code) << "the record is adjusted";

    // The file shows the adjustments.
    auto reopened = Make();
    ASSERT_TRUE(reopened->Open(saved));
    EXPECT_EQ(reopened->RootItem().Child("factory_setting").GetAttributeValue("sub_region").toInt(),
              0);
    const CDataItem channel = reopened->RootItem().Child("channels").Child(0);
    EXPECT_EQ(channel.GetAttributeValue("tx_code"), channel.GetAttributeValue("rx_code"));
}

TEST(RuleCall, ConfirmAndRetryAsOneResult) {
    struct SCase {
        const char* name;
        std::vector<int> results;    // what the rule returns on each call
        std::optional<bool> answer;  // nothing: no question expected
        SRuleOutcome::EKind kind;
        std::vector<int> contexts;  // the contexts the rule was called with
    };
    const std::vector<SCase> cases = {
        {"accepted at once", {0}, std::nullopt, SRuleOutcome::EKind::kAccepted, {0}},
        {"refused at once", {1}, std::nullopt, SRuleOutcome::EKind::kRefused, {0}},
        {"confirmed", {2, 0}, true, SRuleOutcome::EKind::kAccepted, {0, kRuleContextConfirmed}},
        {"declined", {2}, false, SRuleOutcome::EKind::kDeclined, {0}},
        {"refused after yes",
         {2, 1},
         true,
         SRuleOutcome::EKind::kRefused,
         {0, kRuleContextConfirmed}},
        {"asks again after yes",
         {2, 2},
         true,
         SRuleOutcome::EKind::kRefused,
         {0, kRuleContextConfirmed}},
        {"an unknown result", {5}, std::nullopt, SRuleOutcome::EKind::kRefused, {0}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<int> contexts;
        std::vector<std::pair<int, int>> asked;
        // The two lambdas stand in for the rule and for the user. For "confirmed" the rule returns
        // 2 in context 0, the user says yes, and the second call in kRuleContextConfirmed returns
        // 0, giving kAccepted. A second 2 is not asked again but counts as a refusal.
        const SRuleOutcome outcome = CallRuleConfirmed(
            [&](int context, int& message, int& style) {
                // The number of contexts seen so far is the index of this call. One call more than
                // the case lists makes at() throw, so an unexpected retry fails the test.
                const int result = test.results.at(contexts.size());
                contexts.push_back(context);
                // Computed after the push, so the first call reports 401 and the second 402. This
                // is how the checks below know which call a message came from.
                message = 400 + static_cast<int>(contexts.size());
                style = 0x24;
                return result;
            },
            [&](int message, int style) {
                asked.emplace_back(message, style);
                // A question in a case that expects none is declined, and the count of questions
                // below then fails.
                return test.answer.value_or(false);
            });
        EXPECT_EQ(outcome.kind, test.kind);
        EXPECT_EQ(contexts, test.contexts);
        EXPECT_EQ(asked.size(), test.answer ? 1u : 0u);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0], (std::pair<int, int>{401, 0x24})) << "the rule's own question";
        }
        if (outcome.kind == SRuleOutcome::EKind::kRefused) {
            // A refusal at once must carry 401. A refusal after a yes must carry 402, not the 401
            // of the question already answered.
            EXPECT_EQ(outcome.messageId, 400 + static_cast<int>(contexts.size()))
                << "the reason of the last call";
        }
    }
}
