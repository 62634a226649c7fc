/*
 * Checks the numbers of a loaded profile in a fixed order: the setting element, then the channel
 * rows, then the frequency rows, stopping at the first attribute that fails. An attribute is held
 * first against the capacity of its field and then against the script's rule of the same name. The
 * rules are copied afresh for each check, because their upper bounds can depend on the limits of
 * the profile at hand. The finding keeps the place and the allowed values as text, from which the
 * message is put together later.
 */
#include "model/ValueRanges.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <vector>

#include "codeplug/FieldCapacity.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/XmlString.h"
#include "model/ScriptHost.h"
#include "model/StoredValueRules.h"

namespace {

using SRule = SStoredValueRule;

// The whole text has to be one decimal integer: "12" and "-3" are read, while "", "12a", " 12",
// "+12" and a number too large for 64 bits give nothing.
std::optional<int64_t> IntegerOf(const std::string& text) {
    int64_t value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || status != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string RangeText(int64_t low, int64_t high) {
    return FormatMessage(kMsgValueRange, {std::to_string(low), std::to_string(high)});
}

// Chooses between list and range by the same test as Allows, so the values named in the message
// are those that the check accepts.
std::string AllowedText(const SRule& rule) {
    if (rule.values.empty()) {
        return RangeText(rule.low, rule.high);
    }
    std::string text;
    for (int64_t value : rule.values) {
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    }
    return text;
}

// Both ends of the range belong to it: with low 0 and high 3, the values 0 and 3 pass and 4 does
// not.
bool Allows(const SRule& rule, int64_t value) {
    if (rule.values.empty()) {
        return value >= rule.low && value <= rule.high;
    }
    for (int64_t allowed : rule.values) {
        if (allowed == value) {
            return true;
        }
    }
    return false;
}

// The rule script's rules for `setting`, their limit bounds read from the profile; none when the
// script has no StoredValueRules.
std::map<std::string, SRule> SettingRules(const CDataItem& root) {
    CScriptHost* script = root.Script();
    const StoredValueRules* judged = script == nullptr ? nullptr : script->ValueRules();
    if (judged == nullptr) {
        return {};
    }
    // A copy, since the bounds written below hold for this profile only and the script keeps its
    // rules for the next one.
    std::map<std::string, SRule> rules = *judged;
    const CDataItem limit = root.Child("limit");
    for (auto& [name, rule] : rules) {
        if (!rule.highLimit.empty()) {
            // A limit that does not convert to a number gives 0, and a rule with low 0 then admits
            // nothing but 0.
            rule.high = limit.GetAttributeValue(rule.highLimit).toLongLong();
        }
    }
    return rules;
}

// The first attribute of element that its field cannot hold or its rule does not allow.
std::optional<SValueFinding> CheckElement(xmlNodePtr element, const std::string& kind, int index,
                                          const std::map<std::string, SRule>& rules) {
    for (xmlAttrPtr attribute = element->properties; attribute != nullptr;
         attribute = attribute->next) {
        const std::string name = AsChar(attribute->name);
        const std::optional<uint32_t> capacity = FieldCapacity(kind, name);
        const auto rule = rules.find(name);
        // With neither a capacity nor a rule the attribute is passed over, so free text is not
        // refused for failing to be a number.
        if (!capacity && rule == rules.end()) {
            continue;
        }
        const std::string value =
            TakeXmlString(xmlNodeListGetString(element->doc, attribute->children, 1));
        const std::optional<int64_t> number = IntegerOf(value);
        SValueFinding finding{kind, index, name, value, ""};
        // The capacity is itself the largest value accepted: with 15, the value 15 passes, while
        // 16, -1 and "x" are findings.
        if (capacity && (!number || *number < 0 || *number > static_cast<int64_t>(*capacity))) {
            finding.allowed = RangeText(0, *capacity);
            return finding;
        }
        // Reached only by values the field can hold, so an attribute that breaks both reports the
        // range of its field.
        if (rule != rules.end() && (!number || !Allows(rule->second, *number))) {
            finding.allowed = AllowedText(rule->second);
            return finding;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<SValueFinding> FirstValueOutOfRange(const CDataItem& root) {
    const std::map<std::string, SRule> rules = SettingRules(root);
    if (auto finding = CheckElement(root.Child("setting").Node(), "setting", -1, rules)) {
        return finding;
    }
    // Rows are measured by their field capacities alone; a script rule that shares a name with a
    // row attribute does not touch it.
    const std::map<std::string, SRule> none;
    for (const auto& [list, kind] :
         {std::pair<const char*, const char*>{"channels", "channel"},
          std::pair<const char*, const char*>{"frequencies", "frequency"}}) {
        const CDataItem parent = root.Child(list);
        // The index counts the children of other names too, although they are skipped, so a
        // finding gives the position in the whole list.
        for (int i = 0, n = parent.GetChildCount(); i < n; ++i) {
            const CDataItem child = parent.Child(i);
            if (child.IsNull() || AsChar(child.Node()->name) != std::string(kind)) {
                continue;
            }
            if (auto finding = CheckElement(child.Node(), kind, i, none)) {
                return finding;
            }
        }
    }
    return std::nullopt;
}

// Rows are counted from 1 for the reader: index 0 is shown as channel 1.
std::string ValueFindingMessage(const std::string& path, const SValueFinding& finding) {
    std::string place = LoadString(kMsgValuePlaceSetting);
    if (finding.element == "channel") {
        place = FormatMessage(kMsgValuePlaceChannel, {std::to_string(finding.index + 1)});
    } else if (finding.element == "frequency") {
        place = FormatMessage(kMsgValuePlaceFrequency, {std::to_string(finding.index + 1)});
    }
    return FormatMessage(kMsgValueNotAllowed,
                         {path, finding.attribute, finding.value, place, finding.allowed});
}
