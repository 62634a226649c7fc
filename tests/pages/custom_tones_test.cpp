// The two custom tone pages: tone words shown in hertz with one decimal in the language's
// decimal symbol, digital codes as three octal digits; typing is filtered and limited, a value
// is written on leaving its box or on commit as one undo step, and a refused value comes back
// with the page's message, nothing written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/CustomCodeView.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

// Control ids. The number in a name is that of the attribute the box edits, so kTone124 goes with
// TSQcode124. The ids cannot be computed from it: 1084 - 124 is 960, but 1102 - 219 is 883.
constexpr int kTone124 = 1084;
constexpr int kTone125 = 1085;
constexpr int kTone129 = 1089;
constexpr int kCode214 = 1092;
constexpr int kCode219 = 1102;

// The cast is unchecked, so kind must be one whose page is a CCustomCodeView, as the two custom
// tone kinds are. Ownership passes from the factory's pointer to the returned one.
std::unique_ptr<CCustomCodeView> Page(CPageFixture& fixture, int kind) {
    auto page = CreatePage(kind, fixture.Context());
    return std::unique_ptr<CCustomCodeView>(static_cast<CCustomCodeView*>(page.release()));
}

// Gives null when the control is not a line edit.
QLineEdit* Edit(const CBaseView& page, int id) {
    return qobject_cast<QLineEdit*>(page.Control(id));
}

// Collects the names of the undo steps the document records. The recorder holds a pointer to this
// object, so the log must not be copied or moved and has to outlive the edits it watches.
class CStepLog {
  public:
    explicit CStepLog(CPageFixture& fixture) {
        fixture.Document().SetStepRecorder(
            [this](CProfileDocument::SRecordedStep step) { names.push_back(step.step.name); });
    }
    std::vector<std::string> names;
};

}  // namespace

// A tone is stored in tenths of a hertz, so 1273 shows as 127.3. A digital code is stored as a
// plain number and shown in octal, padded to three digits: 44 is 5 * 8 + 4, shown as 054. The
// padding is a minimum, so 65535 appears in full as 177777.
TEST(CustomTonePages, ShowTheStoredValuesInThePagesFormat) {
    struct SCase {
        const char* separator;
        int kind;
        int control;
        const char* attribute;
        const char* stored;
        const char* shown;
    };
    const std::vector<SCase> cases = {
        {".", PageKind::kCustomizedTsq, kTone124, "TSQcode124", "1273", "127.3"},
        {",", PageKind::kCustomizedTsq, kTone124, "TSQcode124", "1273", "127,3"},
        {".", PageKind::kCustomizedTsq, kTone129, "TSQcode129", "65535", "6553.5"},  // cleared
        {".", PageKind::kCustomizedCsq, kCode214, "TSQcode214", "44", "054"},
        {".", PageKind::kCustomizedCsq, kCode219, "TSQcode219", "511", "777"},
        {".", PageKind::kCustomizedCsq, kCode219, "TSQcode219", "65535", "177777"},  // cleared
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.attribute) + " " + test.stored + " " + test.separator);
        CPageFixture fixture("WVD51922");
        fixture.Context().decimalSeparator = test.separator;
        // The value has to be stored before the page is made, because the text is checked straight
        // after creation with no refresh between. The last check of the loop also shows that
        // neither this call nor opening the page marks the document modified.
        fixture.SetRaw("setting", test.attribute, test.stored);
        auto page = Page(fixture, test.kind);
        EXPECT_EQ(Edit(*page, test.control)->text().toStdString(), test.shown);
        EXPECT_FALSE(fixture.Document().IsModified());
    }
}

