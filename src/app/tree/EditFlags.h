// Whether the Add, Delete and Rename commands may run on what has the focus: the navigation
// tree sets them for its selected item, and clears them when it loses the focus; pages and the
// help pane clear them when they take it. The main window's menus and toolbar, and the tree's
// context menu, read them.
#pragma once

struct CEditFlags {
    bool addAllowed = false;
    bool deleteAllowed = false;
    bool renameAllowed = false;

    bool operator==(const CEditFlags&) const = default;
};
