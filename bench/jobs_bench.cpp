// Times a full read job and a full write job (the record just read) against the simulated
// radio paced at 16406 baud over the in-process cable, and compares each with the wire time of
// the bytes exchanged. Prints "name: value" lines; exit 1 when a job fails.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "codeplug/VirtualCP.h"
#include "common/RadiosimProcess.h"
#include "jobs/RadioProgrammer.h"
#include "link/ExplicitPortDriver.h"
#include "link/UsbCable.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"
#include "support/ByteCountingDriver.h"

namespace {

struct STimedJob {
    bool ok = false;
    double measuredMs = 0;
    double boundMs = 0;
};

STimedJob Time(CByteCountingDriver& driver, const std::function<bool()>& job) {
    driver.Reset();
    const auto start = std::chrono::steady_clock::now();
    STimedJob timed;
    timed.ok = job();
    timed.measuredMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    timed.boundMs = WireTimeMs(driver.WireBytes(), CUsbCable::kBaudRate);
    return timed;
}

void Print(const std::string& name, const STimedJob& timed) {
    std::printf("%s_ms: %.1f\n", name.c_str(), timed.measuredMs);
    std::printf("%s_bound_ms: %.1f\n", name.c_str(), timed.boundMs);
    std::printf("%s_ratio: %.3f\n", name.c_str(), timed.measuredMs / timed.boundMs);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string model = argc > 1 ? argv[1] : "WVD51922";
    auto radio = std::make_shared<CRadioSimulator>(CRadioImageFactory::Build(model));
    radio->Pacing().enabled = true;
    radio->Pacing().baud = CUsbCable::kBaudRate;
    auto driver =
        std::make_shared<CByteCountingDriver>(std::make_shared<CSimulatedCableDriver>(radio));
    CUsbCable::SetCableIndex(0);
    CRadioProgrammer programmer(driver);

    VirtualCP record;
    const STimedJob read = Time(*driver, [&] { return programmer.ReadJob(record); });
    if (!read.ok) {
        std::fprintf(stderr, "read job failed\n");
        return 1;
    }
    const STimedJob write = Time(*driver, [&] { return programmer.WriteJob(record); });
    if (!write.ok) {
        std::fprintf(stderr, "write job failed\n");
        return 1;
    }
    Print("read", read);
    Print("write", write);

    // The same jobs through the serial driver, against velmcps-radiosim paced on a
    // pseudo-terminal without a turnaround: what the operating system's side adds.
    CRadiosimProcess radiosim({"--model", model, "--pace", "--turnaround", "0"},
                              CRadiosimProcess::EStderr::Discard);
    if (radiosim.Port().empty()) {
        std::fprintf(stderr, "velmcps-radiosim did not start\n");
        return 1;
    }
    auto ptyDriver = std::make_shared<CByteCountingDriver>(
        std::make_shared<CExplicitPortDriver>(radiosim.Port()));
    CRadioProgrammer ptyProgrammer(ptyDriver);
    RadioInfo info;
    const STimedJob ptyInfo =
        Time(*ptyDriver, [&] { return ptyProgrammer.RadioInformationJob(info); });
    const STimedJob ptyRead = Time(*ptyDriver, [&] { return ptyProgrammer.ReadJob(record); });
    const STimedJob ptyWrite = Time(*ptyDriver, [&] { return ptyProgrammer.WriteJob(record); });
    if (!ptyInfo.ok || !ptyRead.ok || !ptyWrite.ok) {
        std::fprintf(stderr, "a job over the pseudo-terminal failed\n");
        return 1;
    }
    Print("pty_info", ptyInfo);
    Print("pty_read", ptyRead);
    Print("pty_write", ptyWrite);
    return 0;
}
