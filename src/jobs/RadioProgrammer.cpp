/*
 * Carries out the radio jobs over one link: restart, start programming, radio information, read,
 * probe and write. Once the cable is open, a job leaves through Finish, Fail or Refuse, which
 * close it and post the outcome. Reading runs down a table of steps that fetch a block and decode
 * it into a record, and some steps take their address or length from what earlier ones decoded.
 * Writing runs down a table of methods sharing one SWriteState, in an order that matters: the
 * configuration block is read back, backed up and confirmed before it is overwritten.
 */
#include "jobs/RadioProgrammer.h"

#include <algorithm>
#include <vector>

#include "codeplug/ByteView.h"
#include "codeplug/ConfigCodec.h"
#include "codeplug/FactoryCodec.h"
#include "codeplug/FrequencyEntryCodec.h"
#include "codeplug/LimitsCodec.h"
#include "codeplug/MemoryMap.h"
#include "codeplug/RadioIdentity.h"
#include "codeplug/RadioInfoCodec.h"
#include "codeplug/TuningTables.h"
#include "jobs/JobLock.h"
#include "link/RadioResponses.h"

namespace {

constexpr uint8_t kToneModeMarkerPlain = 0x2F;
constexpr uint8_t kToneModeMarkerCompander = 0x6F;
constexpr uint8_t kCompanderModeMarked = 3;
constexpr size_t kImageBufferSize = 1000;

CConstByteView View(std::span<const uint8_t> bytes) {
    return CConstByteView(bytes);
}

bool IsFirmware(const VirtualCP& cp, char phase, char version, char revision) {
    return cp.firmwarePhase == phase && cp.firmwareVersion == version &&
           cp.firmwareRevision == revision;
}

// The tuning fix-up concerns the non-display handhelds of power class 4 or 5 on firmware R16.
bool NeedsTuningFixup(const VirtualCP& cp) {
    return IsHandheldPowerClass(PowerClass(cp)) && !IsDisplayRadio(cp) &&
           IsFirmware(cp, 'R', '1', '6');
}

// The three characters of the firmware identity answer (data bytes 1-3).
template <class Record>
void DecodeFirmwareIdentity(CConstByteView answer, Record& record) {
    record.firmwarePhase = static_cast<char>(answer.U8(1));
    record.firmwareVersion = static_cast<char>(answer.U8(2));
    record.firmwareRevision = static_cast<char>(answer.U8(3));
}

}  // namespace

// What the steps of one write hand to each other. ReadBackConfig fills image for the three steps
// after it; WriteFrequencyEntries sets companderMarked and ReadToneModeMarker fills marker, both
// for MarkCompanderToneMode. The record, identities and backup belong to the caller of WriteJob.
struct CRadioProgrammer::SWriteState {
    const VirtualCP& cp;
    const SRadioIdentityRecord* expected = nullptr;  // the radio the checks were made on
    SRadioIdentityRecord* found = nullptr;
    IWriteBackup* backup = nullptr;                 // null: no backup before the first block
    std::array<uint8_t, kImageBufferSize> image{};  // zero past what the radio gave
    bool companderMarked = false;                   // some entry has compander_lle_mode 3
    std::array<uint8_t, MemoryMap::kToneModeMarkerLength> marker{};
};

static_assert(MemoryMap::kFrequencyEntryLength * kMaxFrequencyEntries <= kImageBufferSize);
static_assert(MemoryMap::kConfigReadLength <= kImageBufferSize);
// The radio-information steps read maxCodes with one fixed length while RadioInfoMaxCodesAddress
// chooses the place, so both layouts must have the same length.
static_assert(MemoryMap::kLimitsNewCodesLength == MemoryMap::kLimitsOldCodesLength);

CRadioProgrammer::CRadioProgrammer(std::shared_ptr<ICableDriver> driver, IClock& clock)
    : CRadioProgrammer(std::make_unique<CRadioLink>(std::make_unique<CUsbCable>(driver, clock)),
                       clock) {}

CRadioProgrammer::CRadioProgrammer(std::unique_ptr<CRadioLink> link, IClock& clock)
    : m_link(std::move(link)), m_clock(clock) {}

void CRadioProgrammer::Post(int kind, int32_t value) {
    if (m_notify != nullptr) {
        m_notify->PostJobMessage(kind, value);
    }
}

