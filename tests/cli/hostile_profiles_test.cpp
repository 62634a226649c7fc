// Profiles made to mislead, through velmcps-cli as a person meets them: each either reaches the
// radio as the value it means (a flag spelt "true", a number with a sign or leading zeros) or
// is refused by validate, import and write alike with a message naming the file, the attribute
// and the value, before anything is stored or sent. Saves never store what cannot be opened
// again, and export declares the encoding of the bytes it writes.
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include <QString>

#include "cli/CliMessageIds.h"
#include "common/RadiosimProcess.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "sim/RadioImageFactory.h"
#include "support/CliProcess.h"
#include "support/RadioRecord.h"

namespace {

// text with the first value of attribute replaced (the test fails when there is none).
std::string WithAttribute(const std::string& text, const std::string& attribute,
                          const std::string& value) {
    const std::regex pattern("([ \\t])" + attribute + "=\"[^\"]*\"");
    std::smatch match;
    EXPECT_TRUE(std::regex_search(text, match, pattern)) << attribute;
    if (match.empty()) {
        return text;
    }
    return match.prefix().str() + match[1].str() + attribute + "=\"" + value + "\"" +
           match.suffix().str();
}

// A radiosim on a pseudo-terminal playing a factory radio, and its profile read and exported.
struct SRadioProfile {
    explicit SRadioProfile(const std::string& model = "WVD51922")
        : image(CRadioImageFactory::Build(model)) {
        SaveImage(image, folder.Path("radio.json"));
        radio.emplace(std::vector<std::string>{"--image", folder.Path("radio.json"), "--dump",
                                               folder.Path("dump.json")},
                      CRadiosimProcess::EStderr::Discard);
        EXPECT_FALSE(radio->Port().empty());
        EXPECT_EQ(RunCli({"read", "--port", radio->Port(), folder.Path("radio.mrs")}).status, 0);
        EXPECT_EQ(RunCli({"export", folder.Path("radio.mrs"), folder.Path("radio.xml")}).status, 0);
        xml = ReadFile(folder.Path("radio.xml"));
    }
    VirtualCP Dumped() {
        EXPECT_TRUE(radio->Stop());
        return ReadRecord(LoadImage(folder.Path("dump.json")));
    }

