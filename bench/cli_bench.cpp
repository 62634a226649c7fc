
// Times velmcps-cli read and write (without and with the backup before the write) against
// velmcps-radiosim paced at 16406 baud on a pseudo-terminal, the whole velmcps-cli validate process
// on the largest profile template, and the load-validate-save of a 19-channel profile in process.
// The wire-time bound of a command is that of the bytes its run put on the line, counted by the
// simulator at its end of the line
// (--count-bytes); the restart's 2 s settling wait is taken off the measured time, and the
// output says so.
#include <QCoreApplication>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/CliFiles.h"
#include "codeplug/VirtualCP.h"
#include "common/NoSleepClock.h"
#include "common/ProductData.h"
#include "common/RadiosimProcess.h"
#include "common/TempFolder.h"
#include "jobs/RadioProgrammer.h"
#include "link/UsbCable.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"
#include "startup/Installation.h"
#include "support/ByteCountingDriver.h"

extern char** environ;

namespace {

const char* const kModel = "WVD51922";

class CPrintSink : public IMessageSink {
  public:
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

double Ms(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Runs program with args, output thrown away; the wall time in ms, negative on failure.
double TimeProgram(const std::string& program, std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double ms = Ms(std::chrono::steady_clock::now() - start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// The bytes velmcps-radiosim reported at its exit to have put on the line; 0 when it did not.
uint64_t ReportedWireBytes(const std::string& stderrText) {
    const std::string marker = "velmcps-radiosim: ";
    const std::string unit = " bytes to the host";
    const size_t end = stderrText.rfind(unit);
    if (end == std::string::npos) {
        return 0;
    }
    const size_t start = stderrText.rfind(marker, end);
    if (start == std::string::npos) {
        return 0;
    }
    return std::stoull(stderrText.substr(start + marker.size(), end - start - marker.size()));
}

// Runs one command against a paced radiosim of its own; its time in ms (negative on failure)
// and the bytes it put on the line.
struct STimedCommand {
    double ms = -1;
    uint64_t wireBytes = 0;
};

STimedCommand TimeCommand(const std::string& turnaround, std::vector<std::string> args) {
    STimedCommand timed;
    CRadiosimProcess radiosim(
        {"--model", kModel, "--pace", "--turnaround", turnaround, "--count-bytes"},
        CRadiosimProcess::EStderr::Capture);
    if (radiosim.Port().empty()) {
        return timed;
    }
    args.insert(args.begin() + 1, {"--port", radiosim.Port()});
    timed.ms = TimeProgram(VELM_CLI, args);
    if (!radiosim.Stop()) {
        timed.ms = -1;
    }
    timed.wireBytes = ReportedWireBytes(radiosim.Stderr());
    if (timed.wireBytes == 0) {
        timed.ms = -1;
    }
    return timed;
}

void PrintRatio(const char* name, double measuredMs, uint64_t bytes) {
    const double bound = WireTimeMs(bytes, CUsbCable::kBaudRate);
    const double working = measuredMs - CRadioProgrammer::kRestartSettleMs;
    std::printf("%s_ms: %.1f\n", name, measuredMs);
    std::printf("%s_bound_ms: %.1f\n", name, bound);
    std::printf("%s_ratio: %.3f\n", name, working / bound);
}

// The largest profile template of the build's product data: the most a validate has to read.
std::string LargestTemplate() {
    std::string largest;
    std::uintmax_t size = 0;
    const std::filesystem::path folder =
        std::filesystem::path(BuildProductDataPath()) / "profiletemplate";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".mrs" && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path().string();
        }
    }
    return largest;
}

// Median wall time of the whole velmcps-cli validate process on path, start-up included;
// negative when a run fails.
double ValidateMs(const std::string& path) {
    constexpr int kRuns = 31;
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const double ms = TimeProgram(VELM_CLI, {"validate", path});
        if (ms < 0) {
            return -1;
        }
        times.push_back(ms);
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

// Mean time of loading, validating and saving a 19-channel profile, in ms.
double ProfileRoundTripMs(const std::string& folder) {
    CPrintSink sink;
    CInstallation environment(sink);
    if (!environment.Load()) {
        return -1;
    }
    auto radio = std::make_shared<CRadioSimulator>(CRadioImageFactory::Build(kModel));
    CNoSleepClock clock;
    CRadioProgrammer programmer(std::make_shared<CSimulatedCableDriver>(radio), clock);
    VirtualCP record;
    programmer.ReadJob(record);
    const std::string source = folder + "/nineteen.mrs";
    const std::string target = folder + "/saved.mrs";
    auto made = environment.NewDocument(sink);
    if (!made->NewFromRecord(record) || !SaveDocument(*made, source, sink)) {
        return -1;
    }
    constexpr int kRounds = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        auto document = environment.NewDocument(sink);
        if (!document->Open(source) || !SaveDocument(*document, target, sink)) {
            return -1;
        }
    }
    return Ms(std::chrono::steady_clock::now() - start) / kRounds;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const CTempFolder temporary("velm-cli-bench");
    const std::filesystem::path& folder = temporary.Root();
    std::filesystem::create_directories(folder / "run");
    std::filesystem::permissions(folder / "run", std::filesystem::perms::owner_all);
    // A runtime folder of its own: the cable lock of other running instances (a test run
    // beside the benchmark) would otherwise be waited for and timed.
    ::setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
    // The write's backups go to the benchmark's own folder.
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    int status = 0;
    {
        std::printf("cli_restart_settle_taken_off_ms: %u\n", CRadioProgrammer::kRestartSettleMs);
        // The simulator's usual 2 ms turnaround, and none: the second shows what the program
        // itself adds (start-up, product data, saving) beyond the radio's pauses.
        for (const char* turnaround : {"2", "0"}) {
            const std::string profile = (folder / "radio.mrs").string();
            const STimedCommand read = TimeCommand(turnaround, {"read", "--yes", profile});
            // The plain write without the backup before it; the backup's cost beside it.
            const STimedCommand write =
                read.ms < 0 ? STimedCommand{}
                            : TimeCommand(turnaround, {"write", "--no-backup", profile});
            const STimedCommand backedUp =
                write.ms < 0 ? STimedCommand{} : TimeCommand(turnaround, {"write", profile});
            if (read.ms < 0 || write.ms < 0 || backedUp.ms < 0) {
                std::fprintf(stderr, "velmcps-cli against velmcps-radiosim failed\n");
                status = 1;
                break;
            }
            const std::string suffix = std::string(turnaround) == "2" ? "" : "_turnaround0";
            PrintRatio(("cli_read" + suffix).c_str(), read.ms, read.wireBytes);
            PrintRatio(("cli_write" + suffix).c_str(), write.ms, write.wireBytes);
            // The backup reads the radio's whole memory in the write's own session: its time
            // and its bytes on the line against the write without it.
            std::printf("cli_write_backup%s_ms: %.1f\n", suffix.c_str(), backedUp.ms);
            std::printf("cli_write_backup%s_ratio: %.3f\n", suffix.c_str(), backedUp.ms / write.ms);
            std::printf("cli_write_backup%s_wire_bytes: %llu (without: %llu)\n", suffix.c_str(),
                        static_cast<unsigned long long>(backedUp.wireBytes),
                        static_cast<unsigned long long>(write.wireBytes));
        }
        const std::string largest = LargestTemplate();
        const double validate = largest.empty() ? -1 : ValidateMs(largest);
        if (validate < 0) {
            std::fprintf(stderr, "velmcps-cli validate of the largest template failed\n");
            status = 1;
        } else {
            std::printf("cli_validate_ms: %.1f\n", validate);
        }
        const double roundTrip = ProfileRoundTripMs(folder.string());
        if (roundTrip < 0) {
            std::fprintf(stderr, "profile round trip failed\n");
            status = 1;
        } else {
            std::printf("profile_roundtrip_ms: %.2f\n", roundTrip);
        }
    }
    return status;
}