// Posts its own failure, with nothing open to close. A caller just returns false; calling Fail as
// well would post a second failure.
bool CRadioProgrammer::Open() {
    if (m_link->Open(CUsbCable::GetCableIndex())) {
        return true;
    }
    Post(kJobFailure, -1);
    return false;
}

// Posts the result as it came, so a 0 also arrives as a failure. When the close fails too, a
// second failure with -1 follows. It returns false so that a job can end with it in one statement.
bool CRadioProgrammer::Fail(int result) {
    Post(kJobFailure, result);
    if (!m_link->Close()) {
        Post(kJobFailure, -1);
    }
    return false;
}

bool CRadioProgrammer::Refuse(uint32_t status) {
    Post(kJobRefused, static_cast<int32_t>(status));
    if (!m_link->Close()) {
        Post(kJobFailure, -1);
    }
    return false;
}

bool CRadioProgrammer::Finish() {
    if (!m_link->Close()) {
        Post(kJobFailure, -1);
        return false;
    }
    Post(kJobSuccess, 0);
    return true;
}

// Asks for the radio's status before a job touches its memory. With 0x23 in data byte 2 the status
// is 0x23 & 0x1F = 3 and the job is refused; with 0x20 it is 0 and the job goes on.
bool CRadioProgrammer::CheckStatus() {
    m_command.fill(0);
    const int result = m_link->ReadStatus(m_code, m_command);
    if (result <= 0) {
        return Fail(result);
    }
    // The status is data byte 2; the buffer was cleared, so a short answer reads as 0.
    const uint32_t status = m_command[2] & 0x1Fu;
    if (status != 0) {
        return Refuse(status);
    }
    return true;
}

int CRadioProgrammer::ReadMemory(uint32_t address, std::span<uint8_t> destination) {
    return m_link->ReadMemory(address, m_code, destination);
}

int CRadioProgrammer::WriteMemory(uint32_t address, std::span<const uint8_t> source) {
    return m_link->WriteMemory(source, address, m_code, m_command);
}

bool CRadioProgrammer::RestartJob() {
    std::lock_guard lock(JobLock());
    if (!Open()) {
        return false;
    }
    const int result = m_link->RestartRadio(m_code, m_command);
    if (result <= 0) {
        return Fail(result);
    }
    m_clock.SleepMs(kRestartSettleMs);
    Progress(100);
    return Finish();
}

// Takes no job lock and does not ask for the status, unlike the read and write jobs. It posts a
// success of its own, so a complete read gives the sink three: start, read and restart.
bool CRadioProgrammer::StartProgrammingJob() {
    if (!Open()) {
        return false;
    }
    const int result = m_link->StartProgramming(m_code, m_command);
    if (result < 1) {
        return Fail(result);
    }
    return Finish();
}

// Fetches and decodes block after block. The first fetch that gives less than 1 ends the run
// through Fail, and the record keeps what the steps before it decoded. With withProgress false the
// percentages are left out, but a failure is still posted.
template <class Record>
bool CRadioProgrammer::RunReadSteps(std::span<const SReadStep<Record>> steps, Record& record,
                                    bool withProgress) {
    std::array<uint8_t, kImageBufferSize> buffer{};
    for (const SReadStep<Record>& step : steps) {
        if (withProgress) {
            Progress(step.progressBefore);
        }
        int result = 0;
        CConstByteView block = View(m_command);
        if (step.fetch == EFetch::FirmwareIdentity) {
            m_command.fill(0);
            result = m_link->ReadFirmwareIdentity(m_code, m_command);
        } else {
            // addressOf and lengthOf see the record as filled so far, so a step using them must
            // stand after the one that decodes what they look at.
            const uint32_t address =
                step.addressOf != nullptr ? step.addressOf(record) : step.address;
            const size_t length = step.lengthOf != nullptr ? step.lengthOf(record) : step.length;
            const std::span<uint8_t> destination = std::span(buffer).first(length);
            // The steps share one buffer: without the clearing, a short read would leave bytes of
            // the previous block for this decoder.
            std::fill(destination.begin(), destination.end(), uint8_t{0});
            result = ReadMemory(address, destination);
            block = View(destination);
        }
        if (result < 1) {
            return Fail(result);
        }
        step.decode(block, record);
        if (withProgress) {
            Progress(step.progressAfter);
        }
    }
    return true;
}

