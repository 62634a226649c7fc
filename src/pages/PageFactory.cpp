#include "pages/PageFactory.h"

#include "pages/AudioSettingView.h"
#include "pages/PageKinds.h"
#include "pages/RadioInfoView.h"
#include "pages/SettingView.h"

std::unique_ptr<CBaseView> CreatePage(int pageKind, SPageContext& context, QWidget* parent) {
    std::unique_ptr<CBaseView> page;
    switch (static_cast<EPageKind>(pageKind)) {
        case EPageKind::RadioInfo:
            page = std::make_unique<CRadioInfoView>(context, parent);
            break;
        case EPageKind::Settings:
            page = std::make_unique<CSettingView>(context, parent);
            break;
        case EPageKind::AudioSettings:
            page = std::make_unique<CAudioSettingView>(context, parent);
            break;
        default:
            return nullptr;
    }
    page->StartUp();
    return page;
}
