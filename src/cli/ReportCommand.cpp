// The report command of velmcps-cli: a profile file's Customer Handout or Detailed Report made by
// the report generator, written as HTML with its pictures beside it or printed as PDF.
#include <filesystem>

#include "cli/CliError.h"
#include "cli/CliFiles.h"
#include "cli/CliMessageIds.h"
#include "cli/FileCommands.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportWriter.h"
#include "reports/print/ReportPdf.h"
#include "settings/LanguageTable.h"

namespace {

// The string table of language for this run. False after the message when it cannot be had.
bool UseLanguage(const std::string& language, const std::string& current,
                 const CSettingsStore& store, IMessageSink& sink) {
    if (language == current) {
        return true;
    }
    CStringTable& strings = CStringTable::Instance();
    strings.ResetToEnglish();
    if (language == "English") {
        return true;
    }
    const std::string path = store.GetGUIResourcePathFor(language);
    std::string error;
    if (path.empty() || !strings.LoadFile(path, error)) {
        strings.ResetToEnglish();
        sink.ShowMessage(FormatMessage(kCliUnknownLanguage, {language}));
        return false;
    }
    return true;
}

// The pictures of the handout copied from the "Report" folder beside target; copies replaced.
// False with the reason when one that exists cannot be copied.
bool CopyHandoutPictures(const std::string& reportFolder, const std::string& target,
                         bool displayModel, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(target).parent_path();
    for (const std::string& picture : HandoutPictures(displayModel)) {
        const fs::path from = fs::path(reportFolder) / picture;
        if (!fs::is_regular_file(from)) {
            continue;
        }
        std::error_code failure;
        fs::copy_file(from, folder / picture, fs::copy_options::overwrite_existing, failure);
        if (failure) {
            error = (folder / picture).string() + ": " + failure.message();
            return false;
        }
    }
    return true;
}

}  // namespace

int CFileCommands::Report() {
    const std::string& source = m_context.options.files.at(0);
    const std::string& target = m_context.options.files.at(1);
    const std::unique_ptr<CProfileDocument> document = OpenChecked(source);
    if (!document || !MayReplaceFile(target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    return WriteReport(*document, target);
}

int CFileCommands::WriteReport(CProfileDocument& document, const std::string& target) {
    const std::string language =
        m_context.options.language.value_or(m_environment.CurrentLanguage());
    if (!UseLanguage(language, m_environment.CurrentLanguage(), m_environment.Settings(),
                     m_context.ui)) {
        return CCliError::kExitFailure;
    }
    SReportRequest request;
    request.kind = m_context.options.reportKind == "handout" ? EReportKind::CustomerHandout
                                                             : EReportKind::DetailedReport;
    request.installPath = m_environment.InstallPath();
    request.language = language;
    request.decimalSeparator = GetDecimalSeparator(language);
    const bool handout = request.kind == EReportKind::CustomerHandout;
    if (handout) {
        SDealerTexts dealer;
        if (!m_environment.Settings().GetDealerInfo(language, dealer.left, dealer.middle,
                                                    dealer.right)) {
            m_context.ui.ShowMessage(FormatMessage(kCliNoDealerTexts, {language}));
            return CCliError::kExitFailure;
        }
        request.dealerTexts = dealer;
    }
    const std::string profile = document.CurrentText();
    std::optional<std::string> html;
    try {
        html = handout ? GenSpecReport(profile, request, m_context.ui)
                       : GenOverviewReport(profile, request, m_context.ui);
    } catch (const CVelmCPSException& error) {
        m_context.ui.ShowMessage(error.UserText());
        return CCliError::kExitFailure;
    } catch (const std::exception&) {
        m_context.ui.ShowMessage(LoadString(kMsgFilesNotAvailable));
        return CCliError::kExitFailure;
    }
    if (!html) {
        return CCliError::kExitFailure;
    }
    const std::string reportFolder = request.installPath + "/Report";
    std::string error;
    if (target.ends_with(".pdf")) {
        if (!PrintReportPdf(*html, reportFolder, target, error)) {
            m_context.ui.ShowMessage(FormatMessage(kCliReportNotPrinted, {target, error}));
            return CCliError::kExitFailure;
        }
    } else if (!CProfileDocument::WriteFileReplacing(target, EncodeReportFile(*html), error) ||
               (handout &&
                !CopyHandoutPictures(reportFolder, target,
                                     IsDisplayModelName(ProfileModel(profile)), error))) {
        m_context.ui.ShowMessage(FormatMessage(kCliReportNotWritten, {target, error}));
        return CCliError::kExitFailure;
    }
    m_context.ui.ShowMessage(FormatMessage(kCliReportWritten, {target}));
    return 0;
}
