// The audio settings page: microphone gains, voice-operated transmit levels, confirmation
// tones and the language of channel announcements, each an integer of the profile's
// `setting` written as soon as its control changes. Page key "AudioSettings", help key
// "AudioSettings".
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "pages/BaseView.h"

namespace Ui {
class AudioSettingForm;
}

class CAudioSettingView : public CBaseView {
    Q_OBJECT

  public:
    CAudioSettingView(SPageContext& context, QWidget* parent = nullptr);
    ~CAudioSettingView() override;

    void LoadRes() override;
    // Values, then the hiding rules of the limits, then the visible settings.
    void LoadData() override;

    static std::span<const SLayoutRow> LayoutTable();

    // The announcement language: values 1 and 2 at positions 1 and 2, 7 (off) at 3, any other
    // value at 0; and back.
    static int LanguagePosition(int value);
    static int LanguageValue(int position);

  private:
    struct SBinding;

    void Load(const SBinding& binding);
    void Write(const SBinding& binding);

    std::unique_ptr<Ui::AudioSettingForm> m_ui;
    std::vector<SBinding> m_bindings;
    bool m_loaded = false;
};
