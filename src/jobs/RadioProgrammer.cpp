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

}  // namespace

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

bool CRadioProgrammer::Open() {
    if (m_link->Open(CUsbCable::GetCableIndex())) {
        return true;
    }
    Post(kJobFailure, -1);
    return false;
}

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

bool CRadioProgrammer::RadioInformationJob(RadioInfo& info) {
    std::lock_guard lock(JobLock());
    info.Clear();
    if (!Open()) {
        return false;
    }
    if (!CheckStatus()) {
        return false;
    }

    std::array<uint8_t, MemoryMap::kFactoryIdentityLength> identity{};
    int result = ReadMemory(MemoryMap::kFactoryIdentityAddress, identity);
    if (result < 1) {
        return Fail(result);
    }
    DecodeRadioInfoIdentity(View(identity), info);
    Progress(20);

    m_command.fill(0);
    result = m_link->ReadFirmwareIdentity(m_code, m_command);
    if (result < 1) {
        return Fail(result);
    }
    info.firmwarePhase = static_cast<char>(m_command[1]);
    info.firmwareVersion = static_cast<char>(m_command[2]);
    info.firmwareRevision = static_cast<char>(m_command[3]);
    Progress(40);

    std::array<uint8_t, 1> codes{};
    result = ReadMemory(RadioInfoMaxCodesAddress(info), codes);
    if (result < 1) {
        return Fail(result);
    }
    DecodeRadioInfoMaxCodes(codes[0], info);

    std::array<uint8_t, MemoryMap::kPasswordLength> password{};
    result = ReadMemory(MemoryMap::kPasswordAddress, password);
    if (result < 1) {
        return Fail(result);
    }
    DecodeRadioInfoPassword(View(password), info);
    Progress(60);

    std::array<uint8_t, MemoryMap::kLimitsFreqsLength> limitBytes{};
    result = ReadMemory(MemoryMap::kLimitsFreqsAddress, limitBytes);
    if (result < 1) {
        return Fail(result);
    }
    DecodeRadioInfoFrequencyCount(View(limitBytes), info);
    Progress(80);

    std::array<uint8_t, MemoryMap::kSerialCloneLength> serialClone{};
    result = ReadMemory(MemoryMap::kSerialCloneAddress, serialClone);
    if (result < 1) {
        return Fail(result);
    }
    info.serial_clone_compatibility = serialClone[0];
    Progress(100);
    return Finish();
}

bool CRadioProgrammer::ReadJob(VirtualCP& cp) {
    std::lock_guard lock(JobLock());
    cp.Clear();
    if (!Open()) {
        return false;
    }
    if (!CheckStatus()) {
        return false;
    }

    Progress(10);
    std::array<uint8_t, MemoryMap::kFactoryLength> factory{};
    int result = ReadMemory(MemoryMap::kFactoryAddress, factory);
    if (result < 1) {
        return Fail(result);
    }
    DecodeFactoryBlock(View(factory), cp);

    Progress(20);
    std::array<uint8_t, MemoryMap::kSynthBaseLength> synthBase{};
    result = ReadMemory(MemoryMap::kSynthBaseAddress, synthBase);
    if (result < 1) {
        return Fail(result);
    }
    DecodeSynthBase(View(synthBase), cp);

    Progress(30);
    m_command.fill(0);
    result = m_link->ReadFirmwareIdentity(m_code, m_command);
    if (result < 1) {
        return Fail(result);
    }
    cp.firmwarePhase = static_cast<char>(m_command[1]);
    cp.firmwareVersion = static_cast<char>(m_command[2]);
    cp.firmwareRevision = static_cast<char>(m_command[3]);

    Progress(40);
    std::array<uint8_t, MemoryMap::kLimitsLength> limits{};
    result = ReadMemory(MemoryMap::kLimitsAddress, limits);
    if (result < 1) {
        return Fail(result);
    }
    DecodeLimits(
        View(limits),
        ReadJobUsesNewCodesLayout(cp.firmwarePhase, cp.firmwareVersion, cp.firmwareRevision), cp);
    ApplyRepeaterFeatureRule(cp);

    Progress(50);
    std::array<uint8_t, MemoryMap::kSerialCloneLength> serialClone{};
    result = ReadMemory(MemoryMap::kSerialCloneAddress, serialClone);
    if (result < 1) {
        return Fail(result);
    }
    DecodeSerialClone(View(serialClone), cp);

    Progress(60);
    std::array<uint8_t, MemoryMap::kConfigReadLength> config{};
    result = ReadMemory(MemoryMap::kConfigAddress, config);
    if (result < 1) {
        return Fail(result);
    }
    DecodeConfigBlock(View(config), cp);

    Progress(70);
    // Only the entries the record can hold are read; a radio without any fails here with 0.
    std::vector<uint8_t> table(MemoryMap::kFrequencyEntryLength *
                               static_cast<size_t>(FrequencyEntryCount(cp)));
    result = ReadMemory(MemoryMap::kFrequencyTableAddress, table);
    if (result < 1) {
        return Fail(result);
    }
    DecodeFrequencyTable(View(table), cp);

    Progress(80);
    std::array<uint8_t, MemoryMap::kFrequencyRangeLength> range{};
    result = ReadMemory(MemoryMap::kFrequencyRangeAddress, range);
    if (result < 1) {
        return Fail(result);
    }
    DecodeFrequencyRange(View(range), cp);

    Progress(100);
    return Finish();
}

