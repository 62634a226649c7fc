// Stands in for the help window until it lands: tells that no help file is known.
#include "app/help/HelpCommand.h"

#include "app/UserQuestions.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

void ShowHelp(QWidget* /*parent*/, CInstallation& /*installation*/, IUserQuestions& questions) {
    questions.ShowMessage(LoadString(kMsgHelpFileNotInRegistry));
}
