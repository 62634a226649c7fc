// The Open and Save As dialogs of profile files: the program's own dialog (never the desktop's
// native one, which reads files to tell their type) with our name filters and an icon provider
// that reads no file, starting in a given folder. Made and owned by the caller for one question.
#pragma once

#include <QFileDialog>

#include "app/dialogs/NameOnlyIconProvider.h"

// Holds the provider in a base made before the dialog and destroyed after it: the dialog's
// model borrows it until the very end.
struct SNameOnlyIcons {
    CNameOnlyIconProvider icons;
};

class CProfileFileDialog : private SNameOnlyIcons, public QFileDialog {
  public:
    // folder: where the dialog starts (empty: the working folder); filters as QFileDialog
    // takes them ("Name (*.mrs);;All Files (*.*)").
    CProfileFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder,
                       const QString& filters);
};
