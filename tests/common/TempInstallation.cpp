#include "common/TempInstallation.h"

#include <filesystem>

#include "common/ProductData.h"
#include "common/SettingsTestFolders.h"

void CTempInstallation::Install(const CSettingsTestFolders& settings) const {
    std::filesystem::copy(BuildProductDataPath(), Root(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    // Reports a program of the build tree wrote into its installation (in any language) are no
    // product data.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "Report", ignored)) {
        if (entry.path().extension() == ".htm") {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
    settings.SetInstallation(Root().string());
}
