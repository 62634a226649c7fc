/*
 * The record is turned into profile XML and back. Writing checks the serial, appends the elements
 * to one string, makes duplicate channel names unique on the way, and parses the result before
 * handing it over. Reading parses the text and fills the record in dependency order: the
 * synthesizer base and the limits come before the settings and frequencies that rely on them. Both
 * directions share the attribute tables, and list entries are matched by position, so element
 * order carries meaning.
 */
#include "codeplug/DataAdaptor.h"

#include <algorithm>
#include <cstring>

#include "codeplug/ButtonMap.h"
#include "codeplug/ConfigCodec.h"
#include "codeplug/DataAdaptorFields.h"
#include "codeplug/DataAdaptorText.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/ToneCodes.h"
#include "core/MessageIds.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "core/XmlDocument.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

// The record holds at most 19 channels and 99 frequency entries whatever the radio's limits
// claim; the limits are still written as the radio reported them.
int ChannelCount(const VirtualCP& cp) {
    return std::min<int>(cp.maxChannels, kMaxChannelRecords);
}
int FrequencyCount(const VirtualCP& cp) {
    return std::min<int>(cp.max_valid_freqs, kMaxFrequencyEntries);
}

// One start tag's attributes, each written as name="value" followed by one blank.
class CTagWriter {
  public:
    // The writer keeps a reference and appends straight to the caller's string, which must outlive
    // it.
    explicit CTagWriter(std::string& out) : m_out(out) {}
    // Nothing is escaped here, so a caller must pass text that is already fit for an attribute.
    void Text(const char* name, const std::string& escapedValue) {
        m_out += name;
        m_out += "=\"";
        m_out += escapedValue;
        m_out += "\" ";
    }
    void Number(const char* name, uint32_t value) { Text(name, std::to_string(value)); }
    template <class Record>
    void Fields(std::span<const ProfileField<Record>> fields, const Record& record) {
        for (const auto& field : fields) {
            Number(field.name, field.get(record));
        }
    }

  private:
    std::string& m_out;
};

// A single character field as text: the character, converted and escaped; none for a zero.
std::string CharacterValue(char c) {
    // The view is built over one character with an explicit length, since c has no terminating
    // zero behind it.
    return c == 0 ? std::string() : EscapeAttribute(CodePageToUtf8(std::string_view(&c, 1)));
}

void WriteFactorySetting(const VirtualCP& cp, std::string& out) {
    out += "\t<factory_setting ";
    CTagWriter tag(out);
    tag.Number("serial_clone_compatibility", cp.serial_clone_compatibility);
    tag.Text("firmware_phase", CharacterValue(cp.firmwarePhase));
    // The record holds these two as hexadecimal digit characters and the profile holds them as
    // numbers; ReadFactorySetting converts them back with HexDigitCharacter.
    tag.Number("firmware_version", HexDigitValue(cp.firmwareVersion));
    tag.Number("firmware_revision", HexDigitValue(cp.firmwareRevision));
    tag.Text("codeplug_phase", CharacterValue(cp.codeplugPhase));
    tag.Number("codeplug_version", cp.codeplugVersion);
    tag.Number("codeplug_dev_version", cp.codeplugDevVersion);
    // Characters and numbers are joined without a separator, and ReadFactorySetting splits them
    // again by position. That relies on every character being present and every number having one
    // digit.
    std::string model;
    for (char c : cp.modelChars) {
        model += CharacterValue(c);
    }
    for (uint8_t number : cp.modelNumbers) {
        model += std::to_string(number);
    }
    tag.Text("model", model);
    tag.Text("serial", FixedTextValue(cp.serial.data(), cp.serial.size()));
    tag.Number("synth_base_int_part", cp.synth_base_int_part);
    // This attribute is a constant, and ReadFactorySetting does not take it back.
    tag.Number("sub_region", 0);
    out += "/>";
    out += kLineEnd;
}

void WriteLimit(const VirtualCP& cp, std::string& out) {
    out += "\t<limit ";
    CTagWriter(out).Fields(LimitFields(), cp);
    out += "/>";
    out += kLineEnd;
}

