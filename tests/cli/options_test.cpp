// Command-line parsing of velmcps-cli and the terminal's answers to a device operation's
// questions without a person at the keyboard.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "cli/CliOptions.h"
#include "cli/TerminalUi.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

namespace {

// The wrong lines share one loop because they must fail alike: a CCliError carrying the case's own
// message id and the usage exit status. Another exception type is not caught here and fails the
// test.
TEST(CliOptions, MalformedLinesAreRefusedWithTheirMessage) {
    struct SCase {
        std::vector<std::string> args;
        uint32_t message;
    };
    // The export line has its two files, so only the option can be what is refused. "--port" at
    // the end of the line and "--port=" with nothing after it count alike as a missing value. Five
    // password characters are too many, while the four of "0042" are accepted in the next test.
    const std::vector<SCase> cases{
        {{"frobnicate"}, kCliUnknownCommand},
        {{"read"}, kCliWrongFileCount},
        {{"read", "a.mrs", "b.mrs"}, kCliWrongFileCount},
        {{"export", "a.mrs"}, kCliWrongFileCount},
        {{"validate"}, kCliWrongFileCount},
        {{"export", "--port", "/dev/ttyUSB0", "a", "b"}, kCliForeignOption},
        {{"reset", "--yes"}, kCliForeignOption},
        {{"info", "--bogus"}, kCliForeignOption},
        {{"read", "--port"}, kCliOptionNeedsValue},
        {{"read", "--port=", "a.mrs"}, kCliOptionNeedsValue},
        {{"read", "--password", "12345", "a.mrs"}, kCliPasswordTooLong},
        {{"read", "--port", "/dev/x", "--simulate", "a.mrs"}, kCliPortAndSimulate},
    };
    for (const SCase& c : cases) {
        // A case may hold a single word, so the second is added to the trace only when it exists.
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        try {
            ParseCliOptions(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const CCliError& error) {
            EXPECT_EQ(error.MessageId(), c.message);
            EXPECT_EQ(error.ExitStatus(), CCliError::kExitUsage);
        }
    }
}

TEST(CliOptions, DeviceAndValuesInEitherForm) {
    // The port uses the joined form and the password the separate one. After "--" a leading dash
    // no longer marks an option, so "-odd.mrs" is a file. The password is compared as text: its
    // leading zeros must survive.
    const SCliOptions write = ParseCliOptions(
        {"write", "--port=/dev/ttyUSB1", "--password", "0042", "-y", "--", "-odd.mrs"});
    EXPECT_EQ(write.command, ECliCommand::Write);
    EXPECT_EQ(write.port, "/dev/ttyUSB1");
    EXPECT_EQ(write.password, "0042");
    EXPECT_TRUE(write.yes);
    EXPECT_EQ(write.files, std::vector<std::string>{"-odd.mrs"});

    // A bare --simulate falls back to a default model and must not swallow the next word: read
    // without a file is refused, so x.mrs has to count as the file. Another model is named only
    // with "=".
    EXPECT_EQ(ParseCliOptions({"read", "--simulate", "x.mrs"}).simulate, "WVD51922");
    EXPECT_EQ(ParseCliOptions({"info", "--simulate=WTR20822"}).simulate, "WTR20822");
    // Help needs nothing else of the line.
    EXPECT_TRUE(ParseCliOptions({"write", "--help"}).help);
    // An empty line asks for help instead of raising an error.
    EXPECT_TRUE(ParseCliOptions({}).help);
}

TEST(CliTerminal, QuestionsWithoutATerminal) {
    struct SCase {
        bool yes;
        bool expected;
    };
    for (const SCase c : {SCase{true, true}, SCase{false, false}}) {
        std::istringstream in("y\n");  // never read: there is no terminal
        std::ostringstream out;
        // With no terminal the yes option alone decides. In the second case "y" is waiting in the
        // input and the answer must still be no.
        CTerminalUi ui({false, false, c.yes, std::nullopt}, in, out);
        EXPECT_EQ(ui.AskYesNo("Go on?"), c.expected);
        // The question is printed even though nobody is asked, so the output shows what was
        // decided.
        EXPECT_NE(out.str().find("Go on?"), std::string::npos);
    }
}

TEST(CliTerminal, PasswordFromTheOptionIsGivenOnceThenRefused) {
    std::istringstream in;
    std::ostringstream out;
    CTerminalUi ui({false, false, false, std::string("1234")}, in, out);
    std::string entered;
    ASSERT_TRUE(ui.AskPassword(entered));
    EXPECT_EQ(entered, "1234");
    // A second request means the first password did not work; giving it again could repeat without
    // end.
    EXPECT_FALSE(ui.AskPassword(entered));
    // The flow tells the person the password was wrong; the terminal does not say it twice.
    EXPECT_EQ(out.str().find(LoadString(kMsgWrongPassword)), std::string::npos);
}

TEST(CliTerminal, PasswordTypedAtATerminalIsAskedAFewTimes) {
    // Four lines for three accepted attempts: the fourth call must fail because of the limit, not
    // because the input ran out.
    std::istringstream in("1111\n2222\n3333\n4444\n");
    std::ostringstream out;
    CTerminalUi ui({true, false, false, std::nullopt}, in, out);
    std::string entered;
    for (const char* typed : {"1111", "2222", "3333"}) {
        ASSERT_TRUE(ui.AskPassword(entered));
        EXPECT_EQ(entered, typed);
    }
    EXPECT_FALSE(ui.AskPassword(entered));
}

}  // namespace
