/*
 * Checks how CDataAdaptor::XML2VirtualCP turns the XML text of a profile into a VirtualCP record.
 * The first test writes a record to text with VirtualCP2XML, reads it back and compares the two;
 * the others mostly build small profiles with Profile and Repeat and look at single fields.
 * Several set a field before the read, because the reader works on the record it is given and
 * leaves alone what the text does not carry. The radio's codeplug version is passed along with the
 * text, since two of the channel fields depend on it. The last test covers texts that cannot be
 * read and what is left in the record then.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codeplug/ButtonMap.h"
#include "codeplug/DataAdaptor.h"
#include "codeplug/FrequencyCodec.h"
#include "core/ProductConstants.h"
#include "core/VelmCPSException.h"
#include "support/AdaptorFixtures.h"

namespace {

// Only the codeplug version is set, as these tests vary nothing else about the radio.
RadioInfo RadioWithCodeplugVersion(uint8_t version) {
    RadioInfo radio;
    radio.codeplugVersion = version;
    return radio;
}

// A minimal profile: the three required elements plus the given body.
std::string Profile(const std::string& factory, const std::string& limit,
                    const std::string& setting, const std::string& body) {
    // The arguments are pasted into the tags as they are, so attributes must come complete with
    // their quotes and any escapes; an empty string gives an element without attributes. The body
    // goes inside the setting element, where presets, channels and frequencies belong. The
    // namespace is required: the last test shows that a profile in another one is refused.
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<VelmProfile xmlns=\"") +
           kProfileNamespaceUri + "\" >\r\n<factory_setting " + factory + " />\r\n<limit " + limit +
           " />\r\n<setting " + setting + " >" + body + "</setting></VelmProfile>\r\n";
}

std::string Repeat(const std::string& element, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += element;
    }
    return out;
}

std::string NameOf(const ChannelRecord& channel) {
    // strnlen stops at the end of the array, so a name that fills it without a closing zero is
    // read whole and no further.
    return std::string(channel.name.data(), strnlen(channel.name.data(), channel.name.size()));
}

}  // namespace

TEST(ProfileReader, SmallRadioProfileRoundTripsThroughTheRecord) {
    VirtualCP original = MakeSmallRadio();
    CRecordingSink sink;
    CDataAdaptor adaptor(sink);
    std::string text;
    ASSERT_TRUE(adaptor.VirtualCP2XML(original, text));

    // A fresh record, so each value found in it below was either carried by the text or is the
    // record's own default.
    VirtualCP cp;
    // Version 3 is the lowest tested that keeps disable_channel and talkaround_scan; with version
    // 2 both would read as 0 and could differ from the original.
    ASSERT_TRUE(CDataAdaptor::XML2VirtualCP(text, cp, RadioWithCodeplugVersion(3)));
    EXPECT_EQ(cp.firmwarePhase, 'R');
    EXPECT_EQ(cp.firmwareVersion, '1');
    EXPECT_EQ(cp.firmwareRevision, '7');
    EXPECT_EQ(cp.codeplugPhase, 'A');
    EXPECT_EQ(cp.codeplugVersion, 3);
    EXPECT_EQ(cp.codeplugDevVersion, 1);
    EXPECT_EQ(cp.modelChars, original.modelChars);
    EXPECT_EQ(cp.modelNumbers, original.modelNumbers);
    EXPECT_EQ(cp.serial, original.serial);
    EXPECT_EQ(cp.synth_base_int_part, 140u);
    EXPECT_EQ(cp.serial_clone_compatibility, 2);
    EXPECT_EQ(cp.maxCodes, 129u);
    EXPECT_EQ(cp.start_freq, 151820000u);
    EXPECT_EQ(cp.password, original.password);
    EXPECT_EQ(cp.timeoutTimer, 180);
    for (int entry :
         {kButtonSide1, kButtonSide2, kButtonUpperRight, kButtonLowerLeft, kButtonLowerRight}) {
        EXPECT_EQ(GetButtonEntry(cp, entry), GetButtonEntry(original, entry)) << entry;
    }
    EXPECT_EQ(GetButtonEntry(cp, 7), 0);  // not carried by the profile
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(cp.customTones[i], original.customTones[i]);
        EXPECT_EQ(cp.customTones[6 + i], 0xFFFF);  // maxCodes 129: second group untouched
    }
    EXPECT_EQ(std::string(cp.powerupString.data(), 7), "WELCOME");
    EXPECT_EQ(cp.presetChannel, original.presetChannel);
    // These two names hold characters that XML must escape, so they match only if writing and
    // reading agree on the escapes.
    EXPECT_EQ(NameOf(cp.channels[1]), "R&D <2>");
    EXPECT_EQ(NameOf(cp.channels[2]), "\"Q\"");
    EXPECT_EQ(NameOf(cp.channels[4]), "CHAN 02");
    EXPECT_EQ(NameOf(cp.channels[7]), "ABCDEFGH");
    for (int j = 0; j < 8; ++j) {
        const ChannelRecord& got = cp.channels[static_cast<size_t>(j)];
        const ChannelRecord& want = original.channels[static_cast<size_t>(j)];
        EXPECT_EQ(got.rx_code, want.rx_code) << j;
        EXPECT_EQ(got.tx_code, want.tx_code) << j;
        EXPECT_EQ(got.tx_freq_ndx, want.tx_freq_ndx) << j;
        EXPECT_EQ(got.scramble_code, want.scramble_code) << j;
        EXPECT_EQ(got.disable_channel, want.disable_channel) << j;
        EXPECT_EQ(got.talkaround_scan, want.talkaround_scan) << j;
        EXPECT_EQ(InScanList(cp, j), InScanList(original, j)) << j;
    }
    for (int i = 0; i < 5; ++i) {
        const FrequencyEntry& got = cp.frequencies[static_cast<size_t>(i)];
        const FrequencyEntry& want = original.frequencies[static_cast<size_t>(i)];
        // The base of 140 is the synth_base_int_part checked above. The raw fields are compared as
        // well, so an entry that codes the same frequency in a different way is noticed.
        EXPECT_EQ(DecodeFrequencyHz(got, 140), DecodeFrequencyHz(want, 140)) << i;
        EXPECT_EQ(got.N, want.N) << i;
        EXPECT_EQ(got.fractionHigh, want.fractionHigh) << i;
        EXPECT_EQ(got.fractionLow, want.fractionLow) << i;
        EXPECT_EQ(got.bandwidth, want.bandwidth) << i;
        EXPECT_EQ(got.power_level, want.power_level) << i;
        EXPECT_EQ(got.compander_lle_mode, want.compander_lle_mode) << i;
    }
    // Everything the profile carries survives: writing the read record gives the same text.
    std::string again;
    ASSERT_TRUE(adaptor.VirtualCP2XML(cp, again));
    EXPECT_EQ(again, text);
}

// One profile full of awkward values: too long, too large, wrongly spelt or missing. The read
// still succeeds, and each field shows how its own kind of text is converted.
TEST(ProfileReader, ConversionsOfAttributeTexts) {
    const std::string text = Profile(
        "firmware_phase=\"R\" firmware_version=\"11\" firmware_revision=\"3\" "
        "codeplug_version=\"12\" codeplug_dev_version=\"300\" model=\"PVDx4\" "
        "serial=\"12345678901234\" synth_base_int_part=\"140\" serial_clone_compatibility=\"2\"",
        "maxChannels=\"8abc\" max_valid_freqs=\" 5\" maxCodes=\"122\" disable_scan_mode=\"true\" "
        "factory_reset_disable=\"1\" disable_vox_feature=\"01\"",
        "password=\"123456\" side1_but=\"28\" timeoutTimer=\"-5\" disableLED=\"1\" "
        "TSQcode124=\"700\"",
        "");
    VirtualCP cp;
    // Set before the read because it shares a byte with the first side button: storing side1_but
    // over the whole byte would lose this 9.
    SetButtonEntry(cp, 7, 9);
    ASSERT_TRUE(CDataAdaptor::XML2VirtualCP(text, cp, RadioWithCodeplugVersion(3)));
    // The version is kept as one character, so 11 becomes 'B' as in hexadecimal, while the
    // revision 3 stays '3'.
    EXPECT_EQ(cp.firmwareVersion, 'B');
    EXPECT_EQ(cp.firmwareRevision, '3');
    EXPECT_EQ(cp.codeplugVersion, 12);
    // 300 is 256 + 44, so 44 is what remains.
    EXPECT_EQ(cp.codeplugDevVersion, 300 & 0xFF);  // stored into 8 bits
    EXPECT_EQ(cp.codeplugPhase, 0);                // missing attribute
    EXPECT_EQ(cp.modelChars, (std::array<char, 3>{'P', 'V', 'D'}));
    // The first three characters of the model are its letters, and the rest fill the numbers by
    // position: 'x' gives 0, '4' gives 4, and places with no character left are 0.
    EXPECT_EQ(cp.modelNumbers, (std::array<uint8_t, 5>{0, 4, 0, 0, 0}));       // 'x' is no digit
    EXPECT_EQ(std::string(cp.serial.data(), cp.serial.size()), "1234567890");  // cut, no zero
    EXPECT_EQ(cp.maxChannels, 8);                                              // leading digits
    EXPECT_EQ(cp.max_valid_freqs, 0);                                          // no leading digit
    EXPECT_EQ(cp.disable_scan_mode, 0);                                        // "true" is not "1"
    EXPECT_EQ(cp.factory_reset_disable, 1);
    EXPECT_EQ(cp.disable_vox_feature, 0);  // "01" is not "1"
    // The text has six digits and the record takes the first four.
    EXPECT_EQ(std::string(cp.password.data(), 4), "1234");
    // Only the low four bits fit in half a byte: 28 is 0x1C, which leaves 12.
    EXPECT_EQ(GetButtonEntry(cp, kButtonSide1), 28 & 0x0F);
    EXPECT_EQ(GetButtonEntry(cp, 7), 9);  // the other half of the byte is kept
    // As with the blank in max_valid_freqs, the text does not begin with a digit, and the field
    // ends up 0.
    EXPECT_EQ(cp.timeoutTimer, 0);
    EXPECT_EQ(cp.disableLED, 1);
    EXPECT_EQ(cp.customTones[0], 0xFFFF);  // maxCodes 122 leaves the custom words alone
}

TEST(ProfileReader, CustomToneWordsAreReadAboveMaxCodes122And213) {
    // Values on both sides of each limit. With 123, for example, the first six words are read and
    // the second six keep 0xFFFF; from 214 on both groups are read.
    for (uint32_t maxCodes : {122u, 123u, 213u, 214u}) {
        // The attributes name the first and last word of each group: 124 and 129 go to words 0 and
        // 5, 214 and 219 to words 6 and 11. The others are left out on purpose, to see what a
        // missing one gives.
        const std::string text = Profile(
            "", "maxCodes=\"" + std::to_string(maxCodes) + "\"",
            "TSQcode124=\"693\" TSQcode129=\"2550\" TSQcode214=\"511\" TSQcode219=\"7\"", "");
        // A new record holds 0xFFFF in these words, which is how a word that was not read can be
        // told from one read as 0.
        VirtualCP cp;
        ASSERT_TRUE(CDataAdaptor::XML2VirtualCP(text, cp, RadioWithCodeplugVersion(3)));
        const bool first = maxCodes > 122;
        const bool second = maxCodes > 213;
        EXPECT_EQ(cp.customTones[0], first ? 693 : 0xFFFF) << maxCodes;
        EXPECT_EQ(cp.customTones[1], first ? 0 : 0xFFFF) << maxCodes;  // missing reads as 0
        EXPECT_EQ(cp.customTones[5], first ? 2550 : 0xFFFF) << maxCodes;
        EXPECT_EQ(cp.customTones[6], second ? 511 : 0xFFFF) << maxCodes;
        EXPECT_EQ(cp.customTones[11], second ? 7 : 0xFFFF) << maxCodes;
    }
}

// The body holds more of each element than the record has room for: three presets for two places,
// 25 channels for 19 and 120 frequencies for 99. The surplus must be ignored without an error.
TEST(ProfileReader, AtMostNineteenChannelsAndNinetyNineFrequencies) {
    const std::string body =
        "<preset channel=\"3\" /><preset channel=\"5\" /><preset channel=\"9\" />"
        "<channels>" +
        Repeat("<channel name=\"C\" rx_code=\"7\" in_scanlist=\"1\" />", 25) +
        "</channels><frequencies>" +
        Repeat("<frequency freq=\"151820000\" bandwidth=\"1\" />", 120) + "</frequencies>";
    const std::string text = Profile("synth_base_int_part=\"140\"", "", "", body);
    VirtualCP cp;
    // Cleared first, so the 7 found afterwards can only come from the nineteenth channel element.
    cp.channels[18].rx_code = 0;
    ASSERT_TRUE(CDataAdaptor::XML2VirtualCP(text, cp, RadioWithCodeplugVersion(3)));
    // The first two presets are kept in their order and the third is dropped.
    EXPECT_EQ(cp.presetChannel, (std::array<uint8_t, 2>{3, 5}));
    EXPECT_EQ(cp.channels[18].rx_code, 7);
    EXPECT_TRUE(InScanList(cp, 18));
    EXPECT_FALSE(InScanList(cp, 19));  // bits beyond the record's channels untouched
    EXPECT_EQ(cp.frequencies[98].N, 4);
    EXPECT_EQ(cp.frequencies[98].bandwidth, 1);
    // Index 98 is the last frequency taken. It is decoded with the same base of 140 that the
    // profile text gave to the reader.
    EXPECT_EQ(DecodeFrequencyHz(cp.frequencies[98], 140), 151820000u);
}

TEST(ProfileReader, OlderRadiosLoseDisableChannelAndTalkaroundScan) {
    const std::string body =
        "<channels><channel disable_channel=\"1\" talkaround_scan=\"1\" in_scanlist=\"0\" />"
        "<channel disable_channel=\"1\" talkaround_scan=\"1\" in_scanlist=\"7\" /></channels>";
    // The two versions on either side of the limit read the same text, so the radio's version
    // alone makes the difference.
    for (uint8_t version : {uint8_t{2}, uint8_t{3}}) {
        VirtualCP cp;
        // Set beforehand because a new record might have the bit clear already, and then the
        // clearing would prove nothing.
        SetInScanList(cp, 0, true);
        ASSERT_TRUE(CDataAdaptor::XML2VirtualCP(Profile("", "", "", body), cp,
                                                RadioWithCodeplugVersion(version)));
        for (int j = 0; j < 2; ++j) {
            // The text asks for 1 in both channels; a radio below version 3 gets 0 in place of it.
            EXPECT_EQ(cp.channels[static_cast<size_t>(j)].disable_channel, version >= 3 ? 1 : 0);
            EXPECT_EQ(cp.channels[static_cast<size_t>(j)].talkaround_scan, version >= 3 ? 1 : 0);
        }
        EXPECT_FALSE(InScanList(cp, 0));  // in_scanlist="0" clears a bit that was set
        EXPECT_TRUE(InScanList(cp, 1));   // any non-zero number sets it
    }
}

TEST(ProfileReader, EngineFailuresRaiseUnknownErrorWithTheEngineDetail) {
    // This text has the right namespace and lacks only the limit element; the next has all three
    // elements in a foreign namespace. Each thus fails for one reason alone.
    const std::string missingLimit = std::string("<VelmProfile xmlns=\"") + kProfileNamespaceUri +
                                     "\"><factory_setting /><setting /></VelmProfile>";
    const std::string wrongNamespace =
        "<VelmProfile xmlns=\"urn:other\"><factory_setting /><limit /><setting /></VelmProfile>";
    for (const std::string& text :
         {std::string("<VelmProfile><limit></VelmProfile>"), std::string("not xml at all"),
          std::string(""), missingLimit, wrongNamespace}) {
        VirtualCP cp;
        // Only the product's own exception is caught. Any other type would leave the test body and
        // fail it, and a read that returns is reported by the line after the call.
        try {
            CDataAdaptor::XML2VirtualCP(text, cp, RadioWithCodeplugVersion(3));
            ADD_FAILURE() << "not raised for " << text;
        } catch (const CVelmCPSException& e) {
            // All five texts, from broken XML to a missing element, must end in the same message
            // number; what went wrong is told only by the trace.
            EXPECT_EQ(e.MessageId(), 131u) << text;
            EXPECT_NE(e.Trace().find("ErrorMsg: "), std::string::npos) << e.Trace();
            EXPECT_NE(e.Trace().find("\nDesc: "), std::string::npos) << e.Trace();
            EXPECT_NE(e.Trace().find("\nSource: "), std::string::npos) << e.Trace();
            // The name of the raising function is followed by a colon, and what comes after it is
            // left unchecked.
            EXPECT_NE(e.Trace().find("(CDataAdaptor::XML2VirtualCP:"), std::string::npos)
                << e.Trace();
        }
    }
    // Fields read before the failure keep their new values.
    VirtualCP cp;
    // The factory settings are read before the missing limit is noticed, so the 9 is already
    // stored when the exception comes. A caller that catches it holds a partly filled record and
    // must not use it as a complete profile.
    EXPECT_THROW(CDataAdaptor::XML2VirtualCP(
                     std::string("<VelmProfile xmlns=\"") + kProfileNamespaceUri +
                         "\"><factory_setting codeplug_version=\"9\" /></VelmProfile>",
                     cp, RadioWithCodeplugVersion(3)),
                 CVelmCPSException);
    EXPECT_EQ(cp.codeplugVersion, 9);
}
