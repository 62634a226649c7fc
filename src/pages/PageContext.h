// What a page is handed when it is created: the profile it edits (root item and the edit
// transaction of its document), the product queries, the user-interface language and its decimal
// symbol, and where its messages go. Owned by the creator (the child frame or a test); every
// reference must outlive the page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/DataItem.h"
#include "model/ProfileDocument.h"

class CProductQueries;
class CXmlDocument;
class IPageMessages;

// What a page asks of the window that shows it. Every member may be empty (a page on its own,
// in a test); the window sets each one.
struct SPageWindow {
    // The page renamed a channel (0-based): the tree shows its new name and the other views
    // hear of it.
    std::function<void(int channel)> renameChannel;
    // A channel was disabled or enabled: the tree redraws its channel icons.
    std::function<void()> rebuildChannelIcons;
    // The channels overview's Add: the tree adds a channel and selects it.
    std::function<void()> addChannel;
    // A hint for the other views of the profile (0x501: the tree adds a channel).
    std::function<void(uint32_t hint)> updateViews;
    // The page took the focus: the tree's Add, Delete and Rename are no longer offered.
    std::function<void()> clearEditFlags;
    // The channels overview asks for a channel's page (0-based): the tree selects the channel.
    std::function<void(int channel)> showChannel;
};

struct SPageContext {
    // Runs change as one edit of the profile: CProfileDocument::Edit of the page's document
    // (one undo step named step.name, modified flag, announcement), or, when empty, change
    // alone (kChanged when it returned true).
    using EditFunction = std::function<CProfileDocument::EEditResult(
        const CProfileDocument::SEditStep& step, const std::function<bool()>& change)>;

    CDataItem root;     // the profile's root element; renewed when the profile is put back
    EditFunction edit;  // the profile changes only through this
    const CProductQueries* queries = nullptr;
    // The installation's button-list document and folder (the radio pictures are in its
    // "lib"); the buttons page reads them.
    const CXmlDocument* buttonList = nullptr;
    std::string installPath;
    std::string currentLanguage;
    std::string decimalSeparator = ".";
    IPageMessages* messages = nullptr;
    int currentItem = 0;  // the item (channel, frequency) the tree selected
    // The document's remembered place of the frequency list; empty: the page keeps its own.
    CProfileDocument::SListPlace* frequencyPlace = nullptr;
    SPageWindow window;
};
