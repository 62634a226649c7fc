// velmcps-cli at a terminal: the password typed without echo and asked again after a wrong one,
// the capacity question answered at the keyboard, and progress drawn as a bar in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "common/RadiosimProcess.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "sim/RadioImageFactory.h"
#include "support/CliProcess.h"
#include "support/RadioRecord.h"
#include "support/TerminalProcess.h"

namespace {

// Overlapping occurrences count too, since each search resumes one character after the last hit:
// "aa" in "aaa" gives 2.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// text without any occurrence of part.
std::string Without(std::string text, const std::string& part) {
    // The search resumes at the place just cut, because the rest of the text has moved up to it;
    // going on past it would skip an occurrence that directly follows.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

// What the terminal showed from the line after opening up to closing, "" when either is missing.
std::string Between(const std::string& transcript, const std::string& opening,
                    const std::string& closing) {
    const size_t start = transcript.find(opening);
    if (start == std::string::npos) {
        return {};
    }
    const size_t from = start + opening.size();
    // Searched only behind opening, so an earlier showing of closing cannot end the piece before
    // it begins.
    const size_t end = transcript.find(closing, from);
    return end == std::string::npos ? std::string() : transcript.substr(from, end - from);
}

// Each wait takes up its text, so the second wait for the prompt can be met only by a prompt that
// came after the wrong-password message. The order of the waits thus proves the order in which the
// program spoke.
TEST(CliAtTerminal, PasswordIsTypedWithoutEchoAndAskedAgainAfterAWrongOne) {
    CTempFolder folder;
    const std::string target = folder.Path("r.mrs");
    CTerminalProcess cli({"read", "--simulate=WVR51622", target});
    ASSERT_TRUE(cli.Started());
    const std::string prompt = LoadString(kCliPasswordPrompt);
    const std::string wrong = LoadString(kMsgWrongPassword);

    ASSERT_TRUE(cli.WaitFor(prompt)) << cli.Transcript();
    // Echo is off before the prompt shows, so that nothing typed at once is echoed.
    EXPECT_FALSE(cli.Echoes());
    // A wrong answer first; the simulated radio takes 1234, typed below.
    cli.Type("0000\r");
    ASSERT_TRUE(cli.WaitFor(wrong)) << cli.Transcript();
    ASSERT_TRUE(cli.WaitFor(prompt)) << cli.Transcript();
    // Checked again for the second prompt, because echo coming back between the two would show the
    // next answer.
    EXPECT_FALSE(cli.Echoes());
    cli.Type("1234\r");
    // Once the read runs the terminal is as the person left it.
    ASSERT_TRUE(cli.WaitFor(LoadString(kMsgReadingFromRadio))) << cli.Transcript();
    EXPECT_TRUE(cli.Echoes());

    // Wait reads the output to its end, so the counts below cover the whole run and not just what
    // the waits had reached.
    const int status = cli.Wait();
    const std::string& shown = cli.Transcript();
    SCOPED_TRACE(shown);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_NE(shown.find(FillPlaceholders(LoadString(kCliProfileSaved), {target})),
              std::string::npos);
    EXPECT_EQ(Count(shown, prompt), 2u);
    EXPECT_EQ(Count(shown, wrong), 1u);
    // Each answer ends its prompt's line with nothing typed shown on it.
    EXPECT_EQ(Count(shown, prompt + "\r\n"), 2u);
    // The folder's path appears in the message about the saved file and could hold these digits by
    // chance, so it is taken out before the search for the typed passwords.
    const std::string elsewhere = Without(shown, target);
    EXPECT_EQ(elsewhere.find("0000"), std::string::npos);
    EXPECT_EQ(elsewhere.find("1234"), std::string::npos);
}

// The same oversized profile is offered twice to a smaller radio, answered no and then yes. Only
// the second answer may change the radio.
TEST(CliAtTerminal, CapacityQuestionIsAnsweredAtTheKeyboard) {
    CTempFolder folder;
    const std::string profile = folder.Path("big.mrs");
    const SCliRun read = RunCli({"read", "--simulate=WTR41622", profile});
    ASSERT_EQ(read.status, 0) << read.err;
    // The warning and the yes/no prompt are joined into one text, so the wait succeeds only when
    // the prompt directly follows the warning.
    const std::string question = LoadString(kMsgHighToLowTierLoss) + LoadString(kCliYesNoPrompt);

    struct SCase {
        const char* answer;
        bool written;
    };
    // Each answer gets a radio, image and dump of its own, so the second case does not start from
    // what the first left behind.
    for (const SCase c : {SCase{"n\r", false}, SCase{"y\r", true}}) {
        SCOPED_TRACE(c.answer);
        CTempFolder radioFolder;
        const CRadioImage image = CRadioImageFactory::Build("WTR20822");
        const std::string imagePath = radioFolder.Path("radio.json");
        const std::string dumpPath = radioFolder.Path("dump.json");
        SaveImage(image, imagePath);
        CRadiosimProcess radio({"--image", imagePath, "--dump", dumpPath},
                               CRadiosimProcess::EStderr::Discard);
        ASSERT_FALSE(radio.Port().empty());

        CTerminalProcess cli({"write", "--port", radio.Port(), profile});
        ASSERT_TRUE(cli.WaitFor(question)) << cli.Transcript();
        cli.Type(c.answer);
        const int status = cli.Wait();
        const std::string& shown = cli.Transcript();
        SCOPED_TRACE(shown);
        EXPECT_EQ(Count(shown, question), 1u);
        // Exit status and success message must both agree with the answer: after "n" the status is
        // not 0 and the message is absent.
        EXPECT_EQ(status == 0, c.written);
        EXPECT_EQ(shown.find(LoadString(kMsgWriteSuccessfully)) != std::string::npos, c.written);

        // The radio writes its dump when it is stopped, so the file can be loaded only after this.
        ASSERT_TRUE(radio.Stop());
        const CRadioImage dumped = LoadImage(dumpPath);
        if (c.written) {
            // The profile comes from a radio with more channels; a count of at most 8 shows that
            // it was converted and not copied as it was.
            EXPECT_LE(ReadRecord(dumped).numberChannels, 8);
        } else {
            // A refused write must leave the whole memory as it was, not just the channels.
            EXPECT_TRUE(dumped.memory == image.memory) << "the radio was changed";
        }
    }
}

TEST(CliAtTerminal, ProgressIsOneBarRedrawnInPlace) {
    CTempFolder folder;
    const std::string profile = folder.Path("r.mrs");
    struct SCase {
        std::vector<std::string> args;
        uint32_t started;
        uint32_t ended;
    };
    // The order matters: the read saves the profile that the write then sends.
    const std::vector<SCase> cases{
        {{"read", "--simulate", profile}, kMsgReadingFromRadio, kMsgReadSuccessfully},
        {{"write", "--simulate", profile}, kMsgWritingToRadio, kMsgWriteSuccessfully},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.args.front());
        CTerminalProcess cli(c.args);
        ASSERT_EQ(cli.Wait(), 0) << cli.Transcript();
        // If either message is missing, Between gives an empty text and the checks on the bar
        // fail.
        const std::string bar =
            Between(cli.Transcript(), LoadString(c.started) + "\r\n", LoadString(c.ended));
        SCOPED_TRACE(bar);
        // Every value redraws the one line from its start; the line ends once, at 100 %.
        EXPECT_GE(Count(bar, "\r["), 2u);
        EXPECT_EQ(Count(bar, "\n"), 1u);
        // Nothing may stand between the end of the message's line and the first drawing of the
        // bar.
        EXPECT_EQ(bar.substr(0, 2), "\r[");
        // The finished bar is 50 characters long: 2 to open it, 40 marks, and 8 for the bracket,
        // the percentage and the line end.
        const std::string full = "\r[" + std::string(40, '#') + "] 100%\r\n";
        EXPECT_TRUE(bar.size() >= full.size() && bar.ends_with(full));
    }
}

}  // namespace

