/*
 * Builds the top-level menus of one menu kind from lists of command numbers and puts them into a
 * menu bar on request. The actions come from the shared action table, so both kinds show the same
 * QAction objects and a changed state or text appears in either. The constructor needs a filled
 * table and leaves placeholder texts; Translate and Adjust then finish the menu, and InstallInto
 * can be called whenever the bar has to switch.
 */
#include "app/shell/MenuSet.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "app/AppStringIds.h"
#include "app/shell/ActionTable.h"
#include "app/shell/CommandIds.h"
#include "app/shell/LanguageCommands.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "settings/LanguageTable.h"
#include "settings/ProductQueries.h"

namespace {

// Markers that stand among the command numbers in the lists below. A real command must never have
// one of these three values, or AddMenu would take it for a marker.
constexpr int kSeparator = 0;
constexpr int kRecentFiles = -1;
constexpr int kLanguageMenu = -2;

bool OnlyEnglish(const std::vector<std::string>& languages) {
    return FindLanguage(languages, kEnglishLanguage) == -1;
}

// Shown until Translate writes the real text; never visible in a started program.
const QString kPlaceholder = QStringLiteral("*");

}  // namespace

// The order of the AddMenu calls is the order in the menu bar. Without a document, the File list
// becomes New, Open, a separator, the recent-file separator and Exit.
CMenuSet::CMenuSet(Kind kind, CActionTable& actions, QWidget* owner)
    : m_kind(kind), m_actions(actions), m_owner(owner) {
    const bool document = kind == Kind::Document;
    std::vector<int> file = {kCmdFileNew, kCmdFileOpen};
    if (document) {
        file.insert(file.end(), {kCmdFileClose, kCmdFileSave, kCmdFileSaveAs});
        file.insert(file.end(),
                    {kSeparator, kCmdCompareWith, kCmdExportChannels, kCmdImportChannels});
    }
    file.insert(file.end(), {kSeparator, kRecentFiles, kCmdExit});
    m_file = AddMenu(kStrMenuFile, file);

    std::vector<int> edit;
    if (document) {
        edit = {kCmdUndo, kCmdRedo,  kSeparator, kCmdAdd,    kSeparator, kCmdCut,
                kCmdCopy, kCmdPaste, kCmdDelete, kSeparator, kCmdRename, kSeparator};
    }
    // The language marker has to stay last, directly behind a separator: Adjust relies on this
    // when it removes the sub-menu and then the separator left at the end.
    edit.insert(edit.end(), {kCmdDealerInfo, kSeparator, kLanguageMenu});
    m_edit = AddMenu(kStrMenuEdit, edit);

    std::vector<int> view = {kCmdToolbar, kCmdStatusBar};
    if (document) {
        view.push_back(kCmdHelpPane);
    }
    AddMenu(kStrMenuView, view);
    std::vector<int> device = {kCmdRead, kCmdWrite, kCmdReset};
    if (document) {
        // Position 2 lies between Write and Reset, giving Read, Write, Compare, Reset.
        device.insert(device.begin() + 2, kCmdCompareWithRadio);
    }
    device.insert(device.end(), {kSeparator, kCmdRestorePrevious, kCmdFleet, kCmdWriteOptions});
    AddMenu(kStrMenuDevice, device);
    if (document) {
        // Report does not go through AddMenu, so its item and its string are added by hand. The
        // two vectors must grow together, since Translate pairs them by index.
        m_topItems.push_back(ReportItem());
        m_topStrings.push_back(kStrMenuReport);
        m_window = AddMenu(kStrMenuWindow,
                           {kCmdCascade, kCmdTile, kCmdNextWindow, kCmdPrevWindow, kSeparator});
    }
    AddMenu(kStrMenuHelp, {kCmdHelpContents, kCmdCableCheck, kSeparator, kCmdAbout});
}

