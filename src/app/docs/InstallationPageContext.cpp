#include "app/docs/InstallationPageContext.h"

#include "model/ProfileDocument.h"
#include "startup/Installation.h"

SPageContext MakePageContext(CProfileDocument& document, const CInstallation& installation,
                             IPageMessages& messages) {
    SPageContext context;
    context.root = document.RootItem();
    context.markModified = [&document] { document.SetModified(true); };
    context.queries = &installation.Queries();
    context.currentLanguage = installation.CurrentLanguage();
    context.decimalSeparator = installation.DecimalSeparator();
    context.messages = &messages;
    return context;
}
