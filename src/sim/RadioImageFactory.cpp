/*
 * Turns a model description into the bytes its memory starts with. Each helper builds one block
 * from the bit positions declared at the top, and Build writes the finished blocks to their
 * radiomap addresses. Channels take two steps: PlanChannel decides what channel j holds, then
 * PutChannel encodes that into a record and adds its checksum. Records refer to frequencies by row
 * number, so they depend on Build writing the frequency table in the order of model.frequencies.
 */
#include "sim/RadioImageFactory.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/RadioMemoryMap.h"
#include "sim/SimFields.h"

namespace {

// Configuration block, settings part.
namespace cfg {
// A field reads as byte offset, highest bit, width: {0, 7, 4}, {0, 3, 2} and {0, 1, 2} fill byte 0
// as bits 7-4, 3-2 and 1-0. Fields that share a byte must not overlap.
constexpr SField kAccessoryMicGain{0, 7, 4};
constexpr SField kMicGain{0, 3, 2};
constexpr SField kVoxLevel{0, 1, 2};
constexpr SField kIvolLevel{1, 7, 2};
constexpr SField kBacklightEnabled{1, 5, 1};
constexpr SField kReverseBurst{1, 4, 1};
constexpr SField kKeypadBeepOff{1, 3, 1};
constexpr SField kKeypadLock{1, 2, 1};
constexpr SField kRogerBeep{1, 1, 1};
constexpr SField kBatteryType{1, 0, 1};
constexpr SField kDisableRestore{2, 7, 1};
constexpr SField kDisableBatterySave{3, 6, 1};
constexpr SField kDisableSelectableScramble{3, 5, 1};
constexpr SField kCallTone{3, 3, 4};
constexpr SField kPreset1{4, 7, 8};
constexpr SField kPreset2{5, 7, 8};
constexpr SField kDisableLed{6, 7, 1};
constexpr SField kNumberChannels{6, 6, 7};
constexpr SField kBacklightTimeout{7, 7, 8};
constexpr SField kTimeoutTimer{8, 7, 8};
constexpr SField kVoiceLanguage{32, 7, 3};
constexpr size_t kPassword = 9;
constexpr size_t kButtons = 13;
constexpr size_t kScanList = 21;
constexpr size_t kPowerup = 24;
// Nineteen records of 14 bytes take 266 bytes and end at 302, exactly where the custom tones
// start. The tones are written after the channels, so a twentieth record would be partly
// overwritten.
constexpr size_t kChannels = 36;
constexpr size_t kChannelSize = 14;
constexpr size_t kCustomTones = 302;
}  // namespace cfg

// One channel record, relative to its first byte.
namespace chan {
constexpr SField kRxFreq{0, 7, 8};
constexpr SField kRxCode{1, 7, 8};
constexpr SField kTxFreq{2, 7, 8};
constexpr SField kTxCode{3, 7, 8};
constexpr SField kTxBw{4, 7, 1};
constexpr SField kTalkaroundPower{4, 6, 1};
constexpr SField kAutoScan{4, 5, 1};
constexpr SField kScramble{4, 4, 2};
constexpr SField kRepeater{4, 2, 1};
constexpr SField kRxBw{4, 1, 1};
constexpr SField kRepeaterPower{4, 0, 1};
// This flag and kTalkaroundScan sit in bit 7 of bytes 5 and 6, which are also the first two name
// characters. ASCII needs only bits 6-0, so both fit.
constexpr SField kDisable{5, 7, 1};
constexpr SField kTalkaroundScan{6, 7, 1};
constexpr size_t kName = 5;
constexpr size_t kChecksum = 13;
}  // namespace chan

// One frequency entry.
namespace freq {
constexpr SField kDivider{0, 6, 4};
constexpr SField kOffsetHigh{0, 2, 3};
constexpr SField kOffsetLow{1, 7, 4};
constexpr SField kPower{1, 3, 2};
constexpr SField kCompander{1, 1, 2};
constexpr SField kBandwidth{2, 7, 2};
constexpr SField kAuxiliary{2, 5, 3};
constexpr SField kFractionHigh{2, 2, 3};
constexpr size_t kFractionLow = 3;     // bytes 3-5
constexpr uint32_t kStep = 1'050'000;  // reference 16.8 MHz / (R + 1) with R = 7, halved
}  // namespace freq

// Limits block.
namespace lim {
constexpr SField kMaxChannels{4, 4, 5};
constexpr SField kMaxCodesOld{5, 6, 7};
constexpr SField kMaxValidFreqs{6, 7, 8};
constexpr SField kProgrammingMode{7, 5, 1};
constexpr SField kMaxPresetButtons{7, 4, 2};
constexpr SField kVoiceChip{7, 2, 1};
constexpr SField kDisableChannelEnable{7, 1, 1};
constexpr SField kTalkaroundScanEnable{7, 0, 1};
constexpr SField kMaxCallTones{8, 2, 3};
constexpr SField kReverseBurstEnable{10, 2, 1};
constexpr SField kDisableVox{10, 1, 1};
constexpr SField kDisableIvox{10, 0, 1};
constexpr SField kBacklightButton{11, 3, 1};
constexpr SField kPowerControl{11, 2, 1};
constexpr SField kDisableRepeater{13, 7, 1};
constexpr SField kMaxCodesNew{18, 7, 8};
// The older layout holds seven bits: radios with more codes report the standard 122 there.
constexpr uint32_t kOldLayoutCodes = 122;
}  // namespace lim

// Factory block.
namespace fac {
constexpr size_t kSerial = 0;
constexpr size_t kModelChars = 10;
constexpr size_t kModelNumbers = 13;
constexpr size_t kCodeplugPhase = 18;
constexpr size_t kCodeplugVersion = 19;
constexpr size_t kCodeplugDevVersion = 20;
}  // namespace fac

constexpr uint8_t kToneModeMarker = 0x2F;

// Button entries with their factory features (upper right, side 1, lower left, lower right,
// side 2); the other entries hold what the radio keeps there.
constexpr std::array<uint8_t, 16> kButtonEntries{1, 0, 2, 0, 5, 7, 4, 2, 3, 9, 6, 10, 0, 0, 0, 0};

// Custom tones in tenths of a hertz, and custom digital codes (octal code numbers).
constexpr std::array<uint16_t, 6> kCustomTones{693, 1000, 1318, 1500, 2000, 2541};
// The leading zero makes these octal literals: 0627 is stored as the number 407. Dropping it would
// change the stored code.
constexpr std::array<uint16_t, 6> kCustomDigital{0627, 0631, 0632, 0654, 0662, 0664};

// The vector parameter lets Build pass a braced list of bytes directly, which a span parameter
// would not accept.
void WriteBlock(CRadioMemory& memory, uint32_t address, const std::vector<uint8_t>& block) {
    memory.Write(address, block);
}

// Relies on an identifier of eight characters: three copied as text, then five decimal digits
// stored as their values, so '4' becomes 4 and not 0x34.
std::vector<uint8_t> FactoryBlock(const SRadioModel& model) {
    std::vector<uint8_t> block(radiomap::kFactorySize, 0x00);
    PutText(block, fac::kSerial, 10, model.serial);
    PutText(block, fac::kModelChars, 3, model.id.substr(0, 3));
    for (size_t i = 0; i < 5; ++i) {
        block[fac::kModelNumbers + i] = static_cast<uint8_t>(model.id[3 + i] - '0');
    }
    block[fac::kCodeplugPhase] = 'R';
    block[fac::kCodeplugVersion] = 3;
    block[fac::kCodeplugDevVersion] = 0;
    return block;
}

// Starts from a 20-byte template and sets the model's fields over it. Byte 13 starts as 0x05, for
// example, and carries kDisableRepeater in its top bit, so the template has to be in place first.
std::vector<uint8_t> LimitsBlock(const SRadioModel& model) {
    std::vector<uint8_t> block{0x01, 0x00, 0x03, 0x00, 0, 0, 0, 0, 0, 0x00,
                               0,    0,    0x00, 0x05, 0, 0, 0, 0, 0, 0x00};
    const bool handheld45 = model.PowerClass() >= 4;
    PutField(block, lim::kMaxChannels, model.maxChannels);
    // A model with 213 codes reports 122 here and 213 in kMaxCodesNew; one with 122 or fewer
    // reports the same number in both.
    PutField(block, lim::kMaxCodesOld,
             model.maxCodes > lim::kOldLayoutCodes ? lim::kOldLayoutCodes : model.maxCodes);
    PutField(block, lim::kMaxValidFreqs, static_cast<uint32_t>(model.frequencies.size()));
    PutField(block, lim::kProgrammingMode, 1);
    PutField(block, lim::kMaxPresetButtons, 2);
    PutField(block, lim::kVoiceChip, model.IsDisplay() ? 1 : 0);
    PutField(block, lim::kDisableChannelEnable, 1);
    PutField(block, lim::kTalkaroundScanEnable, model.IsRepeater() ? 1 : 0);
    PutField(block, lim::kMaxCallTones, 5);
    PutField(block, lim::kReverseBurstEnable, 1);
    PutField(block, lim::kDisableVox, handheld45 ? 0 : 1);
    PutField(block, lim::kDisableIvox, model.IsDisplay() ? 0 : 1);
    PutField(block, lim::kBacklightButton, model.IsDisplay() ? 1 : 0);
    PutField(block, lim::kPowerControl, handheld45 ? 1 : 0);
    PutField(block, lim::kDisableRepeater, model.IsRepeater() ? 0 : 1);
    PutField(block, lim::kMaxCodesNew, model.maxCodes);
    return block;
}

std::vector<uint8_t> FrequencyRangeBlock() {
    std::vector<uint8_t> block(8);
    PutNumber(block, 0, 4, kBandStartHz);
    PutNumber(block, 4, 4, kBandEndHz);
    return block;
}

// Splits the frequency into a whole number of kStep steps and a remainder in hertz. For
// 151,820,000 Hz, q is 144 (151,200,000 Hz) and the remainder is 620,000, or 0x0975E0.
std::vector<uint8_t> FrequencyEntry(const SFrequencyRow& row) {
    std::vector<uint8_t> entry(radiomap::kFrequencyEntrySize, 0x00);
    const uint32_t q = row.hz / freq::kStep;
    // The step count is stored relative to kSynthesizerBase, which Build also writes to memory, so
    // both must use the same constant. Seven bits are kept and split 3 + 4: an offset of 0x35 is
    // stored as 3 and 5.
    const uint32_t offset = (q - kSynthesizerBase) & 0x7F;
    const uint32_t fraction = row.hz - freq::kStep * q;
    // This is the R = 7 from which kStep is derived; changing one without the other would make the
    // entry describe a different frequency.
    PutField(entry, freq::kDivider, 7);
    PutField(entry, freq::kOffsetHigh, offset >> 4);
    PutField(entry, freq::kOffsetLow, offset & 0x0F);
    PutField(entry, freq::kPower, row.powerLevel);
    PutField(entry, freq::kCompander, row.compander);
    PutField(entry, freq::kBandwidth, row.bandwidth);
    PutField(entry, freq::kAuxiliary, 4);
    // The remainder is below 1,050,000, so it fits the three low bytes and this field receives 0.
    PutField(entry, freq::kFractionHigh, fraction >> 24);
    PutNumber(entry, freq::kFractionLow, 3, fraction & 0xFFFFFF);
    return entry;
}

// What channel j of a factory radio holds.
struct SChannelPlan {
    std::string name;
    // Both rows are zero-based indexes into model.frequencies, and PutChannel uses them without a
    // bounds check.
    uint8_t rxRow = 0;
    uint8_t txRow = 0;
    uint8_t code = 0;
    bool repeater = false;
};

// Assigns channels in order: five MURS channels, then three repeater channels on repeater models,
// then toned copies of the MURS rows. The model therefore needs at least five frequency rows, or
// eight if it is a repeater model with all three repeater channels.
SChannelPlan PlanChannel(const SRadioModel& model, size_t j) {
    static constexpr std::array<uint8_t, 3> kRepeaterRx{0, 1, 3};
    const size_t murs = 5;
    if (j < murs) {
        return {"MURS " + std::to_string(j + 1), static_cast<uint8_t>(j), static_cast<uint8_t>(j),
                0, false};
    }
    size_t extra = j - murs;
    if (model.IsRepeater()) {
        if (extra < kRepeaterRx.size()) {
            // Repeater channels receive on a MURS row and transmit on a row of their own: RPT 1 to
            // 3 receive on rows 0, 1 and 3 and transmit on rows 5, 6 and 7.
            return {"RPT " + std::to_string(extra + 1), kRepeaterRx[extra],
                    static_cast<uint8_t>(murs + extra), 0, true};
        }
        extra -= kRepeaterRx.size();
    }
    // Further channels repeat the MURS rows with a tone each: "MURS1-A", "MURS2-A", ...
    const auto row = static_cast<uint8_t>(extra % murs);
    // The letter advances after every five channels while the code number rises with each one.
    // Channel index 11 without repeaters gives extra = 6, hence row 1, "MURS2-B" and code 7; on a
    // repeater model extra is 3, hence "MURS4-A" and code 4.
    std::string name = "MURS" + std::to_string(row + 1) + "-" +
                       static_cast<char>('A' + static_cast<char>(extra / murs));
    return {name, row, row, static_cast<uint8_t>(extra + 1), false};
}

// Fills one 14-byte record. The order matters: name first, then the fields, then the checksum over
// the finished bytes. Writing the name later would wipe the two flags in its top bits; on "RPT 1"
// the scan flag turns 'P' from 0x50 into 0xD0.
void PutChannel(std::span<uint8_t> record, const SRadioModel& model, const SChannelPlan& plan,
                size_t j) {
    const SFrequencyRow& rx = model.frequencies[plan.rxRow];
    const SFrequencyRow& tx = model.frequencies[plan.txRow];
    // The name comes first: its first two bytes share bit 7 with two flags.
    for (size_t i = 0; i < 8; ++i) {
        // Short names are padded with spaces to eight characters and longer ones are cut.
        record[chan::kName + i] = static_cast<uint8_t>(i < plan.name.size() ? plan.name[i] : ' ');
    }
    PutField(record, chan::kRxFreq, plan.rxRow);
    PutField(record, chan::kRxCode, plan.code);
    PutField(record, chan::kTxFreq, plan.txRow);
    PutField(record, chan::kTxCode, plan.code);
    // The frequency table keeps two bits of bandwidth but the channel has one, so only the low bit
    // is carried over.
    PutField(record, chan::kTxBw, tx.bandwidth & 1u);
    PutField(record, chan::kTalkaroundPower, model.PowerClass() >= 4 ? 1 : 0);
    PutField(record, chan::kAutoScan, j < 5 ? 1 : 0);
    PutField(record, chan::kScramble, 0);
    PutField(record, chan::kRepeater, plan.repeater ? 1 : 0);
    PutField(record, chan::kRxBw, rx.bandwidth & 1u);
    PutField(record, chan::kRepeaterPower, plan.repeater ? 1 : 0);
    PutField(record, chan::kDisable, 0);
    PutField(record, chan::kTalkaroundScan, plan.repeater ? 1 : 0);
    // Seeds the sum with 0x5A and adds bytes 0 to 12; the last byte keeps the total modulo 256, so
    // a total of 0x312 is stored as 0x12. Any later change to the record needs a new checksum.
    uint32_t sum = 0x5A;
    for (size_t i = 0; i < chan::kChecksum; ++i) {
        sum += record[i];
    }
    record[chan::kChecksum] = static_cast<uint8_t>(sum);
}

// The block starts as zeros, so bytes that are not set below stay zero. The stored channel count
// and the number of records written both come from model.maxChannels and must stay equal.
std::vector<uint8_t> ConfigurationBlock(const SRadioModel& model) {
    std::vector<uint8_t> block(radiomap::kConfigurationSize, 0x00);
    PutField(block, cfg::kAccessoryMicGain, 1);
    PutField(block, cfg::kMicGain, 2);
    PutField(block, cfg::kVoxLevel, 1);
    PutField(block, cfg::kIvolLevel, 1);
    PutField(block, cfg::kBacklightEnabled, 1);
    PutField(block, cfg::kReverseBurst, 1);
    PutField(block, cfg::kKeypadBeepOff, 0);
    PutField(block, cfg::kKeypadLock, 0);
    PutField(block, cfg::kRogerBeep, 1);
    PutField(block, cfg::kBatteryType, 0);
    PutField(block, cfg::kDisableRestore, 0);
    PutField(block, cfg::kDisableBatterySave, 0);
    PutField(block, cfg::kDisableSelectableScramble, 0);
    PutField(block, cfg::kCallTone, 1);
    PutField(block, cfg::kPreset1, 0);
    PutField(block, cfg::kPreset2, 1);
    PutField(block, cfg::kDisableLed, 0);
    PutField(block, cfg::kNumberChannels, model.maxChannels);
    PutField(block, cfg::kBacklightTimeout, 5);
    PutField(block, cfg::kTimeoutTimer, 60);
    PutField(block, cfg::kVoiceLanguage, 0);
    // An empty password is four zero bytes.
    for (size_t i = 0; i < 4 && i < model.password.size(); ++i) {
        block[cfg::kPassword + i] = static_cast<uint8_t>(model.password[i]);
    }
    for (size_t n = 0; n < kButtonEntries.size(); ++n) {
        // Two entries share a byte, the even one in the low half and the odd one in the high half.
        // Entries 4 and 5 hold 5 and 7, so byte 15 becomes 0x75.
        PutField(block, {cfg::kButtons + n / 2, static_cast<uint8_t>(n % 2 ? 7 : 3), 4},
                 kButtonEntries[n]);
    }
    // The five MURS channels are scanned.
    for (size_t j = 0; j < 5; ++j) {
        // Channel j is bit j % 8 counted from the lowest, so the five channels make the first scan
        // byte 0x1F.
        PutField(block, {cfg::kScanList + j / 8, static_cast<uint8_t>(j % 8), 1}, 1);
    }
    PutText(block, cfg::kPowerup, 8, "WELCOME");
    // Bytes the radio keeps for itself after the settings.
    block[33] = 0x00;
    block[34] = 0x0A;
    block[35] = 0x00;
    const std::span<uint8_t> all(block);
    for (size_t j = 0; j < model.maxChannels; ++j) {
        PutChannel(all.subspan(cfg::kChannels + cfg::kChannelSize * j, cfg::kChannelSize), model,
                   PlanChannel(model, j), j);
    }
    for (size_t w = 0; w < 6; ++w) {
        // The two tables are enabled at different code counts: a model with 213 codes gets the
        // custom tones but 0xFFFF in each digital slot, and one with 122 gets 0xFFFF in both.
        PutNumber(block, cfg::kCustomTones + 2 * w, 2,
                  model.maxCodes > 122 ? kCustomTones[w] : 0xFFFF);
        PutNumber(block, cfg::kCustomTones + 12 + 2 * w, 2,
                  model.maxCodes > 213 ? kCustomDigital[w] : 0xFFFF);
    }
    return block;
}

// The radio's own calibration in its tuning area; the write job's fix-up replaces it on the
// handhelds that need one.
std::vector<uint8_t> TuningArea(const SRadioModel& model) {
    std::vector<uint8_t> area(radiomap::kTuningSize);
    uint32_t x = 0x2F;
    for (size_t i = 0; i < area.size(); ++i) {
        // A fixed recurrence keeps the bytes reproducible and within 0-250. With 16 channels the
        // first two are 9 and 109. Only maxChannels varies the sequence, so models with equal
        // channel counts share it.
        x = (x * 37 + 11 + static_cast<uint32_t>(model.maxChannels)) % 251;
        area[i] = static_cast<uint8_t>(x);
    }
    return area;
}

}  // namespace

