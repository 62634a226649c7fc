// The commands that talk to a radio or list cables: cables, info, read, write and reset.
// Each returns the exit status; failures are told through the terminal's interface first.
// Created per run by CCliProgram; owns the cable choice and the session of the run.
#pragma once

#include "cli/CableSelector.h"
#include "cli/CliContext.h"
#include "cli/CliFiles.h"
#include "flow/TransferFlow.h"
#include "jobs/DeviceSession.h"
#include "startup/Installation.h"

class CDeviceCommands {
  public:
    CDeviceCommands(SCliContext& context, CInstallation& environment,
                    CCableSelector::DriverFactory kernelDriver = {});

    int Cables();
    int Info();
    int Read();
    int Write();
    int Reset();
    // write --fleet: the profile (or the first radio's contents) to radio after radio.
    int Fleet();
    // The radios' previous configurations stored before writes.
    int Backups();
    // Reads the whole radio into a profile that is not saved (diff); null after the messages.
    std::unique_ptr<CProfileDocument> ReadRadio();

  private:
    // What has been told of a failed operation already: nothing beyond its failure, or the
    // transfer flow's own messages (which name a port held by another program).
    enum class ETold { Nothing, ByFlow };
    // Tells why the cable would not open when the operating system said so, unless told.
    void ExplainCableTrouble(ETold told);
    // ui: where the flow's questions and messages go (the terminal's when null).
    std::unique_ptr<CTransferFlow> MakeFlow(ITransferUi* ui = nullptr);
    // The write's safety net as the options and the user's settings ask.
    SWriteOptions WriteOptions() const;

    SCliContext& m_context;
    CInstallation& m_environment;
    CCableSelector m_selector;
    CDeviceSession m_session;
};