// Runs the steps in table order, passing over one whose condition is false without posting its
// progress. Each step sets the lowest result it accepts: with failsBelow 1 a result of 0 ends the
// job, with failsBelow 0 only a negative one does.
bool CRadioProgrammer::RunWriteSteps(std::span<const SWriteStep> steps, SWriteState& state) {
    for (const SWriteStep& step : steps) {
        if (step.when != nullptr && !step.when(state.cp)) {
            continue;
        }
        Progress(step.progressBefore);
        const int result = (this->*step.run)(state);
        // Tested before the result, because Fail would post a second failure and close the cable
        // again.
        if (m_failedInStep) {
            return false;  // the step's own reads posted the failure and closed the cable
        }
        if (result < step.failsBelow) {
            return Fail(result);
        }
        Progress(step.progressAfter);
    }
    return true;
}

bool CRadioProgrammer::RadioInformationJob(RadioInfo& info) {
    using Step = SReadStep<RadioInfo>;
    namespace MM = MemoryMap;
    static constexpr Step kSteps[] = {
        {.address = MM::kFactoryIdentityAddress,
         .length = MM::kFactoryIdentityLength,
         .decode = DecodeRadioInfoIdentity,
         .progressAfter = 20},
        {.fetch = EFetch::FirmwareIdentity,
         .decode = DecodeFirmwareIdentity<RadioInfo>,
         .progressAfter = 40},
        // The place of maxCodes follows the firmware identity just read.
        {.length = MM::kLimitsNewCodesLength,
         .decode = [](CConstByteView codes,
                      RadioInfo& record) { DecodeRadioInfoMaxCodes(codes.U8(0), record); },
         .addressOf = RadioInfoMaxCodesAddress},
        {.address = MM::kPasswordAddress,
         .length = MM::kPasswordLength,
         .decode = DecodeRadioInfoPassword,
         .progressAfter = 60},
        {.address = MM::kLimitsFreqsAddress,
         .length = MM::kLimitsFreqsLength,
         .decode = DecodeRadioInfoFrequencyCount,
         .progressAfter = 80},
        {.address = MM::kSerialCloneAddress,
         .length = MM::kSerialCloneLength,
         .decode = [](CConstByteView serialClone,
                      RadioInfo& record) { record.serial_clone_compatibility = serialClone.U8(0); },
         .progressAfter = 100},
    };

    std::lock_guard lock(JobLock());
    info.Clear();
    if (!Open() || !CheckStatus() || !RunReadSteps<RadioInfo>(kSteps, info)) {
        return false;
    }
    return Finish();
}

namespace {

// What the radio information of a write fills: the record and the radio's identity.
struct SInfoAndIdentity {
    RadioInfo& info;
    SRadioIdentityRecord& identity;
};

}  // namespace

