/*
 * Carries out one radio operation at a time: probe, read, write or restart. An operation claims
 * the shared busy word, takes a hold on the port, makes a programmer and runs its jobs on worker
 * threads, while the caller's thread pumps their messages and talks to the person. Read and Write
 * first run the information job, then the checks and the password question, and only then the
 * transfer. The session carries the record, the radio's information and the continue flag between
 * these steps. Each operation drops the port hold when it returns.
 */
#include "flow/TransferFlow.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "flow/BackupRelay.h"
#include "flow/BackupStore.h"
#include "flow/SafetyMessageIds.h"
#include "jobs/JobThreads.h"
#include "jobs/SharedCableState.h"
#include "link/RadioResponses.h"
#include "model/AtomicFileWriter.h"
#include "model/ProfileChecks.h"

namespace {

using Mode = ITransferUi::TransferMode;

// Calls fn when the scope ends, however it ends.
template <class Fn>
class CAtExit {
  public:
    explicit CAtExit(Fn fn) : m_fn(std::move(fn)) {}
    ~CAtExit() { m_fn(); }
    // A copy would run the function a second time, which for the guards below would mean a second
    // join or a second end mark.
    CAtExit(const CAtExit&) = delete;
    CAtExit& operator=(const CAtExit&) = delete;

  private:
    Fn m_fn;
};

}  // namespace

// m_pump refers to the caller's pump or to the one owned here, so m_ownPump has to be initialised
// before it. A stuckAfter of zero or less selects the default bound.
CTransferFlow::CTransferFlow(SDependencies dependencies)
    : m_deps(std::move(dependencies)),
      m_ownPump(m_deps.pump != nullptr ? nullptr : std::make_unique<CBlockingJobMessagePump>()),
      m_pump(m_deps.pump != nullptr ? *m_deps.pump : *m_ownPump),
      m_clock(m_deps.clock != nullptr ? *m_deps.clock : CSystemClock::Instance()),
      m_stuckAfter(m_deps.stuckAfter.count() > 0 ? m_deps.stuckAfter : DefaultStuckBound()) {}

CTransferFlow::~CTransferFlow() = default;

// For an operation that ends after its information job succeeded: that job leaves the busy state
// set, and returning without clearing it would keep further operations out. The result carries the
// outcome and nothing else.
STransferResult CTransferFlow::Stop(ETransferOutcome outcome) {
    m_deps.session.ClearBusy();
    STransferResult result;
    result.outcome = outcome;
    return result;
}

// Picks one message for a failed job, the specific causes before the general ones. A result of -1
// means the communication failed, and is told apart further by whether another program holds the
// port; a code without a case of its own is shown as its number.
void CTransferFlow::ShowJobFailure(int32_t result) {
    if (result == kJobBackupFailed) {
        return;  // the backup told why it failed
    }
    if (result == kJobRadioChanged && m_deps.session.checkedRadio) {
        ShowRadioChanged(*m_deps.session.checkedRadio, m_deps.session.foundRadio);
        return;
    }
    if (result == -1 && CableHeldElsewhere()) {
        m_deps.ui.ShowMessage(LoadString(kMsgCableInUse));
        return;
    }
    m_deps.ui.ShowMessage(result == -1
                              ? LoadString(kMsgCommunicationError)
                              : FormatMessage(kMsgOperationFailed, {std::to_string(result)}));
}

void CTransferFlow::ShowRefusal(int32_t status) {
    // The range is tested on the signed value, before the cast: -1 would otherwise turn into
    // 4294967295. Status 0 and 32 both get the unknown warning.
    const uint32_t id = (status >= 1 && status <= 31)
                            ? response::ReadStatusMessageId(static_cast<uint32_t>(status))
                            : kMsgUnknownWarning;
    m_deps.ui.ShowMessage(LoadString(response::kWarningMessageId) + ": " + LoadString(id));
}

