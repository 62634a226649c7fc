/*
 * Builds what the commands need from the installation, in a fixed order: install path, setting
 * documents, the queries over those documents, the region table, then the checks. A failed step
 * makes Load return false with the queries and checks still unset on a first call, and since
 * Queries() and Checks() dereference them, a successful Load has to come first. The free functions
 * settle file replacement and report failed saves without using the environment.
 */
#include "cli/CliEnvironment.h"

#include <filesystem>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "settings/ProductFileReader.h"
#include "settings/SettingsStore.h"

CCliEnvironment::CCliEnvironment(IMessageSink& sink) : m_sink(sink) {}

bool CCliEnvironment::Load() {
    CSettingsStore store(m_sink);
    m_installPath = store.GetInstallPath();
    if (m_installPath.empty()) {
        m_sink.ShowMessage(LoadString(kMsgFilesNotAvailable));
        return false;
    }
    if (!m_documents.Load(m_installPath, m_sink)) {
        return false;
    }
    m_queries.emplace(m_documents.Region(), m_documents.VisibleSetting(), m_documents.HelpMap());
    m_queries->LoadModelRegions(m_regions);
    // The checks are given the queries and the region table, so both are filled before this line.
    m_checks.emplace(*m_queries, m_regions, m_sink);
    return true;
}

CModelEnvironment CCliEnvironment::ModelEnvironment(IMessageSink& sink) const {
    CModelEnvironment environment;
    environment.installPath = m_installPath;
    // Before a successful Load there are no queries, and the region name is then empty.
    environment.regionName = m_queries ? m_queries->GetRegionName() : std::string();
    // Points into this object, as the sink pointer below points to the caller's sink; both must
    // outlive the use of the result.
    environment.upgradeSettings = &m_documents.UpgradeSetting();
    environment.readTextFile = [](const std::string& path, std::string& text) {
        return ReadProductTextFile(path, text);
    };
    environment.sink = &sink;
    return environment;
}

std::unique_ptr<CProfileDocument> CCliEnvironment::NewDocument(IMessageSink& sink) const {
    return std::make_unique<CProfileDocument>(ModelEnvironment(sink));
}

bool MayReplaceFile(const std::string& path, ITransferUi& ui) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is missing still counts as
    // existing and is asked about.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return true;
    }
    if (ui.AskYesNo(FillPlaceholders(LoadString(kCliReplaceFile), {path}))) {
        return true;
    }
    ui.ShowMessage(FillPlaceholders(LoadString(kCliFileKept), {path}));
    return false;
}

bool SaveDocument(CProfileDocument& document, const std::string& path, IMessageSink& sink) {
    if (document.Save(path)) {
        return true;
    }
    if (!document.LastSaveError().empty()) {
        sink.ShowMessage(
            FillPlaceholders(LoadString(kCliNotSaved), {path, document.LastSaveError()}));
    }
    return false;
}
