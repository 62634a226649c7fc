// The cable check over a made-up system: the all-good system, each cause that stops a cable
// (or is worth a note) with its cure, the real kernel's view of a held port, and the
// command line's lines and exit status.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

#include "cli/CliProgram.h"
#include "common/FakeSystem.h"
#include "doctor/CableDoctor.h"
#include "doctor/DoctorIds.h"
#include "link/CableStatus.h"
#include "link/DeviceHold.h"

namespace {

// A system on which the cable works: the cable on ftdi_sio, the shipped rule where udev reads
// it with its stable name, alice in the port's group, nobody holding the port, ModemManager
// told to leave the cable alone, brltty's rules for other devices only.
void GoodSystem(CFakeSystem& system) {
    system.Cable();
    system.InstallRule("etc");
    system.StableName();
    system.Process(1, "systemd");
    system.Process(612, "ModemManager");
    // Neither line may count against the cable: the first is for product 6010 while the cable is
    // 6001, and the second names 6001 but is commented out. A check that searched the file for the
    // number alone would fail on it.
    system.WriteBrlttyRule(
        "# Device: 0403:6010\nENV{PRODUCT}==\"403/6010/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n"
        "# ENV{PRODUCT}==\"403/6001/*\", commented out\n");
}

// Gives a pointer into the caller's vector, or null when no finding has both this check and this
// text. Assigning to the vector ends the pointer's validity, so a test that runs the doctor again
// must look up its finding anew.
const SDoctorFinding* Find(const std::vector<SDoctorFinding>& findings, EDoctorCheck check,
                           uint32_t textId) {
    const auto it = std::find_if(findings.begin(), findings.end(), [&](const SDoctorFinding& f) {
        return f.check == check && f.textId == textId;
    });
    return it == findings.end() ? nullptr : &*it;
}

// Printed when an expectation fails, so that the log shows what the doctor did find.
std::string Listing(const std::vector<SDoctorFinding>& findings) {
    return FormatFindings(findings);
}

TEST(CableDoctor, AGoodSystemHasNothingButOk) {
    CFakeSystem system;
    GoodSystem(system);
    const std::vector<SDoctorFinding> findings = CCableDoctor(system.Environment()).Run();
    for (const SDoctorFinding& finding : findings) {
        EXPECT_EQ(finding.verdict, EDoctorVerdict::Ok) << finding.Text();
        EXPECT_FALSE(finding.Text().empty());
    }
    // Every check had its say, in the order a person works through them.
    std::vector<EDoctorCheck> checks;
    for (const SDoctorFinding& finding : findings) {
        checks.push_back(finding.check);
    }
    // The comparison is exact: nine checks, one finding for each, in this order. A new check, or a
    // second finding from an old one, has to be added here.
    const std::vector<EDoctorCheck> expected{
        EDoctorCheck::Cable,      EDoctorCheck::Driver,       EDoctorCheck::UdevRule,
        EDoctorCheck::StableName, EDoctorCheck::Group,        EDoctorCheck::Permission,
        EDoctorCheck::Busy,       EDoctorCheck::ModemManager, EDoctorCheck::Brltty};
    EXPECT_EQ(checks, expected) << Listing(findings);
    EXPECT_FALSE(AnyProblem(findings));
    // The looked-up text shows that both paths are filled in and in the right order, the link
    // first and the port it leads to second.
    const SDoctorFinding* name = Find(findings, EDoctorCheck::StableName, kDocStableNameOk);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text(), "The stable name " + system.Dev("velmcps-cable").string() +
                                " leads to " + system.Dev("ttyUSB0").string() + ".");
    EXPECT_NE(Find(findings, EDoctorCheck::ModemManager, kDocModemManagerIgnores), nullptr);
}

// How a case makes its system: a change of the good system, or (fresh) one built from nothing.
struct SChange {
    // Taking the lambda's own type lets a table row hold a bare lambda. With a std::function
    // parameter the row would need two user-defined conversions in a row, which the language does
    // not do implicitly. fromScratch stays false, so the change is applied to the good system.
    template <typename F>
    SChange(F f) : apply(std::move(f)) {}  // NOLINT: a lambda stands for a change
    SChange(bool scratch, std::function<void(CFakeSystem&)> f)
        : fromScratch(scratch), apply(std::move(f)) {}
    bool fromScratch = false;
    std::function<void(CFakeSystem&)> apply;
};

