// The installation as the command-line programmer sees it: the settings store (with the
// build tree's machine settings when the system has none), the five setting documents, the
// product queries, the model-region table and the compatibility checks. Loaded once per run;
// owns everything it hands out by reference.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/VelmCPSException.h"
#include "jobs/CompatibilityChecks.h"
#include "jobs/TransferUi.h"
#include "model/ModelEnvironment.h"
#include "model/ProfileDocument.h"
#include "settings/ProductQueries.h"
#include "settings/SettingDocuments.h"

class IMessageSink;

class CCliEnvironment {
  public:
    // sink receives the loaders' messages (315 when product files are missing).
    explicit CCliEnvironment(IMessageSink& sink);

    // Reads the settings and the setting documents; false after message 315.
    bool Load();

    const std::string& InstallPath() const { return m_installPath; }
    const CProductQueries& Queries() const { return *m_queries; }
    const ModelRegionTable& Regions() const { return m_regions; }
    CCompatibilityChecks& Checks() { return *m_checks; }
    // What a profile document of this installation needs; messages go to sink.
    CModelEnvironment ModelEnvironment(IMessageSink& sink) const;
    // An empty document of this installation.
    std::unique_ptr<CProfileDocument> NewDocument(IMessageSink& sink) const;

  private:
    IMessageSink& m_sink;
    std::string m_installPath;
    CSettingDocuments m_documents;
    std::optional<CProductQueries> m_queries;
    ModelRegionTable m_regions;
    std::optional<CCompatibilityChecks> m_checks;
};

// Saves document at path; when the file could not be written, tells why through sink (a
// refused save, message 511, was told by the document).
bool SaveDocument(CProfileDocument& document, const std::string& path, IMessageSink& sink);
// True when path may be written: it does not exist, or the person agreed to replace it (asked on
// a terminal, or --yes). Otherwise tells that the file was left as it was.
bool MayReplaceFile(const std::string& path, ITransferUi& ui);
