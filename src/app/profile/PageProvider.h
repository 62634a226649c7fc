// Where a profile window gets its editing pages from. The window asks for the page of a tree
// item (kind 0 to 9 and index, see app/tree/TreeItemValue.h), has it commit its pending edit
// before the page is left or the profile is saved, written or reported, and hands it the ways
// back to the window (CPageHost). An adapter over the page classes implements it; tests give
// placeholder pages.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "pages/PageContext.h"

class CProfileDocument;

// What a page may ask of the window that shows it. Every member is set by the window.
struct CPageHost {
    // The focused control's help topic ("" when it has none): the help pane shows it when it is
    // shown.
    std::function<void(const std::string& topic)> showHelpTopic;
    // The page changed the profile or asks for a change: the other views hear the hint
    // (0x501: the tree adds a channel).
    std::function<void(uint32_t hint)> updateViews;
    // A channel was disabled or enabled: the tree redraws its channel icons.
    std::function<void()> rebuildChannelIcons;
    // The page took the focus or goes away: Add, Delete and Rename are no longer offered.
    std::function<void()> clearEditFlags;
    // The main menu's Add command on the channels overview: the tree adds a channel.
    std::function<void()> addChannel;
    // The page renamed a channel (0-based): the tree shows the new name, the other views hear.
    std::function<void(int channel)> renameChannel;
    // The channels overview asks for a channel's page (0-based): the tree selects the channel.
    std::function<void(int channel)> showChannel;
    // The page's edit transaction (the document's Edit, through the window, so that the window
    // knows the change as its page's own); empty: the document's Edit.
    SPageContext::EditFunction edit;
};

struct CPageRequest {
    int kind = 0;
    // The channel (0-based) for kind 6, 0 otherwise.
    int index = 0;
    CProfileDocument* document = nullptr;
    CPageHost host;
};

class IPageProvider {
  public:
    virtual ~IPageProvider() = default;

    // A new page for the request, through its initial update (texts, visibility, data);
    // nullptr when the kind has no page or the page could not be made (the person was told
    // why). May raise CVelmCPSException.
    virtual std::unique_ptr<QWidget> CreatePage(const CPageRequest& request, QWidget* parent) = 0;
    // The page's pending edit goes through its rule; false when refused (it told the person).
    virtual bool CommitPage(QWidget& page) = 0;
    // Focus on the page's name field with its text selected (a channel just added).
    virtual void SelectNameField(QWidget& page) = 0;
    // The document's profile was put back whole (Undo, Redo, a refused change taken back, a
    // read): every page context of document gets the new root before anything reads it; the
    // window then makes the page shown anew.
    virtual void ProfileReplaced(CProfileDocument& document) { static_cast<void>(document); }
    // A hint of another view of the profile (a renamed channel: 3 | 6 << 8 | index << 16).
    virtual void UpdatePage(QWidget& page, uint32_t hint) {
        static_cast<void>(page);
        static_cast<void>(hint);
    }
};
