/*
 * Checks how a VirtualCP record becomes profile XML through CDataAdaptor::VirtualCP2XML. Most
 * tests take the record from MakeSmallRadio, change a few fields, write it and look for attributes
 * in the text. The writer works on the caller's record and renames duplicate channels in it before
 * they reach the text, so the record is passed by non-const reference. A refused record gives
 * false, one message in the sink and an output string that keeps its old content. The name repair
 * and the serial check are also called directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codeplug/ButtonMap.h"
#include "codeplug/DataAdaptor.h"
#include "support/AdaptorFixtures.h"

namespace {

// The text of one attribute as the writer put it, or "<absent>".
std::string AttributeText(const std::string& text, const std::string& name) {
    // The leading blank stops a match on the tail of a longer attribute name, and the closing ="
    // stops one on a prefix: TSQcode12 does not find TSQcode124.
    const std::string key = " " + name + "=\"";
    const size_t at = text.find(key);
    if (at == std::string::npos) {
        return "<absent>";
    }
    const size_t start = at + key.size();
    // The value ends at the first quote, which works because quotes inside values are written as
    // &quot;. Entities come back undecoded, so callers compare with "&amp;", not "&".
    return text.substr(start, text.find('"', start) - start);
}

// For records that must be accepted. A failure is recorded but does not stop the test, so the
// caller still gets whatever text there is.
std::string Write(VirtualCP& cp) {
    CRecordingSink sink;
    CDataAdaptor adaptor(sink);
    std::string text;
    EXPECT_TRUE(adaptor.VirtualCP2XML(cp, text));
    EXPECT_TRUE(sink.messages.empty());
    return text;
}

// A name that fills all eight bytes has no zero terminator, so the length is bounded by the array
// size.
std::string NameOf(const VirtualCP& cp, int channel) {
    const auto& name = cp.channels[static_cast<size_t>(channel)].name;
    return std::string(name.data(), strnlen(name.data(), name.size()));
}

}  // namespace

TEST(ProfileWriter, SmallRadioGivesTheExactProfileText) {
    VirtualCP cp = MakeSmallRadio();
    const std::string expected = ReadTestData("profiles/small_radio.xml");
    // Stops on empty test data, since comparing against nothing would say nothing about the
    // writer.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Write(cp), expected);
    // Only the name repair touched the record: the repaired record writes the same text.
    VirtualCP repaired = MakeSmallRadio();
    // The number comes from the repair's counter, not from the channel's index: channel 4 becomes
    // "CHAN 02".
    SetBytes(repaired.channels[4].name, "CHAN 02");
    EXPECT_EQ(Write(repaired), expected);
    // This record was already repaired by the first write, so a second write must find nothing
    // more to rename.
    EXPECT_EQ(Write(cp), expected);
}

// The first holder of a name keeps it, even a blank one, and a later duplicate takes the lowest
// CHAN number not in use. In {"A", "CHAN 01", "A"} the third channel repeats the first, 01 is
// taken by the second, and so it gets "CHAN 02".
TEST(ProfileWriter, DuplicateNamesGetTheNextFreeChanNumber) {
    struct Case {
        std::vector<const char*> names;
        std::vector<const char*> repaired;
    };
    const Case cases[] = {
        {{"A", "B", "C", "A"}, {"A", "B", "C", "CHAN 01"}},
        {{"A", "B", "A", "A"}, {"A", "B", "CHAN 01", "CHAN 02"}},
        {{"A", "CHAN 01", "A"}, {"A", "CHAN 01", "CHAN 02"}},
        // Several radios' worth of blanks: counter runs past 9 without the leading zero.
        {{"", "", "", "", "", "", "", "", "", "", "", ""},
         {"", "CHAN 01", "CHAN 02", "CHAN 03", "CHAN 04", "CHAN 05", "CHAN 06", "CHAN 07",
          "CHAN 08", "CHAN 09", "CHAN 10", "CHAN 11"}},
        // A repaired name that now equals a later earlier-channel is repaired again.
        {{"CHAN 01", "X", "X"}, {"CHAN 01", "X", "CHAN 02"}},
    };
    for (const Case& c : cases) {
        VirtualCP cp;
        // Limits the repair to the names this case sets; the record's other channels stay out of
        // the comparison.
        cp.maxChannels = static_cast<uint8_t>(c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) {
            SetBytes(cp.channels[i].name, c.names[i]);
        }
        CDataAdaptor::RepairChannelNames(cp);
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(NameOf(cp, static_cast<int>(i)), c.repaired[i]) << "channel " << i;
        }
    }
    // Channels beyond maxChannels neither count as duplicates nor get renamed.
    VirtualCP cp;
    cp.maxChannels = 2;
    SetBytes(cp.channels[0].name, "A");
    SetBytes(cp.channels[1].name, "B");
    SetBytes(cp.channels[2].name, "A");
    CDataAdaptor::RepairChannelNames(cp);
    EXPECT_EQ(NameOf(cp, 2), "A");
}

TEST(ProfileWriter, CustomToneAttributesFollowMaxCodes) {
    struct Case {
        uint32_t maxCodes;
        bool first;
        bool second;
    };
    // The limits sit on both sides of each step: 122 writes no custom tones, 123 opens the group
    // 124-129, 213 still has only that group, and 214 adds 214-219. The first and last attribute
    // of each group are checked.
    for (const Case& c : {Case{122, false, false}, Case{123, true, false}, Case{129, true, false},
                          Case{213, true, false}, Case{214, true, true}, Case{219, true, true}}) {
        VirtualCP cp = MakeSmallRadio();
        cp.maxCodes = c.maxCodes;
        const std::string text = Write(cp);
        EXPECT_EQ(AttributeText(text, "TSQcode124"), c.first ? "693" : "<absent>") << c.maxCodes;
        EXPECT_EQ(AttributeText(text, "TSQcode129"), c.first ? "2550" : "<absent>") << c.maxCodes;
        EXPECT_EQ(AttributeText(text, "TSQcode214"), c.second ? "511" : "<absent>") << c.maxCodes;
        EXPECT_EQ(AttributeText(text, "TSQcode219"), c.second ? "1110" : "<absent>") << c.maxCodes;
    }
}

// Both letter cases count as hex digits, so 'B' gives 11 and 'f' gives 15. A character that is no
// hex digit, such as 'G' or a blank, gives 4294967295, which is -1 seen as an unsigned 32-bit
// number.
TEST(ProfileWriter, FirmwareCharactersAreWrittenAsHexDigitValues) {
    const std::pair<char, const char*> cases[] = {
        {'0', "0"}, {'9', "9"}, {'B', "11"}, {'f', "15"}, {'G', "4294967295"}, {' ', "4294967295"}};
    for (const auto& [character, written] : cases) {
        VirtualCP cp = MakeSmallRadio();
        cp.firmwareVersion = character;
        cp.firmwareRevision = character;
        const std::string text = Write(cp);
        EXPECT_EQ(AttributeText(text, "firmware_version"), written) << character;
        EXPECT_EQ(AttributeText(text, "firmware_revision"), written) << character;
    }
}

TEST(ProfileWriter, TextValuesAreTrimmedAndEscaped) {
    VirtualCP cp = MakeSmallRadio();
    SetBytes(cp.channels[0].name, "A&B");
    SetBytes(cp.channels[1].name, "        ");
    SetBytes(cp.channels[2].name, "<\"x\">");
    SetBytes(cp.channels[3].name, "AB\0ZZZZZ");  // stops at the zero byte
    SetBytes(cp.password, "  12");
    // The byte is taken as the character code U+00C4 and written in UTF-8 as the two bytes C3 84,
    // as the search below expects.
    cp.channels[5].name = {'\xC4', 'X', 0, 0, 0, 0, 0, 0};  // an 8-bit character
    const std::string text = Write(cp);
    // The names are searched for in the whole text because AttributeText returns only the first
    // match, which could show just one channel.
    EXPECT_NE(text.find(" name=\"A&amp;B\" "), std::string::npos);
    EXPECT_NE(text.find(" name=\"\" "), std::string::npos);
    EXPECT_NE(text.find(" name=\"&lt;&quot;x&quot;&gt;\" "), std::string::npos);
    EXPECT_NE(text.find(" name=\"AB\" "), std::string::npos);
    EXPECT_NE(text.find(" name=\"\xC3\x84X\" "), std::string::npos);
    EXPECT_EQ(AttributeText(text, "password"), "12");
}

TEST(ProfileWriter, ValuesOutsideTheirBitsAndFieldLimits) {
    VirtualCP cp = MakeSmallRadio();
    // 0xFE ends in the bits 10, so 2 is written; 0x07 on the next line ends in 11, so 3 is
    // written.
    cp.frequencies[0].bandwidth = 0xFE;  // only the low two bits are written
    cp.frequencies[0].power_level = 0x07;
    cp.start_freq = 0xFFFFFFFFu;  // written without sign
    cp.firmwarePhase = '&';       // character fields are escaped too
    cp.codeplugPhase = 0;         // and a missing one writes nothing
    const std::string text = Write(cp);
    EXPECT_NE(text.find("<frequency freq=\"151820000\" bandwidth=\"2\" power_level=\"3\" "),
              std::string::npos);
    EXPECT_EQ(AttributeText(text, "start_freq"), "4294967295");
    EXPECT_EQ(AttributeText(text, "firmware_phase"), "&amp;");
    EXPECT_EQ(AttributeText(text, "codeplug_phase"), "");
}

TEST(ProfileWriter, RadioLimitsBeyondTheRecordAreCapped) {
    // The limits byte can claim up to 31 channels and 255 frequencies; the record has 19 and 99.
    VirtualCP cp = MakeSmallRadio();
    cp.maxChannels = 31;
    cp.max_valid_freqs = 255;
    const std::string text = Write(cp);
    size_t channels = 0;
    size_t frequencies = 0;
    // The blank after the tag name keeps longer tag names that start the same way out of the
    // count.
    for (size_t at = 0; (at = text.find("<channel ", at)) != std::string::npos; ++at) {
        ++channels;
    }
    for (size_t at = 0; (at = text.find("<frequency ", at)) != std::string::npos; ++at) {
        ++frequencies;
    }
    EXPECT_EQ(channels, 19u);
    EXPECT_EQ(frequencies, 99u);
    // Only the number of elements is capped; the attribute still carries the radio's own value.
    EXPECT_EQ(AttributeText(text, "maxChannels"), "31");
}

TEST(ProfileWriter, SerialPattern) {
    const std::pair<const char*, bool> cases[] = {
        {"123ABCD5E7", true},  {"000ZZZ9999", true},  {"999NPQ0000", true},
        {"123ABC45HJ", true},  {"12AABCD5E7", false}, {"123aBCD5E7", false},
        {"123OBCD5E7", false}, {"123AOCD5E7", false}, {"123ABID5E7", false},
        {"123ABC-5E7", false}, {"123ABCDEE7", false}, {"123ABCD5O7", false},
        {"123ABCD5EI", false}, {"123ABCD5E", false},  {"", false},
        {"123IBCD5E7", true},  // the fourth character may be an I
    };
    for (const auto& [serial, good] : cases) {
        VirtualCP cp = MakeSmallRadio();
        SetBytes(cp.serial, serial);
        EXPECT_EQ(CDataAdaptor::IsValidSerial(cp.serial), good) << serial;
        CRecordingSink sink;
        CDataAdaptor adaptor(sink);
        // A marker value, so that a refused write which cleared or partly filled the output would
        // show.
        std::string text = "unchanged";
        EXPECT_EQ(adaptor.VirtualCP2XML(cp, text), good) << serial;
        if (!good) {
            EXPECT_EQ(text, "unchanged");
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0], "Invalid serial number");
        }
    }
}

// The serial is good here, so the refusal comes from the text itself. It has its own message, and
// the caller's string is again left as it was.
TEST(ProfileWriter, TextThatIsNotWellFormedIsReportedAsCorrupted) {
    VirtualCP cp = MakeSmallRadio();
    SetBytes(cp.channels[0].name, "A\x01");  // a control character XML cannot carry
    CRecordingSink sink;
    CDataAdaptor adaptor(sink);
    std::string text = "unchanged";
    EXPECT_FALSE(adaptor.VirtualCP2XML(cp, text));
    EXPECT_EQ(text, "unchanged");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "Codeplug is corrupted");
}
