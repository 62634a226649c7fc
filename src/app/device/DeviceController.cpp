/*
 * Runs the radio commands one at a time and emits StateChanged when the status text, the cable
 * count, the busy state or the permission to operate changes. The watcher's reports reach
 * OnCableReport through a queued signal and set the available flag. Operate checks that flag,
 * marks the controller as running and calls the command's body, which works with the transfer
 * flow, the questions and the document host held in SState. Operate also clears the flag, so the
 * next command has to wait for a fresh cable report.
 */
#include "app/device/DeviceController.h"

#include <QPointer>
#include <QTimer>

#include <atomic>
#include <filesystem>

#include "app/AppStringIds.h"
#include "app/DocumentHost.h"
#include "app/UserQuestions.h"
#include "app/device/CableStateBridge.h"
#include "app/device/DeviceCables.h"
#include "app/device/FleetDialog.h"
#include "app/device/GuiTransferUi.h"
#include "app/device/QtJobMessagePump.h"
#include "app/device/TransferProgressDialog.h"
#include "app/device/WriteOptionsDialog.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "exchange/ButtonFeatureNames.h"
#include "exchange/ProfileDiff.h"
#include "flow/BackupStore.h"
#include "flow/FleetProgrammer.h"
#include "flow/MessageTap.h"
#include "flow/SafetyMessageIds.h"
#include "flow/TransferFlow.h"
#include "jobs/CableWatcher.h"
#include "jobs/DeviceSession.h"
#include "jobs/SharedCableState.h"
#include "pages/ButtonsView.h"
#include "settings/SettingsStore.h"
#include "sim/SimulatedCableDriver.h"
#include "startup/Installation.h"

namespace {

// The four values the window can see, compared as a whole to decide whether a change has to be
// announced.
struct SSnapshot {
    std::string text;
    bool canOperate = false;
    bool busy = false;
    unsigned cables = 0;

    bool operator==(const SSnapshot&) const = default;
};

}  // namespace

// Members are built in the order of their declaration: options must stay before cables and window
// before progress, since the later ones are made from the earlier. Destruction runs the other way,
// so the flow goes before the ui, the pump and the session it was given.
struct CDeviceController::SState {
    SState(CInstallation& installation_, IUserQuestions& questions_, IDocumentHost& documents_,
           SDeviceOptions options_, QWidget* window_)
        : installation(installation_),
          questions(questions_),
          documents(documents_),
          options(std::move(options_)),
          window(window_),
          cables(options.simulatedModel, options.cableDriver),
          progress(new CTransferProgressDialog(window)) {}

    CInstallation& installation;
    IUserQuestions& questions;
    IDocumentHost& documents;
    SDeviceOptions options;
    QWidget* window;
    CDeviceCables cables;
    CDeviceSession session;
    // Parented to the window, which may delete it first.
    QPointer<CTransferProgressDialog> progress;
    CQtJobMessagePump pump;
    std::unique_ptr<CGuiTransferUi> ui;
    std::unique_ptr<CTransferFlow> flow;
    CCableStateBridge bridge;
    std::unique_ptr<CCableWatcher> watcher;
    QTimer resetPauseTimer;
    // After a restart: neither the commands nor this instance's cable monitor look at the
    // cable until the radio has rebooted.
    std::atomic<bool> resetPause{false};

    bool running = false;    // a device command of this instance runs
    bool available = false;  // the last cable state allowed the commands
    unsigned cableCount = 0;
    bool countMessageShown = false;
    std::string statusText;
    SSnapshot last;
};

