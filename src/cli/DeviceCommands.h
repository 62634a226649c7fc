// The commands that talk to a radio or list cables: cables, info, read, write and reset.
// Each returns the exit status; failures are told through the terminal's interface first.
// Created per run by CCliProgram; owns the cable choice and the session of the run.
#pragma once

#include "cli/CableSelector.h"
#include "cli/CliContext.h"
#include "cli/CliFiles.h"
#include "startup/Installation.h"
#include "jobs/DeviceSession.h"
#include "flow/TransferFlow.h"

class CDeviceCommands {
  public:
    CDeviceCommands(SCliContext& context, CInstallation& environment,
                    CCableSelector::DriverFactory kernelDriver = {});

    int Cables();
    int Info();
    int Read();
    int Write();
    int Reset();

  private:
    // Tells why the cable would not open when the operating system said so.
    void ExplainCableTrouble();
    std::unique_ptr<CTransferFlow> MakeFlow();

    SCliContext& m_context;
    CInstallation& m_environment;
    CCableSelector m_selector;
    CDeviceSession m_session;
};
