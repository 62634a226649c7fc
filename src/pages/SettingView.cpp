/*
 * Runs the general settings page, whose six text fields are written when the user leaves them and
 * not on each key. OnTextEdited marks a field in m_pending; OnFocusChanged then writes it through
 * WritePendingText, or sends the two password boxes through CheckPassword. CommitPendingEdit does
 * the same for whatever is still pending and reports whether all of it was accepted. Two flags
 * steer this: m_loaded keeps the handlers idle while LoadData fills the form, and m_guard switches
 * the password check off while a message or a write may move the focus.
 */
#include "pages/SettingView.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "core/MessageIds.h"
#include "pages/FormTexts.h"
#include "pages/NumberEdit.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "pages/SettingViewIds.h"
#include "ui_SettingForm.h"

namespace {

using K = ELayoutKind;

constexpr SLayoutRow kLayout[] = {
    {1048, K::PageTitle},
    {1050},
    {kSettingPasswordEditId},
    {1051},
    {kSettingConfirmPasswordEditId},
    {1052},
    {1003},
    {1054},
    {1004},
    {1058},
    {1061},
    {1053},
    {1037},
    {1055},
    {1039},
    {1057},
    {1041},
    {1024},
    {1040},
    {1056},
    {1060},
    {1062},
    {1005},
    {1066},
    {1006},
    {1064},
    {1063},
    {1065},
    {1038},
    {1016},
    {1026},
    {1018},
    {1028},
    {1049, K::ColumnTitle},
    {1019},
    {1029},
    {0},
};

// The leading decimal digits of a text as a number, 0 when there are none.
int LeadingNumber(const QString& text) {
    int value = 0;
    for (const QChar c : text) {
        // Stops once the value is above 100000, so the result stays at or below 1000009 and cannot
        // overflow: "1234567" gives 123456.
        if (!c.isDigit() || value > 100000) {
            break;
        }
        value = value * 10 + c.digitValue();
    }
    return value;
}

bool IsShortPassword(const QString& text) {
    // An empty text is not short: two empty boxes are a valid state that the callers handle on
    // their own.
    return !text.isEmpty() && text.size() < 4;
}

}  // namespace

CSettingView::CSettingView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kGeneralSettings, kLayout, parent),
      m_ui(std::make_unique<Ui::SettingForm>()) {
    m_ui->setupUi(Form());
    AttachForm();

    // The casts rely on the six EField values running from 0 to 5, as do m_pending's indexes and
    // Reselect. textEdited fires for typing but not for setText, so filling a box from code marks
    // nothing.
    for (int field = 0; field < 6; ++field) {
        connect(Edit(static_cast<EField>(field)), &QLineEdit::textEdited, this,
                [this, field] { OnTextEdited(static_cast<EField>(field)); });
    }
    // The star also lets the box be empty; the length is checked later, when the box is left or
    // the page committed.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    m_ui->passwordEdit->setValidator(digits);
    m_ui->confirmPasswordEdit->setValidator(digits);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &CSettingView::OnFocusChanged);
}

CSettingView::~CSettingView() {
    // The application outlives the page: a focus change while the base classes take the
    // child widgets down must not reach this half-destroyed page.
    disconnect(m_focusWatch);
}

std::span<const SLayoutRow> CSettingView::LayoutTable() {
    return kLayout;
}

QLineEdit* CSettingView::Edit(EField field) const {
    switch (field) {
        case EField::Password:
            return m_ui->passwordEdit;
        case EField::Confirm:
            return m_ui->confirmPasswordEdit;
        case EField::PowerUp:
            return m_ui->powerUpTextEdit;
        case EField::StationId:
            return m_ui->stationIdEdit;
        case EField::Hangtime:
            return m_ui->hangtimeEdit;
        case EField::LowBattery:
            return m_ui->lowBatteryEdit;
    }
    return nullptr;
}