CDeviceController::CDeviceController(CInstallation& installation, IUserQuestions& questions,
                                     IDocumentHost& documents, SDeviceOptions options,
                                     QWidget* window)
    : m_state(std::make_unique<SState>(installation, questions, documents, std::move(options),
                                       window)) {
    SState& s = *m_state;
    s.statusText = LoadString(s.cables.Simulated() ? kMsgCableConnected : kMsgCableNotConnected);
    // The simulated radio counts as one cable from the start, yet the commands stay off until the
    // first report sets available.
    s.cableCount = s.cables.Simulated() ? 1 : 0;
    s.ui = std::make_unique<CGuiTransferUi>(s.questions, *s.progress, [this] {
        m_state->statusText = LoadString(kMsgTransferring);
        EmitIfChanged();
    });
    // The driver is looked up at each call of the lambda and not kept here, so a cable plugged in
    // after the start can still be found.
    CTransferFlow::SDependencies dependencies{
        s.session,
        *s.ui,
        s.installation.Checks(),
        [this] { return m_state->cables.DriverForOperation(); },
        [this] { return m_state->installation.NewDocument(*m_state->ui); },
        &s.pump,
        s.options.clock,
    };
    s.flow = std::make_unique<CTransferFlow>(std::move(dependencies));
    // Queued delivery runs OnCableReport on this object's thread, where it may change the plain
    // members without a lock and open a message box.
    connect(&s.bridge, &CCableStateBridge::Reported, this, &CDeviceController::OnCableReport,
            Qt::QueuedConnection);
    // The timeout only lifts the pause. The commands come back with the next report that finds the
    // cable available.
    s.resetPauseTimer.setSingleShot(true);
    connect(&s.resetPauseTimer, &QTimer::timeout, this, [this] {
        m_state->resetPause = false;
        EmitIfChanged();
    });
    // Filled last, so that the starting state itself is not announced as a change.
    s.last = {CableStateText(), CanOperate(), IsBusy(), CableCount()};
}

CDeviceController::~CDeviceController() {
    // The watcher has to end first, because its busy test reads m_state through this object.
    Stop();
    // When the window has already deleted the dialog, the QPointer is null and the delete does
    // nothing.
    delete m_state->progress.data();
}

void CDeviceController::Start() {
    SState& s = *m_state;
    // A second Start keeps the running watcher; after Stop a new one is made.
    if (s.watcher) {
        return;
    }
    // The lambda reports the cable as in use during a job and during the pause after a restart. It
    // reads only flags that can be loaded atomically, because the watcher works on a thread of its
    // own.
    s.watcher = std::make_unique<CCableWatcher>(CCableWatcher::SDependencies{
        CSharedCableState::Instance(),
        s.bridge,
        [this] { return m_state->session.jobRunning.load() || m_state->resetPause.load(); },
        s.cables.MonitorDriverFactory(),
    });
    s.watcher->Start();
}

// May be called repeatedly, and the destructor calls it once more. It also ends a pause that is
// still running, so no timeout follows.
void CDeviceController::Stop() {
    SState& s = *m_state;
    if (s.watcher) {
        s.watcher->Stop();
        s.watcher.reset();
    }
    s.resetPauseTimer.stop();
    s.resetPause = false;
}

std::string CDeviceController::CableStateText() const {
    return m_state->statusText;
}

bool CDeviceController::CanOperate() const {
    const SState& s = *m_state;
    // An available cable is not enough: a running command, a job of the session or the pause after
    // a restart each keep the commands off.
    return s.available && !IsBusy() && !s.resetPause;
}

bool CDeviceController::IsBusy() const {
    // The first flag spans the whole command, its questions and dialogs included; the second is
    // the session's own mark for a job.
    return m_state->running || m_state->session.jobRunning;
}

unsigned CDeviceController::CableCount() const {
    return m_state->cableCount;
}

std::shared_ptr<CSimulatedCableDriver> CDeviceController::SimulatedDriver() const {
    return m_state->cables.SimulatedDriver();
}

CTransferProgressDialog& CDeviceController::ProgressDialog() const {
    // The dialog must still exist, so this must not be called once the window that owns it has
    // been deleted.
    return *m_state->progress;
}

void CDeviceController::EmitIfChanged() {
    const SSnapshot now{CableStateText(), CanOperate(), IsBusy(), CableCount()};
    if (now != m_state->last) {
        // Stored before the signal, so that a receiver which leads back here does not announce the
        // same state twice.
        m_state->last = now;
        emit StateChanged();
    }
}

