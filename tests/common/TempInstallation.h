// A temporary install folder of a test: a copy of the build's product data that a test may
// change, named in the machine settings as an installed program finds its installation.
#pragma once

#include <string>

#include "common/TempFolder.h"

class CSettingsTestFolders;

class CTempInstallation : public CTempFolder {
  public:
    explicit CTempInstallation(const std::string& prefix = "velm-install") : CTempFolder(prefix) {}

    // Copies the build's product data into the folder and writes the machine settings of
    // settings with the folder as install path (CSettingsTestFolders::SetInstallation).
    void Install(const CSettingsTestFolders& settings) const;
};
