/*
 * Compares two profiles and moves channels between profiles and CSV files. Each command opens its
 * inputs first, stops at the first one that fails, and only then compares or writes. Diff() may
 * take its first side from the radio through m_device; the CSV commands work on files alone.
 * MayReplaceFile() is asked before a target is written, except when an import goes back into the
 * profile it opened.
 */
#include "cli/ExchangeCommands.h"

#include <nlohmann/json.hpp>

#include "cli/CliError.h"
#include "cli/CliFiles.h"
#include "cli/CliMessageIds.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "exchange/ButtonFeatureNames.h"
#include "exchange/ChannelImport.h"
#include "exchange/ChannelTable.h"
#include "exchange/CsvFile.h"
#include "exchange/ExchangeIds.h"
#include "exchange/ProfileDiff.h"

CExchangeCommands::CExchangeCommands(SCliContext& context, CInstallation& environment,
                                     CDeviceCommands& device)
    : m_context(context), m_environment(environment), m_device(device) {}

int CExchangeCommands::Diff() {
    const std::vector<std::string>& files = m_context.options.files;
    // The radio is read first when it is one side, so a profile file that will not open is
    // told after the transfer only when the transfer worked.
    std::unique_ptr<CProfileDocument> before;
    // One name means radio against file: the radio becomes before, and files.back() is that one
    // file. With two names the first is before and the second is after.
    if (files.size() == 1) {
        before = m_device.ReadRadio();
    } else {
        before = m_environment.OpenProfile(files.front(), m_context.ui);
    }
    if (!before) {
        return kExitTrouble;
    }
    const std::unique_ptr<CProfileDocument> after =
        m_environment.OpenProfile(files.back(), m_context.ui);
    if (!after) {
        return kExitTrouble;
    }
    const std::vector<SProfileDifference> differences = CompareProfiles(
        before->RootItem(), after->RootItem(),
        MakeButtonFeatureName(m_environment.Documents().ButtonList(), m_environment.Queries(), {}));
    if (m_context.options.json) {
        nlohmann::json list = nlohmann::json::array();
        for (const SProfileDifference& difference : differences) {
            list.push_back({{"kind", DifferenceKindName(difference.kind)},
                            {"place", difference.place},
                            {"setting", difference.setting},
                            {"attribute", difference.attribute},
                            {"before", difference.before},
                            {"after", difference.after},
                            {"text", DifferenceLine(difference)}});
        }
        m_context.out << nlohmann::json{{"equal", differences.empty()}, {"differences", list}}.dump(
                             2)
                      << '\n';
    } else {
        for (const SProfileDifference& difference : differences) {
            m_context.out << DifferenceLine(difference) << '\n';
        }
        // The count goes through ui, apart from the lines on out. JSON output has no such message
        // and carries the field equal instead.
        m_context.ui.ShowMessage(
            differences.empty() ? LoadString(kDiffNoDifferences)
                                : FormatMessage(kDiffCount, {std::to_string(differences.size())}));
    }
    return differences.empty() ? 0 : kExitDifferent;
}

int CExchangeCommands::ExportCsv() {
    const std::string& source = m_context.options.files.at(0);
    const std::string& target = m_context.options.files.at(1);
    const std::unique_ptr<CProfileDocument> document =
        m_environment.OpenProfile(source, m_context.ui);
    // The order matters: the user is asked about the target only once the source has loaded.
    if (!document || !MayReplaceFile(target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    std::string error;
    if (!CProfileDocument::WriteFileReplacing(target, ChannelsCsv(document->RootItem()), error)) {
        m_context.ui.ShowMessage(FillPlaceholders(LoadString(kCliNotSaved), {target, error}));
        return CCliError::kExitFailure;
    }
    m_context.ui.ShowMessage(FormatMessage(kCliChannelsExported, {target}));
    return 0;
}

int CExchangeCommands::ImportCsv() {
    const std::vector<std::string>& files = m_context.options.files;
    const std::string& csvPath = files.at(0);
    const std::string& profilePath = files.at(1);
    // With two names the profile is also the target; with three the result goes to the third file
    // and the profile is only read.
    const std::string& target = files.size() > 2 ? files.at(2) : profilePath;
    const std::optional<std::string> csv = ReadCsvFile(csvPath, m_context.ui);
    if (!csv) {
        return CCliError::kExitFailure;
    }
    const std::unique_ptr<CProfileDocument> document =
        m_environment.OpenProfile(profilePath, m_context.ui);
    if (!document) {
        return CCliError::kExitFailure;
    }
    // Questions arrive as message ids and are put to the user as yes or no, so the style has no
    // use here.
    CChannelImport import(*document, [this](int messageId, int /*style*/) {
        return m_context.ui.AskYesNo(LoadString(static_cast<uint32_t>(messageId)));
    });
    // The channels go into the open document. The target is written only by SaveDocument() below,
    // so a failed import leaves before that.
    if (!import.Apply(*csv, CChannelImport::EMode::kReplace, LoadString(kCliCsvStepName))) {
        m_context.ui.ShowMessage(import.Message());
        return CCliError::kExitFailure;
    }
    // Both conditions are needed: unchanged channels make saving pointless when the target is the
    // profile itself, but another target still has to be written, or the file the user named would
    // be missing.
    if (import.Result() == CProfileDocument::EEditResult::kUnchanged && target == profilePath) {
        m_context.ui.ShowMessage(FormatMessage(kCliChannelsUnchanged, {profilePath}));
        return 0;
    }
    // Replacing the profile the channels went into was asked for by naming no other file.
    if ((target != profilePath && !MayReplaceFile(target, m_context.ui)) ||
        !SaveDocument(*document, target, m_context.ui)) {
        return CCliError::kExitFailure;
    }
    m_context.ui.ShowMessage(FormatMessage(kCliChannelsImported, {target}));
    return 0;
}