void CDeviceController::OnCableReport(bool available, quint32 cableCount, bool operationRunning) {
    SState& s = *m_state;
    s.cableCount = cableCount;
    // While this is true a report can only turn the commands off, and the status text stays, so a
    // transfer in progress keeps its own text even when the cable is reported as available.
    const bool operatingHere = IsBusy() || s.resetPause;
    if (!available) {
        s.available = false;
        // An operation elsewhere leaves the cable as it was: its text stays.
        if (!operatingHere && !operationRunning) {
            s.statusText = LoadString(kMsgCableNotConnected);
        }
    } else if (operatingHere) {
        s.available = false;
    } else {
        s.available = true;
        s.statusText = LoadString(kMsgCableConnected);
    }
    EmitIfChanged();
    // Shown once while it is open; the reports that arrive meanwhile only update the state.
    if (cableCount > 1 && !s.countMessageShown) {
        s.countMessageShown = true;
        s.questions.ShowMessage(FormatMessage(kMsgSeveralCables, {std::to_string(cableCount)}));
        s.countMessageShown = false;
    }
}

// The frame around the radio commands. False means that the operation was not started; true means
// that it ran, even if it was cancelled or failed inside.
bool CDeviceController::Operate(const std::function<void()>& operation) {
    SState& s = *m_state;
    if (!CanOperate()) {
        return false;
    }
    s.running = true;
    // The commands stay off until the next cable state says otherwise.
    s.available = false;
    EmitIfChanged();
    try {
        operation();
    } catch (const CVelmCPSException& e) {
        // The session is released before the message box opens, not only after the person has
        // closed it.
        s.session.ClearBusy();
        s.questions.ShowMessage(e.UserText());
    }
    // Since available is still false, the signal below tells the end of the command but does not
    // yet allow another.
    s.running = false;
    EmitIfChanged();
    return true;
}

void CDeviceController::Read() {
    Operate([this] {
        SState& s = *m_state;
        // A read into the open profile is one undo step: what the page still holds goes in
        // before it, or undoing the read would not give it back.
        if (!s.documents.CommitActivePage()) {
            return;
        }
        STransferResult result = s.flow->Read(s.documents.ActiveProfile());
        if (!result.Succeeded()) {
            return;
        }
        // A new profile belongs to the result and moves to the host. For the active profile
        // nothing is handed over: its document was filled in place and only the windows need to
        // follow.
        if (result.target == ITransferUi::ReadTarget::NewProfile && result.document) {
            s.documents.AdoptNewDocument(std::move(result.document));
        } else if (result.target == ITransferUi::ReadTarget::ActiveProfile) {
            s.documents.ActiveProfileReloaded();
        }
    });
}

// For commands that need an open profile. Without one it returns before Operate, so no state
// changes. A value the page refuses ends the command before the radio is used.
void CDeviceController::OperateOnProfile(
    const std::function<void(CProfileDocument& document)>& operation) {
    CProfileDocument* document = m_state->documents.ActiveProfile();
    if (document == nullptr) {
        return;
    }
    // Capturing the operation by reference is enough, because Operate calls the lambda before it
    // returns.
    Operate([this, document, &operation] {
        if (m_state->documents.CommitActivePage()) {
            operation(*document);
        }
    });
}

void CDeviceController::Write() {
    OperateOnProfile([this](CProfileDocument& document) {
        SState& s = *m_state;
        if (s.installation.Settings().IsCompareBeforeWrite() && !RadioHoldsBaseline(document)) {
            return;
        }
        // A write that does not succeed keeps the old baseline, so the next attempt is compared
        // with the same state as this one.
        if (s.flow->Write(document, WriteOptions()).Succeeded()) {
            // The radio holds this profile now: the next write compares with it.
            document.TakeBaseline();
        }
    });
}