TEST(CliAtTerminal, CtrlCDuringAWriteDoesNotLeaveTheRadioHalfWritten) {
    CTempFolder folder;
    const std::string profile = folder.Path("r.mrs");
    ASSERT_EQ(RunCli({"read", "--simulate", profile}).status, 0);
    // At wire speed the write takes about a second: long enough to be interrupted.
    CRadiosimProcess radio({"--model", "WVD51922", "--pace"}, CRadiosimProcess::EStderr::Discard);
    ASSERT_FALSE(radio.Port().empty());

    CTerminalProcess cli({"write", "--port", radio.Port(), profile});
    // The interrupt must arrive when the transfer has begun; at the question before it, the same
    // key ends the program, as the next test shows.
    ASSERT_TRUE(cli.WaitFor(LoadString(kMsgWritingToRadio))) << cli.Transcript();
    cli.Type("\x03");  // Ctrl-C: the terminal sends the program SIGINT
    const int status = cli.Wait();
    const std::string& shown = cli.Transcript();
    SCOPED_TRACE(shown);
    // Status 0 together with the success message shows that the write ran to its end in spite of
    // the interrupt.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Count(shown, LoadString(kCliTransferNotInterrupted)), 1u);
    EXPECT_NE(shown.find(LoadString(kMsgWriteSuccessfully)), std::string::npos);
}

TEST(CliAtTerminal, CtrlCAtAQuestionStillEndsTheProgram) {
    CTempFolder folder;
    const std::string profile = folder.Path("big.mrs");
    ASSERT_EQ(RunCli({"read", "--simulate=WTR41622", profile}).status, 0);
    CRadiosimProcess radio({"--model", "WTR20822"}, CRadiosimProcess::EStderr::Discard);
    ASSERT_FALSE(radio.Port().empty());

    CTerminalProcess cli({"write", "--port", radio.Port(), profile});
    // Only the warning is waited for, and no answer is typed: the program is stopped while its
    // question is open.
    ASSERT_TRUE(cli.WaitFor(LoadString(kMsgHighToLowTierLoss))) << cli.Transcript();
    cli.Type("\x03");
    // Wait gives -1 for a program ended by a signal. Had the program caught the interrupt and
    // exited by itself, even with an error, its own status would come back instead.
    EXPECT_EQ(cli.Wait(), -1) << "ended by the interrupt";
    // The transfer never began, so the interrupt came before anything was written.
    EXPECT_EQ(cli.Transcript().find(LoadString(kMsgWritingToRadio)), std::string::npos);
}
