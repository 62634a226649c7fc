// The attribute tables of the profile format: for each element, which record field each
// attribute carries and how the reader converts it, in the order the writer writes them.
// CDataAdaptor walks these tables both ways, so writer and reader cannot disagree.
#pragma once

#include <cstdint>
#include <span>

#include "codeplug/VirtualCP.h"

// How the reader takes an attribute: a number (leading digits), or a flag (1 exactly for "1").
// The writer writes both in decimal.
enum class FieldKind { Number, Flag };

template <class Record>
struct ProfileField {
    const char* name;
    FieldKind kind;
    uint32_t (*get)(const Record&);
    void (*set)(Record&, uint32_t);  // stores into the field's width; higher bits dropped
};

struct ButtonField {
    const char* name;
    int entry;  // button-map entry
};

// `limit`: every attribute.
std::span<const ProfileField<VirtualCP>> LimitFields();
// `setting`, in pieces around the password, buttons, custom tones and power-up text.
std::span<const ProfileField<VirtualCP>> SettingFieldsBeforeButtons();
std::span<const ButtonField> SettingButtonFields();
std::span<const ProfileField<VirtualCP>> SettingFieldsAfterButtons();
std::span<const ProfileField<VirtualCP>> SettingFieldsAfterPowerup();
// `channel`, before and after its name.
std::span<const ProfileField<ChannelRecord>> ChannelFieldsBeforeName();
std::span<const ProfileField<ChannelRecord>> ChannelFieldsAfterName();
