// The questions the program asks of the setting documents: region, product version, supported
// radios, codeplug version, model regions, languages, visible controls and help topics. Reads
// documents owned elsewhere (CSettingDocuments, or fixtures in tests); a null document answers
// as a document without the element asked for.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/XmlDocument.h"

class IMessageSink;

// Region code of a model to the region's name, filled by LoadModelRegions.
using ModelRegionTable = std::unordered_map<int, std::string>;

class CProductQueries {
  public:
    CProductQueries(const CXmlDocument& region, const CXmlDocument& visibleSetting,
                    const CXmlDocument& helpMap);

    // "name" of the Region element; raises 131 when the element is missing.
    std::string GetRegionName() const;
    // "value" of the ProductVersion element; raises 131 when it is missing.
    std::string GetProductVersion() const;
    // "num" of every element below Support, in document order.
    void GetSupportList(std::vector<std::string>& list) const;
    bool IsSupported(const std::string& radio) const;
    // The content of CPVersion as an integer; 1 when there is none.
    int GetCPVersion() const;
    // True for type 'D'; otherwise when GetCPVersion() is at least version.
    bool IsCodeplugVersionAccepted(char type, int version) const;
    // The frequency band this installation's region may transmit on, in Hz, both ends
    // inclusive: "start" and "end" of the Band element. False when there is none, or its
    // ends are not whole numbers with start below end.
    bool GetRegionBand(uint64_t& start, uint64_t& end) const;
    // Fills table from the ModelRegions list (later codes replace earlier ones); false when
    // the list has no entry to select.
    bool LoadModelRegions(ModelRegionTable& table) const;
    // "name" of every language of SupportLanguages, in document order.
    void GetSupportLanguages(std::vector<std::string>& languages) const;
    // "displayName" of the language; " " when it is missing or empty.
    std::string GetLanguageDisplayName(const std::string& language) const;
    // The entries of the visible-setting document for this installation's region and a page.
    std::vector<CXmlNode> GetVisibleSettingNodes(const std::string& pageKey) const;
    // Sets pageName to the help topic of a page's control when the help map has one.
    void GetHelpPageName(const std::string& pageKey, const std::string& controlId,
                         std::string& pageName) const;

  private:
    const CXmlDocument& m_region;
    const CXmlDocument& m_visibleSetting;
    const CXmlDocument& m_helpMap;
};

// Message 310 through sink; with the region's name from the table when it has one, followed
// by a blank and string 503 ("Please use the "%s".") filled with that name.
void ShowUnsupportedRegion(int regionCode, const ModelRegionTable& table, IMessageSink& sink);
// text, followed by a blank and string 503 naming the region of regionCode when the table knows
// one: what a refusal of a region tells the user.
std::string WithRegionHint(std::string text, int regionCode, const ModelRegionTable& table);

// A decimal integer as the model-region codes are read: leading white space and a sign
// allowed, stopping at the first non-digit, 0 without digits (saturating at the int range).
int ParseLeadingInteger(const std::string& text);
