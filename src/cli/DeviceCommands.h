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
    // Reads the whole radio into a profile that is not saved (diff); null after the messages.
    std::unique_ptr<CProfileDocument> ReadRadio();

  private:
    // What has been told of a failed operation already: nothing beyond its failure, or the
    // transfer flow's own messages (which name a port held by another program).
    enum class ETold { Nothing, ByFlow };
    // Tells why the cable would not open when the operating system said so, unless told.
    void ExplainCableTrouble(ETold told);
    std::unique_ptr<CTransferFlow> MakeFlow();

    SCliContext& m_context;
    CInstallation& m_environment;
    CCableSelector m_selector;
    CDeviceSession m_session;
};
