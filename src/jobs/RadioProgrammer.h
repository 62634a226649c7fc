// The job runner: restart, start-programming, radio-information, read and write jobs over one
// radio link. Each job opens the cable, walks its table of steps (the fixed command order and
// the progress posted around each step), closes the cable and reports the outcome to the
// notify sink. Owned by whoever starts a device operation; its jobs run on one worker thread
// at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "codeplug/ByteView.h"
#include "codeplug/RadioIdentityRecord.h"
#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"
#include "jobs/JobSink.h"
#include "jobs/WriteBackup.h"
#include "link/CableDriver.h"
#include "link/Clock.h"
#include "link/RadioLink.h"

class CRadioProgrammer {
  public:
    // Pause after the radio acknowledged a restart, so it has rebooted before the cable is let go.
    static constexpr uint32_t kRestartSettleMs = 2000;

    // A runner over a new link and cable on driver.
    explicit CRadioProgrammer(std::shared_ptr<ICableDriver> driver,
                              IClock& clock = CSystemClock::Instance());
    CRadioProgrammer(std::unique_ptr<CRadioLink> link, IClock& clock);

    // Where job messages go; null posts nothing. Set before a job starts.
    void SetNotify(IJobSink* sink) { m_notify = sink; }
    CRadioLink& Link() { return *m_link; }

    // Each job returns true when it ended with the success message.
    bool RestartJob();
    // Runs without the job lock (it is the first connection of a read or write).
    bool StartProgrammingJob();
    bool RadioInformationJob(RadioInfo& info);
    // The radio information of a write, and in the same session which radio it is (serial,
    // model, firmware from the whole factory block) and what the write's checks and encoding
    // take from it (frequency range, synthesizer base, password; the base goes into info too).
    bool RadioInformationJob(RadioInfo& info, SRadioIdentityRecord& identity);
    bool ReadJob(VirtualCP& cp);
    // Which radio answers on the cable (firmware, range, base, factory block; no status, no
    // password): fleet programming's poll for the next radio.
    bool ProbeJob(SRadioIdentityRecord& identity);
    // expected, when given: the radio the write's checks were made on. After the job's reads
    // and right before its first block, the radio on the cable and the kept block read back
    // must still be that radio's; otherwise the job fails with kJobRadioChanged, nothing
    // written, and found (when given) tells what is there.
    // backup, when given: after the kept block is read back, the radio's whole memory is read
    // in the same session and handed to it; when it cannot store it, the job fails with
    // kJobBackupFailed before anything is written.
    bool WriteJob(VirtualCP& cp, const SRadioIdentityRecord* expected = nullptr,
                  SRadioIdentityRecord* found = nullptr, IWriteBackup* backup = nullptr);
    // The last write job stopped before its first block because another radio was there.
    bool RadioChanged() const { return m_radioChanged; }

  private:
    // Marks a step that posts no progress at that point.
    static constexpr int32_t kNoProgress = -1;

    enum class EFetch : uint8_t { Memory, FirmwareIdentity };

    // One step of a reading job: post progressBefore; fetch a block (length bytes of memory at
    // address, where addressOf and lengthOf, when set, decide from what the record holds so
    // far; or the answer of the firmware identity command); fail unless the result is 1 or
    // more; decode the block into the record; post progressAfter.
    template <class Record>
    struct SReadStep {
        int32_t progressBefore = kNoProgress;
        EFetch fetch = EFetch::Memory;
        uint32_t address = 0;
        size_t length = 0;
        void (*decode)(CConstByteView block, Record& record) = nullptr;
        int32_t progressAfter = kNoProgress;
        uint32_t (*addressOf)(const Record& record) = nullptr;
        size_t (*lengthOf)(const Record& record) = nullptr;
    };

    // The write job's image buffer and what its steps learn on the way.
    struct SWriteState;

    // One step of the write job: skipped when when() says no; otherwise post progressBefore,
    // run, fail with the result when it is below failsBelow, post progressAfter.
    struct SWriteStep {
        int32_t progressBefore = kNoProgress;
        int (CRadioProgrammer::*run)(SWriteState& state) = nullptr;
        int failsBelow = 0;
        int32_t progressAfter = kNoProgress;
        bool (*when)(const VirtualCP& cp) = nullptr;  // null: always
    };

    bool Open();
    bool Fail(int result);
    bool Refuse(uint32_t status);
    bool Finish();
    void Post(int kind, int32_t value);
    void Progress(int32_t percent) {
        if (percent != kNoProgress) {
            Post(kJobProgress, percent);
        }
    }

    // Read status; false after failing or refusing the job.
    bool CheckStatus();
    // Reads destination.size() bytes at address; the link's result.
    int ReadMemory(uint32_t address, std::span<uint8_t> destination);
    int WriteMemory(uint32_t address, std::span<const uint8_t> source);

    // Walk a job's steps; false once one failed (the failure is posted and the cable closed).
    template <class Record>
    bool RunReadSteps(std::span<const SReadStep<Record>> steps, Record& record,
                      bool withProgress = true);
    // The read job's steps, in order.
    static std::span<const SReadStep<VirtualCP>> ReadJobSteps();
    bool RunWriteSteps(std::span<const SWriteStep> steps, SWriteState& state);

    // The write job's steps; each returns the link's result, or the first failing one.
    int ReadBackConfig(SWriteState& state);
    // The radio on the cable and the kept block are the expected radio's; 1, the first
    // failing read's result, or kJobRadioChanged.
    int ConfirmRadio(SWriteState& state);
    // The radio's whole memory, as the read job reads it (the configuration block from the
    // read-back), to the write's backup; 1, the first failing read's result, or
    // kJobBackupFailed.
    int ReadBackup(SWriteState& state);
    int WriteConfig(SWriteState& state);
    // The model-specific tuning fix-up of a write; the first negative result, or 0.
    int TuningFixup(SWriteState& state);
    int WriteFrequencyEntries(SWriteState& state);
    int ReadToneModeMarker(SWriteState& state);
    int MarkCompanderToneMode(SWriteState& state);
    int FinishFrequencyTable(SWriteState& state);
    // Reads the identity of the radio on the open cable (factory block, firmware, range,
    // base; not the password); the first failing result, or 1.
    int ReadIdentity(SRadioIdentityRecord& identity);

    std::unique_ptr<CRadioLink> m_link;
    IClock& m_clock;
    IJobSink* m_notify = nullptr;
    uint8_t m_code = 0;
    bool m_radioChanged = false;
    bool m_failedInStep = false;            // a write step's reads have failed the job themselves
    std::array<uint8_t, 1000> m_command{};  // response data of the commands
};