// Runs procedure on a worker thread and calls onMessage on the calling thread for each message,
// until the queue reports the job's end. The return value comes from the failure and refusal
// messages alone, so a caller that needs proof of completion has to track progress itself, as
// RunRadioInformation and RunTransfer do. m_lastResult keeps the value of the deciding message, or
// 0.
CTransferFlow::EJobEnd CTransferFlow::RunJobThread(
    std::function<void()> procedure, const std::function<void(const SJobMessage&)>& onMessage) {
    // Has to come before the thread starts; a later reset could throw away the new job's first
    // messages.
    m_queue.Reset();
    std::thread worker = StartJobThread([this, procedure = std::move(procedure)] {
        // The end mark is what lets the loop below finish, so it is tied to the scope and also set
        // when procedure returns early.
        CAtExit ended([this] { m_queue.MarkEnded(); });
        procedure();
    });
    // Declared after worker and therefore destroyed before it: destroying a thread that is still
    // joinable ends the program. The join also happens when onMessage throws.
    CAtExit joined([&worker] { worker.join(); });

    EJobEnd end = EJobEnd::Succeeded;
    m_lastResult = 0;
    // The outcome is what the job reports. Silence alone decides nothing: a slow radio is
    // still a working one. Only a job whose cable has made no call for longer than any
    // working call or pause takes is stuck; then nothing further is started, the person is
    // told, and the thread is waited for.
    using Clock = std::chrono::steady_clock;
    uint64_t calls = CableCalls();
    Clock::time_point lastActivity = Clock::now();
    bool stuckTold = false;
    for (;;) {
        SJobMessage message;
        const CJobMessageQueue::EWait wait = m_pump.Next(m_queue, message);
        if (wait == CJobMessageQueue::EWait::Ended) {
            break;
        }
        if (wait == CJobMessageQueue::EWait::TimedOut) {
            // A changed call count is a sign of life even without a message: going from 40 to 43
            // between two timeouts restarts the stuck clock.
            const uint64_t now = CableCalls();
            if (now != calls) {
                calls = now;
                lastActivity = Clock::now();
            } else if (!stuckTold && Clock::now() - lastActivity > m_stuckAfter) {
                stuckTold = true;
                // This only asks the job to stop. The loop keeps waiting for the end mark, because
                // the thread still uses the programmer and the session.
                m_deps.session.continueFlag = false;
                const auto seconds =
                    std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - lastActivity);
                m_deps.ui.ShowMessage(
                    FormatMessage(kMsgCableNotAnswering, {std::to_string(seconds.count())}));
            }
            continue;
        }
        lastActivity = Clock::now();
        onMessage(message);
        // The first failure or refusal decides; a failing close after it adds nothing new.
        if (end == EJobEnd::Succeeded &&
            (message.kind == kJobFailure || message.kind == kJobRefused)) {
            end = message.kind == kJobFailure ? EJobEnd::Failed : EJobEnd::Refused;
            m_lastResult = message.value;
        }
    }
    return end;
}

// Tells a port in use from other communication failures. Both conditions are needed: the cable's
// last status says that the device was not opened, and the system's error says that it was busy.
// Without a programmer there is no cable to ask, so the answer is false.
bool CTransferFlow::CableHeldElsewhere() const {
    if (!m_programmer) {
        return false;
    }
    const CUsbCable& cable = m_programmer->Link().Cable();
    const int error = cable.LastOsError();
    return cable.LastStatus() == kCableDeviceNotOpened && (error == EBUSY || error == EAGAIN);
}

// RunJobThread compares successive values only to see whether the cable is still being used; the
// number itself has no meaning there.
uint64_t CTransferFlow::CableCalls() const {
    return m_programmer ? m_programmer->Link().Cable().CallCount() : 0;
}

std::chrono::milliseconds CTransferFlow::DefaultStuckBound() {
    // The longest a working job goes without a driver call returning: a read or write timeout,
    // the pause between open attempts, the pause after a restart. Well beyond all of them.
    constexpr uint32_t kLongest =
        std::max({CUsbCable::kReadTimeoutMs, CUsbCable::kWriteTimeoutMs,
                  CUsbCable::kLongestOpenPauseMs, CRadioProgrammer::kRestartSettleMs});
    // Four times the longest single wait: if the largest of the four constants were 5000 ms, a job
    // would count as stuck after 20 seconds without a call or message.
    return std::chrono::milliseconds(4 * kLongest);
}

