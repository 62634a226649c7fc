/*
 * Copies the product data before the settings name the folder; a repeated Install puts back
 * shipped files that a test has changed.
 */
#include "common/TempInstallation.h"

#include <filesystem>

#include "common/ProductData.h"
#include "common/SettingsTestFolders.h"

void CTempInstallation::Install(const CSettingsTestFolders& settings) const {
    std::filesystem::copy(BuildProductDataPath(), Root(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    settings.SetInstallation(Root().string());
}
