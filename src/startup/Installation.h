// The installation every front end starts from: the settings store, the five setting documents,
// the product queries, the model-region table, the user-interface language and the compatibility
// checks. Load runs the start-up checks in their fixed order and tells the person, through the
// sink it was given, why the program cannot run. Owns everything it hands out by reference; the
// CLI, the desktop program, tests and benchmarks all start through it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "flow/CompatibilityChecks.h"
#include "model/ModelEnvironment.h"
#include "model/ProfileDocument.h"
#include "model/ScriptCheck.h"
#include "settings/ProductQueries.h"
#include "settings/SettingDocuments.h"
#include "settings/SettingsStore.h"

class IMessageSink;

class CInstallation {
  public:
    // sink receives the start-up messages (130, 315, 325, 381) and later the checks' messages.
    explicit CInstallation(IMessageSink& sink);
    // machineFile: the machine settings to fall back on when the system has none (tests).
    CInstallation(IMessageSink& sink, std::string fallbackMachineFile);

    CInstallation(const CInstallation&) = delete;
    CInstallation& operator=(const CInstallation&) = delete;

    // Runs the start-up checks: rule engine (381), user settings (130), setting documents (315),
    // rule script and schema (315), region and model regions, user-interface language (325, and
    // English afterwards). False when the program cannot run; the reason has been told.
    bool Load();

    const std::string& InstallPath() const { return m_installPath; }
    const std::string& RegionName() const { return m_regionName; }
    // The user-interface language after start-up and its decimal symbol.
    const std::string& CurrentLanguage() const { return m_currentLanguage; }
    const std::string& DecimalSeparator() const { return m_decimalSeparator; }

    CSettingsStore& Settings() { return m_store; }
    const CSettingsStore& Settings() const { return m_store; }
    const CSettingDocuments& Documents() const { return m_documents; }
    const CProductQueries& Queries() const { return *m_queries; }
    const ModelRegionTable& Regions() const { return m_regions; }
    CCompatibilityChecks& Checks() { return *m_checks; }

    // What a profile document of this installation needs; messages go to sink.
    CModelEnvironment ModelEnvironment(IMessageSink& sink) const;
    // An empty document of this installation.
    std::unique_ptr<CProfileDocument> NewDocument(IMessageSink& sink) const;
    // The profile file at path read once: the environment of this installation in which every
    // later read of path gives those bytes, so that the profile check, the load and any
    // diagnosis judge the same text and a file changed meanwhile is never taken unchecked.
    // Nothing when the reader refused the file (not a regular file, far too large, missing,
    // a link to nothing, not readable); sink has been told why. Messages of the environment go to
    // sink.
    std::optional<CModelEnvironment> ReadProfileOnce(const std::string& path,
                                                     IMessageSink& sink) const;
    // Opens the profile file at path as every front end does: read once, the profile check,
    // then the load. nullptr after the message that says why (told through sink).
    std::unique_ptr<CProfileDocument> OpenProfile(const std::string& path, IMessageSink& sink);

    // "<install>/profiletemplate/<file>".
    std::string TemplateFolderPath(const std::string& file) const;

  private:
    // Gives the installed rule script to the engine check to be run on its thread.
    void GiveRuleScriptToCheck();
    bool ProductFilesPresent();
    void LoadLanguage();

    IMessageSink& m_sink;
    CSettingsStore m_store;
    std::string m_installPath;
    std::string m_regionName;
    std::string m_currentLanguage;
    std::string m_decimalSeparator;
    CSettingDocuments m_documents;
    std::optional<CProductQueries> m_queries;
    ModelRegionTable m_regions;
    std::optional<CCompatibilityChecks> m_checks;
    std::optional<CScriptCheck> m_scriptCheck;
};