CRadioImage CRadioImageFactory::Build(const SRadioModel& model) {
    CRadioImage image;
    image.model = std::string(model.id);
    image.firmware = std::string(model.firmware);
    image.status = 0;
    CRadioMemory& memory = image.memory;
    WriteBlock(memory, radiomap::kConfiguration, ConfigurationBlock(model));
    // The position in this table is the row number that the channel records store, so the rows
    // must not be reordered or skipped here.
    for (size_t i = 0; i < model.frequencies.size(); ++i) {
        WriteBlock(
            memory,
            radiomap::kFrequencyTable + radiomap::kFrequencyEntrySize * static_cast<uint32_t>(i),
            FrequencyEntry(model.frequencies[i]));
    }
    WriteBlock(memory, radiomap::kFrequencyRange, FrequencyRangeBlock());
    WriteBlock(memory, radiomap::kLimits, LimitsBlock(model));
    memory.Set(radiomap::kSerialClone, model.serialClone);
    memory.Set(radiomap::kToneModeMarker, kToneModeMarker);
    WriteBlock(memory, radiomap::kTuning, TuningArea(model));
    std::vector<uint8_t> base(2);
    PutNumber(base, 0, 2, kSynthesizerBase);
    WriteBlock(memory, radiomap::kSynthesizerBase, base);
    WriteBlock(memory, radiomap::kFactory, FactoryBlock(model));
    WriteBlock(memory, radiomap::kTuningFixup, {0x5A, 0xA5});
    return image;
}

// An unknown identifier gives a null pointer, which must be turned into the exception before the
// model is dereferenced.
CRadioImage CRadioImageFactory::Build(std::string_view modelId) {
    const SRadioModel* model = FindRadioModel(modelId);
    if (model == nullptr) {
        throw std::invalid_argument("unknown radio model \"" + std::string(modelId) + "\"");
    }
    return Build(*model);
}
