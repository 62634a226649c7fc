// Fleet programming: one profile written to radio after radio on the same cable. The loop
// polls for the next radio (its identity, with a pause between polls), writes the profile
// with the usual checks (and backup and verify as asked), logs one line per radio and waits
// for the next. A radio done in this run is not written again until it has left the cable
// (a poll found no radio or another one). The CLI and the desktop program's dialog drive it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "flow/FleetLog.h"
#include "flow/TransferFlow.h"

// What the loop needs from its front end. Called on the flow's thread.
class IFleetUi {
  public:
    virtual ~IFleetUi() = default;
    // Waits about pause (keeping the front end alive); false when the person asked to stop.
    virtual bool Pause(std::chrono::milliseconds pause) = 0;
    // No radio to write is on the cable: told once each time the loop starts waiting.
    virtual void Waiting() = 0;
    // One radio is done, whatever the outcome.
    virtual void RadioDone(const SFleetEntry& entry) = 0;
    // The text of the last message the flow showed since the last call (the log's message
    // column), "" when none; forgets it.
    virtual std::string TakeLastMessage() = 0;
};

class CFleetProgrammer {
  public:
    struct SCounts {
        uint32_t written = 0;
        uint32_t notWritten = 0;
    };

    // log may be null (no log file). pause: between polls.
    CFleetProgrammer(CTransferFlow& flow, IFleetUi& ui, CFleetLog* log,
                     std::chrono::milliseconds pause = std::chrono::milliseconds(500));

    // Writes profile to each next radio until the person stops it, or after limit radios
    // when given. skipSerial: a radio that counts as done already (the source of a clone).
    SCounts Run(CProfileDocument& profile, const SWriteOptions& options,
                const std::optional<std::string>& skipSerial = std::nullopt,
                std::optional<uint32_t> limit = std::nullopt);

    // The result word of an outcome, as the log writes it.
    static std::string ResultText(ETransferOutcome outcome);

  private:
    CTransferFlow& m_flow;
    IFleetUi& m_ui;
    CFleetLog* m_log;
    std::chrono::milliseconds m_pause;
};
