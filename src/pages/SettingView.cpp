#include "pages/SettingView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "core/MessageIds.h"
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

// Messages of the page.
constexpr uint32_t kMsgPowerUpText = 280;
constexpr uint32_t kMsgStationId = 491;
constexpr uint32_t kMsgHangtime = 492;
constexpr uint32_t kMsgLowBattery = 506;

struct STextField {
    const char* attribute;
    bool integer;
    uint32_t refusal;
};

// Power-up text, station id, hangtime, low battery.
constexpr STextField kTextFields[] = {
    {"powerupString", false, kMsgPowerUpText},
    {"stationID", false, kMsgStationId},
    {"rep_hangtime", true, kMsgHangtime},
    {"low_battery_tx", true, kMsgLowBattery},
};

int Position(int value) {
    return value;
}
int ZeroOrOne(int value) {
    return value == 0 ? 0 : 1;
}
int TimerValue(int position) {
    return (position + 1) * 60;
}
int TimerPosition(int value) {
    return value / 60 - 1;
}

// The leading decimal digits of a text as a number, 0 when there are none.
int LeadingNumber(const QString& text) {
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || value > 100000) {
            break;
        }
        value = value * 10 + c.digitValue();
    }
    return value;
}

bool IsShortPassword(const QString& text) {
    return !text.isEmpty() && text.size() < 4;
}

}  // namespace

struct CSettingView::SChoice {
    QComboBox* combo;
    const char* element;
    const char* attribute;
    int (*toValue)(int position);
    int (*toPosition)(int value);
};

struct CSettingView::SFlag {
    QCheckBox* check;
    const char* element;
    const char* attribute;
};