    CTempFolder folder;
    CRadioImage image;
    std::optional<CRadiosimProcess> radio;
    std::string xml;
};

std::string FlagText(bool value) {
    return value ? "true" : "false";
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// What the schema accepts in another spelling reaches the radio as the value it names.
TEST(CliHostileProfiles, OtherSpellingsReachTheRadioAsTheirValue) {
    SRadioProfile profile;
    const VirtualCP before = ReadRecord(profile.image);
    // Each value the opposite of what the radio holds, so that the write has to carry it.
    const bool keypadBeep = before.keypadBeep == 0;
    const bool disableLED = before.disableLED == 0;
    const uint8_t vox = static_cast<uint8_t>((before.vox_level + 1) % 4);
    const uint8_t callTone = before.callTone == 0 ? 1 : 0;
    std::string xml = profile.xml;
    xml = WithAttribute(xml, "keypadBeep", FlagText(keypadBeep));
    xml = WithAttribute(xml, "disableLED", " " + FlagText(disableLED) + " ");
    xml = WithAttribute(xml, "vox_level", "+" + std::to_string(vox));
    xml = WithAttribute(xml, "callTone", "000" + std::to_string(callTone));
    const std::string path = profile.folder.Path("spelt.xml");
    WriteFile(path, xml);

    const SCliRun validate = RunCli({"validate", path});
    EXPECT_EQ(validate.status, 0) << validate.err;
    // The stored file holds the one form of each value.
    const std::string stored = profile.folder.Path("spelt.mrs");
    ASSERT_EQ(RunCli({"import", path, stored}).status, 0);
    ASSERT_EQ(RunCli({"export", stored, profile.folder.Path("stored.xml")}).status, 0);
    const auto attributes = Attributes(ReadFile(profile.folder.Path("stored.xml")));
    for (const auto& [name, value] : attributes) {
        if (name == "keypadBeep" || name == "disableLED") {
            EXPECT_TRUE(value == "0" || value == "1") << name << "=" << value;
        }
        if (name == "vox_level") {
            EXPECT_EQ(value, std::to_string(vox));
        }
    }

    const SCliRun write = RunCli({"write", "--port", profile.radio->Port(), path});
    ASSERT_EQ(write.status, 0) << write.err;
    const VirtualCP after = profile.Dumped();
    EXPECT_EQ(after.keypadBeep, keypadBeep ? 1 : 0);
    EXPECT_EQ(after.disableLED, disableLED ? 1 : 0);
    EXPECT_EQ(after.vox_level, vox);
    EXPECT_EQ(after.callTone, callTone);
}

// A value the radio's field cannot hold, that the rules do not allow, or that is no value at
// all is refused by validate, import and write alike, naming the file, the attribute, the
// value and what is allowed; nothing is stored and nothing reaches the radio. Values that only
// look odd ("+5") are taken.
TEST(CliHostileProfiles, RefusedValuesNameTheFileTheAttributeAndTheValue) {
    SRadioProfile profile;
    struct SCase {
        const char* attribute;
        const char* value;
        std::vector<std::string> told;  // besides the file's name
    };
    const std::vector<SCase> refused{
        {"vox_level", "200", {"vox_level=\"200\"", "0 to 3"}},
        {"numberChannels", "0", {"numberChannels=\"0\"", "1 to 19"}},
        {"side1_but", "16", {"side1_but=\"16\"", "0 to 15"}},
        {"timeoutTimer", "90", {"timeoutTimer=\"90\"", "60, 120, 180"}},
        {"codeplug_version", "abc", {"codeplug_version=\"abc\""}},
        {"numberChannels", "abc", {"numberChannels", "'abc'", "SRC: "}},
    };
    for (const SCase& c : refused) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.value);
        const std::string path = profile.folder.Path("refused.xml");
        WriteFile(path, WithAttribute(profile.xml, c.attribute, c.value));

        const SCliRun validate = RunCli({"validate", path});
        EXPECT_EQ(validate.status, 1) << validate.err;
        // The file is named in the message itself, not only in the prefix of validate.
        EXPECT_TRUE(Contains(validate.err.substr(validate.err.find(':') + 1), path))
            << validate.err;
        for (const std::string& part : c.told) {
            EXPECT_TRUE(Contains(validate.err, part)) << part << " in " << validate.err;
        }
        EXPECT_FALSE(Contains(validate.err, LoadString(kMsgUnknownError))) << validate.err;
        // A quoted source line stays short, however long the line.
        if (const size_t src = validate.err.find("SRC: "); src != std::string::npos) {
            const size_t end = validate.err.find('\n', src);
            EXPECT_LE((end == std::string::npos ? validate.err.size() : end) - src, 5u + 66u)
                << validate.err;
        }

        const std::string target = profile.folder.Path("refused.mrs");
        EXPECT_EQ(RunCli({"import", path, target}).status, 1);
        EXPECT_FALSE(std::filesystem::exists(target));
        const SCliRun write = RunCli({"write", "--port", profile.radio->Port(), path});
        EXPECT_EQ(write.status, 1) << write.err;
        EXPECT_FALSE(Contains(write.err, LoadString(kMsgWritingToRadio))) << write.err;
    }
    for (const auto& [attribute, value] :
         {std::pair{"numberChannels", "+5"}, std::pair{"max_valid_freqs", "+5"},
          std::pair{"codeplug_version", "03"}}) {
        SCOPED_TRACE(std::string(attribute) + "=" + value);
        const std::string path = profile.folder.Path("taken.xml");
        WriteFile(path, WithAttribute(profile.xml, attribute, value));
        const SCliRun validate = RunCli({"validate", path});
        EXPECT_EQ(validate.status, 0) << validate.err;
    }
    // The radio holds what it held.
    EXPECT_EQ(WriterText(profile.Dumped()), WriterText(ReadRecord(profile.image)));
}

// A file that cannot be opened is told with its cause: a link to nothing, or a system file
// that passes for a regular one and fails when read (as a link to /proc/kmsg does).
TEST(CliHostileProfiles, UnopenableFilesAreToldWithTheirCause) {
    CTempFolder folder;
    const std::string dangling = folder.Path("dangling.mrs");
    std::filesystem::create_symlink(folder.Path("nowhere.mrs"), dangling);
    const std::string failing = folder.Path("memory.mrs");
    std::filesystem::create_symlink("/proc/self/mem", failing);
    const std::pair<std::string, std::string> files[] = {
        {dangling, LoadString(kMsgOpenBrokenLink)},
        {failing, FormatMessage(kMsgOpenReadFailed, {std::strerror(EIO)})},
    };
    for (const auto& [file, cause] : files) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"validate", file},
              std::vector<std::string>{"write", "--simulate", "--yes", file},
              std::vector<std::string>{"export", file, folder.Path("out.xml")}}) {
            SCOPED_TRACE(file + " " + args.front());
            const SCliRun run = RunCli(args);
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_TRUE(Contains(run.err, FormatMessage(kMsgFileNotOpenable, {file, cause})))
                << run.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("out.xml")));
}

