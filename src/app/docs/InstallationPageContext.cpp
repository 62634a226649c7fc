/*
 * Gathers what a page needs from a document and its installation into one context, which borrows
 * part of it by pointer or reference, so document, installation and messages must outlive it.
 */
#include "app/docs/InstallationPageContext.h"

#include "model/ProfileDocument.h"
#include "startup/Installation.h"

SPageContext MakePageContext(CProfileDocument& document, const CInstallation& installation,
                             IPageMessages& messages) {
    SPageContext context;
    // Belongs to the present profile; CPagesProvider::ProfileReplaced sets it again after a
    // replacement.
    context.root = document.RootItem();
    context.edit = [&document](const CProfileDocument::SEditStep& step,
                               const std::function<bool()>& change) {
        return document.Edit(step, change);
    };
    context.queries = &installation.Queries();
    context.buttonList = &installation.Documents().ButtonList();
    context.installPath = installation.InstallPath();
    context.currentLanguage = installation.CurrentLanguage();
    context.decimalSeparator = installation.DecimalSeparator();
    context.messages = &messages;
    context.frequencyPlace = &document.FrequencyListPlace();
    return context;
}