const SSetting* CSettingView::FieldSetting(EField field) const {
    // The confirm box has no setting of its own and shares that of the password box.
    const int id = ControlIdOf(Edit(field == EField::Confirm ? EField::Password : field));
    for (const SSetting* setting : BoundSettings()) {
        if (setting->control == id) {
            return setting;
        }
    }
    return nullptr;  // the catalogue lacks the field (a test holds it complete)
}

CDataItem CSettingView::Setting() const {
    return Context().root.Child("setting");
}

void CSettingView::LoadData() {
    m_loaded = false;
    HideByCatalogue();
    ApplyVisibleSetting(PageKey());
    LoadSettings();
    if (!m_ui->confirmPasswordEdit->isHidden()) {
        // Both boxes start from the same stored password, so leaving them untouched raises no
        // mismatch.
        m_ui->confirmPasswordEdit->setText(Writer().Read(Setting(), "password").toString());
    }
    // The flags are cleared last, after the fields hold stored values, so edits left over from
    // before the load are dropped.
    m_pending.fill(false);
    m_loaded = true;
}

void CSettingView::OnTextEdited(EField field) {
    if (!m_loaded) {
        return;
    }
    if (field == EField::Hangtime || field == EField::LowBattery) {
        FilterNumberEdit(*Edit(field), false, RadixKind::Decimal, Context().decimalSeparator);
    }
    // The document is marked modified when the value is accepted, not on each key.
    m_pending[static_cast<size_t>(field)] = true;
}

// isAncestorOf does not count the widget itself, so the page is compared separately.
bool CSettingView::IsOnPage(const QWidget* widget) const {
    return widget != nullptr && (widget == this || isAncestorOf(widget));
}

// Acts only when the focus moves between two widgets of this page. The password boxes are checked
// even without a pending edit, since their agreement depends on both; the other fields are written
// only when pending.
void CSettingView::OnFocusChanged(QWidget* old, QWidget* now) {
    if (!m_loaded || old == nullptr || !IsOnPage(old) || !IsOnPage(now)) {
        return;  // focus moving to another window leaves a field pending
    }
    for (int index = 0; index < 6; ++index) {
        const auto field = static_cast<EField>(index);
        if (old != Edit(field)) {
            continue;
        }
        if (field == EField::Password || field == EField::Confirm) {
            if (m_guard && isVisible()) {
                CheckPassword(field, now);
            }
        } else if (m_pending[static_cast<size_t>(index)]) {
            WritePendingText(field);
        }
        return;
    }
}

// Checks run from empty to short to different, so "12" against "1234" asks for four digits and
// does not report a mismatch. With "1234" typed and the confirm box empty, nothing is said yet.
// "1234" against "1235" clears both boxes once the focus goes to a third widget.
void CSettingView::CheckPassword(EField field, QWidget* now) {
    const EField otherField = field == EField::Password ? EField::Confirm : EField::Password;
    const QString mine = Edit(field)->text();
    const QString other = Edit(otherField)->text();
    if (mine.isEmpty() && other.isEmpty()) {
        WritePassword();
        return;
    }
    if (IsShortPassword(mine)) {
        ShowPaused(kMsgEnterFourDigits);
        FocusAndSelect(field);
        return;
    }
    if (mine != other) {
        if (now == Edit(otherField) || other.isEmpty()) {
            return;  // the second box is still to be typed
        }
        ShowPaused(kMsgPasswordsDoNotMatch);
        m_ui->passwordEdit->clear();
        m_ui->confirmPasswordEdit->clear();
        FocusAndSelect(EField::Password);
        return;
    }
    // Equal passwords that were not edited are not written again.
    if (m_pending[static_cast<size_t>(field)]) {
        WritePassword();
    }
}

