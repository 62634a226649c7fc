#include "pages/AudioSettingView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

#include "core/MessageIds.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "ui_AudioSettingForm.h"

namespace {

using K = ELayoutKind;

constexpr SLayoutRow kLayout[] = {
    {1019, K::PageTitle},
    {1020},
    {1025},
    {1021},
    {1026},
    {1022},
    {1027},
    {1023},
    {1028},
    {1029},
    {1030},
    {1024},
    {1017},
    {1014},
    {1018},
    {0},
};

constexpr int kLanguageOff = 7;

int Same(int value) {
    return value;
}

}  // namespace

// A list (position mapped to and from the value) or a check box (0 or 1) and its attribute.
struct CAudioSettingView::SBinding {
    QComboBox* combo;
    QCheckBox* check;
    const char* attribute;
    int (*toValue)(int position);
    int (*toPosition)(int value);
};

CAudioSettingView::CAudioSettingView(SPageContext& context, QWidget* parent)
    : CBaseView(context, kLayout, kAudioSettingsHelpKey, parent),
      m_ui(std::make_unique<Ui::AudioSettingForm>()) {
    m_ui->setupUi(Form());
    AttachForm();
    m_bindings = {
        {m_ui->microphoneGainCombo, nullptr, "microphoneGain", Same, Same},
        {m_ui->accessoryMicrophoneGainCombo, nullptr, "accessoryMicrophoneGain", Same, Same},
        {m_ui->voxLevelCombo, nullptr, "vox_level", Same, Same},
        {m_ui->ivoxLevelCombo, nullptr, "ivol_level", Same, Same},
        {m_ui->voiceLanguageCombo, nullptr, "voice_language", LanguageValue, LanguagePosition},
        {nullptr, m_ui->rogerBeepCheck, "rogerBeepTone", Same, Same},
        {nullptr, m_ui->keypadBeepCheck, "keypadBeep", Same, Same},
    };
    for (const SBinding& binding : m_bindings) {
        if (binding.combo != nullptr) {
            connect(binding.combo, &QComboBox::currentIndexChanged, this,
                    [this, &binding] { Write(binding); });
        } else {
            connect(binding.check, &QCheckBox::clicked, this, [this, &binding] { Write(binding); });
        }
    }
}

CAudioSettingView::~CAudioSettingView() = default;

std::span<const SLayoutRow> CAudioSettingView::LayoutTable() {
    return kLayout;
}

int CAudioSettingView::LanguagePosition(int value) {
    if (value == 1 || value == 2) {
        return value;
    }
    return value == kLanguageOff ? 3 : 0;
}

int CAudioSettingView::LanguageValue(int position) {
    return position == 3 ? kLanguageOff : std::clamp(position, 0, 2);
}

void CAudioSettingView::LoadRes() {
    for (QComboBox* combo :
         {m_ui->microphoneGainCombo, m_ui->accessoryMicrophoneGainCombo, m_ui->ivoxLevelCombo}) {
        FillList(combo, {181, 182, 183});
    }
    FillList(m_ui->voxLevelCombo, {181, 182, 183, 193});
    FillList(m_ui->voiceLanguageCombo, {541, 542, 543, 531});
}

void CAudioSettingView::LoadData() {
    m_loaded = false;
    for (const SBinding& binding : m_bindings) {
        Load(binding);
    }
    static constexpr SLimitRule kRules[] = {
        {"disable_vox_feature", true, 1022, 1027},
        {"disable_ivox_feature", true, 1023, 1028},
        {"disable_roger_beep_feature", true, 1024, 1017},
        {"disable_keypad_beep_feature", true, 1014, 1018},
        {"voice_chip_enable", false, 1029, 1030},
    };
    ApplyLimitRules(kRules);
    ApplyVisibleSetting(kAudioSettingsPageKey);
    m_loaded = true;
}

void CAudioSettingView::Load(const SBinding& binding) {
    // A program error leaves the control as it is.
    const QVariant stored = Writer().Read(Context().root.Child("setting"), binding.attribute, {});
    if (!stored.isValid()) {
        return;
    }
    if (binding.combo != nullptr) {
        SetListPosition(binding.combo, binding.toPosition(stored.toInt()));
    } else {
        const QSignalBlocker blocker(binding.check);
        binding.check->setChecked(stored.toInt() != 0);
    }
}

void CAudioSettingView::Write(const SBinding& binding) {
    if (!m_loaded) {
        return;
    }
    const int value = binding.combo != nullptr ? binding.toValue(binding.combo->currentIndex())
                                               : (binding.check->isChecked() ? 1 : 0);
    Writer().Write({Context().root.Child("setting"), binding.attribute, QVariant(value),
                    kMsgInvalidValue, [this, &binding] { Load(binding); }});
}