// Fills the fields that ReadIdentity fills, and the password that ConfirmRadio adds. A field added
// here must be added there too, or the comparison before a write could set a filled value against
// an empty one.
bool CRadioProgrammer::RadioInformationJob(RadioInfo& info, SRadioIdentityRecord& identity) {
    using Step = SReadStep<SInfoAndIdentity>;
    namespace MM = MemoryMap;
    // The steps of the plain job, with the whole factory block in place of its identity
    // bytes (the serial comes with them) and the range and base at the end.
    static constexpr Step kSteps[] = {
        {.address = MM::kFactoryAddress,
         .length = MM::kFactoryLength,
         .decode =
             [](CConstByteView factory, SInfoAndIdentity& r) {
                 DecodeRadioInfoIdentity(
                     factory.Sub(MM::kFactoryIdentityAddress - MM::kFactoryAddress,
                                 MM::kFactoryIdentityLength),
                     r.info);
                 VirtualCP decoded;
                 DecodeFactoryBlock(factory, decoded);
                 r.identity.serial = decoded.serial;
                 r.identity.modelChars = decoded.modelChars;
                 r.identity.modelNumbers = decoded.modelNumbers;
             },
         .progressAfter = 20},
        {.fetch = EFetch::FirmwareIdentity,
         .decode =
             [](CConstByteView answer, SInfoAndIdentity& r) {
                 DecodeFirmwareIdentity(answer, r.info);
                 r.identity.firmware = {r.info.firmwarePhase, r.info.firmwareVersion,
                                        r.info.firmwareRevision};
             },
         .progressAfter = 40},
        {.length = MM::kLimitsNewCodesLength,
         .decode = [](CConstByteView codes,
                      SInfoAndIdentity& r) { DecodeRadioInfoMaxCodes(codes.U8(0), r.info); },
         .addressOf = [](const SInfoAndIdentity& r) { return RadioInfoMaxCodesAddress(r.info); }},
        {.address = MM::kPasswordAddress,
         .length = MM::kPasswordLength,
         .decode =
             [](CConstByteView password, SInfoAndIdentity& r) {
                 DecodeRadioInfoPassword(password, r.info);
                 r.identity.password = r.info.password;
             },
         .progressAfter = 60},
        {.address = MM::kLimitsFreqsAddress,
         .length = MM::kLimitsFreqsLength,
         .decode = [](CConstByteView limits,
                      SInfoAndIdentity& r) { DecodeRadioInfoFrequencyCount(limits, r.info); },
         .progressAfter = 80},
        {.address = MM::kSerialCloneAddress,
         .length = MM::kSerialCloneLength,
         .decode =
             [](CConstByteView serialClone, SInfoAndIdentity& r) {
                 r.info.serial_clone_compatibility = serialClone.U8(0);
             }},
        {.address = MM::kFrequencyRangeAddress,
         .length = MM::kFrequencyRangeLength,
         .decode =
             [](CConstByteView range, SInfoAndIdentity& r) {
                 r.identity.startFreq = range.U32(0);
                 r.identity.endFreq = range.U32(4);
             }},
        {.address = MM::kSynthBaseAddress,
         .length = MM::kSynthBaseLength,
         .decode =
             [](CConstByteView base, SInfoAndIdentity& r) {
                 r.identity.synthBase = base.U16(0);
                 r.info.synthBase = r.identity.synthBase;
             },
         .progressAfter = 100},
    };

    std::lock_guard lock(JobLock());
    info.Clear();
    identity = SRadioIdentityRecord{};
    SInfoAndIdentity record{info, identity};
    if (!Open() || !CheckStatus() || !RunReadSteps<SInfoAndIdentity>(kSteps, record)) {
        return false;
    }
    return Finish();
}

// The one list behind both ReadJob and ReadBackup, so a block added here also goes into the
// backup. The table is static, which keeps the returned span valid after the call.
std::span<const CRadioProgrammer::SReadStep<VirtualCP>> CRadioProgrammer::ReadJobSteps() {
    using Step = SReadStep<VirtualCP>;
    namespace MM = MemoryMap;
    static constexpr Step kSteps[] = {
        {.progressBefore = 10,
         .address = MM::kFactoryAddress,
         .length = MM::kFactoryLength,
         .decode = DecodeFactoryBlock},
        {.progressBefore = 20,
         .address = MM::kSynthBaseAddress,
         .length = MM::kSynthBaseLength,
         .decode = DecodeSynthBase},
        {.progressBefore = 30,
         .fetch = EFetch::FirmwareIdentity,
         .decode = DecodeFirmwareIdentity<VirtualCP>},
        {.progressBefore = 40,
         .address = MM::kLimitsAddress,
         .length = MM::kLimitsLength,
         .decode =
             [](CConstByteView limits, VirtualCP& record) {
                 // The layout is chosen by the firmware characters in the record, so this step
                 // must stay behind the firmware identity step. The repeater rule comes after the
                 // decoding because it works on the record with its limits filled in.
                 DecodeLimits(
                     limits,
                     ReadJobUsesNewCodesLayout(record.firmwarePhase, record.firmwareVersion,
                                               record.firmwareRevision),
                     record);
                 ApplyRepeaterFeatureRule(record);
             }},
        {.progressBefore = 50,
         .address = MM::kSerialCloneAddress,
         .length = MM::kSerialCloneLength,
         .decode = DecodeSerialClone},
        {.progressBefore = 60,
         .address = MM::kConfigAddress,
         .length = MM::kConfigReadLength,
         .decode = DecodeConfigBlock},
        // Only the entries the record can hold are read; a radio without any fails here with 0.
        {.progressBefore = 70,
         .address = MM::kFrequencyTableAddress,
         .decode = DecodeFrequencyTable,
         .lengthOf =
             [](const VirtualCP& record) {
                 return MM::kFrequencyEntryLength *
                        static_cast<size_t>(FrequencyEntryCount(record));
             }},
        {.progressBefore = 80,
         .address = MM::kFrequencyRangeAddress,
         .length = MM::kFrequencyRangeLength,
         .decode = DecodeFrequencyRange,
         .progressAfter = 100},
    };
    return kSteps;
}

