// The one description of every setting an editing page changes: which element and attribute
// hold it, which control of which page edits it, how list positions map to values and which
// string-table texts the positions show, and when the page hides the control. Widget-free data
// read by the pages' binder (CBaseView), the control walk test and later the reports, the CSV
// columns and the diff labels. The table is static; nothing owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The profile element that holds a setting's attribute.
enum class ESettingElement {
    Setting,    // the `setting` element
    Limit,      // the `limit` element
    Preset,     // a `preset` child of `setting` (elementIndex 0 or 1)
    Channel,    // the channel the page shows (a child of `channels`)
    Frequency,  // a row of the frequency table (a child of `frequencies`, written with its row)
    Channels    // the `channels` element itself (the Add Channel button adds a used channel)
};

// How the control edits the attribute.
enum class ESettingKind {
    List,    // a list: the position maps to the value
    Check,   // a check box: 0 or 1
    Text,    // a text field: the text
    Number,  // a text field of digits: the integer of the text
    Action   // a button that changes the element (no attribute)
};

// Where a list's positions come from.
enum class EChoiceSource {
    Fixed,            // the choices of the row
    FrequencyRows,    // the rows of the frequency table
    ToneCodes,        // the squelch codes up to the radio's maxCodes
    ButtonFunctions,  // the features of the button-list document
    Channels,         // the used channels
    CallTones         // off, then 1 to the limit's max_call_tones
};

// What a stored value that no position holds shows as.
enum class EUnlistedValue {
    First,  // the first position
    Floor   // the last position whose value is not above it (the first when none is)
};

// One position of a fixed list: the value it stands for and the string of its text.
struct SChoice {
    int64_t value;
    uint32_t text;  // string-table id; 0 where the page is not built yet
};

// A condition that hides a setting's control and label.
enum class EHideTest {
    NonZero,       // the limit attribute is not 0
    Zero,          // the limit attribute is 0
    Below,         // the limit attribute is below bound
    ControlHidden  // the page's control `control` is hidden
};

struct SHideWhen {
    EHideTest test;
    const char* limitAttribute = nullptr;
    int64_t bound = 0;
    int control = 0;
};

struct SSetting {
    const char* page;    // page key of the visible-setting document
    int control;         // the control that edits the setting
    int label;           // its label, hidden with it; 0 when it has none
    uint32_t labelText;  // the string of the label's text; 0 where the page is not built yet
    ESettingElement element;
    int elementIndex;       // the preset (0 or 1) for ESettingElement::Preset, else 0
    const char* attribute;  // nullptr for an action
    ESettingKind kind;
    EChoiceSource source = EChoiceSource::Fixed;
    std::span<const SChoice> choices = {};
    EUnlistedValue unlisted = EUnlistedValue::First;
    // Any of these hides the control (beyond the visible-setting document).
    std::span<const SHideWhen> hiddenWhen = {};
    // The message shown when the rule refuses a value; 0: the rule's own message.
    uint32_t refusal = 0;
};

// Every setting, grouped by page in the order of the pages' forms.
std::span<const SSetting> SettingCatalogue();
// The settings of one page key, in catalogue order.
std::vector<const SSetting*> SettingsOfPage(std::string_view pageKey);

// The position of a fixed list that shows value: the last position holding it, else as the
// setting's EUnlistedValue says; 0 for an empty list. A control that writes several settings
// (the back light: on, then the timeout) shows the smallest of their positions.
int PositionOfValue(const SSetting& setting, int64_t value);
// The value of a fixed list's position; nothing for a position the list does not have.
std::optional<int64_t> ValueAtPosition(const SSetting& setting, int position);
// Whether a condition of the setting on the limit element hides it; limitValue reads a limit
// attribute. Conditions on other controls (EHideTest::ControlHidden) are left to the caller.
template <typename LimitValue>
bool IsHiddenByLimit(const SSetting& setting, LimitValue&& limitValue) {
    for (const SHideWhen& when : setting.hiddenWhen) {
        if (when.test == EHideTest::ControlHidden) {
            continue;
        }
        const int64_t value = limitValue(when.limitAttribute);
        if ((when.test == EHideTest::NonZero && value != 0) ||
            (when.test == EHideTest::Zero && value == 0) ||
            (when.test == EHideTest::Below && value < when.bound)) {
            return true;
        }
    }
    return false;
}
