// The general settings page: every list, check box and text field reaches its attribute and
// marks the document modified; refused values come back with the page's message; the two
// password boxes; the hiding rules of the limits and of the radio kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "pages/SettingView.h"
#include "pages/SettingViewIds.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

// Three of these four ids are used here by name alone, but 1003 also appears as a bare number in
// NonDisplayRadiosShowNoDisplayRows, so a renumbering has to change both places.
constexpr int kPowerUpText = 1003;
constexpr int kStationId = 1004;
constexpr int kHangtime = 1005;
constexpr int kLowBattery = 1006;

// Takes the page over from the base pointer that CreatePage returns: release gives up ownership
// and the new unique_ptr picks it up at once. The static_cast is unchecked and holds as long as
// kGeneralSettings makes a CSettingView. The context points into the fixture, so a test declares
// the fixture first and the page is destroyed before it.
std::unique_ptr<CSettingView> SettingsPage(CPageFixture& fixture) {
    auto page = CreatePage(static_cast<int>(PageKind::kGeneralSettings), fixture.Context());
    return std::unique_ptr<CSettingView>(static_cast<CSettingView*>(page.release()));
}

// The id must name a line edit of the page, because the result of the cast is used directly.
QString Text(const CBaseView& page, int id) {
    return qobject_cast<QLineEdit*>(page.Control(id))->text();
}

// Positions count from 0, and Qt gives -1 when no entry is chosen. The id must name a combo box.
int Position(const CBaseView& page, int id) {
    return qobject_cast<QComboBox*>(page.Control(id))->currentIndex();
}

}  // namespace