// The record is emptied before the cable is opened, so even a job that fails at once discards the
// previous contents. After a later failure it holds the blocks decoded until then.
bool CRadioProgrammer::ReadJob(VirtualCP& cp) {
    std::lock_guard lock(JobLock());
    cp.Clear();
    if (!Open() || !CheckStatus() || !RunReadSteps<VirtualCP>(ReadJobSteps(), cp)) {
        return false;
    }
    return Finish();
}

// Reads the identity without asking for the status or posting percentages. ReadIdentity does not
// read the password, so that field keeps its initial value.
bool CRadioProgrammer::ProbeJob(SRadioIdentityRecord& identity) {
    std::lock_guard lock(JobLock());
    if (!Open()) {
        return false;
    }
    const int result = ReadIdentity(identity);
    if (result < 1) {
        return Fail(result);
    }
    return Finish();
}

// Must run first: with an image still all zero, WriteConfig would write zeros over the bytes the
// record does not own.
int CRadioProgrammer::ReadBackConfig(SWriteState& state) {
    return ReadMemory(MemoryMap::kConfigAddress,
                      std::span(state.image).first(MemoryMap::kConfigWriteReadLength));
}

// Reads the identity again and compares it with the radio the checks were made on; with no
// expected radio it passes unread. It returns 1 to go on, the link's result when a read fails, or
// kJobRadioChanged (-100), which is below the step's limit of 1 and so ends the job with that
// value. It must stay ahead of WriteConfig, which encodes over the password bytes used here.
int CRadioProgrammer::ConfirmRadio(SWriteState& state) {
    if (state.expected == nullptr) {
        return 1;
    }
    SRadioIdentityRecord found;
    const int result = ReadIdentity(found);
    if (result < 1) {
        return result;
    }
    // The kept block holds the radio's password: it too must be the checked radio's.
    std::copy_n(state.image.begin() + (MemoryMap::kPasswordAddress - MemoryMap::kConfigAddress),
                found.password.size(), found.password.begin());
    // Handed out before the comparison, so the caller can tell which radio was there when the
    // write is stopped.
    if (state.found != nullptr) {
        *state.found = found;
    }
    if (!found.IsSameRadioAndData(*state.expected)) {
        m_radioChanged = true;
        return kJobRadioChanged;
    }
    return 1;
}

int CRadioProgrammer::ReadBackup(SWriteState& state) {
    if (state.backup == nullptr) {
        return 1;
    }
    // The read job's steps, but the configuration block is the one just read back: its 386
    // bytes hold every field the read job decodes from its 410.
    static_assert(MemoryMap::kCustomDigitalWordsOffset + 2 * MemoryMap::kCustomWordsPerGroup <=
                  MemoryMap::kConfigWriteReadLength);
    std::vector<SReadStep<VirtualCP>> steps;
    for (const SReadStep<VirtualCP>& step : ReadJobSteps()) {
        // The address counts for memory steps only; the firmware identity step is kept whatever
        // its address field holds.
        if (step.fetch != EFetch::Memory || step.address != MemoryMap::kConfigAddress) {
            steps.push_back(step);
        }
    }
    VirtualCP radio;
    // A failing read posts the failure and closes the cable itself: nothing to add here.
    if (!RunReadSteps<VirtualCP>(steps, radio, false)) {
        // Makes RunWriteSteps stop without calling Fail; the 0 returned below is then not looked
        // at.
        m_failedInStep = true;
        return 0;
    }
    DecodeConfigBlock(View(std::span(state.image).first(MemoryMap::kConfigWriteReadLength)), radio);
    return state.backup->StoreBackup(radio) ? 1 : kJobBackupFailed;
}

// Encodes the record over the bytes read back, with a length that follows maxCodes. From here on
// the image holds the new contents, no longer the radio's. Apply runs only after a write that did
// not fail, and its result becomes the step's.
int CRadioProgrammer::WriteConfig(SWriteState& state) {
    const auto block = std::span(state.image).first(ConfigWriteLength(state.cp.maxCodes));
    EncodeConfigBlock(state.cp, CByteView(block));
    const int result = WriteMemory(MemoryMap::kConfigAddress, block);
    if (result < 0) {
        return result;
    }
    return m_link->Apply(3, 0, m_code, m_command);
}