// The text is checked twice, while typing and after the commit. A digital code is rewritten in its
// full form, 54 becoming 054, whereas an accepted tone stays as typed: 100 is stored as 1000 but
// does not turn into 100.0.
TEST(CustomTonePages, AnAcceptedValueIsOneUndoStepOnCommit) {
    struct SCase {
        const char* separator;
        int kind;
        int control;
        QString typed;
        QString shownWhileTyping;
        const char* attribute;
        const char* stored;
        QString shownAfter;
        const char* stepName;  // the label without its unit
    };
    // The stored column follows from what the filter leaves. "1928" loses 9 and 8, and octal 12 is
    // 10. "1a0.0" under a comma language loses the letter and the point, and 100 Hz is 1000
    // tenths. 255 is accepted here, while 255.1 is refused in the next test.
    const std::vector<SCase> cases = {
        {".", PageKind::kCustomizedTsq, kTone124, "88.5", "88.5", "TSQcode124", "885", "88.5",
         "TSQ Code 124"},
        // The language's comma is taken; a second decimal is cut off while typing.
        {",", PageKind::kCustomizedTsq, kTone125, "127,35", "127,3", "TSQcode125", "1273", "127,3",
         "TSQ Code 125"},
        // Exactly 127.3 Hz: no binary fraction loses the tenth.
        {".", PageKind::kCustomizedTsq, kTone129, "127.3", "127.3", "TSQcode129", "1273", "127.3",
         "TSQ Code 129"},
        // Letters and a point where the language uses a comma are dropped as typed.
        {",", PageKind::kCustomizedTsq, kTone124, "1a0.0", "100", "TSQcode124", "1000", "100",
         "TSQ Code 124"},
        {".", PageKind::kCustomizedTsq, kTone124, "255", "255", "TSQcode124", "2550", "255",
         "TSQ Code 124"},
        {".", PageKind::kCustomizedCsq, kCode214, "54", "54", "TSQcode214", "44", "054",
         "TSQ Code 214"},
        {".", PageKind::kCustomizedCsq, kCode219, "777", "777", "TSQcode219", "511", "777",
         "TSQ Code 219"},
        // Not an octal digit: dropped as typed.
        {".", PageKind::kCustomizedCsq, kCode214, "1928", "12", "TSQcode214", "10", "012",
         "TSQ Code 214"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.attribute) + " " + test.typed.toStdString());
        CPageFixture fixture("WVD51922");
        fixture.Context().decimalSeparator = test.separator;
        // Attached before the page exists, so a step recorded while the page opens would also show
        // up and break the comparison with a single name.
        CStepLog steps(fixture);
        auto page = Page(fixture, test.kind);
        TypeInto(page->Control(test.control), test.typed);
        EXPECT_EQ(Edit(*page, test.control)->text(), test.shownWhileTyping);
        EXPECT_FALSE(fixture.Document().IsModified()) << "nothing is written while typing";
        EXPECT_TRUE(page->CommitPendingEdit());
        EXPECT_EQ(fixture.StoredText("setting", test.attribute), test.stored);
        EXPECT_EQ(Edit(*page, test.control)->text(), test.shownAfter);
        EXPECT_TRUE(fixture.Document().IsModified());
        EXPECT_EQ(steps.names, std::vector<std::string>{test.stepName});
        // front() is evaluated only when the check fails, that is when there is a message, so it
        // is not called on an empty list.
        EXPECT_TRUE(fixture.Messages().shown.empty()) << fixture.Messages().shown.front().first;
    }
}

// Covers values out of range, boxes without a digit and the code 000. Some inputs reach the commit
// already filtered: "99" leaves an empty box, so it fails in the same way as no input.
TEST(CustomTonePages, ARefusedValueComesBackWithThePagesMessage) {
    struct SCase {
        int kind;
        int control;
        QString typed;
        const char* attribute;
        uint32_t message;
    };
    const std::vector<SCase> cases = {
        {PageKind::kCustomizedTsq, kTone124, "66.9", "TSQcode124", kMsgInvalidCustomTone},
        {PageKind::kCustomizedTsq, kTone124, "255.1", "TSQcode124", kMsgInvalidCustomTone},
        {PageKind::kCustomizedTsq, kTone129, "", "TSQcode129", kMsgInvalidCustomTone},
        {PageKind::kCustomizedTsq, kTone129, ".", "TSQcode129", kMsgInvalidCustomTone},
        {PageKind::kCustomizedCsq, kCode214, "000", "TSQcode214", kMsgInvalidCustomDigitalCode},
        // An 8 or a 9 leaves the box empty: refused when written.
        {PageKind::kCustomizedCsq, kCode214, "8", "TSQcode214", kMsgInvalidCustomDigitalCode},
        {PageKind::kCustomizedCsq, kCode219, "99", "TSQcode219", kMsgInvalidCustomDigitalCode},
        {PageKind::kCustomizedCsq, kCode219, "", "TSQcode219", kMsgInvalidCustomDigitalCode},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::string(test.attribute) + " '" + test.typed.toStdString() + "'");
        CPageFixture fixture("WVD51922");
        CStepLog steps(fixture);
        auto page = Page(fixture, test.kind);
        // Text and stored value are taken before typing, since a refusal must restore exactly
        // these.
        const QString shown = Edit(*page, test.control)->text();
        const std::string before = fixture.StoredText("setting", test.attribute);
        TypeInto(page->Control(test.control), test.typed);
        // False tells the caller that the value was refused. The refusal also ends the edit, which
        // is why the second commit below succeeds.
        EXPECT_FALSE(page->CommitPendingEdit());
        EXPECT_EQ(fixture.Messages().Texts(), std::vector<std::string>{LoadString(test.message)});
        EXPECT_EQ(fixture.StoredText("setting", test.attribute), before);
        EXPECT_EQ(Edit(*page, test.control)->text(), shown) << "the stored value is back";
        EXPECT_FALSE(fixture.Document().IsModified());
        EXPECT_TRUE(steps.names.empty());
        // Nothing is left pending: the page may be left now.
        EXPECT_TRUE(page->CommitPendingEdit());
    }
}