bool CSettingView::WritePassword() {
    const SSetting* setting = FieldSetting(EField::Password);
    if (setting == nullptr) {
        return false;
    }
    m_guard = false;
    // The callback goes with the write to empty both boxes and return to the first. It moves the
    // focus, which would start CheckPassword again if m_guard were still on.
    const bool accepted = WriteSetting(*setting, QVariant(m_ui->passwordEdit->text()), [this] {
        m_ui->passwordEdit->clear();
        m_ui->confirmPasswordEdit->clear();
        FocusAndSelect(EField::Password);
    });
    m_guard = true;
    if (accepted) {
        // One write settles both boxes; after a refusal the flags stay as they were.
        m_pending[static_cast<size_t>(EField::Password)] = false;
        m_pending[static_cast<size_t>(EField::Confirm)] = false;
    }
    return accepted;
}

bool CSettingView::WritePendingText(EField field) {
    const SSetting* found = FieldSetting(field);
    if (found == nullptr) {
        return false;
    }
    const SSetting& setting = *found;
    const QString typed = Edit(field)->text();
    m_guard = false;
    const bool accepted =
        WriteSetting(setting, setting.kind == ESettingKind::Number ? QVariant(LeadingNumber(typed))
                                                                   : QVariant(typed));
    m_guard = true;
    if (accepted) {
        m_pending[static_cast<size_t>(field)] = false;
    } else {
        // The field stays pending after a refusal, so the next commit tries it again.
        Reselect(field);
    }
    return accepted;
}

// False means that something was refused or does not fit, and the field concerned gets the focus
// back where one is selected. The passwords are settled first, because their two boxes must agree
// before the single value can be written.
bool CSettingView::CommitPendingEdit() {
    if (IsPending(EField::Password) || IsPending(EField::Confirm)) {
        const QString password = m_ui->passwordEdit->text();
        const QString confirm = m_ui->confirmPasswordEdit->text();
        if (password.isEmpty() && confirm.isEmpty()) {
            m_pending[static_cast<size_t>(EField::Password)] = false;
            m_pending[static_cast<size_t>(EField::Confirm)] = false;
        } else if (IsShortPassword(password) || IsShortPassword(confirm)) {
            ShowPaused(kMsgEnterFourDigits);
            // When both are short, the password box is the one selected.
            Reselect(IsShortPassword(password) ? EField::Password : EField::Confirm);
            return false;
        } else if (password != confirm) {
            ShowPaused(kMsgPasswordsDoNotMatch);
            m_ui->passwordEdit->clear();
            m_ui->confirmPasswordEdit->clear();
            Reselect(EField::Password);
            return false;
        }
        if (!WritePassword()) {
            return false;
        }
    }
    // The other fields follow, so that a committed page never keeps a pending text.
    for (const EField field :
         {EField::PowerUp, EField::StationId, EField::Hangtime, EField::LowBattery}) {
        // Stops at the first refusal; fields before it are already written and no longer pending,
        // so a second commit resumes at the refused one.
        if (IsPending(field) && !WritePendingText(field)) {
            return false;
        }
    }
    return true;
}

// Ends with m_guard on whatever it was before, so calling this inside a section that needs the
// guard off would end that section early.
void CSettingView::ShowPaused(uint32_t messageId) {
    m_guard = false;
    ShowMessageId(messageId);
    m_guard = true;
}

void CSettingView::FocusAndSelect(EField field) {
    QLineEdit* edit = Edit(field);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    ensureWidgetVisible(edit);
}

void CSettingView::Reselect(EField field) {
    // Stored one higher than the field's number, so that 0 can mean no field: the password box,
    // field 0, becomes 1.
    m_reselect = static_cast<int>(field) + 1;
    // Queued, so the selection happens after the current focus change or message has finished and
    // is not undone by it. Of two requests made before the event loop runs, the later field wins.
    QMetaObject::invokeMethod(this, &CSettingView::SelectEditField, Qt::QueuedConnection);
}

void CSettingView::SelectEditField() {
    if (m_reselect < 1 || m_reselect > 6) {
        return;
    }
    // Keyboard focus takes effect only in an active window, so the window is activated before the
    // field is focused.
    activateWindow();
    FocusAndSelect(static_cast<EField>(m_reselect - 1));
}
