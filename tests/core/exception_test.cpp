/*
 * Tests the trace an exception gathers on its way up, and the texts of a language file laid over
 * the English ones. The string table is one shared instance, so a test that loads a language has
 * to put English back for the tests that follow.
 */
#include <gtest/gtest.h>

#include "core/StringTable.h"
#include "core/VelmCPSException.h"

TEST(VelmCPSException, RaiseAndReraiseBuildTheTrace) {
    try {
        try {
            CVelmCPSException::Raise(131, "ErrorMsg: x", "CDataItem::GetAttributeValue", 12);
        } catch (CVelmCPSException& e) {
            e.Reraise("CRadioDataModel::LoadProfile", 40);
        }
        FAIL() << "not raised";
    } catch (const CVelmCPSException& e) {
        EXPECT_EQ(e.MessageId(), 131u);
        EXPECT_EQ(e.Trace(),
                  "\n(CDataItem::GetAttributeValue:12) ErrorMsg: x"
                  "\n(CRadioDataModel::LoadProfile:40) Exception Catched");
        // The user text is the general one of message 131; the raised detail stays in the trace.
        EXPECT_EQ(e.UserText(), "Unknown Error");
    }
}

TEST(StringTable, EscapesAndLanguageOverlay) {
    auto& table = CStringTable::Instance();
    EXPECT_EQ(table.Get(315), "Some files needed by CPS are not available.\nPlease reinstall CPS.");
    std::string error;
    // Comment lines and CR LF line ends are accepted.
    ASSERT_TRUE(table.LoadText("# comment\r\n131\tUnbekannter Fehler\r\n", error)) << error;
    EXPECT_EQ(table.Get(131), "Unbekannter Fehler");
    EXPECT_EQ(table.Get(135), "Invalid profile.");  // not in the language file: English kept
    EXPECT_FALSE(table.LoadText("131 no tab\n", error));
    EXPECT_FALSE(table.LoadText("131\tbad \\q escape\n", error));
    table.ResetToEnglish();
    EXPECT_EQ(table.Get(131), "Unknown Error");
}
