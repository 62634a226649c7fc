// Test support for the settings layer: a fresh system scope and user scope for each test, in
// temporary folders (never the real configuration), and a sink that records messages.
#pragma once

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "common/RecordingSink.h"

// Points the system and user scopes of QSettings at two new temporary folders for the life
// of the object.
class CSettingsTestFolders {
  public:
    CSettingsTestFolders();
    ~CSettingsTestFolders();

    std::string SystemFolder() const;
    std::string UserFolder() const;
    // The machine-scope and user-scope files of the product in these folders.
    std::string MachineFile() const;
    std::string UserFile() const;

    // Writes key = value (a QVariant-convertible text, number or list) into a scope's file.
    void SetMachine(const std::string& key, const QVariant& value) const;
    void SetUser(const std::string& key, const QVariant& value) const;
    // The machine settings an installer writes: installPath as the install path, English as the
    // default language, context help shown.
    void SetInstallation(const std::string& installPath) const;
    QVariant User(const std::string& key) const;

  private:
    std::unique_ptr<QTemporaryDir> m_system;
    std::unique_ptr<QTemporaryDir> m_user;
};
