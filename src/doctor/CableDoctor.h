// The cable check (velmcps-cli doctor, Help > Check Cable Setup): looks at what most often
// keeps a programming cable from working on Linux and finds the cure of each. It reads
// sysfs, /dev, /proc, the group database and the udev rule folders; it opens no device,
// changes nothing and needs no root.
#pragma once

#include <vector>

#include "doctor/DoctorEnvironment.h"
#include "doctor/DoctorFinding.h"
#include "doctor/GroupDatabase.h"
#include "doctor/ProcessTable.h"
#include "doctor/UdevRules.h"
#include "doctor/UsbSerialAdapters.h"

class CCableDoctor {
  public:
    explicit CCableDoctor(SDoctorEnvironment environment = {});

    // One finding per check, in the order a person works through them: the cable and its
    // driver, the udev rule and the stable name, then for each port the group, the
    // permissions and the programs that hold it, and last ModemManager and brltty.
    std::vector<SDoctorFinding> Run() const;

  private:
    void CheckCables(const std::vector<SUsbSerialAdapter>& adapters,
                     std::vector<SDoctorFinding>& findings) const;
    void CheckDriver(const SUsbSerialAdapter& cable, std::vector<SDoctorFinding>& findings) const;
    void CheckRule(const std::optional<SProgramRule>& rule,
                   std::vector<SDoctorFinding>& findings) const;
    void CheckStableName(const std::vector<SUsbSerialAdapter>& cables,
                         std::vector<SDoctorFinding>& findings) const;
    // device: the port's path, "" when there is none yet (the group of the udev rule then).
    void CheckGroup(const std::string& device, std::vector<SDoctorFinding>& findings) const;
    void CheckPort(const std::string& device, std::vector<SDoctorFinding>& findings) const;
    void CheckModemManager(const std::optional<SProgramRule>& rule,
                           std::vector<SDoctorFinding>& findings) const;
    void CheckBrltty(const std::vector<SUsbSerialAdapter>& cables,
                     std::vector<SDoctorFinding>& findings) const;
    std::string RuleSource() const;

    SDoctorEnvironment m_environment;
    CUsbSerialAdapters m_adapters;
    CGroupDatabase m_groups;
    CProcessTable m_processes;
    CUdevRules m_rules;
};
