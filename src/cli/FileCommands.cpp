#include "cli/FileCommands.h"

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "model/RadioDataModel.h"
#include "settings/ProductFileReader.h"

CFileCommands::CFileCommands(SCliContext& context, CInstallation& environment)
    : m_context(context), m_environment(environment) {}

namespace {

// The first detail line of a trace ("\n(source:line) detail"): where the loader saw the fault.
std::string FirstDetail(const std::string& trace) {
    const size_t open = trace.find("\n(");
    const size_t close = open == std::string::npos ? open : trace.find(") ", open);
    if (close == std::string::npos) {
        return "";
    }
    const size_t end = trace.find("\n(", close);
    return trace.substr(close + 2, end == std::string::npos ? end : end - close - 2);
}

}  // namespace

bool CFileCommands::OpenChecked(const std::string& path, CProfileDocument& document) {
    if (m_environment.Checks().CheckProfile(path, m_environment.ModelEnvironment(m_context.ui)) &&
        document.Open(path)) {
        return true;
    }
    // Tell where an invalid profile breaks the schema: line, position and the line's text.
    class CQuiet : public IMessageSink {
      public:
        void ShowMessage(const std::string& /*text*/) override {}
    } quiet;
    try {
        CRadioDataModel model(m_environment.ModelEnvironment(quiet));
        model.LoadProfile(path, true);
    } catch (const CVelmCPSException& error) {
        if (error.MessageId() == kMsgInvalidProfile) {
            const std::string detail = FirstDetail(error.Trace());
            if (!detail.empty()) {
                m_context.ui.ShowMessage(detail);
            }
        }
    }
    return false;
}

int CFileCommands::Export() {
    const std::string& source = m_context.options.files.at(0);
    const std::string& target = m_context.options.files.at(1);
    std::unique_ptr<CProfileDocument> document = m_environment.NewDocument(m_context.ui);
    if (!OpenChecked(source, *document) || !MayReplaceFile(target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    // The text exactly as the profile file holds it, unmasked, as UTF-8.
    std::string text;
    std::string error;
    if (ReadProductTextFile(source, text) != 0) {
        error = source;
    } else if (CProfileDocument::WriteFileReplacing(target, text, error)) {
        m_context.ui.ShowMessage(FillPlaceholders(LoadString(kCliExported), {target}));
        return 0;
    }
    m_context.ui.ShowMessage(FillPlaceholders(LoadString(kCliNotSaved), {target, error}));
    return CCliError::kExitFailure;
}

int CFileCommands::Import() {
    const std::string& source = m_context.options.files.at(0);
    const std::string& target = m_context.options.files.at(1);
    std::unique_ptr<CProfileDocument> document = m_environment.NewDocument(m_context.ui);
    if (!OpenChecked(source, *document) || !MayReplaceFile(target, m_context.ui) ||
        !SaveDocument(*document, target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    m_context.ui.ShowMessage(FillPlaceholders(LoadString(kCliImported), {target}));
    return 0;
}

int CFileCommands::Validate() {
    int status = 0;
    for (const std::string& path : m_context.options.files) {
        std::unique_ptr<CProfileDocument> document = m_environment.NewDocument(m_context.ui);
        m_context.ui.SetMessagePrefix(path + ": ");
        // What import refuses to store and write refuses to send is no valid profile either.
        const bool valid = OpenChecked(path, *document) &&
                           m_environment.Checks().CheckWriteFrequencies(document->RootItem());
        m_context.ui.SetMessagePrefix("");
        if (valid) {
            m_context.out << FillPlaceholders(LoadString(kCliFileValid), {path}) << '\n';
        } else {
            status = CCliError::kExitFailure;
        }
    }
    return status;
}
