#include "cli/CliFiles.h"

#include <filesystem>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "core/StringTable.h"
#include "model/AtomicFileWriter.h"

bool MayReplaceFile(const std::string& path, ITransferUi& ui) {
    // A file that cannot be replaced (read-only, a device, a broken link) is refused before
    // anything is asked or read, --yes or not.
    std::string reason;
    if (!CheckSaveTarget(path, reason)) {
        ui.ShowMessage(FillPlaceholders(LoadString(kCliNotSaved), {path, reason}));
        return false;
    }
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return true;
    }
    if (ui.AskYesNo(FillPlaceholders(LoadString(kCliReplaceFile), {path}))) {
        return true;
    }
    ui.ShowMessage(FillPlaceholders(LoadString(kCliFileKept), {path}));
    return false;
}

bool SaveDocument(CProfileDocument& document, const std::string& path, IMessageSink& sink) {
    if (document.Save(path)) {
        return true;
    }
    if (!document.LastSaveError().empty()) {
        sink.ShowMessage(
            FillPlaceholders(LoadString(kCliNotSaved), {path, document.LastSaveError()}));
    }
    return false;
}