// After true, the caller owns the busy state and has to see that it is cleared on each way out.
// After false, nothing was claimed, the person has been told, and the caller must leave the state
// alone.
bool CTransferFlow::BeginOperation() {
    // The windows of every instance keep their device commands disabled while the shared busy
    // word is set; a flow started from elsewhere honours it the same way.
    if (m_deps.session.jobRunning || CSharedCableState::Instance().Get(kWordBusy) != 0) {
        m_deps.ui.ShowMessage(LoadString(kMsgDeviceOperationRunning));
        return false;
    }
    m_deps.session.jobRunning = true;
    SetSharedBusy(true);
    return true;
}

// Takes the port hold and makes the programmer that the operation's jobs share. On false the
// person has been told, but the busy state is still set and is the caller's to clear.
bool CTransferFlow::PrepareCable() {
    std::shared_ptr<ICableDriver> driver = m_deps.makeDriver ? m_deps.makeDriver() : nullptr;
    if (!driver) {
        ShowJobFailure(-1);
        return false;
    }
    // Held until the operation ends, so that no other instance, of this user or another, runs
    // a job on the port between this operation's jobs. A port that cannot be opened at all
    // is left to the first job, which tells why.
    if (driver->HoldDevice(CUsbCable::GetCableIndex(), m_hold) != kCableOk) {
        const int error = driver->LastOsError();
        if (error == EBUSY || error == EAGAIN) {
            m_deps.ui.ShowMessage(LoadString(kMsgCableInUse));
            return false;
        }
    }
    // The driver is moved away here, so the hold and its error have to be dealt with first. The
    // programmer of the operation before is replaced.
    m_programmer = std::make_unique<CRadioProgrammer>(std::move(driver), m_clock);
    return true;
}

// Reads the radio's information into the session and, when identity is given, its identity record.
// On success the busy state stays set, because the checks and the transfer that follow belong to
// the same operation; on failure or refusal it is cleared and the message shown.
CTransferFlow::EJobEnd CTransferFlow::RunRadioInformation(SRadioIdentityRecord* identity) {
    CDeviceSession& session = m_deps.session;
    if (!BeginOperation()) {
        // No ClearBusy here: the busy state belongs to the operation that is already running.
        return EJobEnd::Busy;
    }
    if (!PrepareCable()) {
        session.ClearBusy();
        return EJobEnd::Failed;
    }

    int32_t stored = 0;
    bool finished = false;
    EJobEnd end = RunJobThread(
        [this, identity] {
            RadioInformationThreadProc(m_deps.session, *m_programmer, &m_queue, identity);
        },
        [&](const SJobMessage& message) {
            // Success counts only after progress has reached 100. A success message that follows
            // progress 60 leaves finished false, and the end is turned into a communication
            // failure below.
            if (message.kind == kJobProgress) {
                stored = message.value;
            } else if (message.kind == kJobSuccess && stored == 100) {
                finished = true;
            }
        });
    if (end == EJobEnd::Succeeded && !finished) {
        // A success before the record was complete leaves nothing to go on with.
        end = EJobEnd::Failed;
        m_lastResult = -1;
    }
    if (end != EJobEnd::Succeeded) {
        session.ClearBusy();
        if (end == EJobEnd::Failed) {
            ShowJobFailure(m_lastResult);
        } else {
            ShowRefusal(m_lastResult);
        }
    }
    return end;
}

