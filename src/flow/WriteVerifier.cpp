/*
 * Compares the record that was written with the one read back and turns each mismatch into a page,
 * a field name and two printable values. Settings and channels are compared as encoded bits, by
 * building a configuration image from each record and walking the codec's own field tables over
 * both. Custom tones are compared as stored words, and frequency entries through their encoded
 * bytes first. The written record decides how many channels and frequency entries are visited and
 * which tone groups count. The resulting list keeps that order, and a second function turns it
 * into message text, cut to a number of lines.
 */
#include "flow/WriteVerifier.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "codeplug/ChannelCodec.h"
#include "codeplug/ConfigCodec.h"
#include "codeplug/FrequencyEntryCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/SettingsCodec.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "flow/SafetyMessageIds.h"

namespace {

namespace MM = MemoryMap;
using V = VirtualCP;
using C = ChannelRecord;

// String table ids: LoadString turns them into the page title that a difference carries.
constexpr uint32_t kPageGeneral = 167;
constexpr uint32_t kPageButtons = 158;
constexpr uint32_t kPageScanList = 171;
constexpr uint32_t kPageAudio = 172;
constexpr uint32_t kPageChannels = 169;
constexpr uint32_t kPageFrequency = 242;

// The profile's name of each settings field of the codec's table, and its page.
struct SSettingName {
    uint8_t V::*member;
    const char* name;
    uint32_t page;
};
// Matched by member pointer against the codec's table, so the order here is free. A codec field
// without an entry here is still compared, but reported as "?" on the general page.
constexpr SSettingName kSettingNames[] = {
    {&V::accessoryMicrophoneGain, "accessoryMicrophoneGain", kPageAudio},
    {&V::microphoneGain, "microphoneGain", kPageAudio},
    {&V::vox_level, "vox_level", kPageAudio},
    {&V::ivol_level, "ivol_level", kPageAudio},
    {&V::backlight_enabled, "backlight_enabled", kPageGeneral},
    {&V::reverseBurst, "reverseBurst", kPageGeneral},
    {&V::keypadBeep, "keypadBeep", kPageGeneral},
    {&V::keypadLock, "keypadLock", kPageGeneral},
    {&V::rogerBeepTone, "rogerBeepTone", kPageAudio},
    {&V::batteryType, "batteryType", kPageGeneral},
    {&V::disableRestoreFactoryDefault, "disableRestoreFactoryDefault", kPageGeneral},
    {&V::disableBatterySave, "disableBatterySave", kPageGeneral},
    {&V::disableSelectableScramble, "disableSelectableScramble", kPageGeneral},
    {&V::callTone, "callTone", kPageAudio},
    {&V::disableLED, "disableLED", kPageGeneral},
    {&V::numberChannels, "numberChannels", kPageGeneral},
    {&V::backlight_timeout, "backlight_timeout", kPageGeneral},
    {&V::timeoutTimer, "timeoutTimer", kPageGeneral},
    {&V::voice_language, "voice_language", kPageAudio},
};

// Carries no page id, unlike the settings, because a channel's page text is built per row by
// RowPage.
struct SChannelName {
    uint8_t C::*member;
    const char* name;
};
constexpr SChannelName kChannelNames[] = {
    {&C::rx_freq_ndx, "rx_freq_ndx"},
    {&C::rx_code, "rx_code"},
    {&C::tx_freq_ndx, "tx_freq_ndx"},
    {&C::tx_code, "tx_code"},
    {&C::tx_bw, "tx_bw"},
    {&C::talkaround_power, "talkaround_power"},
    {&C::autoScan, "autoScan"},
    {&C::scramble_code, "scramble_code"},
    {&C::repeater, "repeater"},
    {&C::rx_bw, "rx_bw"},
    {&C::repeater_power, "repeater_power"},
    {&C::disable_channel, "disable_channel"},
    {&C::talkaround_scan, "talkaround_scan"},
};

// Byte areas of the settings outside the field table.
struct SSettingArea {
    // Counted from the start of the configuration image: {9, 4} covers bytes 9 to 12 and is
    // reported as eight hex digits.
    size_t offset;
    size_t length;
    const char* name;
    uint32_t page;
};
constexpr SSettingArea kSettingAreas[] = {
    {4, 2, "presetChannel", kPageGeneral},  {9, 4, "password", kPageGeneral},
    {13, 8, "buttons", kPageButtons},       {21, 3, "in_scanlist", kPageScanList},
    {24, 8, "powerupString", kPageGeneral},
};

// Finds an entry by comparing pointers to members. The "?" fallback keeps a difference in the list
// even when its field has no name in the table.
template <class Member>
const char* NameOf(const auto& names, Member member) {
    for (const auto& entry : names) {
        if (entry.member == member) {
            return entry.name;
        }
    }
    return "?";
}

// Two digits per byte, high nibble first, without separators: byte 0x3C gives "3C". The caller
// must keep offset + length inside the view.
std::string Hex(CConstByteView bytes, size_t offset, size_t length) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t b = bytes.U8(offset + i);
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

// The configuration block as a write of record would send it over zero bytes.
std::array<uint8_t, MM::kConfigReadLength> ConfigImage(const VirtualCP& record,
                                                       const VirtualCP& shape) {
    // Works on a copy, so the caller's record stays as it is. As these three members come from
    // shape, a difference in them between the two records cannot show up in the images.
    VirtualCP shaped = record;
    shaped.maxChannels = shape.maxChannels;
    shaped.maxCodes = shape.maxCodes;
    shaped.modelChars = shape.modelChars;
    // Zeroed first, so that bytes the encoder leaves alone are equal in both images instead of
    // holding leftover stack contents.
    std::array<uint8_t, MM::kConfigReadLength> image{};
    EncodeConfigBlock(shaped, CByteView(std::span(image)));
    return image;
}

// index counts from zero, the text from one: index 0 is shown as row 1.
std::string RowPage(uint32_t page, size_t index) {
    return FormatMessage(kMsgFieldRow, {LoadString(page), std::to_string(index + 1)});
}

}  // namespace

