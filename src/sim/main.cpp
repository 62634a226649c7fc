// velmcps-radiosim: a simulated radio of the family served on a pseudo-terminal, for
// end-to-end tests of the serial cable driver and for training without a radio.
#include <csignal>
#include <cstdio>
#include <deque>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "sim/PtyServer.h"
#include "sim/RadioImageFactory.h"
#include "sim/RadioImageFile.h"
#include "sim/RadioModel.h"
#include "sim/RadioSimulator.h"
#include "sim/RadiosimOptions.h"

namespace {

// Builds one radio from the command line and serves it on a pseudo-terminal until Serve ends for a
// reason other than a swap. The handlers only set these flags: g_interrupt makes Serve return, and
// main then reads g_stop and g_swap to tell a stop from a swap, after which it calls Serve again.
// While serving, messages go to standard error, so that a script can read the path from standard
// output. Exit code 2 means a bad command line, 1 a later failure, 0 a normal end.
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_interrupt = 0;  // ends Serve: a stop or a swap
volatile std::sig_atomic_t g_swap = 0;

extern "C" void OnStopSignal(int) {
    g_stop = 1;
    g_interrupt = 1;
}

extern "C" void OnSwapSignal(int) {
    g_swap = 1;
    g_interrupt = 1;
}

void InstallSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a signal ends the poll at once
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    struct sigaction swap {};
    swap.sa_handler = OnSwapSignal;
    sigemptyset(&swap.sa_mask);
    swap.sa_flags = 0;
    sigaction(SIGUSR1, &swap, nullptr);
    // A write to a pipe whose reader has gone then fails with an error instead of killing the
    // process before the dump is saved.
    std::signal(SIGPIPE, SIG_IGN);
}

// An image file wins over a model name. Exceptions pass through to main, which ends with code 1.
CRadioImage MakeImage(const SRadiosimOptions& options) {
    if (!options.imageFile.empty()) {
        return CRadioImageFile::Load(options.imageFile);
    }
    return CRadioImageFactory::Build(options.model.empty() ? std::string(kDefaultRadioModel)
                                                           : options.model);
}

void ApplyFaults(const SRadiosimOptions& options, CRadioSimulator& radio) {
    // Optional, so a forced status of 0 differs from none given. It is written into the image,
    // while the settings below belong to the radio and stay when the image is swapped.
    if (options.status) {
        radio.Image().status = *options.status;
    }
    SSimFaults& faults = radio.Faults();
    faults.refuseAllWrites = options.refuseWrites;
    faults.refuseWriteNumber = options.refuseWriteNumber;
    faults.dropWriteNumber = options.dropWriteNumber;
    faults.writesNeedProgramming = options.writesNeedProgramming;
    if (options.stray) {
        // None of these equals the acknowledge 0x50 or the long header 0xFF, so a host can tell
        // them from both.
        faults.strayBytes = {0x00, 0x13, 0x7E};
    }
    // A count, not a switch: 1 spoils the next response frame and leaves the later ones sound.
    faults.corruptChecksums = options.corruptOnce ? 1 : 0;
    faults.silenceAfterRequests = options.silenceAfter;
    // Milliseconds to microseconds: 250 becomes 250000.
    faults.extraTurnaroundUs = options.slowMs * 1000;
    radio.Pacing().enabled = options.pace;
    radio.Pacing().turnaroundUs = options.turnaroundMs * 1000;
    if (options.log) {
        radio.SetRequestLog([](std::string_view line) { std::cerr << line << std::endl; });
    }
}

}  // namespace

int main(int argc, char** argv) {
    SRadiosimOptions options;
    try {
        options = ParseRadiosimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "velmcps-radiosim: " << e.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << RadiosimUsage();
        return 0;
    }
    // Done before the image is built, since the default action of SIGUSR1 would end the process.
    InstallSignals();
    try {
        CRadioSimulator radio(MakeImage(options));
        ApplyFaults(options, radio);
        CPtyServer server(radio);
        const std::string path = server.Open();
        std::cout << path << std::endl;  // the first line, alone, flushed
        std::cerr << "velmcps-radiosim: " << radio.Image().model << " (firmware "
                  << radio.Image().firmware << ") on " << path << std::endl;
        std::deque<CRadioImage> swapImages;
        // Loaded before serving starts, so an unreadable file ends the program here and not in the
        // middle of a session.
        for (const std::string& file : options.swapImages) {
            swapImages.push_back(CRadioImageFile::Load(file));
        }
        CPtyServer::EStop why = server.Serve(g_interrupt, options.idleTimeoutS);
        // Another radio put on the same cable: the line stays, the radio behind it changes.
        while (why == CPtyServer::EStop::Signal && g_stop == 0) {
            // Cleared before serving again, or the next Serve would end at once. With no image
            // left, the signal changes nothing and the same radio is served on.
            g_interrupt = 0;
            if (g_swap != 0 && !swapImages.empty()) {
                g_swap = 0;
                radio.Image() = std::move(swapImages.front());
                swapImages.pop_front();
                std::cerr << "velmcps-radiosim: swapped to " << radio.Image().model << std::endl;
            }
            why = server.Serve(g_interrupt, options.idleTimeoutS);
        }
        if (why == CPtyServer::EStop::Idle) {
            std::cerr << "velmcps-radiosim: no input for " << options.idleTimeoutS << " s, exiting"
                      << std::endl;
        }
        if (options.countBytes) {
            std::cerr << "velmcps-radiosim: " << server.BytesToHost() << " bytes to the host, "
                      << server.BytesFromHost() << " from it" << std::endl;
        }
        // Saves the image as it stands now: after a swap, that of the last radio put on the cable.
        // An exception above skips this.
        if (!options.dumpFile.empty()) {
            CRadioImageFile::Save(radio.Image(), options.dumpFile);
        }
    } catch (const std::exception& e) {
        std::cerr << "velmcps-radiosim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
