/*
 * Fills the five documents from a table that pairs file names with members, so the table's order
 * is the load order.
 */
#include "settings/SettingDocuments.h"

#include <array>
#include <utility>

#include "settings/SettingDocLoader.h"

bool CSettingDocuments::Load(const std::string& installPath, IMessageSink& sink) {
    const std::array<std::pair<const char*, CXmlDocument*>, 5> order = {{
        {kVisibleSettingFile, &m_visibleSetting},
        {kButtonListFile, &m_buttonList},
        {kRegionFile, &m_region},
        {kHelpMapFile, &m_helpMap},
        {kUpgradeSettingFile, &m_upgradeSetting},
    }};
    for (const auto& [file, document] : order) {
        std::optional<CXmlDocument> loaded = LoadSettingDoc(installPath, file, true, sink);
        if (!loaded) {
            // Documents loaded before the failure stay in place; the failed one and those after it
            // are not assigned.
            return false;
        }
        *document = std::move(*loaded);
    }
    return true;
}