TEST(SettingView, ListsAndCheckBoxesWriteAtOnce) {
    // A case has to ask for something other than what the template shows. Choosing the position a
    // combo box already has sends no change signal, so nothing would be written and the modified
    // check would fail.
    struct SCase {
        int control;
        int position;  // -1: a check box is clicked
        const char* element;
        const char* attribute;
        const char* stored;
    };
    // Some lists store the position itself and others a value that belongs to it: position 3 of
    // control 1061 stores 3, while position 2 of control 1026 stores 180. Control 1041 writes to
    // the limit element, unlike the other rows.
    const std::vector<SCase> cases = {
        {1061, 3, "setting", "rep_id_mode", "3"},
        {1063, 4, "setting", "onbatt_alert", "4"},
        {1026, 2, "setting", "timeoutTimer", "180"},
        {1026, 1, "setting", "timeoutTimer", "120"},
        {1028, 1, "setting", "reverseBurst", "1"},
        {1029, 1, "setting", "batteryType", "1"},
        {1037, -1, "setting", "disableLED", "1"},
        {1039, -1, "setting", "disableRestoreFactoryDefault", "1"},
        {1041, -1, "limit", "programming_mode_enabled", "1"},
        {1040, -1, "setting", "disableBatterySave", "1"},
        {1038, -1, "setting", "courtesy_over", "1"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(std::to_string(test.control) + " " + test.attribute);
        // A new document for each case keeps the modified flag and the recorded messages of one
        // case out of the next.
        CPageFixture fixture("WVD51922");
        auto page = SettingsPage(fixture);
        // Building and filling the page must not count as an edit, otherwise the modified check at
        // the end of the case would prove nothing.
        ASSERT_FALSE(fixture.Document().IsModified());
        if (test.position < 0) {
            // A click toggles the box, so the expected text is the opposite of what the template
            // holds.
            Click(*page, test.control);
        } else {
            Choose(*page, test.control, test.position);
        }
        EXPECT_EQ(fixture.StoredText(test.element, test.attribute), test.stored);
        EXPECT_TRUE(fixture.Document().IsModified());
        EXPECT_TRUE(fixture.Messages().shown.empty());
    }
}

// One list drives two attributes. Position 0 stores 0 in both, and position 2 stores enabled 1
// with timeout 10. Position 1 is left out of the cases because the template already shows it.
TEST(SettingView, BackLightWritesEnabledAndTimeout) {
    struct SCase {
        int position;
        const char* enabled;
        const char* timeout;
    };
    for (const SCase& test : {SCase{0, "0", "0"}, SCase{2, "1", "10"}}) {
        SCOPED_TRACE(test.position);
        CPageFixture fixture("WVD51922");
        auto page = SettingsPage(fixture);
        EXPECT_EQ(Position(*page, 1060), 1);  // the template: enabled, 5 seconds
        Choose(*page, 1060, test.position);
        EXPECT_EQ(fixture.StoredText("setting", "backlight_enabled"), test.enabled);
        EXPECT_EQ(fixture.StoredText("setting", "backlight_timeout"), test.timeout);
    }
}

TEST(SettingView, LoadsTheStoredValues) {
    CPageFixture fixture("WVD51922");
    // The raw values go in before the page is built, since the test expects the new page to show
    // them without a reload.
    fixture.SetRaw("setting", "timeoutTimer", "180");
    // The stored 7 is expected at position 1, the same position that writes 1 when chosen, so
    // loading must not look for an exact match here.
    fixture.SetRaw("setting", "reverseBurst", "7");
    // The timeout keeps the template's 5 seconds, yet position 0 is expected: the enabled flag
    // decides before the timeout is looked at.
    fixture.SetRaw("setting", "backlight_enabled", "0");
    fixture.SetRaw("setting", "powerupString", "FLEET 7");
    fixture.SetRaw("setting", "password", "4321");
    auto page = SettingsPage(fixture);
    EXPECT_EQ(Position(*page, 1026), 2);
    EXPECT_EQ(Position(*page, 1028), 1);
    EXPECT_EQ(Position(*page, 1060), 0);
    EXPECT_EQ(Text(*page, kPowerUpText), "FLEET 7");
    EXPECT_EQ(Text(*page, kSettingPasswordEditId), "4321");
    // Both boxes are filled from the one stored password, so they already agree when nobody has
    // touched them.
    EXPECT_EQ(Text(*page, kSettingConfirmPasswordEditId), "4321");
    // SetRaw bypasses the document's edit path and leaves the flag alone, so a set flag could only
    // come from loading the page.
    EXPECT_FALSE(fixture.Document().IsModified());
}

TEST(SettingView, ARefusedListValueComesBackWithMessage261) {
    CPageFixture fixture("WVD51922");
    auto page = SettingsPage(fixture);
    auto* timer = qobject_cast<QComboBox*>(page->Control(1026));
    timer->addItem("240");  // a position the rules do not accept
    // The template stores 60, shown at position 0. Choosing position 3 is refused, so the
    // attribute must still read 60 and the list must go back from 3 to 0.
    Choose(*page, 1026, 3);
    EXPECT_EQ(fixture.StoredText("setting", "timeoutTimer"), "60");
    // The combo box has already moved by the time its change is reported, so the page has to set
    // the old position again itself.
    EXPECT_EQ(timer->currentIndex(), 0);
    EXPECT_EQ(fixture.Messages().Texts(), std::vector<std::string>{LoadString(kMsgInvalidValue)});
    EXPECT_FALSE(fixture.Document().IsModified());
}

// Text fields differ from lists: typing leaves the value pending, and here CommitPendingEdit is
// what writes it. The page is not shown and no focus moves, so no other route can write first.
TEST(SettingView, TextFieldsWriteOnCommit) {
    struct SCase {
        int control;
        QString typed;
        QString shown;  // after the entry filter
        const char* attribute;
        const char* stored;
    };
    // The last two rows mix letters into numbers. The filter drops them key by key, so 2x5 becomes
    // 25 and 1a9b9 becomes 199, and the filtered text is what gets stored.
    const std::vector<SCase> cases = {
        {kPowerUpText, "HELLO 1", "HELLO 1", "powerupString", "HELLO 1"},
        {kStationId, "WQ123", "WQ123", "stationID", "WQ123"},
        {kHangtime, "2x5", "25", "rep_hangtime", "25"},
        {kLowBattery, "1a9b9", "199", "low_battery_tx", "199"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.attribute);
        CPageFixture fixture("WVD51922");
        auto page = SettingsPage(fixture);
        TypeInto(page->Control(test.control), test.typed);
        EXPECT_EQ(Text(*page, test.control), test.shown);
        EXPECT_FALSE(fixture.Document().IsModified()) << "nothing is written while typing";
        EXPECT_TRUE(page->CommitPendingEdit());
        EXPECT_EQ(fixture.StoredText("setting", test.attribute), test.stored);
        EXPECT_TRUE(fixture.Document().IsModified()) << "the accepted value marks the document";
        EXPECT_TRUE(fixture.Messages().shown.empty());
    }
}

TEST(SettingView, RefusedTextsKeepThePageUntilCorrected) {
    struct SCase {
        int control;
        QString typed;
        uint32_t message;
        const char* attribute;
        CSettingView::EField field;
    };
    // Each text passes the entry filter unchanged, as the comparison with the typed text below
    // shows. The refusal therefore comes from the commit and not from the typing.
    const std::vector<SCase> cases = {
        {kPowerUpText, "hallo", 280, "powerupString", CSettingView::EField::PowerUp},
        {kStationId, "WQ-1", 491, "stationID", CSettingView::EField::StationId},
        {kHangtime, "51", 492, "rep_hangtime", CSettingView::EField::Hangtime},
        {kLowBattery, "256", 506, "low_battery_tx", CSettingView::EField::LowBattery},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.attribute);
        CPageFixture fixture("WVD51922");
        auto page = SettingsPage(fixture);
        // The template's value differs from field to field, so it is read here instead of being
        // listed in the case.
        const std::string before = fixture.StoredText("setting", test.attribute);
        TypeInto(page->Control(test.control), test.typed);
        // False tells the caller that the page still holds a value it could not write.
        EXPECT_FALSE(page->CommitPendingEdit());
        EXPECT_EQ(fixture.Messages().Texts(), std::vector<std::string>{LoadString(test.message)});
        EXPECT_EQ(fixture.StoredText("setting", test.attribute), before);
        EXPECT_EQ(Text(*page, test.control), test.typed) << "kept for correction";
        EXPECT_TRUE(page->IsPending(test.field));
        // The text 1 is acceptable to all four fields, so one correction serves each case. Typing
        // it replaces the refused text.
        TypeInto(page->Control(test.control), "1");
        EXPECT_TRUE(page->CommitPendingEdit());
        EXPECT_EQ(fixture.StoredText("setting", test.attribute), "1");
    }
}

