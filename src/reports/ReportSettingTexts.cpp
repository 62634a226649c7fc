/*
 * Walks the setting catalogue and adds display texts and hidden flags to a profile copy, as extra
 * attributes beside the stored ones. AddSettingTexts drives the pass: for each row it settles
 * whether the row is hidden, then finds the row's elements by path and gives a text to those that
 * hold the attribute. Both kinds of addition are keyed by the row's attribute name, and rows whose
 * element has no path get neither.
 */
#include "reports/ReportSettingTexts.h"

#include <cstdlib>
#include <string_view>

#include "catalogue/ChoiceText.h"
#include "catalogue/SettingCatalogue.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "core/XmlDocument.h"
#include "reports/ReportIds.h"
#include "reports/ReportTexts.h"

namespace {

// An empty result means the element has no path here; AddSettingTexts tests for it before
// selecting nodes.
std::string ElementPath(ESettingElement element) {
    switch (element) {
        case ESettingElement::Setting:
            return "/VelmProfile/setting";
        case ESettingElement::Limit:
            return "/VelmProfile/limit";
        case ESettingElement::Channel:
            return "/VelmProfile/channels/channel";
        case ESettingElement::Frequency:
            return "/VelmProfile/frequencies/frequency";
        case ESettingElement::Preset:
        case ESettingElement::Channels:
            break;
    }
    return {};
}

// One choice without a text id disqualifies the whole list, so ShownChoice cannot land on an entry
// without a text. An empty list fails too, which keeps index 0 valid there.
bool HasTexts(const SSetting& setting) {
    if (setting.choices.empty()) {
        return false;
    }
    for (const SChoice& choice : setting.choices) {
        if (choice.text == 0) {
            return false;
        }
    }
    return true;
}

// The position a control shows: a control that writes several settings of one element (the
// back light: on, then the timeout) shows the smallest of their positions, as its page does.
const SChoice& ShownChoice(const SSetting& setting, CXmlNode node) {
    // -1 means no position found yet. Positions 3 and 1 for two settings of one control give 1,
    // and the choice then comes from the second setting's own list. When no row qualifies, the
    // first choice of the passed setting is returned, so its list must not be empty.
    int shown = -1;
    const SSetting* shownSetting = &setting;
    for (const SSetting& other : SettingCatalogue()) {
        if (other.control != setting.control || std::string_view(other.page) != setting.page ||
            other.element != setting.element || other.attribute == nullptr ||
            other.kind != ESettingKind::List || !HasTexts(other) ||
            !node.HasAttribute(other.attribute)) {
            continue;
        }
        const int64_t value = std::strtoll(node.GetAttribute(other.attribute).c_str(), nullptr, 10);
        const int position = PositionOfValue(other, value);
        if (shown < 0 || position < shown) {
            shown = position;
            shownSetting = &other;
        }
    }
    return shownSetting->choices[static_cast<size_t>(shown < 0 ? 0 : shown)];
}

// Whether the page hides the setting's control by its conditions: on the limit element, or
// through another control of its page that is hidden (depth bounds a table that loops).
bool IsHidden(const SSetting& setting, CXmlNode limit, int depth = 0) {
    // Without a limit element, or for a null name, the conditions see 0.
    const auto limitValue = [&limit](const char* name) -> int64_t {
        return limit.IsNull() || name == nullptr
                   ? 0
                   : std::strtoll(limit.GetAttribute(name).c_str(), nullptr, 10);
    };
    if (IsHiddenByLimit(setting, limitValue)) {
        return true;
    }
    for (const SHideWhen& when : setting.hiddenWhen) {
        // Rows at depth 0 to 4 follow such conditions and a row at depth 5 does not, so two
        // controls that hide each other end the recursion instead of exhausting the stack.
        if (when.test != EHideTest::ControlHidden || depth > 4) {
            continue;
        }
        for (const SSetting& other : SettingCatalogue()) {
            if (other.control == when.control && std::string_view(other.page) == setting.page &&
                IsHidden(other, limit, depth + 1)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void AddSettingTexts(CXmlDocument& profileCopy, const std::string& decimalSeparator) {
    const CXmlNode limit = profileCopy.SelectSingleNode("/VelmProfile/limit");
    for (const SSetting& setting : SettingCatalogue()) {
        // This comes before the filters below, so rows whose list is not fixed are flagged too.
        // The flag goes on each element of the path, whether or not it has the attribute.
        if (setting.attribute != nullptr && IsHidden(setting, limit)) {
            const std::string path = ElementPath(setting.element);
            for (CXmlNode node :
                 path.empty() ? std::vector<CXmlNode>{} : profileCopy.SelectNodes(path)) {
                node.SetAttribute(std::string(setting.attribute) + "_hidden", "1");
            }
        }
        if (setting.attribute == nullptr || setting.source != EChoiceSource::Fixed) {
            continue;
        }
        const bool check = setting.kind == ESettingKind::Check;
        if (!check && !(setting.kind == ESettingKind::List && HasTexts(setting))) {
            continue;
        }
        const std::string path = ElementPath(setting.element);
        if (path.empty()) {
            continue;
        }
        const std::string name = setting.attribute;
        for (CXmlNode node : profileCopy.SelectNodes(path)) {
            // An absent attribute gets no text; reading it as 0 would report a value the profile
            // does not hold.
            if (!node.HasAttribute(name)) {
                continue;
            }
            std::string text;
            if (check) {
                const int64_t value = std::strtoll(node.GetAttribute(name).c_str(), nullptr, 10);
                text = LoadString(value != 0 ? kReportOn : kReportOff);
            } else {
                text = ChoiceText(ShownChoice(setting, node), decimalSeparator);
            }
            node.SetAttribute(name + "_text", text);
        }
    }
}