// Marks a change that starts from an empty system, for causes that show only when parts of the
// good system were never there.
SChange fresh(std::function<void(CFakeSystem&)> build) {
    return SChange(true, std::move(build));
}

// Each row is one system, the finding expected on it and that finding's cure. Rows in pairs pin
// down what decides between two outcomes, such as the same missing group being a problem or only a
// note.
TEST(CableDoctor, EachCauseIsFoundWithItsCure) {
    struct SCase {
        const char* name;
        SChange change;
        EDoctorCheck check;
        EDoctorVerdict verdict;
        uint32_t textId;
        uint32_t cureId;
        const char* inText;  // a part of the finding's text or cure, "" for none
    };
    // Device names come from the hardware, so two rows test them closely. In the "Evil" name the
    // control characters 0x1b and 0x07 each become a question mark, while the printable "[2J"
    // between them stays. The cable's name followed by " 2" is not the cable: the name has to
    // match as a whole, and the finding is the same as with nothing plugged in.
    const std::vector<SCase> cases{
        {"no cable", fresh([](CFakeSystem&) {}), EDoctorCheck::Cable, EDoctorVerdict::Problem,
         kDocNoCable, kDocNoCableCure, "Wend CPS Cable"},
        {"a serial adapter of another product",
         fresh([](CFakeSystem& s) { s.UsbDevice("1-2", "FT232R USB UART"); }), EDoctorCheck::Cable,
         EDoctorVerdict::Note, kDocOtherAdapter, 0, "FT232R USB UART"},
        {"an adapter whose name would steer the terminal",
         fresh([](CFakeSystem& s) { s.UsbDevice("1-2", "Evil\x1b[2J\x07"); }), EDoctorCheck::Cable,
         EDoctorVerdict::Note, kDocOtherAdapter, 0, "\"Evil?[2J?\""},
        {"a cable name that merely begins like one",
         fresh([](CFakeSystem& s) { s.UsbDevice("1-2", "Wend CPS Cable 2"); }), EDoctorCheck::Cable,
         EDoctorVerdict::Problem, kDocNoCable, kDocNoCableCure, ""},
        {"two cables", [](CFakeSystem& s) { s.Cable("1-3", "ttyUSB1"); }, EDoctorCheck::Cable,
         EDoctorVerdict::Problem, kDocSeveralCables, kDocSeveralCablesCure, "ttyUSB1"},
        {"cable taken by another driver",
         fresh([](CFakeSystem& s) { s.UsbDevice("1-1", "Wend CPS Cable", "6001", "usbfs", ""); }),
         EDoctorCheck::Driver, EDoctorVerdict::Problem, kDocDriverForeign, kDocDriverForeignCure,
         "\"usbfs\""},
        {"no driver bound, module loaded",
         fresh([](CFakeSystem& s) { s.UsbDevice("1-1", "Wend CPS Cable", "6001", "", ""); }),
         EDoctorCheck::Driver, EDoctorVerdict::Problem, kDocDriverNone, kDocDriverNoneCure, ""},
        {"no driver bound, module not loaded", fresh([](CFakeSystem& s) {
             s.UsbDevice("1-1", "Wend CPS Cable", "6001", "", "");
             // The finding's text is the same as with the module loaded; only the cure differs, as
             // the module has to be loaded first.
             s.UnloadSerialDriver();
         }),
         EDoctorCheck::Driver, EDoctorVerdict::Problem, kDocDriverNone, kDocDriverNotLoadedCure,
         "modprobe ftdi_sio"},
        {"rule not installed", fresh([](CFakeSystem& s) { s.Cable(); }), EDoctorCheck::UdevRule,
         EDoctorVerdict::Note, kDocRuleMissing, kDocRuleCure, "/etc/udev/rules.d/"},
        {"rule only in the install prefix", fresh([](CFakeSystem& s) {
             s.Cable();
             // A copy in the install prefix is not where udev reads rules, so it gets its own
             // text, which names the file found, rather than the one for a missing rule.
             s.InstallRule("prefix");
         }),
         EDoctorCheck::UdevRule, EDoctorVerdict::Note, kDocRuleNotRead, kDocRuleCure,
         "prefix/lib/udev/rules.d/99-velmcps-cable.rules"},
        {"an older rule without the stable name", fresh([](CFakeSystem& s) {
             s.Cable();
             // The stable name appears only in a comment line of this rule, which must not count
             // as setting it. The rest of the rule is in force, hence outdated and not missing.
             s.WriteRule("lib",
                         "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"0403\", GROUP=\"dialout\", "
                         "ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n# SYMLINK+=\"velmcps-cable\"\n");
         }),
         EDoctorCheck::UdevRule, EDoctorVerdict::Note, kDocRuleOutdated, kDocRuleCure, ""},
        {"no stable name", fresh([](CFakeSystem& s) {
             s.Cable();
             s.InstallRule();
         }),
         EDoctorCheck::StableName, EDoctorVerdict::Note, kDocStableNameMissing, kDocStableNameCure,
         "velmcps-cable"},
        {"stable name of another port",
         [](CFakeSystem& s) {
             // The good system already has this name, leading to ttyUSB0; it goes first so that it
             // can be made again for another port.
             std::filesystem::remove(s.Dev("velmcps-cable"));
             s.StableName("ttyUSB7");
         },
         EDoctorCheck::StableName, EDoctorVerdict::Note, kDocStableNameElsewhere,
         kDocStableNameCure, "ttyUSB7"},
        {"user not in the group",
         [](CFakeSystem& s) {
             s.user = {1001, "bob", {}};
             // Denied access is what makes the missing group a problem here. The row further down
             // with the same user and an open port expects the same text and cure, but only as a
             // note.
             s.DenyAccess(s.Dev("ttyUSB0"));
         },
         EDoctorCheck::Group, EDoctorVerdict::Problem, kDocGroupMissing, kDocGroupMissingCure,
         "usermod -aG dialout"},
        {"user added to the group but not logged in again",
         [](CFakeSystem& s) {
             // Only the groups of the running session are emptied; alice is still listed as a
             // member of the port's group. That difference tells "log in again" from "not a
             // member".
             s.user.groups = {};
             s.DenyAccess(s.Dev("ttyUSB0"));
         },
         EDoctorCheck::Group, EDoctorVerdict::Problem, kDocGroupNotYet, kDocGroupNotYetCure,
         "newgrp dialout"},
        {"not in the group, but the port is open to the user",
         [](CFakeSystem& s) {
             s.user = {1001, "bob", {}};
         },
         EDoctorCheck::Group, EDoctorVerdict::Note, kDocGroupMissing, kDocGroupMissingCure, ""},
        {"root",
         [](CFakeSystem& s) {
             // Root is not in the port's group either, but gets a note of its own without a cure,
             // hence the cure id 0.
             s.user = {0, "root", {0}};
         },
         EDoctorCheck::Group, EDoctorVerdict::Note, kDocGroupRoot, 0, "dialout"},
        {"port forbidden", [](CFakeSystem& s) { s.DenyAccess(s.Dev("ttyUSB0")); },
         EDoctorCheck::Permission, EDoctorVerdict::Problem, kDocAccessDenied, kDocAccessDeniedCure,
         "mode 0660"},
        {"port node missing", fresh([](CFakeSystem& s) {
             // The last argument leaves out the node in the device folder while the driver still
             // reports ttyUSB0. The cure is the one for a missing driver.
             s.UsbDevice("1-1", "Wend CPS Cable", "6001", "ftdi_sio", "ttyUSB0", false);
         }),
         EDoctorCheck::Permission, EDoctorVerdict::Problem, kDocDeviceMissing, kDocDriverNoneCure,
         ""},
        {"port open in another program",
         [](CFakeSystem& s) { s.Process(4242, "minicom", s.Dev("ttyUSB0")); }, EDoctorCheck::Busy,
         EDoctorVerdict::Problem, kDocHeld, kDocHeldCure, "process 4242 (minicom)"},
        {"port locked by a program of another user",
         [](CFakeSystem& s) { s.Lock(977, s.Dev("ttyUSB0")); }, EDoctorCheck::Busy,
         EDoctorVerdict::Problem, kDocHeld, kDocHeldCure, "kill 977"},
        {"ModemManager without the rule", fresh([](CFakeSystem& s) {
             // No rule is installed, so nothing tells ModemManager to leave the port alone, unlike
             // in the good system where the same process runs.
             s.Cable();
             s.Process(612, "ModemManager");
         }),
         EDoctorCheck::ModemManager, EDoctorVerdict::Note, kDocModemManagerProbes,
         kDocModemManagerCure, ""},
        {"brltty runs and claims the cable's kind",
         [](CFakeSystem& s) {
             // The rule writes the ids without leading zeros, 403/6001, while the finding shows
             // them as 0403:6001. The running process makes this a problem; the next row has a
             // claiming rule but no process and is a note.
             s.WriteBrlttyRule("ENV{PRODUCT}==\"403/6001/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"at\"\n");
             s.Process(833, "brltty");
         },
         EDoctorCheck::Brltty, EDoctorVerdict::Problem, kDocBrlttyRunsAndClaims, kDocBrlttyCure,
         "0403:6001"},
        {"brltty's rules name the cable's kind by attributes",
         [](CFakeSystem& s) {
             s.WriteBrlttyRule(
                 "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\", "
                 "ENV{BRLTTY_BRAILLE_DRIVER}=\"at\"\n");
         },
         EDoctorCheck::Brltty, EDoctorVerdict::Note, kDocBrlttyClaims, kDocBrlttyCure,
         "85-brltty.rules"},
        {"brltty took the cable already", fresh([](CFakeSystem& s) {
             // The cable sits on usbfs instead of its serial driver, so the claim is a problem
             // although no brltty process is running.
             s.UsbDevice("1-1", "Wend CPS Cable", "6001", "usbfs", "");
             s.WriteBrlttyRule("ENV{PRODUCT}==\"403/6001/*\"\n");
         }),
         EDoctorCheck::Brltty, EDoctorVerdict::Problem, kDocBrlttyClaims, kDocBrlttyCure, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFakeSystem system;
        if (!c.change.fromScratch) {
            // Comes before the change, since several changes remove or override what it sets up.
            GoodSystem(system);
        }
        c.change.apply(system);
        const std::vector<SDoctorFinding> findings = CCableDoctor(system.Environment()).Run();
        // The system may give other findings too, such as one on permission beside one on the
        // group, so the row's own is looked up and the rest are left open.
        const SDoctorFinding* finding = Find(findings, c.check, c.textId);
        ASSERT_NE(finding, nullptr) << Listing(findings);
        EXPECT_EQ(finding->verdict, c.verdict) << Listing(findings);
        EXPECT_EQ(finding->cureId, c.cureId);
        // Text and cure are searched together because a row may name a part of either: "kill 977"
        // is a command, "process 4242 (minicom)" a description. An empty inText is found at
        // position 0 and so passes.
        const std::string said = finding->Text() + "\n" + finding->Cure();
        EXPECT_NE(said.find(c.inText), std::string::npos) << said;
        // A placeholder still in the text would mean that a message was given fewer values than it
        // has places.
        EXPECT_EQ(said.find("%s"), std::string::npos) << said;
        // Only a problem blocks: the exit status follows the worst finding.
        const bool problem = std::any_of(findings.begin(), findings.end(), [](const auto& f) {
            return f.verdict == EDoctorVerdict::Problem;
        });
        EXPECT_EQ(AnyProblem(findings), problem);
        // There is no opposite check for notes: a row whose own finding is a note may still have a
        // problem elsewhere in its system.
        if (c.verdict == EDoctorVerdict::Problem) {
            EXPECT_TRUE(AnyProblem(findings));
        }
    }
}

// The running kernel's own /proc: a port locked by the program's hold (as another instance
// would hold it for a whole operation) and a port merely open are both seen, with this
// process's pid and command.
TEST(CableDoctor, SeesHoldersThroughTheRealProc) {
    CFakeSystem system;
    GoodSystem(system);
    SDoctorEnvironment environment = system.Environment();
    // Only the process table is the real one; the port, rules and user remain those of the made-up
    // system.
    environment.procRoot = "/proc";
    const std::string port = system.Dev("ttyUSB0").string();
    const std::string self = "process " + std::to_string(::getpid());

    // Declared outside the call because the lock has to be held while the doctor runs.
    std::unique_ptr<CDeviceHold> hold;
    int osError = 0;
    ASSERT_EQ(CDeviceHold::Take(port, hold, osError), kCableOk) << osError;
    std::vector<SDoctorFinding> findings = CCableDoctor(environment).Run();
    const SDoctorFinding* held = Find(findings, EDoctorCheck::Busy, kDocHeld);
    ASSERT_NE(held, nullptr) << Listing(findings);
    EXPECT_NE(held->Text().find(self), std::string::npos) << held->Text();
    // Drops the lock, so that the next run can find the port busy only through the open
    // descriptor. The pointer held must not be used once findings is assigned again below.
    hold.reset();

    const int fd = ::open(port.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    findings = CCableDoctor(environment).Run();
    EXPECT_NE(Find(findings, EDoctorCheck::Busy, kDocHeld), nullptr) << Listing(findings);
    ::close(fd);
    // With the descriptor closed the port counts as free, which also shows that the hold taken
    // earlier left nothing behind.
    findings = CCableDoctor(environment).Run();
    EXPECT_NE(Find(findings, EDoctorCheck::Busy, kDocFreeOk), nullptr) << Listing(findings);
}

// velmcps-cli doctor: a line per finding that starts with its verdict, the cure under a
// problem, and the exit status 0 only when nothing stops the cable.
TEST(CableDoctor, CommandLinePrintsTheFindingsAndTheirExitStatus) {
    for (const bool good : {true, false}) {
        SCOPED_TRACE(good ? "good system" : "port forbidden");
        CFakeSystem system;
        GoodSystem(system);
        if (!good) {
            system.DenyAccess(system.Dev("ttyUSB0"));
        }
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        CCliProgram program({in, out, err});
        // Puts the made-up system under the command, so that the result does not depend on the
        // machine the test runs on.
        program.SetDoctorEnvironment(system.Environment());
        EXPECT_EQ(program.Run({"doctor"}), good ? 0 : 1);
        // Problems are the command's result and not errors of the program, so they too go to
        // standard output.
        EXPECT_EQ(err.str(), "");
        std::istringstream lines(out.str());
        std::vector<std::string> all;
        for (std::string line; std::getline(lines, line);) {
            all.push_back(line);
        }
        // Nine findings and the closing line make ten; a problem adds its cure. Stopping here also
        // keeps front and back from being called on an empty list.
        ASSERT_GE(all.size(), 10u) << out.str();
        // Searching backwards from position 0 is a test for how the line begins. The verdicts are
        // padded to nine columns, and the cure below is indented by the same nine.
        EXPECT_EQ(all.front().rfind("OK       Programming cable \"Wend CPS Cable\"", 0), 0u);
        const auto problem = std::find_if(all.begin(), all.end(), [](const std::string& line) {
            return line.rfind("PROBLEM  ", 0) == 0;
        });
        if (good) {
            EXPECT_EQ(problem, all.end()) << out.str();
            EXPECT_EQ(all.back(), "Nothing found that stops the programming cable.");
        } else {
            ASSERT_NE(problem, all.end()) << out.str();
            // Has to stop the test, as the next line reads the element after the problem.
            ASSERT_NE(problem + 1, all.end());
            EXPECT_EQ((problem + 1)->rfind("         Cure: ", 0), 0u) << *(problem + 1);
            // Exactly one: alice is still in the port's group, so the closed port is a problem of
            // permission and not also of the group.
            EXPECT_EQ(all.back(), "Problems found: 1. The cure of each is given above.");
        }
    }
    // The command takes no files and no device.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    CCliProgram program({in, out, err});
    // Status 2 means a wrong command line and stays apart from 1, which means that the check ran
    // and found a problem.
    EXPECT_EQ(program.Run({"doctor", "--port", "/dev/ttyUSB0"}), 2);
    EXPECT_EQ(program.Run({"doctor", "x.mrs"}), 2);
}

}  // namespace