TEST(SettingView, LeavingARefusedFieldSelectsItAgain) {
    CPageFixture fixture("WVD51922");
    auto page = SettingsPage(fixture);
    // Focus changes need an active window, so the page is really shown here, unlike in the tests
    // that only call CommitPendingEdit.
    ShowActive(*page);
    QWidget* powerUp = page->Control(kPowerUpText);
    // TypeInto sends its keys to the widget without moving the focus. The field must be given the
    // focus first, or there would be nothing to leave afterwards.
    FocusOn(powerUp);
    TypeInto(powerUp, "hallo");
    // Leaving the field for another control of the page writes it.
    FocusOn(page->Control(1026));
    EXPECT_EQ(fixture.Messages().Texts(), std::vector<std::string>{LoadString(280)});
    EXPECT_EQ(fixture.StoredText("setting", "powerupString"), "");
    EXPECT_EQ(QApplication::focusWidget(), powerUp) << "selected again";
    // The whole refused text is selected, so the next key typed replaces it.
    EXPECT_EQ(qobject_cast<QLineEdit*>(powerUp)->selectedText(), "hallo");
    // Leaving for another window leaves it pending, without a message.
    fixture.Messages().shown.clear();
    QWidget elsewhere;
    elsewhere.show();
    // The other window is made active before its widget takes the focus, so the field loses the
    // focus to a window change and not to a neighbour on the page.
    QApplication::setActiveWindow(&elsewhere);
    FocusOn(&elsewhere);
    EXPECT_TRUE(fixture.Messages().shown.empty());
    // The refused text is still waiting, so a later commit would have to deal with it.
    EXPECT_TRUE(page->IsPending(CSettingView::EField::PowerUp));
}

