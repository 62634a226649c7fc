/*
 * Puts the audio form on the shared page base, which binds its controls; loading hides what does
 * not apply before the stored values are filled in.
 */
#include "pages/AudioSettingView.h"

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

}  // namespace

CAudioSettingView::CAudioSettingView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kAudioSettings, kLayout, parent),
      m_ui(std::make_unique<Ui::AudioSettingForm>()) {
    // The form has to be filled first, because AttachForm collects its controls and their
    // positions.
    m_ui->setupUi(Form());
    AttachForm();
}

CAudioSettingView::~CAudioSettingView() = default;

std::span<const SLayoutRow> CAudioSettingView::LayoutTable() {
    return kLayout;
}

void CAudioSettingView::LoadData() {
    HideByCatalogue();
    ApplyVisibleSetting(PageKey());
    LoadSettings();
}
