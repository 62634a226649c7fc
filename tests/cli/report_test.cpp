// velmcps-cli report: the customer handout and the detailed report of a profile file as HTML
// (UTF-16 with its byte-order mark, the pictures beside it) and as PDF, and the command lines it
// refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "cli/CliOptions.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "support/CliProcess.h"

namespace {

// Members are initialised before the constructor body runs, so the temporary folder and the path
// exist when the simulated radio is read into the file. A failed read is recorded but does not
// stop the test, so later failures may only be its consequence.
struct SProfile {
    SProfile() { EXPECT_EQ(RunCli({"read", "--simulate=WVD51922", mrs}).status, 0); }
    CTempFolder folder{"velm-cli-report"};
    // Must stay declared after folder: members are initialised in declaration order, and this path
    // is made from the folder.
    std::string mrs = folder.Path("radio.mrs");
};

TEST(CliReport, HandoutAsHtmlWithItsPictures) {
    SProfile profile;
    std::filesystem::create_directory(profile.folder.Path("out"));
    const std::string target = profile.folder.Path("out/handout.htm");
    const SCliRun run = RunCli({"report", "--kind", "handout", profile.mrs, target});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(FormatMessage(kCliReportWritten, {target})), std::string::npos);
    const std::string bytes = ReadFile(target);
    ASSERT_GT(bytes.size(), 100u);
    // The two bytes FF FE are the byte-order mark of little-endian UTF-16.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    // The text ends with one zero UTF-16 unit. The expected value is built by count because a
    // literal of zero bytes would convert to an empty string.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string(2, '\0'));
    // A display model: its picture and marks 1 to 10 beside the report.
    for (const char* picture :
         {"HandoutHeader.jpg", "HandoutFooter.jpg", "Display.jpg", "1.jpg", "10.jpg"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(profile.folder.Path("out/") + picture))
            << picture;
    }
    EXPECT_FALSE(std::filesystem::exists(profile.folder.Path("out/Rotary.jpg")));

    // An existing report is replaced only when the person agrees (--yes without a terminal).
    EXPECT_EQ(RunCli({"report", "--kind", "handout", profile.mrs, target}).status, 1);
    EXPECT_EQ(RunCli({"report", "--kind=detailed", "--yes", profile.mrs, target}).status, 0);
    // bytes still holds the first handout, so a difference shows that the detailed report really
    // replaced it.
    EXPECT_NE(ReadFile(target), bytes);
}

TEST(CliReport, BothKindsPrintAsPdf) {
    SProfile profile;
    for (const char* kind : {"handout", "detailed"}) {
        const std::string target = profile.folder.Path(std::string(kind) + ".pdf");
        const SCliRun run = RunCli({"report", "--kind", kind, profile.mrs, target});
        ASSERT_EQ(run.status, 0) << kind << run.err;
        const std::string pdf = ReadFile(target);
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-") << kind;
        // The signature alone would also pass for a stub, so a lower bound on the size asks for
        // real content.
        EXPECT_GT(pdf.size(), 2000u) << kind;
    }
}

TEST(CliReport, RefusedLinesAndLanguages) {
    struct SCase {
        std::vector<std::string> args;
        uint32_t message;
    };
    // These lines are parsed inside the test process, so none of the named files has to exist.
    const std::vector<SCase> cases{
        {{"report", "a.mrs", "b.htm"}, kCliReportNeedsKind},
        {{"report", "--kind", "summary", "a.mrs", "b.htm"}, kCliUnknownReportKind},
        {{"report", "--kind", "handout", "a.mrs", "b.txt"}, kCliReportExtension},
        {{"report", "--kind", "handout", "a.mrs"}, kCliWrongFileCount},
        {{"report", "--kind", "handout", "--language=", "a.mrs", "b.htm"}, kCliOptionNeedsValue},
        {{"report", "--kind", "handout", "--port", "/dev/x", "a.mrs", "b.htm"}, kCliForeignOption},
        {{"export", "--kind", "handout", "a.mrs", "b.xml"}, kCliForeignOption},
    };
    for (const SCase& c : cases) {
        // Reads the second and third words, so a new case needs at least three arguments.
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        try {
            ParseCliOptions(c.args);
            // Reached only when the parser returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const CCliError& error) {
            EXPECT_EQ(error.MessageId(), c.message);
            EXPECT_EQ(error.ExitStatus(), CCliError::kExitUsage);
        }
    }
    // Covers both spellings of an option's value: joined with an equals sign, and as the next
    // word.
    const SCliOptions options =
        ParseCliOptions({"report", "--kind=detailed", "--language", "CaFrench", "a.mrs", "b.pdf"});
    EXPECT_EQ(options.reportKind, "detailed");
    EXPECT_EQ(options.language, "CaFrench");

    SProfile profile;
    const std::string target = profile.folder.Path("x.htm");
    // The unknown language is tried through the whole program, with a real profile, so that the
    // missing target file can be checked too.
    const SCliRun run =
        RunCli({"report", "--kind", "detailed", "--language", "Klingon", profile.mrs, target});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(FormatMessage(kCliUnknownLanguage, {"Klingon"})), std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
