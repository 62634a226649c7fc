// The audio settings page: microphone gains, voice-operated transmit levels, confirmation
// tones and the language of channel announcements, each an integer of the profile's
// `setting` written as soon as its control changes. Every control is a setting of the
// catalogue, loaded and written by the base's binder. Page key "AudioSettings", help key
// "AudioSettings".
#pragma once

#include <memory>
#include <span>

#include "pages/BaseView.h"

namespace Ui {
class AudioSettingForm;
}

class CAudioSettingView : public CBaseView {
    Q_OBJECT

  public:
    CAudioSettingView(SPageContext& context, QWidget* parent = nullptr);
    ~CAudioSettingView() override;

    // The hiding rules of the limits, the visible settings, then the values of the shown
    // controls.
    void LoadData() override;

    static std::span<const SLayoutRow> LayoutTable();

  private:
    std::unique_ptr<Ui::AudioSettingForm> m_ui;
};