void WriteSetting(const VirtualCP& cp, std::string& out) {
    out += "\t<setting ";
    CTagWriter tag(out);
    tag.Text("password", FixedTextValue(cp.password.data(), cp.password.size()));
    tag.Fields(SettingFieldsBeforeButtons(), cp);
    // Button values come out of the packed 4-bit map through GetButtonEntry, so they cannot go
    // through the plain field tables.
    for (const auto& button : SettingButtonFields()) {
        tag.Number(button.name, GetButtonEntry(cp, button.entry));
    }
    tag.Fields(SettingFieldsAfterButtons(), cp);
    // Custom words are written just for the lists that maxCodes provides. ReadSetting makes the
    // same two tests, so the attribute names on both sides must stay in step.
    if (HasCustomTones(cp.maxCodes)) {
        for (size_t i = 0; i < MemoryMap::kCustomWordsPerGroup; ++i) {
            const std::string name = "TSQcode" + std::to_string(kFirstCustomToneCode + i);
            tag.Number(name.c_str(), cp.customTones[i]);
        }
    }
    if (HasCustomDigitalCodes(cp.maxCodes)) {
        for (size_t i = 0; i < MemoryMap::kCustomWordsPerGroup; ++i) {
            const std::string name = "TSQcode" + std::to_string(kFirstCustomDigitalCode + i);
            tag.Number(name.c_str(), cp.customTones[MemoryMap::kCustomWordsPerGroup + i]);
        }
    }
    tag.Text("powerupString", FixedTextValue(cp.powerupString.data(), cp.powerupString.size()));
    tag.Fields(SettingFieldsAfterPowerup(), cp);
    out += ">";
    out += kLineEnd;
    // Presets carry no index; their order is what tells the reader which slot each belongs to.
    for (uint8_t channel : cp.presetChannel) {
        out += "\t\t<preset ";
        CTagWriter(out).Number("channel", channel);
        out += "/>";
        out += kLineEnd;
    }
    out += "\t</setting>";
    out += kLineEnd;
}

void WriteChannels(const VirtualCP& cp, std::string& out) {
    out += "\t<channels>";
    out += kLineEnd;
    for (int j = 0; j < ChannelCount(cp); ++j) {
        const ChannelRecord& channel = cp.channels[static_cast<size_t>(j)];
        out += "\t\t<channel ";
        CTagWriter tag(out);
        tag.Fields(ChannelFieldsBeforeName(), channel);
        tag.Text("name", FixedTextValue(channel.name.data(), channel.name.size()));
        tag.Fields(ChannelFieldsAfterName(), channel);
        // Scan list membership is kept in the record's bitmap and not in the channel, so it is
        // looked up by channel index.
        tag.Number("in_scanlist", InScanList(cp, j) ? 1 : 0);
        out += "/>";
        out += kLineEnd;
    }
    out += "\t</channels>";
    out += kLineEnd;
}

void WriteFrequencies(const VirtualCP& cp, std::string& out) {
    out += "\t<frequencies>";
    out += kLineEnd;
    for (int i = 0; i < FrequencyCount(cp); ++i) {
        const FrequencyEntry& entry = cp.frequencies[static_cast<size_t>(i)];
        out += "\t\t<frequency ";
        CTagWriter tag(out);
        // The entry gives a frequency only together with the synthesizer base, so the same base
        // must be in place when the value is encoded again.
        tag.Number("freq", DecodeFrequencyHz(entry, cp.synth_base_int_part));
        // The mask keeps the two low bits, so a stored 6 is written as 2.
        tag.Number("bandwidth", entry.bandwidth & 3u);
        tag.Number("power_level", entry.power_level & 3u);
        tag.Number("compander_lle_mode", entry.compander_lle_mode);
        out += "/>";
        out += kLineEnd;
    }
    out += "\t</frequencies>";
    out += kLineEnd;
}

// Plain range tests do not depend on the locale and work for negative char values too, unlike the
// standard character functions.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsUpperNotO(char c) {
    return IsUpper(c) && c != 'O';
}
bool IsUpperNotOI(char c) {
    return IsUpperNotO(c) && c != 'I';
}

using NameBytes = std::array<char, 8>;

