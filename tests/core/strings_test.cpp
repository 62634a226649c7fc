/*
 * Tests the path of a message text from the string file to the person: parsing lines of id, tab
 * and text, looking a text up by id, filling its placeholders, and shortening long quoted values.
 * The lookups go through the shared string table, while the parser and the two text functions are
 * tested on texts given here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringFile.h"
#include "core/StringTable.h"

TEST(EnglishStrings, TableParsesAndHoldsKeyTextsExactly) {
    // Another test may have left a language in the shared table, and LoadString below must give
    // English.
    CStringTable::Instance().ResetToEnglish();
    const auto table = CStringTable::EnglishTable();
    ASSERT_GT(table.size(), 300u);
    // The comparison is exact, so line ends count: message 134 has a bare LF where message 223 has
    // CR LF.
    const std::pair<uint32_t, const char*> expected[] = {
        {131, "Unknown Error"},
        {134, "Fatal error: 102.\nPlease uninstall and re-install CPS."},
        {135, "Invalid profile."},
        {223, "Profile Loading Error.\r\nFile: %s\r\nDesc: %s\r\nLine: %d, Pos: %d\r\nSRC: %s"},
        {222,
         "Channel name can only contain: A-Z, 0-9, b, c, d, g, h, l, i, o, r, u, *, {, }, ?, &, "
         "%, ., +, /, \\, -, '"},
        {236, "Transmit"},
        {261, "Invalid Value."},
        {315, "Some files needed by CPS are not available.\nPlease reinstall CPS."},
        {350, "&New\tCtrl+N"},
        {418,
         "You don't have permission to save %s in %s\\%s\\.\r\nWould you like to save it in %s\\ "
         "instead?"},
        {499, "60 min"},
        {523, "TSQ Code 219 (OCT)"},
        {533, "File format error. Failed to save."},
        {kMsgInvalidSerialNumber, "Invalid serial number"},
        {kMsgCodeplugCorrupted, "Codeplug is corrupted"},
        {kMsgCommunicationError, "Error: Communication Error."},
        {kMsgOperationFailed, "Error: Operation Failed (%d)."},
        {kMsgCodesNotTransferred,
         "Some profile information is not supported by the host radio and therefore will not be "
         "transferred(TSQ/CSQ Code). "},
        {kMsgCableConnected, "USB Cable Connected"},
    };
    for (const auto& [id, text] : expected) {
        auto it = table.find(id);
        ASSERT_NE(it, table.end()) << id;
        EXPECT_EQ(it->second, text) << id;
        EXPECT_EQ(LoadString(id), text) << id;
    }
    // The program's own ids stay in their range, away from the product's.
    EXPECT_GE(kMsgCommunicationError, 5000u);
    // An unknown id gives an empty text, not an exception.
    EXPECT_EQ(LoadString(99999), "");
}

TEST(EnglishStrings, MalformedLinesAreRefused) {
    std::map<uint32_t, std::string> out;
    std::string error;
    for (const char* bad : {"12 no tab\n", "x1\ttext\n", "7\tbad \\q escape\n", "8\ttrailing \\"}) {
        EXPECT_FALSE(ParseStringFile(bad, out, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << bad;
    }
}

TEST(MessageFormat, PlaceholdersTakeTheArgumentsInOrder) {
    struct Case {
        std::string text;
        std::vector<std::string> arguments;
        std::string expected;
    };
    // Arguments are texts even for %d and %u, so "-1" goes in as written.
    const std::vector<Case> cases{
        {"Error: Operation Failed (%d).", {"-1"}, "Error: Operation Failed (-1)."},
        {"Line: %d, Pos: %u, File: %s", {"3", "7", "a.mrs"}, "Line: 3, Pos: 7, File: a.mrs"},
        {"%s and %s", {"one"}, "one and %s"},      // no argument left: stays
        {"%s", {"100%s"}, "100%s"},                // an argument is not filled again
        {"50% off %x", {"unused"}, "50% off %x"},  // not a placeholder
        {"ends with %", {"unused"}, "ends with %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillPlaceholders(c.text, c.arguments), c.expected) << c.text;
    }
    EXPECT_EQ(FormatMessage(503, {"North America"}), "Please use the \"North America\".");
}

TEST(MessageFormat, LongQuotedValuesAreCut) {
    const std::string longValue(1000, 'x');
    const std::string cut = std::string(60, 'x') + "...";
    // 59 plain letters and two accented ones of two bytes each make 63 bytes. The cut keeps 60
    // characters, here 61 bytes; a cut after 60 bytes would split the first accented letter.
    const std::string accents = std::string(59, 'a') + "\xC3\xA9\xC3\xA9";  // 61 characters
    struct SCase {
        std::string text;
        std::string expected;
    };
    // The limit applies to each quoted value, not to the whole text, so the short n="1" after a
    // cut value stays. The last row has no closing quote, and its value is cut all the same.
    const std::vector<SCase> cases{
        {"The value '" + longValue + "' is too long.", "The value '" + cut + "' is too long."},
        {"SRC: <c name=\"" + longValue + "\" n=\"1\"/>", "SRC: <c name=\"" + cut + "\" n=\"1\"/>"},
        {"attribute 'name': don't cut short 'values'",
         "attribute 'name': don't cut short 'values'"},
        {"'" + accents + "'", "'" + std::string(59, 'a') + "\xC3\xA9...'"},
        {"open '" + longValue, "open '" + cut},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(ShortenQuotedValues(c.text), c.expected) << c.text.substr(0, 40);
    }
}
