// One of the main window's two menus: the menu without a document and the document menu that
// every profile window shares. Built from the action table; its texts are written from the
// string table once (Translate) and its Language sub-menu is fitted to the supported languages
// once (Adjust), both before the menu is first shown. The QMenus belong to the owner widget.
#pragma once

#include <string>
#include <vector>

class CActionTable;
class CProductQueries;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class CMenuSet {
  public:
    enum class Kind { NoDocument, Document };

    CMenuSet(Kind kind, CActionTable& actions, QWidget* owner);

    Kind MenuKind() const { return m_kind; }
    // Writes every text of the menu from the string table and the language names from the
    // setting documents; a second call does nothing. False when the setting documents could
    // not be read.
    bool Translate(const CProductQueries& queries);
    // With "English" the only supported language the Language sub-menu goes; otherwise the
    // commands of languages not supported go (English stays). A second call does nothing.
    void Adjust(const std::vector<std::string>& supportedLanguages);
    bool IsTranslated() const { return m_translated; }
    bool IsAdjusted() const { return m_adjusted; }

    // Puts this menu's top-level items into bar (replacing what it showed).
    void InstallInto(QMenuBar& bar) const;
    // Top-level items in order (sub-menus' menu actions, and the plain Report command).
    const std::vector<QAction*>& TopItems() const { return m_topItems; }
    QMenu* FileMenu() const { return m_file; }
    QMenu* EditMenu() const { return m_edit; }
    // The Window menu of the document menu (nullptr in the menu without a document); the list
    // of open windows goes at its end, after the commands and a separator.
    QMenu* WindowMenu() const { return m_window; }
    // nullptr once the adjustment removed it.
    QMenu* LanguageMenu() const { return m_language; }
    // The separator before Exit; the recent-file entries go right before it.
    QAction* RecentAnchor() const { return m_recentAnchor; }

  private:
    QMenu* AddMenu(uint32_t stringId, const std::vector<int>& commands);
    QAction* ReportItem();

    Kind m_kind;
    CActionTable& m_actions;
    QWidget* m_owner;
    std::vector<QAction*> m_topItems;
    std::vector<uint32_t> m_topStrings;
    QMenu* m_file = nullptr;
    QMenu* m_edit = nullptr;
    QMenu* m_window = nullptr;
    QMenu* m_language = nullptr;
    QAction* m_recentAnchor = nullptr;
    bool m_translated = false;
    bool m_adjusted = false;
};
