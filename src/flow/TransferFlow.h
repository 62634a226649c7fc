// The device operations from start to end, written once for every front end: Read (radio
// information, region and codeplug checks, password, the read, the profile it becomes), Write
// (frequency limits, radio information, the checks and conversions against the profile,
// password, the write) and Reset. Runs its steps on the owner thread, where the documents and
// their rule engines live; the jobs run on worker threads and report through a queue the flow
// drains with the injected pump. Whoever drives the device operations (the CLI, the GUI's main
// frame) owns one, together with the session that outlives it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/CompatibilityChecks.h"
#include "flow/TransferUi.h"
#include "flow/WriteVerifier.h"
#include "jobs/DeviceSession.h"
#include "jobs/JobMessagePump.h"
#include "jobs/JobMessageQueue.h"
#include "jobs/RadioProgrammer.h"
#include "link/CableDriver.h"
#include "link/Clock.h"
#include "link/DeviceHold.h"
#include "model/ProfileDocument.h"

enum class ETransferOutcome {
    Succeeded,     // the operation ran to its end
    CheckFailed,   // a check refused the radio or the profile (its message was shown)
    Cancelled,     // the person declined a question or cancelled the password
    Refused,       // the radio refused programming (the warning was shown)
    Failed,        // a job or a conversion failed (its message was shown)
    VerifyFailed,  // written, but the radio read back does not hold it (differences shown)
};

// What a write does besides writing.
struct SWriteOptions {
    // Before the first block, the radio's whole memory is stored as a profile in the backup
    // folder (CBackupStore); a backup that cannot be stored stops the write.
    bool backup = false;
    std::string backupFolder;  // "" : CBackupStore::DefaultFolder()
    // After the write and its restart, the radio is read again and compared with what was
    // written.
    bool verify = false;
};

struct STransferResult {
    ETransferOutcome outcome = ETransferOutcome::Failed;
    // Read: where the profile went (Cancel when the person kept it in the session's record).
    ITransferUi::ReadTarget target = ITransferUi::ReadTarget::Cancel;
    // Read into a new profile: the new document, marked modified, without a path.
    std::unique_ptr<CProfileDocument> document;
    // Write: the radio written (serial and model as its information gave them), the backup
    // stored before the first block ("" when none) and what the verify found different.
    std::string serial;
    std::string model;
    std::string backupPath;
    std::vector<SFieldDifference> differences;

    bool Succeeded() const { return outcome == ETransferOutcome::Succeeded; }
};

class CTransferFlow {
  public:
    // A new driver for each device operation (kernel serial, an explicit port, simulated).
    using DriverFactory = std::function<std::shared_ptr<ICableDriver>()>;
    // An empty document of this installation, for a read into a new profile.
    using DocumentFactory = std::function<std::unique_ptr<CProfileDocument>()>;

    struct SDependencies {
        CDeviceSession& session;
        ITransferUi& ui;
        CCompatibilityChecks& checks;
        DriverFactory makeDriver;
        DocumentFactory makeDocument;
        IJobMessagePump* pump = nullptr;  // null: a CBlockingJobMessagePump with its bound
        IClock* clock = nullptr;          // null: the system clock
        // How long the cable may make no call at all before the job counts as stuck;
        // zero: DefaultStuckBound().
        std::chrono::milliseconds stuckAfter{0};
    };

    explicit CTransferFlow(SDependencies dependencies);
    ~CTransferFlow();
    CTransferFlow(const CTransferFlow&) = delete;
    CTransferFlow& operator=(const CTransferFlow&) = delete;

    // Reads the radio. active is the open profile (null when none is open): the person is
    // asked whether the read becomes a new profile, replaces the active one, or neither.
    STransferResult Read(CProfileDocument* active);
    // Writes document into the radio.
    STransferResult Write(CProfileDocument& document);
    STransferResult Write(CProfileDocument& document, const SWriteOptions& options);
    // Which radio answers on the cable now, without a message when none does: fleet
    // programming's poll. False when no radio answered or another operation runs.
    bool Probe(SRadioIdentityRecord& identity);
    // Restarts the radio.
    STransferResult Reset();

    // Derived from the cable's timeouts and the jobs' pauses.
    static std::chrono::milliseconds DefaultStuckBound();

  private:
    enum class EJobEnd { Succeeded, Failed, Refused, Busy };

    // Marks the operation busy; false, after telling the person, when a device operation
    // already runs in this or another running instance.
    bool BeginOperation();
    // Marks the operation busy, holds the port for it and runs the radio-information thread
    // to its end; identity (a write): which radio it is, read in the same session.
    EJobEnd RunRadioInformation(SRadioIdentityRecord* identity = nullptr);
    // A new programmer over a new driver, the port held for the whole operation; false, after
    // telling the person, when there is no driver or another program holds the port.
    bool PrepareCable();
    void ShowRadioChanged(const SRadioIdentityRecord& checked, const SRadioIdentityRecord& found);
    // The last job could not open the cable because another program holds it.
    bool CableHeldElsewhere() const;
    // The progress of a read or a write, from the dialog's opening to the thread's end.
    EJobEnd RunTransfer(ITransferUi::TransferMode mode);
    // Starts procedure on a job thread and drains its messages to the end of the thread.
    // onMessage sees every message; the first failure or refusal decides the outcome.
    EJobEnd RunJobThread(std::function<void()> procedure,
                         const std::function<void(const SJobMessage&)>& onMessage);
    // Owner thread, on the write job's request: radio stored as a profile in the backup
    // folder (its path becomes the result's backupPath); false after telling the person why
    // not.
    bool StoreBackup(const VirtualCP& radio);
    // After a successful write: the radio read again and compared with written.
    ETransferOutcome VerifyWrite(const VirtualCP& written, STransferResult& result);
    // The radio's password against the remembered one, asking until it matches.
    bool PasswordGate();
    STransferResult ReadIntoProfile(CProfileDocument* active);
    void ShowJobFailure(int32_t result);
    void ShowRefusal(int32_t status);
    // Clears the busy state: the operation ends here with outcome.
    STransferResult Stop(ETransferOutcome outcome);
    static ETransferOutcome OutcomeOf(EJobEnd end);
    // Driver calls of the current job's cable so far.
    uint64_t CableCalls() const;

    SDependencies m_deps;
    std::unique_ptr<IJobMessagePump> m_ownPump;
    IJobMessagePump& m_pump;
    IClock& m_clock;
    std::chrono::milliseconds m_stuckAfter;
    CJobMessageQueue m_queue;
    std::unique_ptr<CRadioProgrammer> m_programmer;
    // The port's lock, from the operation's first job to its last (null where the driver
    // needs none).
    std::shared_ptr<CDeviceHold> m_hold;
    int32_t m_lastResult = 0;  // the deciding failure's result or refusal's status
    // The running write's options and its backup relay (null outside a write with backup).
    SWriteOptions m_writeOptions;
    class CBackupRelay* m_relay = nullptr;
    std::string m_backupPath;
};
