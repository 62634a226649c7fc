/*
 * Binds each page kind to its keys, title and page class in one constant table. A caller takes a
 * row through PageKindRows or FindPageKind and calls its make pointer, which constructs the page
 * but does not load it.
 */
#include "pages/PageRegistry.h"

#include "core/MessageIds.h"
#include "pages/AudioSettingView.h"
#include "pages/ButtonsView.h"
#include "pages/ChannelView.h"
#include "pages/ChannelsView.h"
#include "pages/CustomizedCSQView.h"
#include "pages/CustomizedTSQView.h"
#include "pages/FrequencyView.h"
#include "pages/RadioInfoView.h"
#include "pages/ScanView.h"
#include "pages/SettingView.h"

namespace {

// One instantiation per page class gives every row a plain function pointer of the same type, so a
// page class needs this two-argument constructor.
template <typename Page>
std::unique_ptr<CBaseView> Make(SPageContext& context, QWidget* parent) {
    return std::make_unique<Page>(context, parent);
}

using namespace PageKind;

// Row i must describe kind i, because FindPageKind uses the kind as the index; kScanList, 7, has
// to be the eighth row.
constexpr SPageKindRow kRows[] = {
    {kRadioInfo, "RadioProfile", "RadioInfo", kMsgTreeRootText, Make<CRadioInfoView>},
    {kGeneralSettings, "Settings", "GeneralSettings", kMsgTreeGeneralSettings, Make<CSettingView>},
    {kAudioSettings, "AudioSettings", "AudioSettings", kMsgTreeAudioSettings,
     Make<CAudioSettingView>},
    {kButtons, "Buttons", "Buttons", kMsgTreeButtons, Make<CButtonsView>},
    {kFrequencies, "Frequency", "RFFrequency", kMsgTreeRfFrequency, Make<CFrequencyView>},
    {kChannels, "Channels", "Channels", kMsgTreeChannels, Make<CChannelsView>},
    {kChannel, "Channel", "Channel", 0, Make<CChannelView>},
    {kScanList, "ScanList", "ScanList", kMsgTreeScanList, Make<CScanView>},
    {kCustomizedTsq, "CustomizedTSQ", "CustomizedTSQ", kMsgTreeCustomizedTsq,
     Make<CCustomizedTSQView>},
    {kCustomizedCsq, "CustomizedCSQ", "CustomizedCSQ", kMsgTreeCustomizedCsq,
     Make<CCustomizedCSQView>},
};
// Checks only the number of rows, not their order.
static_assert(std::size(kRows) == kCount);

}  // namespace

std::span<const SPageKindRow> PageKindRows() {
    return kRows;
}

const SPageKindRow* FindPageKind(int kind) {
    if (kind < 0 || kind >= kCount) {
        return nullptr;
    }
    return &kRows[kind];
}