QAction* CMenuSet::ReportItem() {
    // A menu bar shows an item's icon instead of its text, so the top-level Report item is an
    // action of its own without the command's icon; it runs the command and follows its state.
    QAction* command = m_actions.Action(kCmdReport);
    auto* item = new QAction(kPlaceholder, m_owner);  // owned by m_owner
    item->setObjectName(QStringLiteral("reportMenuItem"));
    // The changed signal reports later changes only, so the starting state has to be copied once.
    item->setEnabled(command->isEnabled());
    QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
    // Passing the item as context ends the connection when the item is destroyed, so the lambda
    // never runs with a dangling pointer.
    QObject::connect(command, &QAction::changed, item,
                     [item, command] { item->setEnabled(command->isEnabled()); });
    return item;
}

QMenu* CMenuSet::AddMenu(uint32_t stringId, const std::vector<int>& commands) {
    auto* menu = new QMenu(kPlaceholder, m_owner);  // owned by m_owner
    for (int command : commands) {
        if (command == kSeparator) {
            menu->addSeparator();
        } else if (command == kRecentFiles) {
            m_recentAnchor = menu->addSeparator();
        } else if (command == kLanguageMenu) {
            m_language = menu->addMenu(kPlaceholder);
            for (const SLanguageCommand& language : LanguageCommands()) {
                m_language->addAction(m_actions.Action(language.command));
            }
        } else if (QAction* action = m_actions.Action(command)) {
            // A command without an action in the table is left out silently. The language commands
            // above have no such check and must be in the table.
            menu->addAction(action);
        }
    }
    m_topItems.push_back(menu->menuAction());
    m_topStrings.push_back(stringId);
    return menu;
}

// The flag is set only after everything succeeded, so a failed call can be repeated. By then part
// of the texts may already be written; the next call simply writes them again.
bool CMenuSet::Translate(const CProductQueries& queries) {
    if (m_translated) {
        return true;
    }
    try {
        for (std::size_t i = 0; i < m_topItems.size(); ++i) {
            m_topItems[i]->setText(QString::fromStdString(LoadString(m_topStrings[i])));
        }
        m_actions.SetTexts();
        std::vector<std::string> languages;
        queries.GetSupportLanguages(languages);
        // The sub-menu pointer is null once Adjust has removed it, so the two calls work in either
        // order.
        if (m_language != nullptr && !OnlyEnglish(languages)) {
            m_language->setTitle(QString::fromStdString(LoadString(kStrMenuLanguage)));
            for (const SLanguageCommand& language : LanguageCommands()) {
                // Comes after SetTexts, so the display names are what the language actions carry
                // when this method ends.
                m_actions.Action(language.command)
                    ->setText(QString::fromStdString(queries.GetLanguageDisplayName(language.key)));
            }
        }
    } catch (const CVelmCPSException&) {
        return false;
    }
    m_translated = true;
    return true;
}

void CMenuSet::Adjust(const std::vector<std::string>& supportedLanguages) {
    if (m_adjusted) {
        return;
    }
    m_adjusted = true;
    if (m_language == nullptr) {
        return;
    }
    if (OnlyEnglish(supportedLanguages)) {
        // The sub-menu is taken out of the Edit menu at once, but its deletion waits for the event
        // loop. Clearing the pointer keeps Translate and LanguageMenu from using it in between.
        m_edit->removeAction(m_language->menuAction());
        m_language->deleteLater();
        m_language = nullptr;
        // The separator that led to the sub-menu would now end the menu.
        const QList<QAction*> items = m_edit->actions();
        // Without a document, Edit holds dealer information, a separator and Language; with
        // Language gone, this leaves the single first entry.
        if (!items.isEmpty() && items.back()->isSeparator()) {
            m_edit->removeAction(items.back());
        }
        return;
    }
    for (const SLanguageCommand& language : LanguageCommands()) {
        const bool supported = std::find(supportedLanguages.begin(), supportedLanguages.end(),
                                         language.key) != supportedLanguages.end();
        if (!supported && language.command != kCmdLangEnglish) {
            // Takes the action out of this sub-menu only. It stays in the table and in the other
            // menu, which needs its own Adjust call.
            m_language->removeAction(m_actions.Action(language.command));
        }
    }
}

void CMenuSet::InstallInto(QMenuBar& bar) const {
    // Clearing a menu bar removes the actions without deleting them, so the menu shown before can
    // be installed again later.
    bar.clear();
    for (QAction* item : m_topItems) {
        bar.addAction(item);
    }
}
