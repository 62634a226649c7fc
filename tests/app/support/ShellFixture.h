// A started desktop program for window tests: a copy of the build's product data as install
// folder, private settings and XDG folders, scripted questions and dialogs, no splash unless
// asked. Menus, windows and documents are reached through the application object.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/VelmCPSApp.h"
#include "common/PrivateXdgFolders.h"
#include "common/SettingsTestFolders.h"
#include "common/TempFolder.h"
#include "common/TempInstallation.h"
#include "support/ScriptedQuestions.h"

class CMainFrame;

class CShellFixture : public ::testing::Test {
  protected:
    CShellFixture();
    ~CShellFixture() override;

    // Makes the application and runs its start-up; the result of InitInstance.
    bool Start(SAppOptions options = {}, int splashMs = 0);
    CVelmCPSApp& App() { return *m_app; }
    CMainFrame& Frame();

    // A profile file made from a template of the installation, in a folder of the test.
    std::string CopyProfile(const std::string& model, const std::string& name);
    std::string TemplatePath(const std::string& model) const;
    // Replaces the supported languages of the region setting document.
    void SetSupportedLanguages(const std::vector<std::string>& languages);
    std::filesystem::path InstallRoot() const { return m_install.Root(); }
    std::string FilePath(const std::string& name) const { return m_files.Path(name); }
    // Lets queued events (deferred deletes, single-shot timers) run.
    static void ProcessEvents();

    CPrivateXdgFolders m_xdg;
    CSettingsTestFolders m_settings;
    CTempInstallation m_install;
    CTempFolder m_files{"velm-files"};
    CScriptedQuestions m_questions;
    CScriptedDialogs m_dialogs;
    std::unique_ptr<CVelmCPSApp> m_app;
};