// Runs the read or write job and reports it to the front end as one started call, progress calls
// and one ended call. The busy state must already be claimed and the programmer made. Failure and
// refusal messages are shown here, so callers only translate the end into an outcome.
CTransferFlow::EJobEnd CTransferFlow::RunTransfer(Mode mode) {
    CDeviceSession& session = m_deps.session;
    ITransferUi& ui = m_deps.ui;
    const bool reading = mode == Mode::Read;
    // An earlier transfer that failed or got stuck left this flag false, which would tell the new
    // job to stop.
    session.continueFlag = true;
    session.jobRunning = true;
    ui.TransferStarted(mode, LoadString(reading ? kMsgReadTitle : kMsgWriteTitle),
                       LoadString(reading ? kMsgReadingFromRadio : kMsgWritingToRadio));

    int32_t progress = 0;
    bool completed = false;
    bool failed = false;
    auto procedure = [this, reading] {
        if (reading) {
            ReadThreadProc(m_deps.session, *m_programmer, &m_queue);
        } else {
            WriteThreadProc(m_deps.session, *m_programmer, &m_queue);
        }
    };
    EJobEnd end = RunJobThread(procedure, [&](const SJobMessage& message) {
        switch (message.kind) {
            case kJobProgress:
                // Once the transfer has failed, the restart after it is no progress of it.
                if (!failed) {
                    progress = message.value;
                    ui.TransferProgress(message.value);
                }
                break;
            case kJobBackupRequest:
                if (m_relay != nullptr) {
                    // The job thread waits for the answer, whatever happens here.
                    bool stored = false;
                    try {
                        stored = StoreBackup(m_relay->Radio());
                    } catch (...) {
                        // Answered before the exception leaves: on its way out RunJobThread joins
                        // the job thread, and that thread is waiting for this answer, so without
                        // it neither side would go on.
                        m_relay->Answer(false);
                        throw;
                    }
                    m_relay->Answer(stored);
                }
                break;
            case kJobSuccess:
                // The start-programming job's success arrives at 0.
                completed = completed || (progress == 100 && !failed);
                break;
            default:
                // Any other message kind is taken as the end of the transfer: progress is frozen
                // from here on and the job is asked to stop.
                failed = true;
                session.continueFlag = false;
                break;
        }
    });
    if (end == EJobEnd::Succeeded && !completed) {
        end = EJobEnd::Failed;
        m_lastResult = -1;
    }
    // The thread has ended: the restart after the transfer is part of a successful operation.
    if (end == EJobEnd::Succeeded) {
        ui.TransferEnded(true, LoadString(reading ? kMsgReadSuccessfully : kMsgWriteSuccessfully));
        return end;
    }
    session.ClearBusy();
    ui.TransferEnded(false, LoadString(reading ? kMsgReadFailed : kMsgWriteFailed));
    if (end == EJobEnd::Failed) {
        ShowJobFailure(m_lastResult);
    } else {
        ShowRefusal(m_lastResult);
    }
    // From progress 10 on the write job has begun to change the radio's memory, and nothing
    // written is undone: the radio may hold part of the old and part of the new profile.
    if (!reading && progress >= 10) {
        // progress still holds the value from before the failure, so a write that broke off at 8
        // gets no such message, while one that broke off at 10 or 45 does.
        ui.ShowMessage(LoadString(kMsgRadioPartlyWritten));
    }
    return end;
}

// Asks until the entry matches the radio's password or the person gives up. A radio without a
// password passes at once, and so does one whose password equals the remembered one.
bool CTransferFlow::PasswordGate() {
    CDeviceSession& session = m_deps.session;
    const std::string password = PasswordText(session.Info().password);
    for (;;) {
        if (password.empty() || password == session.RememberedPassword()) {
            return true;
        }
        std::string entered;
        if (!m_deps.ui.AskPassword(entered)) {
            return false;
        }
        if (entered == password) {
            // No return is needed here: the next turn finds the remembered password equal and
            // passes.
            session.SetRememberedPassword(entered);
        } else {
            m_deps.ui.ShowMessage(LoadString(kMsgWrongPassword));
        }
    }
}

ETransferOutcome CTransferFlow::OutcomeOf(EJobEnd end) {
    switch (end) {
        case EJobEnd::Succeeded:
            return ETransferOutcome::Succeeded;
        case EJobEnd::Refused:
            return ETransferOutcome::Refused;
        case EJobEnd::Busy:
            // Another operation was running, so this one never reached the cable; it is reported
            // like a failed check.
            return ETransferOutcome::CheckFailed;
        case EJobEnd::Failed:
            break;
    }
    return ETransferOutcome::Failed;
}