// True means that the write may go on. That is so when the radio matches the baseline, but also
// when there is no baseline to compare with and when the person accepts the differences.
bool CDeviceController::RadioHoldsBaseline(CProfileDocument& document) {
    SState& s = *m_state;
    if (!document.BaselineText()) {
        return true;  // a new profile: made from no radio
    }
    // A profile the write would refuse anyway is refused before the radio is read.
    if (!s.installation.Checks().CheckWriteFrequencies(document.RootItem())) {
        return false;
    }
    const std::unique_ptr<CRadioDataModel> baseline = document.LoadBaseline();
    if (!baseline) {
        return true;
    }
    // Passing nullptr keeps the open profile out of the read; the radio's content comes back as a
    // separate document.
    STransferResult radio = s.flow->Read(nullptr);
    if (!radio.Succeeded() || !radio.document) {
        // A person who cancelled knows why nothing was written; other failures are told.
        if (radio.outcome != ETransferOutcome::Cancelled) {
            s.questions.ShowMessage(LoadString(kStrNotWrittenUnread));
        }
        return false;
    }
    // Radio and baseline decide whether to ask, while the list shows radio against open profile.
    // With a value of A in the baseline, B in the radio and C in the profile, the question comes
    // because A differs from B, and the list shows B against C. If the profile held B too, the
    // list would be the single line for no differences.
    if (CompareProfiles(radio.document->RootItem(), baseline->RootItem()).empty()) {
        return true;
    }
    return s.questions.AskList(DifferencesTitle(document),
                               DifferenceLines(*radio.document, document),
                               LoadString(kStrRadioNotTheBaseline));
}

std::vector<std::string> CDeviceController::DifferenceLines(CProfileDocument& radio,
                                                            CProfileDocument& profile) const {
    const CInstallation& installation = m_state->installation;
    std::vector<std::string> lines;
    for (const SProfileDifference& difference : CompareProfiles(
             radio.RootItem(), profile.RootItem(),
             MakeButtonFeatureName(installation.Documents().ButtonList(), installation.Queries(),
                                   &CButtonsView::TranslatedFeatureName))) {
        lines.push_back(DifferenceLine(difference));
    }
    // Callers show the list as it is, so equal profiles give one line that says so instead of an
    // empty box.
    if (lines.empty()) {
        lines.push_back(LoadString(kStrNoDifferences));
    }
    return lines;
}

std::string CDeviceController::DifferencesTitle(const CProfileDocument& profile) {
    // A profile without a path gets a general name; otherwise the folder is left out, so
    // /data/shop/van.dat appears as van.dat.
    const std::string name = profile.PathName().empty()
                                 ? LoadString(kStrOpenProfile)
                                 : std::filesystem::path(profile.PathName()).filename().string();
    return FormatMessage(kStrRadioDifferencesTitle, {name});
}

SWriteOptions CDeviceController::WriteOptions() const {
    // Read from the settings at each call, so a changed option holds from the next write on.
    SWriteOptions options;
    options.backup = m_state->installation.Settings().IsBackupBeforeWrite();
    options.verify = m_state->installation.Settings().IsVerifyAfterWrite();
    return options;
}

// Runs outside Operate, because changing the settings needs no cable.
void CDeviceController::EditWriteOptions() {
    CWriteOptionsDialog dialog(m_state->installation.Settings(), m_state->window);
    dialog.exec();
}

void CDeviceController::RestorePrevious() {
    Operate([this] {
        SState& s = *m_state;
        SRadioIdentityRecord identity;
        // The radio is identified first, since backups are listed by its serial number.
        if (!s.flow->Probe(identity)) {
            s.questions.ShowMessage(LoadString(kMsgCommunicationError));
            return;
        }
        const std::string serial = identity.SerialText();
        const CBackupStore store;
        const std::vector<SBackupEntry> backups = store.List(serial);
        if (backups.empty()) {
            s.questions.ShowMessage(FormatMessage(kMsgNoBackupOfRadio, {serial, store.Folder()}));
            return;
        }
        // Must keep the order of backups, because the position chosen from this list is used as
        // the index into it.
        std::vector<std::string> items;
        for (const SBackupEntry& backup : backups) {
            items.push_back(backup.time + "   " + backup.model + "   " + backup.path);
        }
        const std::optional<size_t> chosen =
            s.questions.AskChoice(FormatMessage(kMsgChooseBackup, {serial}), items);
        if (!chosen) {
            return;
        }
        const std::unique_ptr<CProfileDocument> previous =
            s.installation.OpenProfile(backups[*chosen].path, *s.ui);
        if (previous) {
            // The backup and verify settings apply as in Write, but no baseline is compared or
            // taken.
            s.flow->Write(*previous, WriteOptions());
        }
    });
}