// The steps share one page and build on each other, so their order matters. The recorded messages
// are cleared after each refusal to let the next step check its own.
TEST(SettingView, PasswordBoxes) {
    CPageFixture fixture("WVD51922");
    auto page = SettingsPage(fixture);
    ShowActive(*page);
    QWidget* password = page->Control(kSettingPasswordEditId);
    QWidget* confirm = page->Control(kSettingConfirmPasswordEditId);
    QWidget* other = page->Control(kPowerUpText);

    // Two digits, then another field of the page: 212 and back to the password box.
    FocusOn(password);
    TypeInto(password, "12");
    FocusOn(other);
    EXPECT_EQ(fixture.Messages().Texts(), std::vector<std::string>{LoadString(212)});
    EXPECT_EQ(QApplication::focusWidget(), password);
    fixture.Messages().shown.clear();

    // Four digits, then the confirmation box: no message yet; four other digits: 228.
    TypeInto(password, "1234");
    // Moving between the two boxes does not yet end the entry, so the texts are not compared until
    // the focus leaves the pair.
    FocusOn(confirm);
    EXPECT_TRUE(fixture.Messages().shown.empty());
    TypeInto(confirm, "5678");
    FocusOn(other);
    EXPECT_EQ(fixture.Messages().Texts(), std::vector<std::string>{LoadString(228)});
    // A mismatch empties both boxes, because neither text can be taken as the right one, and the
    // stored password stays as it was.
    EXPECT_EQ(Text(*page, kSettingPasswordEditId), "");
    EXPECT_EQ(Text(*page, kSettingConfirmPasswordEditId), "");
    EXPECT_EQ(fixture.StoredText("setting", "password"), "");
    fixture.Messages().shown.clear();

    // The same four digits twice: written.
    FocusOn(password);
    TypeInto(password, "2468");
    FocusOn(confirm);
    TypeInto(confirm, "2468");
    FocusOn(other);
    EXPECT_TRUE(fixture.Messages().shown.empty());
    EXPECT_EQ(fixture.StoredText("setting", "password"), "2468");
    EXPECT_FALSE(page->IsPending(CSettingView::EField::Password));

    // Both emptied: no password.
    FocusOn(password);
    // An empty text makes TypeInto select the old password and press Backspace.
    TypeInto(password, "");
    FocusOn(confirm);
    TypeInto(confirm, "");
    FocusOn(other);
    // Two empty boxes are exempt from the length check that refused 12 above; they remove the
    // stored password.
    EXPECT_EQ(fixture.StoredText("setting", "password"), "");
    EXPECT_TRUE(page->CommitPendingEdit());
}