STransferResult CTransferFlow::Read(CProfileDocument* active) {
    // Runs on each return below, so the port stays held over the information job, the questions
    // and the transfer, and is free again afterwards.
    CAtExit released([this] { m_hold.reset(); });
    STransferResult result;
    EJobEnd end = RunRadioInformation();
    if (end != EJobEnd::Succeeded) {
        result.outcome = OutcomeOf(end);
        return result;
    }
    const RadioInfo& info = m_deps.session.Info();
    // The codeplug check runs only when the region check has passed, so the person gets one
    // message and not two.
    if (!m_deps.checks.CheckRadioRegion(info, Mode::Read) ||
        !m_deps.checks.CheckRadioCodeplug(info)) {
        return Stop(ETransferOutcome::CheckFailed);
    }
    if (!PasswordGate()) {
        return Stop(ETransferOutcome::Cancelled);
    }
    end = RunTransfer(Mode::Read);
    if (end != EJobEnd::Succeeded) {
        result.outcome = OutcomeOf(end);
        return result;
    }
    return ReadIntoProfile(active);
}

// Moves the record that the read job left in the session into a profile. The person is asked where
// it should go only when a profile is open; otherwise a new one is made and handed over in
// result.document.
STransferResult CTransferFlow::ReadIntoProfile(CProfileDocument* active) {
    STransferResult result;
    result.target = active != nullptr
                        ? m_deps.ui.AskReadTarget(LoadString(kMsgNewOrOverwriteProfile))
                        : ITransferUi::ReadTarget::NewProfile;
    VirtualCP& record = m_deps.session.Record();
    switch (result.target) {
        case ITransferUi::ReadTarget::NewProfile: {
            std::unique_ptr<CProfileDocument> document =
                m_deps.makeDocument ? m_deps.makeDocument() : nullptr;
            // Covers a missing factory, a factory that gave nothing and a record that makes no
            // profile.
            if (!document || !document->NewFromRecord(record)) {
                result.outcome = ETransferOutcome::Failed;
                return result;
            }
            result.document = std::move(document);
            break;
        }
        case ITransferUi::ReadTarget::ActiveProfile:
            try {
                // One step of the profile: Undo takes the read back.
                if (!active->ReadRecordIntoProfile(record)) {
                    result.outcome = ETransferOutcome::Failed;
                    return result;
                }
            } catch (const CVelmCPSException& e) {
                m_deps.ui.ShowMessage(e.UserText());
                result.outcome = ETransferOutcome::Failed;
                return result;
            }
            break;
        case ITransferUi::ReadTarget::Cancel:
            // The record stays in the session until the next read or write.
            result.outcome = ETransferOutcome::Cancelled;
            return result;
    }
    result.outcome = ETransferOutcome::Succeeded;
    return result;
}

STransferResult CTransferFlow::Write(CProfileDocument& document) {
    return Write(document, SWriteOptions{});
}

// Saves what the radio holds before the write changes it. RunTransfer calls it on the caller's
// thread while the job waits; false makes the relay answer no, and the reason has been shown by
// then. m_backupPath is set only once the file is stored.
bool CTransferFlow::StoreBackup(const VirtualCP& radio) {
    const std::string folder = m_writeOptions.backupFolder.empty() ? CBackupStore::DefaultFolder()
                                                                   : m_writeOptions.backupFolder;
    SRadioIdentityRecord identity;
    identity.serial = radio.serial;
    std::string error;
    VirtualCP record = radio;
    std::unique_ptr<CProfileDocument> profile =
        m_deps.makeDocument ? m_deps.makeDocument() : nullptr;
    std::string bytes;
    try {
        if (profile && profile->NewFromRecord(record)) {
            bytes = profile->SerializeFile();
        }
    } catch (const CVelmCPSException& e) {
        error = e.UserText();
    } catch (const std::exception&) {
        error = LoadString(kMsgUnknownError);
    }
    std::string path;
    // Empty bytes mark each way the profile can fail to come about. An exception has left its own
    // text in error; without one the invalid-profile text is used.
    if (bytes.empty()) {
        if (error.empty()) {
            error = LoadString(kMsgInvalidProfile);
        }
    } else {
        path = CBackupStore(folder).NewPath(identity.SerialText(), std::chrono::system_clock::now(),
                                            error);
    }
    // An empty path means that no name could be made, and the write is then not tried; the message
    // shows what error holds.
    if (path.empty() || !WriteFileAtomically(path, bytes, error)) {
        m_deps.ui.ShowMessage(FormatMessage(kMsgBackupFailed, {folder, error}));
        return false;
    }
    m_backupPath = path;
    return true;
}

