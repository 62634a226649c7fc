/*
 * Builds each dialog on the stack for a single call and runs it modally, so no dialog outlives its
 * call; two of them are asked first whether they should open.
 */
#include "app/ShellDialogsImpl.h"

#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/CableCheckDlg.h"
#include "app/dialogs/DealerInfoDialog.h"
#include "app/dialogs/NewProfileDlg.h"
#include "app/dialogs/ProfileTemplates.h"
#include "startup/Installation.h"

std::optional<std::string> CShellDialogs::ChooseTemplate() {
    CNewProfileDlg dialog(ListProfileTemplates(m_installation.InstallPath()),
                          m_installation.InstallPath(), m_parent);
    // Without templates the dialog is not opened: the person is told, and the caller gets the same
    // empty result as after a cancel.
    if (!dialog.HasTemplates()) {
        dialog.TellNoTemplates(m_questions);
        return std::nullopt;
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.ChosenTemplatePath();
}

void CShellDialogs::EditDealerInfo() {
    CDealerInfoDialog dialog(m_installation, m_questions, m_parent);
    if (dialog.Prepare()) {
        dialog.exec();
    }
}

void CShellDialogs::ShowAbout() {
    CAboutDlg dialog(m_parent);
    dialog.exec();
}

void CShellDialogs::ShowCableCheck() {
    CCableCheckDlg dialog({}, m_parent);
    dialog.exec();
}