// Works in a fixed order: clear the top bit of the tuning byte, Apply(4, 0), zero the fix-up area,
// replace the tuning table where one is chosen, Apply(0, 0). The first negative result ends it,
// and what was written before stays in the radio.
int CRadioProgrammer::TuningFixup(SWriteState& state) {
    const VirtualCP& cp = state.cp;
    std::array<uint8_t, 1> tuningByte{};
    int result = ReadMemory(MemoryMap::kLimitsTuningByteAddress, tuningByte);
    if (result < 0) {
        return result;
    }
    // Only bit 7 is cleared, the other seven stay as the radio has them: 0x85 becomes 0x05. A byte
    // without the bit is written back unchanged.
    tuningByte[0] = static_cast<uint8_t>(tuningByte[0] & 0x7F);
    if ((result = WriteMemory(MemoryMap::kLimitsTuningByteAddress, tuningByte)) < 0) {
        return result;
    }
    if ((result = m_link->Apply(4, 0, m_code, m_command)) < 0) {
        return result;
    }
    const std::array<uint8_t, MemoryMap::kTuningFixupLength> zeros{};
    if ((result = WriteMemory(MemoryMap::kTuningFixupAddress, zeros)) < 0) {
        return result;
    }

    // Variant V with class 5 takes table A, and a radio that is not variant V with class 4 takes
    // table B. For V with class 4, or not V with class 5, the pointer stays null and the radio
    // keeps the table it has.
    const TuningTable* table = nullptr;
    if (IsVariantV(cp) && PowerClass(cp) == 5) {
        table = &kTuningTableA;
    } else if (!IsVariantV(cp) && PowerClass(cp) == 4) {
        table = &kTuningTableB;
    }
    if (table != nullptr) {
        TuningTable current{};
        if ((result = ReadMemory(MemoryMap::kTuningTableAddress, current)) < 0) {
            return result;
        }
        // A table that already matches is not written again.
        if (current != *table &&
            (result = WriteMemory(MemoryMap::kTuningTableAddress, *table)) < 0) {
            return result;
        }
    }
    if ((result = m_link->Apply(0, 0, m_code, m_command)) < 0) {
        return result;
    }
    return 0;
}

// Sends the entries one by one from index 0 and stops at the first negative result, with the
// earlier entries already sent. With a count of 0 nothing is sent and the step passes. One entry
// with the marked compander mode is enough to set companderMarked for the whole write.
int CRadioProgrammer::WriteFrequencyEntries(SWriteState& state) {
    state.image.fill(0);
    const int count = FrequencyEntryCount(state.cp);
    for (int i = 0; i < count; ++i) {
        const FrequencyEntry& entry = state.cp.frequencies[static_cast<size_t>(i)];
        const auto bytes = EncodeFrequencyEntry(entry);
        state.companderMarked =
            state.companderMarked || entry.compander_lle_mode == kCompanderModeMarked;
        const int result =
            m_link->WriteFrequencyEntry(static_cast<uint8_t>(i), bytes, m_code, m_command);
        if (result < 0) {
            return result;
        }
        // Integer division picks the entries: with 16 of them progress is posted after i = 4, 8
        // and 12. With a single entry all three limits are 0, so 40, 50 and 60 are posted in a
        // row, which an else-if chain would cut to 40.
        if (i == count / 4) {
            Progress(40);
        }
        if (i == count / 2) {
            Progress(50);
        }
        if (i == 3 * count / 4) {
            Progress(60);
        }
    }
    return 0;
}

// Keeps the marker at its full length, because MarkCompanderToneMode changes the first byte and
// writes all of it back.
int CRadioProgrammer::ReadToneModeMarker(SWriteState& state) {
    return ReadMemory(MemoryMap::kToneModeMarkerAddress, state.marker);
}

// Turns 0x2F into 0x6F when at least one entry sent has mode 3; otherwise it writes nothing and
// passes with 0. It works in one direction only: a marker already at 0x6F stays so when no entry
// has mode 3.
int CRadioProgrammer::MarkCompanderToneMode(SWriteState& state) {
    if (state.marker[0] != kToneModeMarkerPlain || !state.companderMarked) {
        return 0;
    }
    state.marker[0] = kToneModeMarkerCompander;
    const int result = WriteMemory(MemoryMap::kToneModeMarkerAddress, state.marker);
    if (result < 0) {
        return result;
    }
    return m_link->Apply(0, 0, m_code, m_command);
}

