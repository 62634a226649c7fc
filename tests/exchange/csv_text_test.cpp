// The CSV reader and writer: quoting as RFC 4180 has it, line breaks inside quotes, CRLF and LF,
// a byte-order mark, and malformed text refused with its line.
#include <gtest/gtest.h>

#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "exchange/CsvText.h"
#include "exchange/ExchangeIds.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// Keeps only the field texts and drops each record's line number, so a parse result compares
// directly with nested string lists.
Records Fields(const std::vector<SCsvRecord>& records) {
    Records fields;
    for (const SCsvRecord& record : records) {
        fields.push_back(record.fields);
    }
    return fields;
}

}  // namespace

TEST(CsvText, ReadsQuotedFieldsLineBreaksAndBothLineEnds) {
    struct SCase {
        const char* text;
        Records expected;
    };
    // In the row with a blank line, "a,," gives three fields, the blank line gives no record, and
    // ",b" starts with an empty field.
    const std::vector<SCase> cases{
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"\xEF\xBB\xBF"
         "a,b\n",
         {{"a", "b"}}},
        {"\"x,y\",\"say \"\"hi\"\"\"\n", {{"x,y", "say \"hi\""}}},
        {"\"two\nlines\",z\n", {{"two\nlines", "z"}}},
        {"a,,\n\n,b\n", {{"a", "", ""}, {"", "b"}}},
        {"\"\",\"CH \xC3\xA9\"\n", {{"", "CH \xC3\xA9"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Fields(ParseCsv(c.text)), c.expected);
    }
    // The record's line counts the breaks inside quotes before it.
    const std::vector<SCsvRecord> records = ParseCsv("\"a\nb\"\n\nc\n");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].line, 4);
}

TEST(CsvText, MalformedTextIsRefusedWithItsLine) {
    struct SCase {
        const char* text;
        std::string message;
    };
    const std::vector<SCase> cases{
        {"a,b\n\"open,c\n", "Line 2: " + LoadString(kCsvUnclosedQuote)},
        {"a\n\"x\"y,b\n", "Line 2: " + LoadString(kCsvTextAfterQuote)},
        {"a\nb\n\xFF\n", "Line 3: " + LoadString(kCsvNotUtf8)},
        {"\xC0\xAF\n", "Line 1: " + LoadString(kCsvNotUtf8)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseCsv(c.text);
            // Reached only when ParseCsv returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const CVelmCPSException& error) {
            EXPECT_EQ(error.MessageId(), kCsvMalformed);
            EXPECT_EQ(error.UserText(), c.message);
        }
    }
}

TEST(CsvText, WritesWhatItReadsBack) {
    const Records records{{"Channel", "name"},   {"1", "a,b"},      {"2", "say \"x\""},
                          {"3", "two\r\nlines"}, {"4", " padded "}, {"5", ""}};
    const std::string text = WriteCsv(records);
    // Twelve characters and CRLF make 14: plain fields stay unquoted and no byte-order mark comes
    // first.
    EXPECT_EQ(text.substr(0, 14), "Channel,name\r\n");
    EXPECT_NE(text.find("\r\n1,\"a,b\"\r\n2,\"say \"\"x\"\"\"\r\n"), std::string::npos) << text;
    // Also covers the CRLF inside a field, the outer spaces and the empty last field.
    EXPECT_EQ(Fields(ParseCsv(text)), records);
}
