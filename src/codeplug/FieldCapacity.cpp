/*
 * Measures how large a value each number attribute can hold by setting it to all ones, encoding it
 * into a scratch block and decoding it again. What comes back is the capacity, since bits that do
 * not fit are lost on the way. The results go into a map keyed by element and attribute, built on
 * the first lookup and only read afterwards. No width is written down here, so a changed codec
 * field is picked up by itself.
 */
#include "codeplug/FieldCapacity.h"

#include <array>
#include <map>
#include <string>
#include <utility>

#include "codeplug/ButtonMap.h"
#include "codeplug/ChannelCodec.h"
#include "codeplug/DataAdaptorFields.h"
#include "codeplug/FrequencyEntryCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/SettingsCodec.h"

namespace {

using CapacityTable = std::map<std::pair<std::string, std::string>, uint32_t>;

constexpr uint32_t kAllOnes = 0xFFFFFFFFu;

VirtualCP SettingsRoundTrip(const VirtualCP& record) {
    // The block starts as zeros, so bits the encoder does not write cannot raise the measured
    // value.
    std::array<uint8_t, MemoryMap::kSettingsLength> bytes{};
    EncodeSettings(record, false, CByteView(bytes));
    VirtualCP decoded;
    DecodeSettings(CConstByteView(bytes), decoded);
    return decoded;
}

ChannelRecord ChannelRoundTrip(const ChannelRecord& channel) {
    std::array<uint8_t, MemoryMap::kChannelRecordLength> bytes{};
    EncodeChannelRecord(channel, CByteView(bytes));
    return DecodeChannelRecord(CConstByteView(bytes));
}

// Each field gets a fresh record, so the all-ones value of one cannot influence the result of
// another. The setter may already narrow the value to the member's type; the codec then cuts it
// further.
void AddSettingFields(std::span<const ProfileField<VirtualCP>> fields, CapacityTable& table) {
    for (const ProfileField<VirtualCP>& field : fields) {
        if (field.kind != FieldKind::Number) {
            continue;
        }
        VirtualCP record;
        field.set(record, kAllOnes);
        table[{"setting", field.name}] = field.get(SettingsRoundTrip(record));
    }
}

void AddChannelFields(std::span<const ProfileField<ChannelRecord>> fields, CapacityTable& table) {
    for (const ProfileField<ChannelRecord>& field : fields) {
        if (field.kind != FieldKind::Number) {
            continue;
        }
        ChannelRecord channel;
        field.set(channel, kAllOnes);
        table[{"channel", field.name}] = field.get(ChannelRoundTrip(channel));
    }
}

CapacityTable BuildTable() {
    CapacityTable table;
    AddSettingFields(SettingFieldsBeforeButtons(), table);
    AddSettingFields(SettingFieldsAfterButtons(), table);
    AddSettingFields(SettingFieldsAfterPowerup(), table);
    // Buttons have no Number kind to test, so all of them are measured, starting from 0xFF.
    for (const ButtonField& button : SettingButtonFields()) {
        VirtualCP record;
        SetButtonEntry(record, button.entry, 0xFF);
        table[{"setting", button.name}] = GetButtonEntry(SettingsRoundTrip(record), button.entry);
    }
    AddChannelFields(ChannelFieldsBeforeName(), table);
    AddChannelFields(ChannelFieldsAfterName(), table);

    // Frequency attributes have no field table and are set by hand. One entry serves all three
    // because they occupy separate bits; each is two bits wide, so 0xFF comes back as 3.
    FrequencyEntry entry;
    entry.bandwidth = 0xFF;
    entry.power_level = 0xFF;
    entry.compander_lle_mode = 0xFF;
    const auto bytes = EncodeFrequencyEntry(entry);
    const FrequencyEntry decoded = DecodeFrequencyEntry(CConstByteView(bytes));
    table[{"frequency", "bandwidth"}] = decoded.bandwidth;
    table[{"frequency", "power_level"}] = decoded.power_level;
    table[{"frequency", "compander_lle_mode"}] = decoded.compander_lle_mode;
    return table;
}

}  // namespace

std::optional<uint32_t> FieldCapacity(std::string_view element, std::string_view attribute) {
    static const CapacityTable table = BuildTable();
    // The map's keys own their strings, so both views are copied for the search. An unknown pair
    // gives no value, which differs from a capacity of 0.
    const auto found = table.find({std::string(element), std::string(attribute)});
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}