// Takes the count from the same function as WriteFrequencyEntries, so the number given here
// matches the entries sent.
int CRadioProgrammer::FinishFrequencyTable(SWriteState& state) {
    return m_link->FinishFrequencyTable(static_cast<uint8_t>(FrequencyEntryCount(state.cp)),
                                        state.cp.programming_mode_enabled, m_code, m_command);
}

// The first three steps only read, so a failure there leaves the radio's memory as it was. From
// WriteConfig on, what has been written stays, as no step undoes an earlier one.
bool CRadioProgrammer::WriteJob(VirtualCP& cp, const SRadioIdentityRecord* expected,
                                SRadioIdentityRecord* found, IWriteBackup* backup) {
    using P = CRadioProgrammer;
    // Read-modify-write: the bytes of the block the record does not own stay as the radio has
    // them; the bytes past the 386 read back are written as zero. A read of the tone-mode
    // marker must give its byte; every other step fails on a negative result only. The
    // radio is confirmed after the read-back (and the backup of the radio's whole memory,
    // when one is wanted), immediately before the first block.
    static constexpr SWriteStep kSteps[] = {
        {.run = &P::ReadBackConfig},
        {.run = &P::ReadBackup, .failsBelow = 1},
        {.run = &P::ConfirmRadio, .failsBelow = 1},
        {.progressBefore = 10, .run = &P::WriteConfig, .progressAfter = 20},
        {.run = &P::TuningFixup, .when = NeedsTuningFixup},
        {.progressBefore = 30, .run = &P::WriteFrequencyEntries},
        {.progressBefore = 70, .run = &P::ReadToneModeMarker, .failsBelow = 1},
        {.progressBefore = 80, .run = &P::MarkCompanderToneMode},
        {.progressBefore = 90, .run = &P::FinishFrequencyTable, .progressAfter = 100},
    };

    std::lock_guard lock(JobLock());
    m_radioChanged = false;
    // Left over from an earlier write, this flag would end the new one at its first step, with no
    // failure posted and the cable still open.
    m_failedInStep = false;
    SWriteState state{cp, expected, found, backup};
    if (!Open() || !CheckStatus() || !RunWriteSteps(kSteps, state)) {
        return false;
    }
    return Finish();
}

// Posts nothing and leaves the cable open: a result below 1 goes back to the caller, so that
// ProbeJob can call Fail and ConfirmRadio can leave that to RunWriteSteps. On such a return
// identity holds only what was read until then; 1 means that every block was read.
int CRadioProgrammer::ReadIdentity(SRadioIdentityRecord& identity) {
    identity = SRadioIdentityRecord{};
    // Other commands use this buffer too; once it is cleared, a short answer gives zero characters
    // instead of leftover bytes.
    m_command.fill(0);
    int result = m_link->ReadFirmwareIdentity(m_code, m_command);
    if (result < 1) {
        return result;
    }
    identity.firmware = {static_cast<char>(m_command[1]), static_cast<char>(m_command[2]),
                         static_cast<char>(m_command[3])};

    // One scratch record serves both the range and the factory decoder; only the fields copied
    // below leave it.
    VirtualCP decoded;
    std::array<uint8_t, MemoryMap::kFrequencyRangeLength> range{};
    result = ReadMemory(MemoryMap::kFrequencyRangeAddress, range);
    if (result < 1) {
        return result;
    }
    DecodeFrequencyRange(View(range), decoded);
    identity.startFreq = decoded.start_freq;
    identity.endFreq = decoded.end_freq;

    std::array<uint8_t, MemoryMap::kSynthBaseLength> base{};
    result = ReadMemory(MemoryMap::kSynthBaseAddress, base);
    if (result < 1) {
        return result;
    }
    identity.synthBase = View(base).U16(0);

    // The serial last: the radio it names is the one the next request reaches.
    std::array<uint8_t, MemoryMap::kFactoryLength> factory{};
    result = ReadMemory(MemoryMap::kFactoryAddress, factory);
    if (result < 1) {
        return result;
    }
    DecodeFactoryBlock(View(factory), decoded);
    identity.serial = decoded.serial;
    identity.modelChars = decoded.modelChars;
    identity.modelNumbers = decoded.modelNumbers;
    return 1;
}