// Counter 7 gives "CHAN 07" and 12 gives "CHAN 12". Both are seven characters, so the eighth byte
// stays zero, which matters because names are compared over all eight bytes.
NameBytes RepairCandidate(int counter) {
    const std::string text =
        (counter < 10 ? "CHAN 0" : "CHAN ") + std::to_string(counter);  // at most 8 bytes
    NameBytes name{};
    std::memcpy(name.data(), text.data(), std::min(text.size(), name.size()));
    return name;
}

// This is the counterpart of CTagWriter::Fields and walks the same kind of table. The kind of each
// field picks the parser, so a flag goes through ReadFlag and anything else through ReadNumber.
template <class Record>
void ReadFields(std::span<const ProfileField<Record>> fields, const CXmlNode& node,
                Record& record) {
    for (const auto& field : fields) {
        const std::string text = node.GetAttribute(field.name);
        field.set(record, field.kind == FieldKind::Flag ? ReadFlag(text) : ReadNumber(text));
    }
}

char ReadCharacter(const CXmlNode& node, const char* name) {
    const std::string text = Utf8ToCodePage(node.GetAttribute(name));
    // An empty text becomes a zero character, matching CharacterValue, which writes nothing for
    // zero.
    return text.empty() ? char(0) : text.front();
}

void ReadFactorySetting(const CXmlNode& node, VirtualCP& cp) {
    cp.serial_clone_compatibility =
        static_cast<uint8_t>(ReadNumber(node.GetAttribute("serial_clone_compatibility")));
    cp.firmwarePhase = ReadCharacter(node, "firmware_phase");
    cp.firmwareVersion = HexDigitCharacter(ReadNumber(node.GetAttribute("firmware_version")));
    cp.firmwareRevision = HexDigitCharacter(ReadNumber(node.GetAttribute("firmware_revision")));
    cp.codeplugPhase = ReadCharacter(node, "codeplug_phase");
    cp.codeplugVersion = static_cast<uint8_t>(ReadNumber(node.GetAttribute("codeplug_version")));
    cp.codeplugDevVersion =
        static_cast<uint8_t>(ReadNumber(node.GetAttribute("codeplug_dev_version")));
    const std::string model = Utf8ToCodePage(node.GetAttribute("model"));
    // Clearing first means that a model shorter than eight characters leaves zeros in the
    // remaining places and not values from before.
    cp.modelChars.fill(0);
    cp.modelNumbers.fill(0);
    for (size_t i = 0; i < model.size() && i < 8; ++i) {
        if (i < cp.modelChars.size()) {
            cp.modelChars[i] = model[i];
        } else {
            // Positions after the characters are single digits, and their index is counted from
            // the end of modelChars.
            cp.modelNumbers[i - cp.modelChars.size()] = ReadDigit(model[i]);
        }
    }
    StoreFixedText(node.GetAttribute("serial"), cp.serial.data(), cp.serial.size());
    cp.synth_base_int_part = ReadNumber(node.GetAttribute("synth_base_int_part"));
}

// cp.maxCodes must already be set, because it decides which custom words are read. Words of a list
// the radio lacks keep the value they had.
void ReadSetting(const CXmlNode& node, VirtualCP& cp) {
    StoreFixedText(node.GetAttribute("password"), cp.password.data(), cp.password.size());
    ReadFields(SettingFieldsBeforeButtons(), node, cp);
    for (const auto& button : SettingButtonFields()) {
        // Two entries share a byte, so the value is cut to four bits: 18 (0x12) becomes 2.
        // SetButtonEntry leaves the neighbouring half as it is.
        SetButtonEntry(cp, button.entry,
                       static_cast<uint8_t>(ReadNumber(node.GetAttribute(button.name)) & 0x0Fu));
    }
    ReadFields(SettingFieldsAfterButtons(), node, cp);
    if (HasCustomTones(cp.maxCodes)) {
        for (size_t i = 0; i < MemoryMap::kCustomWordsPerGroup; ++i) {
            const std::string name = "TSQcode" + std::to_string(kFirstCustomToneCode + i);
            cp.customTones[i] = static_cast<uint16_t>(ReadNumber(node.GetAttribute(name)));
        }
    }
    if (HasCustomDigitalCodes(cp.maxCodes)) {
        for (size_t i = 0; i < MemoryMap::kCustomWordsPerGroup; ++i) {
            const std::string name = "TSQcode" + std::to_string(kFirstCustomDigitalCode + i);
            cp.customTones[MemoryMap::kCustomWordsPerGroup + i] =
                static_cast<uint16_t>(ReadNumber(node.GetAttribute(name)));
        }
    }
    StoreFixedText(node.GetAttribute("powerupString"), cp.powerupString.data(),
                   cp.powerupString.size());
    ReadFields(SettingFieldsAfterPowerup(), node, cp);
}

