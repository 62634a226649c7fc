/*
 * Converts between what a control holds and what the profile stores, and derives a setting's step
 * name from its label. ValueToWrite and PositionToShow are the two directions for lists: position
 * to value when writing, value to position when showing.
 */
#include "pages/SettingValue.h"

#include "core/StringTable.h"

namespace {

void TrimEnd(std::string& text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
}

}  // namespace

std::optional<QVariant> ValueToWrite(const SSetting& setting, const QVariant& state) {
    switch (setting.kind) {
        case ESettingKind::List: {
            // Positions and stored values may differ, so the catalogue translates; an unknown
            // position writes nothing.
            const std::optional<int64_t> value = ValueAtPosition(setting, state.toInt());
            if (!value) {
                return std::nullopt;
            }
            return QVariant(static_cast<int>(*value));
        }
        case ESettingKind::Check:
            return QVariant(state.toBool() ? 1 : 0);
        case ESettingKind::Number:
            return QVariant(state.toInt());
        case ESettingKind::Text:
            return QVariant(state.toString());
        case ESettingKind::Action:
            // An action has no value to store, so it ends in nullopt.
            break;
    }
    return std::nullopt;
}

int PositionToShow(const SSetting& setting, const QVariant& stored) {
    return PositionOfValue(setting, stored.toLongLong());
}

std::string StepName(const SSetting& setting) {
    if (setting.labelText == 0) {
        return {};
    }
    std::string name;
    const std::string label = LoadString(setting.labelText);
    // "&Timer" becomes "Timer" and "R&&D" becomes "R&D".
    for (size_t i = 0; i < label.size(); ++i) {
        // "&&" stands for one "&"; a single "&" marks the next letter as the mnemonic.
        if (label[i] == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') {
                name += '&';
                ++i;
            }
            continue;
        }
        name += label[i];
    }
    TrimEnd(name);
    // The colon goes before the bracket is looked for, since a bracket counts only at the very
    // end: "Delay (ms) :" becomes "Delay (ms)", then "Delay".
    if (!name.empty() && name.back() == ':') {
        name.pop_back();
        TrimEnd(name);
    }
    if (!name.empty() && name.back() == ')') {
        // The last "(" is taken, so "A (B) (C)" loses only "(C)".
        const size_t open = name.rfind('(');
        // Only a remark after the name: a label that is all brackets keeps them.
        if (open != std::string::npos && open > 0) {
            std::string shorter = name.substr(0, open);
            TrimEnd(shorter);
            if (!shorter.empty()) {
                name = std::move(shorter);
            }
        }
    }
    return name;
}
