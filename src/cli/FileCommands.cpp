#include "cli/FileCommands.h"

#include <string_view>

#include "cli/CliError.h"
#include "cli/CliMessageIds.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "model/RadioDataModel.h"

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

// text (UTF-8) with the XML declaration of the bytes it is: whatever encoding the declaration
// of the text that was read named (the reader turned UTF-16 and every other input into UTF-8),
// a parser must read these bytes as UTF-8.
std::string WithUtf8Declaration(const std::string& text) {
    constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF")) {
        rest.remove_prefix(3);
    }
    // "<?xml" and a blank: the declaration, not a processing instruction such as <?xml-model.
    if (rest.size() > 5 && rest.starts_with("<?xml") &&
        std::string_view(" \t\r\n").find(rest[5]) != std::string_view::npos) {
        const size_t end = rest.find("?>");
        if (end != std::string_view::npos) {
            rest.remove_prefix(end + 2);
        }
    } else if (!rest.empty() && rest.front() != '\r' && rest.front() != '\n') {
        return std::string(kDeclaration) + "\r\n" + std::string(rest);
    }
    return std::string(kDeclaration) + std::string(rest);
}

}  // namespace

std::unique_ptr<CProfileDocument> CFileCommands::OpenChecked(const std::string& path) {
    // The file is read once: the profile check, the load and the diagnosis below all judge
    // these bytes, so a file swapped meanwhile is never taken unchecked.
    const std::optional<CModelEnvironment> read = m_environment.ReadProfileOnce(path, m_context.ui);
    if (!read) {
        return nullptr;
    }
    const CModelEnvironment& environment = *read;
    auto document = std::make_unique<CProfileDocument>(environment);
    std::unique_ptr<CRadioDataModel> checked;
    if (m_environment.Checks().CheckProfile(path, environment, &checked) &&
        document->OpenChecked(path, std::move(checked))) {
        return document;
    }
    // Tell where an invalid profile breaks the schema: line, position and the line's text.
    class CQuiet : public IMessageSink {
      public:
        void ShowMessage(const std::string& /*text*/) override {}
    } quiet;
    try {
        CModelEnvironment quietEnvironment = environment;
        quietEnvironment.sink = &quiet;
        CRadioDataModel model(quietEnvironment);
        model.LoadProfile(path, true);
    } catch (const CVelmCPSException& error) {
        if (error.MessageId() == kMsgInvalidProfile) {
            const std::string detail = FirstDetail(error.Trace());
            if (!detail.empty()) {
                m_context.ui.ShowMessage(ShortenQuotedValues(detail));
            }
        }
    }
    return nullptr;
}

int CFileCommands::Export() {
    const std::string& source = m_context.options.files.at(0);
    const std::string& target = m_context.options.files.at(1);
    const std::unique_ptr<CProfileDocument> document = OpenChecked(source);
    if (!document || !MayReplaceFile(target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    // The text exactly as the profile file held it when it was checked, unmasked, as UTF-8
    // under a declaration saying so.
    std::string error;
    if (CProfileDocument::WriteFileReplacing(target, WithUtf8Declaration(document->ProfileText()),
                                             error)) {
        m_context.ui.ShowMessage(FillPlaceholders(LoadString(kCliExported), {target}));
        return 0;
    }
    m_context.ui.ShowMessage(FillPlaceholders(LoadString(kCliNotSaved), {target, error}));
    return CCliError::kExitFailure;
}

int CFileCommands::Import() {
    const std::string& source = m_context.options.files.at(0);
    const std::string& target = m_context.options.files.at(1);
    const std::unique_ptr<CProfileDocument> document = OpenChecked(source);
    if (!document || !MayReplaceFile(target, m_context.ui) ||
        !SaveDocument(*document, target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    m_context.ui.ShowMessage(FillPlaceholders(LoadString(kCliImported), {target}));
    return 0;
}

int CFileCommands::Validate() {
    int status = 0;
    for (const std::string& path : m_context.options.files) {
        m_context.ui.SetMessagePrefix(path + ": ");
        // What import refuses to store and write refuses to send is no valid profile either.
        std::unique_ptr<CProfileDocument> document = OpenChecked(path);
        const bool valid = document != nullptr &&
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
