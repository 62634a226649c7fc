/*
 * Brings the program's installation up in stages and then opens profile documents against it. Load
 * starts the rule script check, prepares the settings, finds the install path, loads the setting
 * documents and from them builds the queries, region table, language and compatibility checks,
 * stopping at the first stage that fails. OpenProfile relies on that result: it reads the file
 * once, checks that text and hands the checked model to the document. Load must have returned true
 * before Queries, Checks or OpenProfile is used, since they dereference optionals filled only
 * there.
 */
#include "startup/Installation.h"

#include <fstream>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/ProductConstants.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "model/ScriptCheck.h"
#include "settings/LanguageTable.h"
#include "settings/ProductFileReader.h"

namespace {

constexpr const char* kEnglish = "English";

bool OpensForReading(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

}  // namespace

CInstallation::CInstallation(IMessageSink& sink) : m_sink(sink), m_store(sink) {}

CInstallation::CInstallation(IMessageSink& sink, std::string fallbackMachineFile)
    : m_sink(sink), m_store(sink, std::move(fallbackMachineFile)) {}

bool CInstallation::Load() {
    // The engine is made on a thread of its own while the rule script is read; the script is
    // then run there while the start-up carries on, and the profile models take that verdict.
    m_scriptCheck.emplace();
    // Runs ahead of the other checks so that the script can be judged while they proceed.
    GiveRuleScriptToCheck();
    if (!m_scriptCheck->EngineAvailable()) {
        m_sink.ShowMessage(FillPlaceholders(LoadString(kMsgScriptEngineMissing),
                                            {std::string(kApplicationTitle)}));
        return false;
    }
    if (!m_store.PrepareRegistry()) {
        return false;
    }
    // Read again here, because GiveRuleScriptToCheck ran before PrepareRegistry and did not keep
    // the path it found.
    m_installPath = m_store.GetInstallPath();
    if (m_installPath.empty()) {
        m_sink.ShowMessage(LoadString(kMsgFilesNotAvailable));
        return false;
    }
    // The order matters: ProductFilesPresent builds its paths from m_installPath and is skipped
    // when the documents fail to load.
    if (!m_documents.Load(m_installPath, m_sink) || !ProductFilesPresent()) {
        return false;
    }
    m_queries.emplace(m_documents.Region(), m_documents.VisibleSetting(), m_documents.HelpMap());
    m_regionName = m_queries->GetRegionName();
    if (!m_queries->LoadModelRegions(m_regions)) {
        return false;
    }
    LoadLanguage();
    // Made last, as it takes the queries and the filled region table.
    m_checks.emplace(*m_queries, m_regions, m_sink);
    return true;
}

void CInstallation::GiveRuleScriptToCheck() {
    // What cannot be read here is told by the checks below.
    const std::string installPath = m_store.GetInstallPath();
    if (installPath.empty()) {
        return;
    }
    std::string script;
    try {
        // The path is put together by hand because TemplateFolderPath uses m_installPath, which
        // Load has not set yet. A non-zero result means there is no text to judge.
        if (ReadProductTextFile(installPath + "/profiletemplate/DataProfile.js", script) != 0) {
            return;
        }
    } catch (const CVelmCPSException&) {
        return;
    }
    if (!script.empty()) {
        m_scriptCheck->JudgeScript(script);
    }
}

bool CInstallation::ProductFilesPresent() {
    // Both files only have to open; their contents are not looked at here.
    if (OpensForReading(TemplateFolderPath("DataProfile.js")) &&
        OpensForReading(TemplateFolderPath("DataProfile.xsd"))) {
        return true;
    }
    m_sink.ShowMessage(LoadString(kMsgFilesNotAvailable));
    return false;
}

void CInstallation::LoadLanguage() {
    CStringTable& strings = CStringTable::Instance();
    // English is the starting point and needs no file, so a resource file is loaded only for
    // another language.
    strings.ResetToEnglish();
    if (m_store.GetCurrentLanguage() != kEnglish) {
        const std::string path = m_store.GetGUIResourcePath();
        std::string error;
        if (path.empty() || !strings.LoadFile(path, error)) {
            // Goes back to English before LoadString, so that a failed load cannot affect the text
            // of the message. The setting is changed as well, because the language is read back
            // from the store below.
            strings.ResetToEnglish();
            m_store.SetCurrentLanguage(kEnglish);
            m_sink.ShowMessage(LoadString(kMsgLanguageFileMissing));
        }
    }
    // Reading the store after a possible fallback keeps the language and its decimal separator in
    // step: a missing file gives English for both.
    m_currentLanguage = m_store.GetCurrentLanguage();
    m_decimalSeparator = GetDecimalSeparator(m_currentLanguage);
}

std::string CInstallation::TemplateFolderPath(const std::string& file) const {
    return m_installPath + "/profiletemplate/" + file;
}

// The result points to m_documents and to sink, so this installation and the sink must outlive the
// environment and whatever keeps a copy of it.
CModelEnvironment CInstallation::ModelEnvironment(IMessageSink& sink) const {
    CModelEnvironment environment;
    environment.installPath = m_installPath;
    environment.regionName = m_regionName;
    environment.upgradeSettings = &m_documents.UpgradeSetting();
    environment.readTextFile = [](const std::string& path, std::string& text) {
        return ReadProductTextFile(path, text);
    };
    environment.readProfileFile = [](const std::string& path, std::string& text) {
        return ReadProfileTextFile(path, text);
    };
    environment.sink = &sink;
    return environment;
}

std::unique_ptr<CProfileDocument> CInstallation::NewDocument(IMessageSink& sink) const {
    return std::make_unique<CProfileDocument>(ModelEnvironment(sink));
}

std::optional<CModelEnvironment> CInstallation::ReadProfileOnce(const std::string& path,
                                                                IMessageSink& sink) const {
    const CModelEnvironment installed = ModelEnvironment(sink);
    std::string text;
    int result = 1;
    // A CVelmCPSException becomes a message and an empty result here, so callers have one failure
    // to test for and need not report it again.
    try {
        result = installed.ReadProfile(path, text);
    } catch (const CVelmCPSException& error) {
        sink.ShowMessage(error.UserText());
        return std::nullopt;
    }
    if (result != 0) {
        // Every front end says why: no such file, a link to nothing, no permission.
        sink.ShowMessage(UnopenableFileMessage(path));
        return std::nullopt;
    }
    return installed.ServingFile(path, result, std::move(text));
}

std::unique_ptr<CProfileDocument> CInstallation::OpenProfile(const std::string& path,
                                                             IMessageSink& sink) {
    const std::optional<CModelEnvironment> read = ReadProfileOnce(path, sink);
    std::unique_ptr<CRadioDataModel> checked;
    // The order of the tests matters: a refused file leaves read empty, and it must not be
    // dereferenced. The check uses the same environment as the document below, so both see the
    // same text.
    if (!read || !Checks().CheckProfile(path, *read, &checked)) {
        return nullptr;
    }
    // The document keeps the model the check loaded from the bytes read once.
    auto document = std::make_unique<CProfileDocument>(*read);
    // The checked model is handed over before the document is returned; if OpenChecked refuses it,
    // the document is destroyed and the caller gets nullptr.
    return document->OpenChecked(path, std::move(checked)) ? std::move(document) : nullptr;
}