// The index j picks both the channel record and its scan list bit; channel 10 is bit 2 of byte 1.
void ReadChannel(const CXmlNode& node, int j, const RadioInfo& radio, VirtualCP& cp) {
    ChannelRecord& channel = cp.channels[static_cast<size_t>(j)];
    ReadFields(ChannelFieldsBeforeName(), node, channel);
    StoreFixedText(node.GetAttribute("name"), channel.name.data(), channel.name.size());
    ReadFields(ChannelFieldsAfterName(), node, channel);
    // Radios before codeplug version 3 have no disable-channel or talkaround-scan bits.
    if (radio.codeplugVersion < 3) {
        // The version tested is the connected radio's and not the one the profile states. This has
        // to follow the ReadFields calls, or a value from the profile could set the bits again.
        channel.disable_channel = 0;
        channel.talkaround_scan = 0;
    }
    SetInScanList(cp, j, ReadNumber(node.GetAttribute("in_scanlist")) != 0);
}

// cp.synth_base_int_part must have its final value before this runs, since the encoded entry
// depends on it.
void ReadFrequency(const CXmlNode& node, int i, VirtualCP& cp) {
    FrequencyEntry entry =
        EncodeFrequency(ReadNumber(node.GetAttribute("freq")), cp.synth_base_int_part);
    // EncodeFrequency returns a whole entry, so the remaining attributes are filled in afterwards
    // and the entry is stored once complete.
    entry.bandwidth = static_cast<uint8_t>(ReadNumber(node.GetAttribute("bandwidth")));
    entry.power_level = static_cast<uint8_t>(ReadNumber(node.GetAttribute("power_level")));
    entry.compander_lle_mode =
        static_cast<uint8_t>(ReadNumber(node.GetAttribute("compander_lle_mode")));
    cp.frequencies[static_cast<size_t>(i)] = entry;
}

}  // namespace

// "123ABC4567" passes, while "123OBC4567" fails on the letter O. Lower case letters, blanks and
// zero bytes fail in every position, so an unfilled serial is refused.
bool CDataAdaptor::IsValidSerial(const std::array<char, 10>& s) {
    // ddd, a letter but O, two letters but O and I, a digit or letter, a digit, then two
    // digits or letters but O and I.
    return IsDigit(s[0]) && IsDigit(s[1]) && IsDigit(s[2]) && IsUpperNotO(s[3]) &&
           IsUpperNotOI(s[4]) && IsUpperNotOI(s[5]) && (IsDigit(s[6]) || IsUpper(s[6])) &&
           IsDigit(s[7]) && (IsDigit(s[8]) || IsUpperNotOI(s[8])) &&
           (IsDigit(s[9]) || IsUpperNotOI(s[9]));
}

// The first channel with a name keeps it and later ones are renamed: A, B, A becomes A, B, "CHAN
// 01" if that name is free. Names that are entirely zero count as equal too, so just the first of
// them stays empty.
void CDataAdaptor::RepairChannelNames(VirtualCP& cp) {
    const int count = ChannelCount(cp);
    // The search covers later channels as well, so a new name cannot clash with one that the outer
    // loop has yet to reach.
    auto nameInUse = [&](const NameBytes& name) {
        for (int j = 0; j < count; ++j) {
            if (cp.channels[static_cast<size_t>(j)].name == name) {
                return true;
            }
        }
        return false;
    };
    // The counter runs on across renames, so a number already tried is not tried again.
    int counter = 1;
    for (int i = 1; i < count; ++i) {
        NameBytes& name = cp.channels[static_cast<size_t>(i)].name;
        for (int k = 0; k < i; ++k) {
            if (name != cp.channels[static_cast<size_t>(k)].name) {
                continue;
            }
            NameBytes candidate;
            do {
                candidate = RepairCandidate(counter++);
            } while (nameInUse(candidate));
            // The new name differs from every other channel's name, so the rest of the inner loop
            // finds no further match.
            name = candidate;
        }
    }
}