std::vector<SFieldDifference> CompareWrittenFields(const VirtualCP& written,
                                                   const VirtualCP& read) {
    std::vector<SFieldDifference> differences;
    // Both sides encoded with the written record's counts and model, so that what the write
    // does not own is zero on both.
    const auto writtenImage = ConfigImage(written, written);
    const auto readImage = ConfigImage(read, written);
    const CConstByteView w{std::span<const uint8_t>(writtenImage)};
    const CConstByteView r{std::span<const uint8_t>(readImage)};

    for (const BitField<VirtualCP>& field : SettingFieldTable()) {
        // The encoded bits decide whether there is a difference; the records' members only supply
        // the numbers shown for it.
        const uint32_t a = w.Bits(field.offset, field.topBit, field.width);
        const uint32_t b = r.Bits(field.offset, field.topBit, field.width);
        if (a != b) {
            const char* name = "?";
            uint32_t page = kPageGeneral;
            for (const SSettingName& entry : kSettingNames) {
                if (entry.member == field.member) {
                    name = entry.name;
                    page = entry.page;
                }
            }
            differences.push_back({LoadString(page), name, std::to_string(written.*field.member),
                                   std::to_string(read.*field.member)});
        }
    }
    // These areas span whole bytes, so each is compared and shown as one hex string: a single
    // changed byte reports the entire area once.
    for (const SSettingArea& area : kSettingAreas) {
        const std::string a = Hex(w, area.offset, area.length);
        const std::string b = Hex(r, area.offset, area.length);
        if (a != b) {
            differences.push_back({LoadString(area.page), area.name, a, b});
        }
    }

    // Records past the written record's count are not compared.
    for (int j = 0; j < ChannelRecordCount(written); ++j) {
        // Record j starts j record lengths after the first; the same slice is taken from both
        // images, so the field offsets below are relative to the record.
        const size_t at =
            MM::kChannelRecordsOffset + static_cast<size_t>(j) * MM::kChannelRecordLength;
        const CConstByteView wc = w.Sub(at, MM::kChannelRecordLength);
        const CConstByteView rc = r.Sub(at, MM::kChannelRecordLength);
        const ChannelRecord& wr = written.channels[static_cast<size_t>(j)];
        const ChannelRecord& rr = read.channels[static_cast<size_t>(j)];
        const std::string page = RowPage(kPageChannels, static_cast<size_t>(j));
        for (const BitField<ChannelRecord>& field : ChannelFieldTable()) {
            if (wc.Bits(field.offset, field.topBit, field.width) !=
                rc.Bits(field.offset, field.topBit, field.width)) {
                differences.push_back({page, NameOf(kChannelNames, field.member),
                                       std::to_string(wr.*field.member),
                                       std::to_string(rr.*field.member)});
            }
        }
        // The first two name bytes carry a flag in bit 7.
        bool nameDiffers = false;
        // The name sits in bytes 5 to 12 of the record. For the first two, width 7 with top bit 6
        // leaves the flag out, so a changed flag is not taken for a changed name.
        for (size_t i = 0; i < wr.name.size(); ++i) {
            const int width = i < 2 ? 7 : 8;
            nameDiffers =
                nameDiffers || wc.Bits(5 + i, width - 1, width) != rc.Bits(5 + i, width - 1, width);
        }
        if (nameDiffers) {
            const auto text = [](const std::array<char, 8>& name) {
                // A name of eight characters has no terminator, hence the bounded length. The text
                // stops at the first zero byte, although the comparison above covers all eight.
                return "\"" + std::string(name.data(), strnlen(name.data(), name.size())) + "\"";
            };
            differences.push_back({page, "name", text(wr.name), text(rr.name)});
        }
    }

    // The words form two groups, each compared only if the written record's maxCodes includes it;
    // words of an absent group are skipped.
    for (size_t word = 0; word < written.customTones.size(); ++word) {
        const bool present = word < MM::kCustomWordsPerGroup
                                 ? HasCustomTones(written.maxCodes)
                                 : HasCustomDigitalCodes(written.maxCodes);
        if (present && written.customTones[word] != read.customTones[word]) {
            // Numbering restarts for the second group: word 0 is reported as TSQcode124, and the
            // first word after kCustomWordsPerGroup as TSQcode214.
            const int code = word < MM::kCustomWordsPerGroup
                                 ? 124 + static_cast<int>(word)
                                 : 214 + static_cast<int>(word - MM::kCustomWordsPerGroup);
            differences.push_back({LoadString(kMsgPageCustomTones),
                                   "TSQcode" + std::to_string(code),
                                   std::to_string(written.customTones[word]),
                                   std::to_string(read.customTones[word])});
        }
    }

    for (int i = 0; i < FrequencyEntryCount(written); ++i) {
        const FrequencyEntry& a = written.frequencies[static_cast<size_t>(i)];
        const FrequencyEntry& b = read.frequencies[static_cast<size_t>(i)];
        // Entries that encode to the same bytes count as equal, whatever their members hold.
        if (EncodeFrequencyEntry(a) == EncodeFrequencyEntry(b)) {
            continue;
        }
        const std::string page = RowPage(kPageFrequency, static_cast<size_t>(i));
        const auto bytesOf = [](const FrequencyEntry& entry) {
            const auto bytes = EncodeFrequencyEntry(entry);
            return Hex(CConstByteView(std::span<const uint8_t>(bytes)), 0, bytes.size());
        };
        // Four members make up one reported "frequency". Its values are the hex of the whole
        // encoded entry, so they can also reflect the members reported separately below.
        if (a.R != b.R || a.N != b.N || a.fractionHigh != b.fractionHigh ||
            a.fractionLow != b.fractionLow) {
            differences.push_back({page, "frequency", bytesOf(a), bytesOf(b)});
        }
        if (a.bandwidth != b.bandwidth) {
            differences.push_back(
                {page, "bandwidth", std::to_string(a.bandwidth), std::to_string(b.bandwidth)});
        }
        if (a.power_level != b.power_level) {
            differences.push_back({page, "power_level", std::to_string(a.power_level),
                                   std::to_string(b.power_level)});
        }
        if (a.compander_lle_mode != b.compander_lle_mode) {
            differences.push_back({page, "compander_lle_mode", std::to_string(a.compander_lle_mode),
                                   std::to_string(b.compander_lle_mode)});
        }
        if (a.auxiliary != b.auxiliary) {
            differences.push_back(
                {page, "auxiliary", std::to_string(a.auxiliary), std::to_string(b.auxiliary)});
        }
    }
    return differences;
}

// One line per difference up to maxLines, then one line with the number left out: 12 differences
// with maxLines 10 give ten lines and a remainder of 2. An empty list gives an empty string.
std::string DescribeDifferences(const std::vector<SFieldDifference>& differences, size_t maxLines) {
    std::string text;
    for (size_t i = 0; i < differences.size() && i < maxLines; ++i) {
        const SFieldDifference& d = differences[i];
        text += FormatMessage(kMsgVerifyDifference, {d.page, d.field, d.written, d.read});
        text += '\n';
    }
    // Strictly greater, so a list that fits exactly gets no remainder line, and the subtraction
    // cannot wrap below zero.
    if (differences.size() > maxLines) {
        text += FormatMessage(kMsgVerifyMore, {std::to_string(differences.size() - maxLines)});
        text += '\n';
    }
    return text;
}
