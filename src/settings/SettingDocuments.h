// The five product setting documents of the installation, loaded once at start-up and owned
// by the application object for the life of the process.
#pragma once

#include <string>

#include "core/XmlDocument.h"

class IMessageSink;

class CSettingDocuments {
  public:
    static constexpr const char* kVisibleSettingFile = "VisibleSetting.stv";
    static constexpr const char* kButtonListFile = "ButtonList.stv";
    static constexpr const char* kRegionFile = "Region.stv";
    static constexpr const char* kHelpMapFile = "HelpPanMap.stv";
    static constexpr const char* kUpgradeSettingFile = "UpDownGradeSetting.stv";

    // Loads the documents from "<installPath>/lib" in the start-up order, each only after the
    // one before loaded. False (message 315 shown by the loader) at the first that fails.
    bool Load(const std::string& installPath, IMessageSink& sink);

    const CXmlDocument& VisibleSetting() const { return m_visibleSetting; }
    const CXmlDocument& ButtonList() const { return m_buttonList; }
    const CXmlDocument& Region() const { return m_region; }
    const CXmlDocument& HelpMap() const { return m_helpMap; }
    const CXmlDocument& UpgradeSetting() const { return m_upgradeSetting; }

  private:
    CXmlDocument m_visibleSetting;
    CXmlDocument m_buttonList;
    CXmlDocument m_region;
    CXmlDocument m_helpMap;
    CXmlDocument m_upgradeSetting;
};