// Reads the radio back and compares it with written. A read back that fails or is refused replaces
// the outcome of the write that succeeded before it, so the caller sees an unverified write as not
// succeeded.
ETransferOutcome CTransferFlow::VerifyWrite(const VirtualCP& written, STransferResult& result) {
    CDeviceSession& session = m_deps.session;
    // The write thread has ended the busy state; the read back is part of the same operation.
    session.jobRunning = true;
    SetSharedBusy(true);
    const EJobEnd end = RunTransfer(Mode::Read);
    if (end != EJobEnd::Succeeded) {
        return OutcomeOf(end);
    }
    result.differences = CompareWrittenFields(written, session.Record());
    if (!result.differences.empty()) {
        m_deps.ui.ShowMessage(LoadString(kMsgVerifyFailed) + "\n" +
                              DescribeDifferences(result.differences));
        return ETransferOutcome::VerifyFailed;
    }
    m_deps.ui.ShowMessage(LoadString(kMsgVerifySucceeded));
    return ETransferOutcome::Succeeded;
}

// Looks for a radio without a word to the person, since the fleet loop calls it over and over.
// False covers a running operation, a missing driver, a port held elsewhere and no answer from a
// radio; identity is of use only after true.
bool CTransferFlow::Probe(SRadioIdentityRecord& identity) {
    CAtExit released([this] { m_hold.reset(); });
    CDeviceSession& session = m_deps.session;
    if (session.jobRunning || CSharedCableState::Instance().Get(kWordBusy) != 0) {
        return false;
    }
    session.jobRunning = true;
    SetSharedBusy(true);
    // Created after the busy test, so the early return above leaves another operation's state
    // alone. It is destroyed before released, which means that the busy state ends first and the
    // port hold second.
    CAtExit idle([&session] { session.ClearBusy(); });
    std::shared_ptr<ICableDriver> driver = m_deps.makeDriver ? m_deps.makeDriver() : nullptr;
    if (!driver) {
        return false;
    }
    if (driver->HoldDevice(CUsbCable::GetCableIndex(), m_hold) != kCableOk) {
        const int error = driver->LastOsError();
        if (error == EBUSY || error == EAGAIN) {
            return false;
        }
    }
    m_programmer = std::make_unique<CRadioProgrammer>(std::move(driver), m_clock);
    const EJobEnd end =
        RunJobThread([this, &identity] { ProbeThreadProc(*m_programmer, &m_queue, identity); },
                     [](const SJobMessage&) {});
    return end == EJobEnd::Succeeded;
}

