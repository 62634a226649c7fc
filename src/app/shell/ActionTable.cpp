/*
 * Turns command rows into QActions and keeps them in a map keyed by command number. Add builds the
 * actions and wires them to one trigger, which refreshes the states, runs the row's handler if the
 * command is still enabled, then refreshes again. New actions have neither text nor evaluated
 * state, so SetTexts and UpdateStates must run after the rows are added.
 */
#include "app/shell/ActionTable.h"

#include <QAction>

#include "app/AppIcons.h"
#include "core/StringTable.h"

namespace {

QString MenuText(const SActionRow& row) {
    return QString::fromStdString(row.text ? row.text() : LoadString(row.stringId));
}

}  // namespace

CActionTable::CActionTable(QObject* owner) : m_owner(owner) {}

void CActionTable::Add(SActionRow row) {
    SEntry entry;
    entry.menuAction = new QAction(m_owner);  // owned by m_owner
    entry.menuAction->setObjectName(QString::fromLatin1(row.name));
    entry.menuAction->setShortcut(row.shortcut);
    // A row with a checkedWhen condition becomes checkable. The toolbar action is not made
    // checkable and follows only the enabled state.
    entry.menuAction->setCheckable(static_cast<bool>(row.checkedWhen));
    if (row.iconName != nullptr) {
        entry.menuAction->setIcon(AppIcon(row.iconName));
    }
    if (row.toolStringId != 0) {
        entry.toolAction = new QAction(m_owner);  // owned by m_owner
        entry.toolAction->setObjectName(QString::fromLatin1(row.name) + QStringLiteral("Tool"));
        entry.toolAction->setIcon(entry.menuAction->icon());
    }
    const int command = row.command;
    auto handler = row.handler;
    // The lambda captures the command number and looks the entry up on each trigger, because the
    // local entry and row are moved away at the end of Add.
    auto trigger = [this, command] {
        // The state may have changed since the last update (a shortcut, a click right after).
        UpdateStates();
        const SEntry& current = m_entries.at(command);
        if (current.menuAction->isEnabled() && current.row.handler) {
            current.row.handler();
        }
        UpdateStates();
    };
    QObject::connect(entry.menuAction, &QAction::triggered, m_owner, trigger);
    if (entry.toolAction != nullptr) {
        QObject::connect(entry.toolAction, &QAction::triggered, m_owner, trigger);
    }
    // Moved only after its fields have been read; command was copied out earlier, so the map key
    // survives the move.
    entry.row = std::move(row);
    m_order.push_back(command);
    m_entries[command] = std::move(entry);
}

QAction* CActionTable::Action(int command) const {
    const auto found = m_entries.find(command);
    return found == m_entries.end() ? nullptr : found->second.menuAction;
}

QAction* CActionTable::ToolAction(int command) const {
    const auto found = m_entries.find(command);
    return found == m_entries.end() ? nullptr : found->second.toolAction;
}

const SActionRow* CActionTable::Row(int command) const {
    const auto found = m_entries.find(command);
    return found == m_entries.end() ? nullptr : &found->second.row;
}

void CActionTable::SetTexts() {
    for (auto& [command, entry] : m_entries) {
        entry.menuAction->setText(MenuText(entry.row));
        if (entry.toolAction != nullptr) {
            const QString text = QString::fromStdString(LoadString(entry.row.toolStringId));
            entry.toolAction->setText(text);
            entry.toolAction->setToolTip(text);
        }
    }
}

void CActionTable::UpdateStates() {
    for (auto& [command, entry] : m_entries) {
        const bool enabled = !entry.row.enabledWhen || entry.row.enabledWhen();
        entry.menuAction->setEnabled(enabled);
        if (entry.toolAction != nullptr) {
            entry.toolAction->setEnabled(enabled);
        }
        if (entry.row.checkedWhen) {
            entry.menuAction->setChecked(entry.row.checkedWhen());
        }
        // Only live rows with a text function are renamed here; other texts stay until the next
        // SetTexts.
        if (entry.row.liveText && entry.row.text) {
            entry.menuAction->setText(MenuText(entry.row));
        }
    }
}
