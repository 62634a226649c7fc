/*
 * Keeps the recent paths in memory and mirrors them in an INI file in the user scope. Load fills
 * the list from the numbered keys; Add and Remove change it and then call Store, which rewrites
 * the whole group.
 */
#include "app/shell/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

#include "settings/SettingsStore.h"

namespace {

const QString kGroup = QStringLiteral("Recent File List");

QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromLatin1(CSettingsStore::kOrganization),
                     QString::fromLatin1(CSettingsStore::kApplication));
}

QString Key(std::size_t index) {
    return kGroup + QStringLiteral("/File") + QString::number(index + 1);
}

std::string Absolute(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

}  // namespace

void CRecentFileList::Load() {
    m_entries.clear();
    const QSettings settings = UserSettings();
    // An empty or missing value is skipped, so gaps close up: with File1 and File3 set, the list
    // holds two entries.
    for (std::size_t i = 0; i < kSize; ++i) {
        const QString path = settings.value(Key(i)).toString();
        if (!path.isEmpty()) {
            m_entries.push_back(path.toStdString());
        }
    }
}

void CRecentFileList::Add(const std::string& path) {
    const std::string absolute = Absolute(path);
    // Erasing before inserting keeps a path from standing in the list twice.
    std::erase(m_entries, absolute);
    m_entries.insert(m_entries.begin(), absolute);
    if (m_entries.size() > kSize) {
        m_entries.resize(kSize);
    }
    Store();
}

void CRecentFileList::Remove(const std::string& path) {
    std::erase(m_entries, path);
    std::erase(m_entries, Absolute(path));
    Store();
}

void CRecentFileList::Store() const {
    QSettings settings = UserSettings();
    // The old group goes first; a list that got shorter would otherwise leave its former last keys
    // behind.
    settings.remove(kGroup);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        settings.setValue(Key(i), QString::fromStdString(m_entries[i]));
    }
    settings.sync();
}