void CDeviceController::Fleet() {
    Operate([this] {
        SState& s = *m_state;
        CProfileDocument* profile = s.documents.ActiveProfile();
        if (profile != nullptr) {
            const std::optional<size_t> choice = s.questions.AskChoiceButtons(
                LoadString(kMsgFleetStartChoice),
                {LoadString(kMsgFleetWriteProfile), LoadString(kMsgFleetCloneFirst)});
            if (!choice) {
                return;
            }
            // Position 1 is the second button, cloning. A null profile stands for that way from
            // here on, and is also what a start without an open profile gives. Position 0 writes
            // the open profile, so its pending edit is committed first.
            if (*choice == 1) {
                profile = nullptr;
            } else if (!s.documents.CommitActivePage()) {
                return;
            }
        }
        // A flow of its own: its questions are asked as usual, but the progress window closes
        // by itself after each radio and the flow's messages go to the window's log and status
        // line only, so that the loop never stops for a box between radios.
        CGuiTransferUi fleetUi(
            s.questions, *s.progress,
            [this] {
                m_state->statusText = LoadString(kMsgTransferring);
                EmitIfChanged();
            },
            false);
        CMessageTap tap(fleetUi, false);
        CTransferFlow flow(CTransferFlow::SDependencies{
            s.session,
            tap,
            s.installation.Checks(),
            [this] { return m_state->cables.DriverForOperation(); },
            [this] { return m_state->installation.NewDocument(*m_state->ui); },
            &s.pump,
            s.options.clock,
        });
        auto* dialog = new CFleetDialog(tap, s.window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        // Owns the profile read from the first radio; the plain pointer refers to it until the run
        // has finished.
        std::unique_ptr<CProfileDocument> source;
        std::optional<std::string> sourceSerial;
        if (profile == nullptr) {
            // Clone: the first radio that answers is read and written to the next ones.
            SRadioIdentityRecord identity;
            dialog->Waiting();
            bool going = true;
            // Asks again after each pause of half a second until a radio answers. When Pause
            // returns false the loop ends, no read takes place, and the empty result leaves by the
            // same way as a failed read.
            while (going && !flow.Probe(identity)) {
                going = dialog->Pause(std::chrono::milliseconds(500));
            }
            STransferResult read = going ? flow.Read(nullptr) : STransferResult{};
            if (!read.Succeeded() || !read.document) {
                // Why the first radio could not be read, as the flow told it.
                const std::string why = tap.TakeLast();
                const std::string stopped = FormatMessage(kMsgFleetStopped, {"0", "0"});
                // No radio was written at this point, hence the two zeros; a reason kept by the
                // tap goes on the line above them.
                dialog->Finished(why.empty() ? stopped : why + "\n" + stopped);
                return;
            }
            source = std::move(read.document);
            // Tells the run which radio the data came from; it stays empty when the open profile
            // is written.
            sourceSerial = identity.SerialText();
            profile = source.get();
        }
        CFleetProgrammer fleet(flow, *dialog, nullptr);
        const CFleetProgrammer::SCounts counts = fleet.Run(*profile, WriteOptions(), sourceSerial);
        dialog->Finished(FormatMessage(
            kMsgFleetStopped, {std::to_string(counts.written), std::to_string(counts.notWritten)}));
    });
}

void CDeviceController::CompareWithRadio() {
    OperateOnProfile([this](CProfileDocument& document) {
        SState& s = *m_state;
        // The open profile stays as it is, since the radio is read into a separate document.
        // Without one, no list is shown.
        STransferResult result = s.flow->Read(nullptr);
        if (!result.Succeeded() || !result.document) {
            return;
        }
        s.questions.ShowList(DifferencesTitle(document),
                             DifferenceLines(*result.document, document));
    });
}

void CDeviceController::Reset() {
    Operate([this] {
        SState& s = *m_state;
        if (s.flow->Reset().Succeeded()) {
            // Set while Operate still counts as running, so there is no moment between the command
            // and the pause in which a cable report could turn the commands on. A restart that
            // fails starts no pause.
            s.resetPause = true;
            s.resetPauseTimer.start(kResetPauseMs);
        }
    });
}
