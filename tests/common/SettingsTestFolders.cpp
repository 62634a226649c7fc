/*
 * Redirects QSettings in two layers: the XDG variables once per process during static
 * initialisation, then the INI paths of both scopes whenever an object is made. The setters and
 * User() open the files by full path with a QSettings that lives for one call, so a value is
 * written out by the time the setter returns. The INI paths are process-wide, so the newest object
 * decides where a QSettings opened by scope looks.
 */
#include "common/SettingsTestFolders.h"

#include <QSettings>

#include <cstdlib>
#include <string>

#include "settings/SettingsStore.h"

namespace {

// Before anything of Qt reads them: the process's configuration folders are temporary ones,
// so that no test can reach the real configuration even through a default path.
const bool kXdgRedirected = [] {
    // Static, so that the folder outlives the lambda and stays until the process exits.
    static QTemporaryDir root;
    const std::string base = root.path().toStdString();
    setenv("XDG_CONFIG_HOME", (base + "/home").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (base + "/system").c_str(), 1);
    return true;
}();

// Follows the INI layout of QSettings, folder/organization/application.ini, so that opening by
// scope and opening by path reach the same file.
QString ProductFile(const QTemporaryDir& folder) {
    return folder.path() + "/" + CSettingsStore::kOrganization + "/" +
           CSettingsStore::kApplication + ".ini";
}

}  // namespace

CSettingsTestFolders::CSettingsTestFolders()
    : m_system(std::make_unique<QTemporaryDir>()), m_user(std::make_unique<QTemporaryDir>()) {
    (void)kXdgRedirected;
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_system->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_user->path());
}

CSettingsTestFolders::~CSettingsTestFolders() = default;

std::string CSettingsTestFolders::SystemFolder() const {
    return m_system->path().toStdString();
}
std::string CSettingsTestFolders::UserFolder() const {
    return m_user->path().toStdString();
}
std::string CSettingsTestFolders::MachineFile() const {
    return ProductFile(*m_system).toStdString();
}
std::string CSettingsTestFolders::UserFile() const {
    return ProductFile(*m_user).toStdString();
}

void CSettingsTestFolders::SetMachine(const std::string& key, const QVariant& value) const {
    QSettings machine(ProductFile(*m_system), QSettings::IniFormat);
    machine.setValue(QString::fromStdString(key), value);
}

void CSettingsTestFolders::SetUser(const std::string& key, const QVariant& value) const {
    QSettings user(ProductFile(*m_user), QSettings::IniFormat);
    user.setValue(QString::fromStdString(key), value);
}

void CSettingsTestFolders::SetInstallation(const std::string& installPath) const {
    SetMachine("InstallPath", QString::fromStdString(installPath));
    SetMachine("DefaultLanguage", "English");
    SetMachine("ShowContextHelp", 1);
}

QVariant CSettingsTestFolders::User(const std::string& key) const {
    // A key that is absent gives an invalid QVariant.
    QSettings user(ProductFile(*m_user), QSettings::IniFormat);
    return user.value(QString::fromStdString(key));
}