// A save that would store a file above the bound every reader keeps is refused with the bound
// named, before the file that was there is touched.
TEST(CliHostileProfiles, SaveNeverStoresAFileThatWouldNotOpen) {
    SRadioProfile profile;
    // About 67 KB of UTF-8, well under the bound as text, about twice that as a profile file.
    std::string xml = profile.xml;
    const std::string comment = "\t<!-- " + std::string(200, 'x') + " -->\r\n";
    std::string padding;
    while (xml.size() + padding.size() < 67000) {
        padding += comment;
    }
    xml.insert(xml.find("</VelmProfile>"), padding);
    ASSERT_LT(xml.size(), kMaxProfileFileBytes);
    const std::string path = profile.folder.Path("padded.xml");
    WriteFile(path, xml);
    const std::string cap = std::to_string(kMaxProfileFileBytes);

    const std::string fresh = profile.folder.Path("fresh.mrs");
    const SCliRun import = RunCli({"import", path, fresh});
    EXPECT_EQ(import.status, 1) << import.err;
    EXPECT_TRUE(Contains(import.err, fresh) && Contains(import.err, cap)) << import.err;
    EXPECT_FALSE(std::filesystem::exists(fresh));

    const std::string existing = profile.folder.Path("radio.mrs");
    const std::string before = ReadFile(existing);
    const SCliRun replace = RunCli({"import", "--yes", path, existing});
    EXPECT_EQ(replace.status, 1) << replace.err;
    EXPECT_TRUE(Contains(replace.err, cap)) << replace.err;
    EXPECT_EQ(ReadFile(existing), before);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(profile.folder.Root())) {
        ++files;
    }
    EXPECT_EQ(files, 4u) << "radio.json, radio.mrs, radio.xml and padded.xml only";
}

// Whatever encoding the text that was read declared, the exported bytes are UTF-8 and say so:
// an XML parser that honours the declaration reads back the names the profile holds.
TEST(CliHostileProfiles, ExportDeclaresTheEncodingOfItsBytes) {
    SRadioProfile profile;
    const std::string cafe = "CAF\xC3\x89";
    const std::string named = WithAttribute(profile.xml, "name", cafe);
    const auto declared = [&named](const std::string& encoding) {
        return std::regex_replace(named, std::regex("encoding=\"[^\"]*\""),
                                  "encoding=\"" + encoding + "\"",
                                  std::regex_constants::format_first_only);
    };
    const std::string utf16Text = declared("UTF-16");
    const std::u16string units =
        QString::fromUtf8(utf16Text.data(), static_cast<qsizetype>(utf16Text.size()))
            .toStdU16String();
    std::string utf16 = "\xFF\xFE";
    for (char16_t unit : units) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    for (const auto& [name, bytes] :
         {std::pair<std::string, std::string>{"latin.xml", declared("ISO-8859-1")},
          std::pair<std::string, std::string>{"utf16.xml", utf16}}) {
        SCOPED_TRACE(name);
        const std::string source = profile.folder.Path(name);
        WriteFile(source, bytes);
        const std::string target = profile.folder.Path("exported-" + name);
        const SCliRun run = RunCli({"export", source, target});
        ASSERT_EQ(run.status, 0) << run.err;

        std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
            xmlReadFile(target.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR), &xmlFreeDoc);
        ASSERT_NE(doc, nullptr) << "an XML parser refuses the exported file";
        std::string first;
        for (xmlNodePtr n = xmlDocGetRootElement(doc.get()); n != nullptr && first.empty();) {
            if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "channel")) {
                xmlChar* value = xmlGetProp(n, BAD_CAST "name");
                first = reinterpret_cast<const char*>(value);
                xmlFree(value);
            } else if (n->children != nullptr) {
                n = n->children;
                continue;
            }
            while (n != nullptr && n->next == nullptr) {
                n = n->parent;
            }
            n = n == nullptr ? nullptr : n->next;
        }
        EXPECT_EQ(first, cafe);
        // The file read back is the same profile.
        EXPECT_EQ(RunCli({"validate", target}).status, 0);
    }
}
