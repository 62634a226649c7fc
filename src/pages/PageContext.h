// What a page is handed when it is created: the profile it edits (root item and how to mark
// its document modified), the product queries, the user-interface language and its decimal
// symbol, and where its messages go. Owned by the creator (the child frame or a test); every
// reference must outlive the page.
#pragma once

#include <functional>
#include <string>

#include "model/DataItem.h"

class CProductQueries;
class IPageMessages;

struct SPageContext {
    CDataItem root;                      // the profile's root element
    std::function<void()> markModified;  // sets the document's modified flag
    const CProductQueries* queries = nullptr;
    std::string currentLanguage;
    std::string decimalSeparator = ".";
    IPageMessages* messages = nullptr;
    int currentItem = 0;  // the item (channel, frequency) the tree selected
};
