/*
 * Answers questions about the product by selecting elements in the region, visible-setting and
 * help-map documents and turning their attributes or text into plain values. The object keeps
 * references to the documents and caches no answers, so they must outlive it. Names that go into a
 * selection expression are checked with IsPlainName first; other caller-supplied names are
 * compared in code. The free functions at the end use the table filled by LoadModelRegions to add
 * a region's name to a refusal.
 */
#include "settings/ProductQueries.h"

#include <cctype>
#include <climits>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"

namespace {

// Element names put into an expression must be plain names, so that a strange page key or
// region name selects nothing instead of changing the expression.
bool IsPlainName(const std::string& name) {
    // The first character must be a letter or underscore, so an empty name, "1a" or "-a" is
    // refused.
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) {
        return false;
    }
    // Slashes, brackets, quotes, colons and blanks all fail here, which keeps the name a single
    // step of the expression.
    for (const char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) {
            return false;
        }
    }
    return true;
}

// Keeps the order of nodes and adds one value per node, so duplicates stay in the result.
std::vector<std::string> AttributeOfEach(const std::vector<CXmlNode>& nodes,
                                         const std::string& attribute) {
    std::vector<std::string> values;
    values.reserve(nodes.size());
    for (const CXmlNode& node : nodes) {
        values.push_back(node.GetAttribute(attribute));
    }
    return values;
}

}  // namespace

// Works in a 64-bit value and narrows at the end. "-12a3" gives -12, and "abc" gives 0, which a
// caller cannot tell from a real "0".
int ParseLeadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication far from overflowing, however
        // long the text is. The limit is one above INT_MAX because INT_MIN needs that magnitude:
        // "-2147483648" reaches 2147483648 and is then negated.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    value = negative ? -value : value;
    // Without a minus sign the clamped value is still one too large for an int, so it is lowered
    // to INT_MAX here.
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return static_cast<int>(value);
}

CProductQueries::CProductQueries(const CXmlDocument& region, const CXmlDocument& visibleSetting,
                                 const CXmlDocument& helpMap)
    : m_region(region), m_visibleSetting(visibleSetting), m_helpMap(helpMap) {}

std::string CProductQueries::GetRegionName() const {
    try {
        return m_region.SelectSingleNode("//dfns:Region").GetAttribute("name");
    } catch (CVelmCPSException& e) {
        VELM_RERAISE(e, "GetRegionName");
    }
}

std::string CProductQueries::GetProductVersion() const {
    try {
        return m_region.SelectSingleNode("//dfns:ProductVersion").GetAttribute("value");
    } catch (CVelmCPSException& e) {
        VELM_RERAISE(e, "GetProductVersion");
    }
}

void CProductQueries::GetSupportList(std::vector<std::string>& list) const {
    list = AttributeOfEach(m_region.SelectNodes("//dfns:Support/dfns:*"), "num");
}

// Compares whole strings with letter case and leading zeros counting: "01" does not match "1".
bool CProductQueries::IsSupported(const std::string& radio) const {
    std::vector<std::string> list;
    GetSupportList(list);
    for (const std::string& entry : list) {
        if (entry == radio) {
            return true;
        }
    }
    return false;
}

// Stricter than ParseLeadingInteger, which does the final conversion: the whole trimmed text must
// be digits after an optional sign. "12a" raises instead of being read as 12, and so does an
// element with blank content; a missing element gives 1.
int CProductQueries::GetCPVersion() const {
    const CXmlNode node = m_region.SelectSingleNode("//dfns:CPVersion");
    if (node.IsNull()) {
        return 1;
    }
    const std::string text = node.Text();
    std::size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) {
        --last;
    }
    const std::string trimmed = text.substr(first, last - first);
    bool digits = !trimmed.empty();
    // A sign is skipped only when something follows it, so a lone "-" is tested as a digit and
    // refused.
    for (std::size_t i = (trimmed.size() > 1 && (trimmed[0] == '-' || trimmed[0] == '+')) ? 1 : 0;
         i < trimmed.size(); ++i) {
        digits = digits && std::isdigit(static_cast<unsigned char>(trimmed[i]));
    }
    if (!digits || trimmed.size() > 10) {
        // The typed content does not convert to an integer: a damaged product file.
        VELM_RAISE(kMsgUnknownError,
                   "ErrorMsg: Type mismatch\nDesc: CPVersion \"" + trimmed + "\"\nSource: Region",
                   "GetCPVersion");
    }
    return ParseLeadingInteger(trimmed);
}