// Runs the password checks through CommitPendingEdit alone, without showing the page or moving the
// focus. The stored 9999 differs from each typed text, so a refused commit can be told from one
// that wrote something.
TEST(SettingView, CommitChecksThePasswordBoxes) {
    struct SCase {
        const char* name;
        QString password;
        QString confirm;
        bool committed;
        uint32_t message;
        const char* stored;
    };
    const std::vector<SCase> cases = {
        {"short password", "12", "", false, 212, "9999"},
        {"short confirmation", "1234", "1", false, 212, "9999"},
        {"different texts", "1234", "4321", false, 228, "9999"},
        {"equal texts", "1234", "1234", true, 0, "1234"},
        {"both empty", "", "", true, 0, ""},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        CPageFixture fixture("WVD51922");
        fixture.SetRaw("setting", "password", "9999");
        auto page = SettingsPage(fixture);
        TypeInto(page->Control(kSettingPasswordEditId), test.password);
        TypeInto(page->Control(kSettingConfirmPasswordEditId), test.confirm);
        // A second pending field shows that a successful commit writes the rest of the page
        // together with the password.
        TypeInto(page->Control(kPowerUpText), "ABC");
        EXPECT_EQ(page->CommitPendingEdit(), test.committed);
        EXPECT_EQ(fixture.StoredText("setting", "password"), test.stored);
        if (test.message != 0) {
            EXPECT_EQ(fixture.Messages().Texts(),
                      std::vector<std::string>{LoadString(test.message)});
        } else {
            EXPECT_TRUE(fixture.Messages().shown.empty());
            // A committed page keeps no pending text behind the password.
            EXPECT_EQ(fixture.StoredText("setting", "powerupString"), "ABC");
        }
    }
}

// Compares a page with one limit set against a page without it. Positions are taken from the
// unrestricted page, so the test does not depend on pixel values.
TEST(SettingView, LimitsHideTheirRowsWithoutGaps) {
    struct SCase {
        const char* attribute;
        const char* value;
        int label;
        int control;
        int next;  // the row below, which takes the hidden row's place
    };
    // The hiding value depends on the sense of the attribute: enable_reverse_burst hides its row
    // at 0, the disabling ones at 1.
    const std::vector<SCase> cases = {
        {"disable_time_out_timer", "1", 1016, 1026, 1018},
        {"factory_reset_disable", "1", 1055, 1039, 1057},
        {"enable_reverse_burst", "0", 1018, 1028, 1049},
        {"disable_battery_save_feature", "1", 1024, 1040, 1056},
        {"disable_busy_led_mode", "1", 1053, 1037, 1055},
    };
    CPageFixture reference("WVD51922");
    auto full = SettingsPage(reference);
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.attribute);
        CPageFixture fixture("WVD51922");
        fixture.SetRaw("limit", test.attribute, test.value);
        auto page = SettingsPage(fixture);
        EXPECT_FALSE(page->IsControlShown(test.label));
        EXPECT_FALSE(page->IsControlShown(test.control));
        EXPECT_EQ(page->GetCtrlRect(test.next).top, full->GetCtrlRect(test.label).top);
        // The shift is the height the hidden row took up. With its label at 40 and the next row at
        // 64 it is 24, so control 1029 must move from 200 to 176. Checking 1029 as well shows that
        // rows further down close up too.
        const int shift = full->GetCtrlRect(test.next).top - full->GetCtrlRect(test.label).top;
        EXPECT_EQ(page->GetCtrlRect(1029).top, full->GetCtrlRect(1029).top - shift);
    }
}

TEST(SettingView, NonDisplayRadiosShowNoDisplayRows) {
    CPageFixture fixture("WTR41622");
    auto page = SettingsPage(fixture);
    for (const int id : {1052, 1003, 1056, 1060}) {
        EXPECT_FALSE(page->IsControlShown(id)) << id;
    }
    // The check boxes follow the confirmation box directly.
    const int pitch = page->GetCtrlRect(kSettingConfirmPasswordEditId).top -
                      page->GetCtrlRect(kSettingPasswordEditId).top;
    int top = page->GetCtrlRect(kSettingConfirmPasswordEditId).top;
    for (const int id : {1037, 1039, 1041, 1040}) {
        top += pitch;
        EXPECT_EQ(page->GetCtrlRect(id).top, top) << id;
    }
    // Leaving rows out must not make loading the page report an error.
    EXPECT_TRUE(fixture.Messages().shown.empty());
}
