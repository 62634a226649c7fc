// What a page is handed when it is created: the profile it edits (root item and the edit
// transaction of its document), the product queries, the user-interface language and its decimal
// symbol, and where its messages go. Owned by the creator (the child frame or a test); every
// reference must outlive the page.
#pragma once

#include <functional>
#include <string>

#include "model/DataItem.h"
#include "model/ProfileDocument.h"

class CInstallation;
class CProductQueries;
class IPageMessages;

struct SPageContext {
    // Runs change as one edit of the profile: CProfileDocument::Edit of the page's document
    // (one undo step named step.name, modified flag, announcement), or, when empty, change
    // alone (kChanged when it returned true).
    using EditFunction = std::function<CProfileDocument::EEditResult(
        const CProfileDocument::SEditStep& step, const std::function<bool()>& change)>;

    CDataItem root;     // the profile's root element; renewed when the profile is put back
    EditFunction edit;  // the profile changes only through this
    const CProductQueries* queries = nullptr;
    std::string currentLanguage;
    std::string decimalSeparator = ".";
    IPageMessages* messages = nullptr;
    int currentItem = 0;  // the item (channel, frequency) the tree selected
};

// A context on document, with the installation's queries and language.
SPageContext MakePageContext(CProfileDocument& document, const CInstallation& installation,
                             IPageMessages& messages);
