// The main window's commands as one table: each row names a command, its string ids (menu and
// toolbar), shortcut, icon, handler and the conditions that enable and check it. The menus,
// the toolbar and the enable updates all read the same rows. Owns the QActions it makes (as
// children of the owner object).
#pragma once

#include <QKeySequence>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QObject;

struct SActionRow {
    int command = 0;
    const char* name = "";           // object name of the action, for diagnosis and tests
    uint32_t stringId = 0;           // menu text
    uint32_t toolStringId = 0;       // toolbar button text; 0: not on the toolbar
    QKeySequence shortcut;           // empty: none
    const char* iconName = nullptr;  // AppIcon's name (app/AppIcons.h); null: no icon
    std::function<void()> handler;
    std::function<bool()> enabledWhen;  // null: always enabled
    std::function<bool()> checkedWhen;  // null: not checkable
    std::function<std::string()> text;  // null: the text of stringId
    bool liveText = false;              // text is asked again at every state update
};

class CActionTable {
  public:
    explicit CActionTable(QObject* owner);

    // Makes the row's menu action, and its toolbar action when it has a toolbar text.
    void Add(SActionRow row);
    // nullptr when the table has no such command (or no toolbar action for it).
    QAction* Action(int command) const;
    QAction* ToolAction(int command) const;
    const SActionRow* Row(int command) const;
    // Every command in the order the rows were added.
    const std::vector<int>& Commands() const { return m_order; }

    // Menu and toolbar texts from the string table of the current language.
    void SetTexts();
    // Enabled and checked states from the rows' conditions.
    void UpdateStates();

  private:
    struct SEntry {
        SActionRow row;
        QAction* menuAction = nullptr;
        QAction* toolAction = nullptr;
    };
    QObject* m_owner;
    std::map<int, SEntry> m_entries;
    std::vector<int> m_order;
};
