#include "app/dialogs/ProfileFileDialog.h"

CProfileFileDialog::CProfileFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                       const QString& folder, const QString& filters)
    : QFileDialog(parent) {
    // The folder listed on construction is read in the event loop, after the provider is set.
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(&icons);
    setAcceptMode(mode);
    setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setNameFilter(filters);
    if (!folder.isEmpty()) {
        setDirectory(folder);
    }
}