// The serial is checked before anything is changed. After that the caller's record may have
// channel names replaced, even when the final parse fails and the result is false. profileText is
// assigned on success alone.
bool CDataAdaptor::VirtualCP2XML(VirtualCP& cp, std::string& profileText) {
    if (!IsValidSerial(cp.serial)) {
        m_sink.ShowMessage(LoadString(kMsgInvalidSerialNumber));
        return false;
    }
    std::string text = R"(<?xml version="1.0" encoding="utf-8" ?>)";
    text += kLineEnd;
    text += "<VelmProfile ";
    CTagWriter(text).Text("xmlns", kProfileNamespaceUri);
    text += ">";
    text += kLineEnd;
    WriteFactorySetting(cp, text);
    WriteLimit(cp, text);
    WriteSetting(cp, text);
    // Repair must run before WriteChannels, or the profile would carry the duplicate names.
    RepairChannelNames(cp);
    WriteChannels(cp, text);
    WriteFrequencies(cp, text);
    text += "</VelmProfile>";
    text += kLineEnd;

    CXmlDocument document;
    XmlEngineError error;
    // The parsed document is not used further; parsing shows whether the text just built can be
    // read as a profile.
    if (!CXmlDocument::Parse(text, document, error)) {
        m_sink.ShowMessage(LoadString(kMsgCodeplugCorrupted));
        return false;
    }
    profileText = std::move(text);
    return true;
}

// The record is filled in place, so an exception part-way leaves the fields read up to then
// changed. A caller that needs the old record must keep a copy.
bool CDataAdaptor::XML2VirtualCP(std::string_view profileText, VirtualCP& cp,
                                 const RadioInfo& radio) {
    constexpr const char* kOperation = "CDataAdaptor::XML2VirtualCP";
    try {
        const CXmlDocument document = CXmlDocument::ParseOrRaise(profileText, kOperation);
        ReadFactorySetting(document.SelectSingleNode("//dfns:factory_setting"), cp);
        // Once the radio is known, its base is the record's: the frequencies are encoded on
        // the base the radio decodes them with, whatever base the profile names.
        if (radio.synthBase != 0) {
            cp.synth_base_int_part = radio.synthBase;
        }
        // The limits must come before ReadSetting, which consults cp.maxCodes, and the base above
        // must be settled before the first ReadFrequency.
        ReadFields(LimitFields(), document.SelectSingleNode("//dfns:limit"), cp);
        ReadSetting(document.SelectSingleNode("//dfns:setting"), cp);

        // Presets, channels and frequencies follow their first element sibling by sibling,
        // as the writer orders them.
        CXmlNode node = document.SelectSingleNode("//dfns:preset");
        // The loop ends at the last sibling or the last slot, whichever comes first. Extra presets
        // are ignored, and slots without an element keep their earlier value.
        for (size_t p = 0; node && p < cp.presetChannel.size(); ++p) {
            cp.presetChannel[p] = static_cast<uint8_t>(ReadNumber(node.GetAttribute("channel")));
            node = node.NextSiblingElement();
        }
        node = document.SelectSingleNode("//dfns:channel");
        // The bound is the array size and not cp.maxChannels, so channels beyond the radio's limit
        // are still stored, though WriteChannels would not write them.
        for (int j = 0; node && j < kMaxChannelRecords; ++j) {
            ReadChannel(node, j, radio, cp);
            node = node.NextSiblingElement();
        }
        node = document.SelectSingleNode("//dfns:frequency");
        // The position among the siblings becomes the table index, so reordering the frequency
        // elements changes which entry each one fills.
        for (int i = 0; node && i < kMaxFrequencyEntries; ++i) {
            ReadFrequency(node, i, cp);
            node = node.NextSiblingElement();
        }
    } catch (CVelmCPSException& e) {
        VELM_RERAISE(e, kOperation);
    }
    return true;
}