CSettingView::CSettingView(SPageContext& context, QWidget* parent)
    : CBaseView(context, kLayout, kSettingsHelpKey, parent),
      m_ui(std::make_unique<Ui::SettingForm>()) {
    m_ui->setupUi(Form());
    AttachForm();

    m_choices = {
        {m_ui->repeaterIdModeCombo, "setting", "rep_id_mode", Position, Position},
        {m_ui->batteryAlertCombo, "setting", "onbatt_alert", Position, Position},
        {m_ui->timeoutTimerCombo, "setting", "timeoutTimer", TimerValue, TimerPosition},
        {m_ui->reverseBurstCombo, "setting", "reverseBurst", Position, ZeroOrOne},
        {m_ui->batteryTypeCombo, "setting", "batteryType", Position, ZeroOrOne},
    };
    m_flags = {
        {m_ui->disableLedCheck, "setting", "disableLED"},
        {m_ui->disableRestoreDefaultCheck, "setting", "disableRestoreFactoryDefault"},
        {m_ui->programmingModeCheck, "limit", "programming_mode_enabled"},
        {m_ui->disableBatterySaveCheck, "setting", "disableBatterySave"},
        {m_ui->courtesyBeepCheck, "setting", "courtesy_over"},
    };
    for (const SChoice& choice : m_choices) {
        connect(choice.combo, &QComboBox::currentIndexChanged, this,
                [this, &choice] { WriteChoice(choice); });
    }
    for (const SFlag& flag : m_flags) {
        connect(flag.check, &QCheckBox::clicked, this, [this, &flag] { WriteFlag(flag); });
    }
    connect(m_ui->backLightCombo, &QComboBox::currentIndexChanged, this,
            [this] { WriteBackLight(); });
    for (int field = 0; field < 6; ++field) {
        connect(Edit(static_cast<EField>(field)), &QLineEdit::textEdited, this,
                [this, field] { OnTextEdited(static_cast<EField>(field)); });
    }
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

CDataItem CSettingView::Setting() const {
    return Context().root.Child("setting");
}

void CSettingView::LoadRes() {
    FillList(m_ui->repeaterIdModeCombo, {414, 493, 494, 495});
    FillList(m_ui->backLightCombo, {214, 215, 216});
    FillList(m_ui->batteryAlertCombo, {414, 496, 497, 498, 499});
    FillList(m_ui->timeoutTimerCombo, {217, 218, 219});
    FillList(m_ui->reverseBurstCombo, {224, 225});
    FillList(m_ui->batteryTypeCombo, {226, 227});
}

void CSettingView::ApplyHidingRules() {
    static constexpr SLimitRule kRules[] = {
        {"disable_time_out_timer", true, 1016, 1026},
        {"factory_reset_disable", true, 1055, 1039},
        {"enable_reverse_burst", false, 1018, 1028},
        {"disable_battery_save_feature", true, 1024, 1040},
        {"disable_busy_led_mode", true, 1053, 1037},
    };
    ApplyLimitRules(kRules);
}

void CSettingView::LoadData() {
    m_loaded = false;
    ApplyHidingRules();
    ApplyVisibleSetting(kSettingsPageKey);
    LoadTexts();
    for (const SChoice& choice : m_choices) {
        if (!choice.combo->isHidden()) {
            LoadChoice(choice);
        }
    }
    for (const SFlag& flag : m_flags) {
        if (!flag.check->isHidden()) {
            LoadFlag(flag);
        }
    }
    if (!m_ui->backLightCombo->isHidden()) {
        LoadBackLight();
    }
    m_pending.fill(false);
    m_loaded = true;
}

void CSettingView::LoadTexts() {
    const CDataItem setting = Setting();
    auto load = [&](EField field, const char* attribute) {
        QLineEdit* edit = Edit(field);
        if (!edit->isHidden()) {
            const QVariant value = Writer().Read(setting, attribute);
            edit->setText(value.typeId() == QMetaType::QString ? value.toString()
                                                               : QString::number(value.toInt()));
        }
    };
    load(EField::Password, "password");
    load(EField::Confirm, "password");
    for (size_t index = 0; index < std::size(kTextFields); ++index) {
        load(static_cast<EField>(index + 2), kTextFields[index].attribute);
    }
}

void CSettingView::LoadChoice(const SChoice& choice) {
    const CDataItem element = Context().root.Child(choice.element);
    SetListPosition(choice.combo,
                    choice.toPosition(Writer().Read(element, choice.attribute).toInt()));
}

void CSettingView::WriteChoice(const SChoice& choice) {
    if (!m_loaded) {
        return;
    }
    Writer().Write({Context().root.Child(choice.element), choice.attribute,
                    QVariant(choice.toValue(choice.combo->currentIndex())), kMsgInvalidValue,
                    [this, &choice] { LoadChoice(choice); }});
}

void CSettingView::LoadFlag(const SFlag& flag) {
    const CDataItem element = Context().root.Child(flag.element);
    const QSignalBlocker blocker(flag.check);
    flag.check->setChecked(Writer().Read(element, flag.attribute).toInt() != 0);
}

void CSettingView::WriteFlag(const SFlag& flag) {
    if (!m_loaded) {
        return;
    }
    Writer().Write({Context().root.Child(flag.element), flag.attribute,
                    QVariant(flag.check->isChecked() ? 1 : 0), kMsgInvalidValue,
                    [this, &flag] { LoadFlag(flag); }});
}

void CSettingView::LoadBackLight() {
    const CDataItem setting = Setting();
    const bool enabled = Writer().Read(setting, "backlight_enabled").toInt() != 0;
    SetListPosition(m_ui->backLightCombo,
                    enabled ? Writer().Read(setting, "backlight_timeout").toInt() / 5 : 0);
}

void CSettingView::WriteBackLight() {
    if (!m_loaded) {
        return;
    }
    const int position = m_ui->backLightCombo->currentIndex();
    auto restore = [this] { LoadBackLight(); };
    if (Writer().Write({Setting(), "backlight_enabled", QVariant(position != 0 ? 1 : 0),
                        kMsgInvalidValue, restore})) {
        Writer().Write(
            {Setting(), "backlight_timeout", QVariant(position * 5), kMsgInvalidValue, restore});
    }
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

bool CSettingView::IsOnPage(const QWidget* widget) const {
    return widget != nullptr && (widget == this || isAncestorOf(widget));
}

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
    if (m_pending[static_cast<size_t>(field)]) {
        WritePassword();
    }
}

bool CSettingView::WritePassword() {
    m_guard = false;
    const bool accepted =
        Writer().Write({Setting(), "password", QVariant(m_ui->passwordEdit->text()),
                        kMsgInvalidValueSetting, [this] {
                            m_ui->passwordEdit->clear();
                            m_ui->confirmPasswordEdit->clear();
                            FocusAndSelect(EField::Password);
                        }});
    m_guard = true;
    if (accepted) {
        m_pending[static_cast<size_t>(EField::Password)] = false;
        m_pending[static_cast<size_t>(EField::Confirm)] = false;
    }
    return accepted;
}

bool CSettingView::WritePendingText(EField field) {
    const STextField& text = kTextFields[static_cast<size_t>(field) - 2];
    const QString typed = Edit(field)->text();
    m_guard = false;
    const bool accepted =
        Writer().Write({Setting(),
                        text.attribute,
                        text.integer ? QVariant(LeadingNumber(typed)) : QVariant(typed),
                        text.refusal,
                        {}});
    m_guard = true;
    if (accepted) {
        m_pending[static_cast<size_t>(field)] = false;
    } else {
        Reselect(field);
    }
    return accepted;
}

bool CSettingView::CommitPendingEdit() {
    if (IsPending(EField::Password) || IsPending(EField::Confirm)) {
        const QString password = m_ui->passwordEdit->text();
        const QString confirm = m_ui->confirmPasswordEdit->text();
        if (password.isEmpty() && confirm.isEmpty()) {
            m_pending[static_cast<size_t>(EField::Password)] = false;
            m_pending[static_cast<size_t>(EField::Confirm)] = false;
        } else if (IsShortPassword(password) || IsShortPassword(confirm)) {
            ShowPaused(kMsgEnterFourDigits);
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
        if (IsPending(field) && !WritePendingText(field)) {
            return false;
        }
    }
    return true;
}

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
    m_reselect = static_cast<int>(field) + 1;
    QMetaObject::invokeMethod(this, &CSettingView::SelectEditField, Qt::QueuedConnection);
}

void CSettingView::SelectEditField() {
    if (m_reselect < 1 || m_reselect > 6) {
        return;
    }
    activateWindow();
    FocusAndSelect(static_cast<EField>(m_reselect - 1));
}
