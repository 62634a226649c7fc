/*
 * Puts three commands on the frame's action table and does their work on the active profile. Each
 * one follows the same path: the open page's pending edit is committed, a file is asked for, the
 * work is done, and the outcome goes back through the frame's question interface. A refused commit
 * or a cancelled file dialog ends the command without a word. Comparing and exporting read the
 * profile as it stands after that commit, while importing edits it and then has its views rebuilt.
 */
#include "app/shell/ExchangeActions.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppStringIds.h"
#include "app/QuestionsSink.h"
#include "app/UserQuestions.h"
#include "app/device/DeviceController.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "exchange/ButtonFeatureNames.h"
#include "exchange/ChannelImport.h"
#include "exchange/ChannelTable.h"
#include "exchange/CsvFile.h"
#include "exchange/ExchangeIds.h"
#include "exchange/ProfileDiff.h"
#include "pages/ButtonsView.h"
#include "startup/Installation.h"

namespace {

// The window test comes first because CommitActivePage() also answers true when no window is open.
// A null result means there is no window or the page refused its pending edit, and callers must
// then stop.
CProfileDocument* ActiveProfileCommitted(CMainFrame& frame) {
    if (frame.ActiveWindow() == nullptr || !frame.CommitActivePage()) {
        return nullptr;
    }
    return frame.ActiveProfile();
}

}  // namespace

void AddExchangeActions(CMainFrame& frame) {
    // The handlers outlive this call, so they capture the pointer by value. The table belongs to
    // the frame, which therefore exists as long as they do.
    CMainFrame* f = &frame;
    auto hasWindow = [f] { return f->ActiveWindow() != nullptr; };
    CActionTable& table = frame.Actions();
    table.Add({kCmdCompareWith,
               "fileCompareWith",
               kStrCompareWith,
               0,
               {},
               nullptr,
               [f] { CompareWithFile(*f); },
               hasWindow,
               {},
               {}});
    table.Add({kCmdExportChannels,
               "fileExportChannels",
               kStrExportChannels,
               0,
               {},
               nullptr,
               [f] { ExportChannels(*f); },
               hasWindow,
               {},
               {}});
    table.Add({kCmdImportChannels,
               "fileImportChannels",
               kStrImportChannels,
               0,
               {},
               nullptr,
               [f] { ImportChannels(*f); },
               hasWindow,
               {},
               {}});
}

void CompareWithFile(CMainFrame& frame) {
    CProfileDocument* profile = ActiveProfileCommitted(frame);
    if (profile == nullptr) {
        return;
    }
    IUserQuestions& questions = frame.Questions();
    const std::optional<std::string> path = questions.AskOpenFile(CVelmCPSDoc::FileFilters());
    if (!path) {
        return;
    }
    CQuestionsSink sink(questions);
    const std::unique_ptr<CProfileDocument> other = frame.Installation().OpenProfile(*path, sink);
    if (!other) {
        return;
    }
    // From the file to the open profile, as the list's title says.
    const CInstallation& installation = frame.Installation();
    const std::vector<SProfileDifference> differences = CompareProfiles(
        other->RootItem(), profile->RootItem(),
        MakeButtonFeatureName(installation.Documents().ButtonList(), installation.Queries(),
                              &CButtonsView::TranslatedFeatureName));
    std::vector<std::string> lines;
    for (const SProfileDifference& difference : differences) {
        lines.push_back(DifferenceLine(difference));
    }
    // An empty result gets a line of its own, so that the box never appears blank.
    if (lines.empty()) {
        lines.push_back(LoadString(kStrNoDifferences));
    }
    const std::string name = QFileInfo(QString::fromStdString(*path)).fileName().toStdString();
    questions.ShowList(FormatMessage(kStrDifferencesTitle, {name}), lines);
}

void ExportChannels(CMainFrame& frame) {
    CProfileDocument* profile = ActiveProfileCommitted(frame);
    if (profile == nullptr) {
        return;
    }
    const QFileInfo current(QString::fromStdString(profile->PathName()));
    // The proposal lies beside the profile and changes only the last suffix: "radio.v2.abc" gives
    // "radio.v2.csv". A profile without a file name has no folder to suggest, so the bare
    // "channels.csv" is proposed.
    const std::string proposed =
        current.fileName().isEmpty()
            ? std::string("channels.csv")
            : current.absoluteDir().filePath(current.completeBaseName() + ".csv").toStdString();
    const std::optional<std::string> path =
        frame.Questions().AskSaveFile(proposed, LoadString(kStrCsvFilter));
    if (!path) {
        return;
    }
    std::string error;
    // The whole CSV text is built before the writer is called; on failure the writer fills error,
    // which becomes the argument of the message.
    if (!CProfileDocument::WriteFileReplacing(*path, ChannelsCsv(profile->RootItem()), error)) {
        frame.Questions().ShowMessage(FormatMessage(kStrChannelsNotExported, {error}));
    }
}

void ImportChannels(CMainFrame& frame) {
    CProfileDocument* profile = ActiveProfileCommitted(frame);
    if (profile == nullptr) {
        return;
    }
    IUserQuestions& questions = frame.Questions();
    const std::optional<std::string> path = questions.AskOpenFile(LoadString(kStrCsvFilter));
    if (!path) {
        return;
    }
    CQuestionsSink sink(questions);
    const std::optional<std::string> csv = ReadCsvFile(*path, sink);
    if (!csv) {
        return;
    }
    // The importer asks its questions through this callback, which turns a message id into text,
    // so it needs no access to the string table or the frame.
    CChannelImport import(*profile, [&questions](int messageId, int style) {
        return questions.AskConfirm(LoadString(static_cast<uint32_t>(messageId)), style);
    });
    if (!import.Apply(*csv, CChannelImport::EMode::kReplace, LoadString(kImportStepName))) {
        questions.ShowWarning(import.Message());
        return;
    }
    // Applying can succeed without changing anything; the costly rebuild of the views is then
    // skipped. Restoring a snapshot taken at this very moment keeps the imported content and
    // serves only to send out the whole-profile hint.
    if (import.Result() == CProfileDocument::EEditResult::kChanged) {
        // Channels and frequency entries changed: every view of the profile is built again.
        profile->RestoreSnapshot(profile->TakeSnapshot(), CProfileDocument::kWholeProfileHint);
    }
}