// Type 'D' is decided first, so CPVersion is not read for it and damaged content there cannot
// raise.
bool CProductQueries::IsCodeplugVersionAccepted(char type, int version) const {
    return type == 'D' || GetCPVersion() >= version;
}

// start and end are written only on success; on false they keep the caller's values.
bool CProductQueries::GetRegionBand(uint64_t& start, uint64_t& end) const {
    const CXmlNode node = m_region.SelectSingleNode("//dfns:Band");
    if (node.IsNull()) {
        return false;
    }
    const auto parse = [](const std::string& text, uint64_t& value) {
        // At most 12 digits always fit in 64 bits, so std::stoull cannot throw for range. The
        // digit test also refuses "-1", which std::stoull would accept and wrap to a huge number.
        if (text.empty() || text.size() > 12 ||
            text.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        value = std::stoull(text);
        return true;
    };
    uint64_t first = 0;
    uint64_t last = 0;
    if (!parse(node.GetAttribute("start"), first) || !parse(node.GetAttribute("end"), last) ||
        first >= last) {
        return false;
    }
    start = first;
    end = last;
    return true;
}

// Adds to the table without clearing it, so codes from an earlier fill remain unless the list
// names them again. A code without leading digits is stored under 0.
bool CProductQueries::LoadModelRegions(ModelRegionTable& table) const {
    const std::vector<CXmlNode> nodes = m_region.SelectNodes("//dfns:ModelRegions/dfns:*");
    if (nodes.empty()) {
        return false;
    }
    for (const CXmlNode& node : nodes) {
        table[ParseLeadingInteger(node.GetAttribute("code"))] = node.GetAttribute("name");
    }
    return true;
}

void CProductQueries::GetSupportLanguages(std::vector<std::string>& languages) const {
    languages = AttributeOfEach(m_region.SelectNodes("//dfns:SupportLanguages/dfns:*"), "name");
}

std::string CProductQueries::GetLanguageDisplayName(const std::string& language) const {
    // The language is compared here rather than put into the expression, so that any name,
    // quotes included, is only ever a name.
    for (const CXmlNode& node : m_region.SelectNodes("//dfns:SupportLanguages/dfns:language")) {
        if (node.GetAttribute("name") == language) {
            const std::string display = node.GetAttribute("displayName");
            return display.empty() ? std::string(" ") : display;
        }
    }
    return " ";
}

// Region "AB" and page "Main" select "//dfns:AB/dfns:Main/dfns:*". The region is looked up before
// either name is checked, so a missing Region element raises even for an unusable page key.
std::vector<CXmlNode> CProductQueries::GetVisibleSettingNodes(const std::string& pageKey) const {
    const std::string region = GetRegionName();
    if (!IsPlainName(region) || !IsPlainName(pageKey)) {
        return {};
    }
    return m_visibleSetting.SelectNodes("//dfns:" + region + "/dfns:" + pageKey + "/dfns:*");
}

// pageName is left untouched when nothing matches, so the caller must give it a meaningful value
// beforehand. With duplicate ids the first entry in the selected order wins.
void CProductQueries::GetHelpPageName(const std::string& pageKey, const std::string& controlId,
                                      std::string& pageName) const {
    if (m_helpMap.IsNull() || !IsPlainName(pageKey)) {
        return;
    }
    for (const CXmlNode& node : m_helpMap.SelectNodes("//dfns:" + pageKey + "/dfns:map")) {
        if (node.GetAttribute("id") == controlId) {
            pageName = node.GetAttribute("pageName");
            return;
        }
    }
}

// An unknown code and a known code with an empty name both return text unchanged, which avoids a
// hint with no name in it.
std::string WithRegionHint(std::string text, int regionCode, const ModelRegionTable& table) {
    const auto found = table.find(regionCode);
    if (found != table.end() && !found->second.empty()) {
        text += " " + FormatMessage(kMsgPleaseUseRegion, {found->second});
    }
    return text;
}

void ShowUnsupportedRegion(int regionCode, const ModelRegionTable& table, IMessageSink& sink) {
    sink.ShowMessage(WithRegionHint(LoadString(kMsgProfileRegionUnsupported), regionCode, table));
}
