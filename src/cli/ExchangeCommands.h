// The commands that compare profiles and carry channels in and out as CSV: diff (two profile
// files, or the radio against a profile file), export --csv and import --csv. Each returns the
// exit status after telling the outcome: diff 0 when equal, 1 when different, 2 on trouble.
// Created per run by CCliProgram.
#pragma once

#include <memory>
#include <string>

#include "cli/CliContext.h"
#include "cli/DeviceCommands.h"
#include "startup/Installation.h"

class CExchangeCommands {
  public:
    static constexpr int kExitDifferent = 1;
    static constexpr int kExitTrouble = 2;

    CExchangeCommands(SCliContext& context, CInstallation& environment, CDeviceCommands& device);

    int Diff();
    int ExportCsv();
    int ImportCsv();

  private:
    SCliContext& m_context;
    CInstallation& m_environment;
    CDeviceCommands& m_device;
};
