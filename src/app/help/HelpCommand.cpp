/*
 * Turns the configured help path of the current language into either the help window or one
 * message. An empty path is answered before the disk is looked at, and the window is reached only
 * with content in the Ready state, which ShowContents requires.
 */
#include "app/help/HelpCommand.h"

#include "app/UserQuestions.h"
#include "app/help/HelpContent.h"
#include "app/help/HelpWindow.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "startup/Installation.h"

void ShowHelp(QWidget* parent, CInstallation& installation, IUserQuestions& questions) {
    const std::string path =
        installation.Settings().GetHelpFilePath(installation.CurrentLanguage());
    if (path.empty()) {
        questions.ShowMessage(LoadString(kMsgHelpFileNotInRegistry));
        return;
    }
    const CHelpContent content(path);
    switch (content.State()) {
        case CHelpContent::EState::Missing:
            questions.ShowMessage(LoadString(kMsgHelpFileMissing));
            return;
        case CHelpContent::EState::Invalid:
            questions.ShowMessage(LoadString(kMsgHelpFileInvalid));
            return;
        case CHelpContent::EState::Ready:
            CHelpWindow::ShowContents(parent, content);
            return;
    }
}
