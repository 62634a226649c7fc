// A stand-in for one running instance of the desktop program, for tests of the cable state
// shared between processes: it runs a cable watcher over the process's shared cable state with
// a fake driver listing CABLES programming cables, and prints one line per report:
// "report <available 0|1> <cables> <runs monitor 0|1>". Commands on standard input: "busy" and
// "idle" set and clear the shared busy word as a device operation does; "quit" or the end of
// the input stops the watcher (as a closing main window does) and exits with status 0.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "common/DeviceFakeCables.h"
#include "jobs/CableWatcher.h"
#include "jobs/SharedCableState.h"

namespace {

class CPrintingSink : public ICableStateSink {
  public:
    void CableStateReported(const SCableReport& report) override {
        std::printf("report %d %u %d\n", report.available ? 1 : 0, report.cableCount,
                    watcher != nullptr && watcher->RunsMonitor() ? 1 : 0);
        std::fflush(stdout);
    }
    CCableWatcher* watcher = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    const uint32_t cables = argc > 1 ? static_cast<uint32_t>(std::stoul(argv[1])) : 1;
    CPrintingSink sink;
    CCableWatcher watcher({CSharedCableState::Instance(), sink, [] { return false; },
                           [cables] { return std::make_shared<CFakeCablesDriver>(cables); }});
    sink.watcher = &watcher;
    watcher.Start();
    std::string command;
    while (std::getline(std::cin, command) && command != "quit") {
        if (command == "busy" || command == "idle") {
            SetSharedBusy(command == "busy");
            std::printf("%s\n", command.c_str());
            std::fflush(stdout);
        }
    }
    watcher.Stop();
    return 0;
}