int CRadioProgrammer::TuningFixup(const VirtualCP& cp) {
    std::array<uint8_t, 1> tuningByte{};
    int result = ReadMemory(MemoryMap::kLimitsTuningByteAddress, tuningByte);
    if (result < 0) {
        return result;
    }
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

bool CRadioProgrammer::WriteJob(VirtualCP& cp) {
    std::lock_guard lock(JobLock());
    if (!Open()) {
        return false;
    }
    if (!CheckStatus()) {
        return false;
    }

    // Read-modify-write: the bytes of the block the record does not own stay as the radio has
    // them; the bytes past the 386 read back are written as zero.
    std::array<uint8_t, kImageBufferSize> image{};
    int result = ReadMemory(MemoryMap::kConfigAddress,
                            std::span(image).first(MemoryMap::kConfigWriteReadLength));
    if (result < 0) {
        return Fail(result);
    }

    Progress(10);
    const size_t length = ConfigWriteLength(cp.maxCodes);
    EncodeConfigBlock(cp, CByteView(std::span(image).first(length)));
    if ((result = WriteMemory(MemoryMap::kConfigAddress, std::span(image).first(length))) < 0) {
        return Fail(result);
    }
    if ((result = m_link->Apply(3, 0, m_code, m_command)) < 0) {
        return Fail(result);
    }
    Progress(20);

    if (IsHandheldPowerClass(PowerClass(cp)) && !IsDisplayRadio(cp) &&
        IsFirmware(cp, 'R', '1', '6')) {
        if ((result = TuningFixup(cp)) < 0) {
            return Fail(result);
        }
    }

    Progress(30);
    image.fill(0);
    const int count = FrequencyEntryCount(cp);
    bool companderMarked = false;
    for (int i = 0; i < count; ++i) {
        const FrequencyEntry& entry = cp.frequencies[static_cast<size_t>(i)];
        const auto bytes = EncodeFrequencyEntry(entry);
        companderMarked = companderMarked || entry.compander_lle_mode == kCompanderModeMarked;
        result = m_link->WriteFrequencyEntry(static_cast<uint8_t>(i), bytes, m_code, m_command);
        if (result < 0) {
            return Fail(result);
        }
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

    Progress(70);
    std::array<uint8_t, MemoryMap::kToneModeMarkerLength> marker{};
    result = ReadMemory(MemoryMap::kToneModeMarkerAddress, marker);
    if (result <= 0) {
        return Fail(result);
    }

    Progress(80);
    if (marker[0] == kToneModeMarkerPlain && companderMarked) {
        marker[0] = kToneModeMarkerCompander;
        if ((result = WriteMemory(MemoryMap::kToneModeMarkerAddress, marker)) < 0) {
            return Fail(result);
        }
        if ((result = m_link->Apply(0, 0, m_code, m_command)) < 0) {
            return Fail(result);
        }
    }

    Progress(90);
    result = m_link->FinishFrequencyTable(static_cast<uint8_t>(count), cp.programming_mode_enabled,
                                          m_code, m_command);
    if (result < 0) {
        return Fail(result);
    }

    Progress(100);
    return Finish();
}

int CRadioProgrammer::ReadIdentity(SRadioIdentityRecord& identity) {
    identity = SRadioIdentityRecord{};
    std::array<uint8_t, MemoryMap::kFactoryLength> factory{};
    int result = ReadMemory(MemoryMap::kFactoryAddress, factory);
    if (result < 1) {
        return result;
    }
    VirtualCP decoded;
    DecodeFactoryBlock(View(factory), decoded);
    identity.serial = decoded.serial;
    identity.modelChars = decoded.modelChars;
    identity.modelNumbers = decoded.modelNumbers;

    m_command.fill(0);
    result = m_link->ReadFirmwareIdentity(m_code, m_command);
    if (result < 1) {
        return result;
    }
    identity.firmware = {static_cast<char>(m_command[1]), static_cast<char>(m_command[2]),
                         static_cast<char>(m_command[3])};

    std::array<uint8_t, MemoryMap::kFrequencyRangeLength> range{};
    result = ReadMemory(MemoryMap::kFrequencyRangeAddress, range);
    if (result < 1) {
        return result;
    }
    DecodeFrequencyRange(View(range), decoded);
    identity.startFreq = decoded.start_freq;
    identity.endFreq = decoded.end_freq;
    return 1;
}

bool CRadioProgrammer::RadioIdentityJob(SRadioIdentityRecord& identity) {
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

bool CRadioProgrammer::ConfirmRadioJob(const SRadioIdentityRecord& expected,
                                       SRadioIdentityRecord& found) {
    std::lock_guard lock(JobLock());
    if (!Open()) {
        return false;
    }
    const int result = ReadIdentity(found);
    if (result < 1) {
        return Fail(result);
    }
    if (!found.IsSameRadio(expected)) {
        return Fail(kJobRadioChanged);
    }
    return Finish();
}
