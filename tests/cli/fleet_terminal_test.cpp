// Fleet programming at a terminal: the radio still on the cable is not written again, and a
// single q (without Enter) or Ctrl-C stops the loop while it waits for the next radio.
#include <gtest/gtest.h>

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "flow/SafetyMessageIds.h"
#include "support/CliProcess.h"
#include "support/TerminalProcess.h"

TEST(CliFleetAtTerminal, QOrCtrlCStopsTheLoopWhileItWaitsForTheNextRadio) {
    CTempFolder folder;
    const std::string profile = folder.Path("r.mrs");
    ASSERT_EQ(RunCli({"read", "--simulate", profile}).status, 0);

    for (const std::string key : {"q", "\x03"}) {
        SCOPED_TRACE(key == "q" ? "q" : "Ctrl-C");
        CTerminalProcess cli({"write", "--fleet", "--no-backup", "--simulate", profile});
        ASSERT_TRUE(cli.Started());
        ASSERT_TRUE(cli.WaitFor("Done: serial ")) << cli.Transcript();
        ASSERT_TRUE(cli.WaitFor(LoadString(kMsgFleetWaiting))) << cli.Transcript();
        cli.Type(key);
        const int status = cli.Wait(30);
        const std::string& shown = cli.Transcript();
        EXPECT_EQ(status, 0) << shown;
        EXPECT_NE(shown.find(FormatMessage(kMsgFleetStopped, {"1", "0"})), std::string::npos)
            << shown;
        EXPECT_EQ(shown.find("Done: serial "), shown.rfind("Done: serial ")) << "written once";
        EXPECT_EQ(shown.find(LoadString(kMsgFleetWaiting) + "\r\nq"), std::string::npos)
            << "the key is not echoed";
    }
}