// Takes a profile through the checks, the encoding and the questions to the transfer, in an order
// that leaves the radio unchanged until RunTransfer. From the information job on, each early end
// goes through Stop so that the busy state is cleared.
STransferResult CTransferFlow::Write(CProfileDocument& document, const SWriteOptions& options) {
    CAtExit released([this] { m_hold.reset(); });
    m_writeOptions = options;
    m_backupPath.clear();
    STransferResult result;
    CCompatibilityChecks& checks = m_deps.checks;
    try {
        if (!checks.CheckWriteFrequencies(document.RootItem())) {
            result.outcome = ETransferOutcome::CheckFailed;
            return result;
        }
    } catch (const CVelmCPSException& e) {
        m_deps.ui.ShowMessage(e.UserText());
        return result;
    }
    // The radio the checks are made on, read with its information: the write job finds it on
    // the cable again right before its first block.
    SRadioIdentityRecord checked;
    EJobEnd end = RunRadioInformation(&checked);
    if (end != EJobEnd::Succeeded) {
        result.outcome = OutcomeOf(end);
        return result;
    }
    CDeviceSession& session = m_deps.session;
    const RadioInfo& info = session.Info();
    if (!checks.CheckRadioRegion(info, Mode::Write) || !checks.CheckRadioCodeplug(info)) {
        return Stop(ETransferOutcome::CheckFailed);
    }
    VirtualCP& record = session.Record();
    // The session's record may still hold an earlier read, which must not mix with the values
    // encoded from this profile.
    record.Clear();
    try {
        if (!checks.CheckRadioFrequencyRange(document.RootItem(), checked) ||
            !checks.CheckWriteMatch(document.RootItem(), info)) {
            return Stop(ETransferOutcome::CheckFailed);
        }
        // Encoded on the radio's own base (info carries it), then checked as the radio will
        // decode the rows.
        if (!document.GetVirtualCPData(record, info)) {
            return Stop(ETransferOutcome::Failed);
        }
        if (!checks.CheckEncodedFrequencies(record, checked)) {
            return Stop(ETransferOutcome::CheckFailed);
        }
        if (!checks.ConvertCapacity(record, info, m_deps.ui)) {
            return Stop(ETransferOutcome::Cancelled);
        }
        // Asked after the checks, so nobody has to enter a password for a write that a check would
        // have stopped.
        if (!PasswordGate()) {
            return Stop(ETransferOutcome::Cancelled);
        }
        checks.NoticeCodeplug(document.RootItem(), info);
    } catch (const CVelmCPSException& e) {
        m_deps.ui.ShowMessage(e.UserText());
        return Stop(ETransferOutcome::Failed);
    }
    // Has to come after ConvertCapacity and before the copy below, so that the verify compares
    // against the record as it is sent.
    CCompatibilityChecks::AdjustRecord(record, info);
    result.serial = checked.SerialText();
    result.model = checked.ModelText();
    // The write job's failure text needs this record to show which radio was expected, so it stays
    // set until RunTransfer has returned.
    session.checkedRadio = checked;
    CBackupRelay relay(m_queue);
    if (options.backup) {
        m_relay = &relay;
        session.backup = &relay;
    }
    // A copy of its own, because the read back of the verify puts the radio's data into the
    // session's record.
    const VirtualCP written = record;
    end = RunTransfer(Mode::Write);
    // The relay lives in this call only, so the pointers to it are dropped as soon as the job that
    // uses them has ended.
    m_relay = nullptr;
    session.backup = nullptr;
    session.checkedRadio.reset();
    // Filled in even when the write failed after its backup, which is when the person needs the
    // path most.
    result.backupPath = m_backupPath;
    result.outcome = OutcomeOf(end);
    if (end == EJobEnd::Succeeded && options.verify) {
        result.outcome = VerifyWrite(written, result);
    }
    return result;
}

void CTransferFlow::ShowRadioChanged(const SRadioIdentityRecord& checked,
                                     const SRadioIdentityRecord& found) {
    // Only the serials go through this: an empty one would leave a gap in the sentence, so it is
    // shown as a question mark.
    const auto orUnknown = [](std::string text) { return text.empty() ? std::string("?") : text; };
    m_deps.ui.ShowMessage(
        FormatMessage(kMsgRadioChanged,
                      {checked.ModelText(), orUnknown(checked.SerialText()), checked.FirmwareText(),
                       found.ModelText(), orUnknown(found.SerialText()), found.FirmwareText()}));
}

// Restarts the radio without reading its identity, checking it or asking for a password. It claims
// the busy state and the port as the other operations do, and clears the busy state before a
// failure is shown.
STransferResult CTransferFlow::Reset() {
    CAtExit released([this] { m_hold.reset(); });
    CDeviceSession& session = m_deps.session;
    if (!BeginOperation()) {
        STransferResult busy;
        busy.outcome = ETransferOutcome::CheckFailed;
        return busy;
    }
    if (!PrepareCable()) {
        // PrepareCable has already shown the reason; Stop only clears the busy state and sets the
        // outcome.
        return Stop(ETransferOutcome::Failed);
    }
    const EJobEnd end = RunJobThread([this] { RestartThreadProc(*m_programmer, &m_queue); },
                                     [](const SJobMessage&) {});
    session.ClearBusy();
    STransferResult result;
    if (end == EJobEnd::Succeeded) {
        result.outcome = ETransferOutcome::Succeeded;
    } else if (end == EJobEnd::Failed) {
        ShowJobFailure(m_lastResult);
    } else {
        ShowRefusal(m_lastResult);
        result.outcome = ETransferOutcome::Refused;
    }
    return result;
}