// The inputs are chosen so that only the length can cut them: the tone has no separator, so the
// one-decimal rule does not apply, and 1 to 5 are all octal digits. Five characters leave room for
// a tone such as 127.3.
TEST(CustomTonePages, TypingIsLimitedToTheBoxesLength) {
    CPageFixture fixture("WVD51922");
    auto tones = Page(fixture, PageKind::kCustomizedTsq);
    TypeInto(tones->Control(kTone124), "1234567");
    EXPECT_EQ(Edit(*tones, kTone124)->text(), "12345");
    auto codes = Page(fixture, PageKind::kCustomizedCsq);
    TypeInto(codes->Control(kCode214), "12345");
    EXPECT_EQ(Edit(*codes, kCode214)->text(), "123");
}

TEST(CustomTonePages, LeavingABoxForAnotherWritesItAndARefusalSelectsItAgain) {
    CPageFixture fixture("WVD51922");
    auto page = Page(fixture, PageKind::kCustomizedTsq);
    // The boxes write on losing the focus, and focus moves only within an active window, so the
    // page has to be shown and activated first.
    ShowActive(*page);
    QLineEdit* first = Edit(*page, kTone124);
    FocusOn(first);
    TypeInto(first, "100.0");
    FocusOn(Edit(*page, kTone125));
    EXPECT_EQ(fixture.StoredText("setting", "TSQcode124"), "1000");
    EXPECT_TRUE(fixture.Messages().shown.empty());

    FocusOn(first);
    // 300 is above the accepted range. Moving on must leave the earlier 1000 in the document, pull
    // the focus back from the second box and select the restored text.
    TypeInto(first, "300");
    FocusOn(Edit(*page, kTone125));
    EXPECT_EQ(fixture.Messages().Texts(),
              std::vector<std::string>{LoadString(kMsgInvalidCustomTone)});
    EXPECT_EQ(fixture.StoredText("setting", "TSQcode124"), "1000");
    EXPECT_EQ(QApplication::focusWidget(), first) << "selected again";
    // The refused text is replaced by the stored 1000 in the page's own format, with its decimal.
    EXPECT_EQ(first->selectedText(), "100.0");

    // Leaving for another window leaves a box pending, without a message.
    fixture.Messages().shown.clear();
    TypeInto(first, "90");
    // A second top-level window takes the activation, so the box loses the focus to something
    // outside the page.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    FocusOn(&elsewhere);
    EXPECT_TRUE(fixture.Messages().shown.empty());
    // 90 is a valid tone, so the missing message alone would not show that the write was put off;
    // the pending state does. The call takes 0 here, not the control id 1084.
    EXPECT_TRUE(page->IsPending(0));
    // The typed text has survived the change of window and is written only now, as 900 tenths.
    EXPECT_TRUE(page->CommitPendingEdit());
    EXPECT_EQ(fixture.StoredText("setting", "TSQcode124"), "900");
}
