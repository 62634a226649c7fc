/*
 * Decides whether a profile file may be opened and whether a profile fits the radio it is to be
 * written to, telling the person the reason through m_sink. CheckProfile works on a file; the
 * other checks compare a loaded profile or an encoded record with what the radio reports, and
 * return at the first finding. ConvertCapacity and AdjustRecord instead change the record to fit
 * the radio. ConvertCapacity must run first, because AdjustRecord overwrites the model digits and
 * letters it compares.
 */
#include "flow/CompatibilityChecks.h"

#include <QString>

#include <algorithm>

#include "codeplug/ButtonMap.h"
#include "codeplug/ConfigCodec.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/FrequencyEntryCodec.h"
#include "codeplug/MegahertzText.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "core/XmlDocument.h"
#include "model/ProfileChecks.h"
#include "model/RadioDataModel.h"
#include "model/ValueRanges.h"

namespace {

// What a code the radio lacks becomes: the first standard tone.
constexpr uint8_t kFirstStandardTone = 1;
// The display-only buttons that a radio without them ('R' models) must not carry.
constexpr int kDisplayOnlyButtons[] = {kButtonLowerLeft, kButtonUpperRight, kButtonLowerRight};

std::string TextAttribute(const CDataItem& item, const std::string& name) {
    return item.GetAttributeValue(name).toString().toStdString();
}

// The first row a write sends whose frequency lies outside low..high (inclusive): its index
// and frequency; -1 when all lie inside.
int FirstRowOutside(const CDataItem& profile, uint64_t low, uint64_t high, uint64_t& freq) {
    // The number of rows tested is the smallest of the profile's own count, the record's room and
    // the rows present; a row beyond that is not looked at. On -1 freq holds just the last row
    // read, or its old value when there was none, so it means something only with an index.
    const qulonglong entries =
        profile.Child("limit").GetAttributeValue("max_valid_freqs").toULongLong();
    const CDataItem frequencies = profile.Child("frequencies");
    const int rows = static_cast<int>(
        std::min<qulonglong>(std::min<qulonglong>(entries, kMaxFrequencyEntries),
                             static_cast<qulonglong>(frequencies.GetChildCount())));
    for (int i = 0; i < rows; ++i) {
        freq = frequencies.Child(i).GetAttributeValue("freq").toULongLong();
        if (freq < low || freq > high) {
            return i;
        }
    }
    return -1;
}

}  // namespace

CCompatibilityChecks::CCompatibilityChecks(const CProductQueries& queries,
                                           const ModelRegionTable& regions, IMessageSink& sink)
    : m_queries(queries), m_regions(regions), m_sink(sink) {}

// Joined as text to keep a leading zero: 0 and 1 give "01", which a sum would turn into 1.
// CheckWriteMatch compares this text with the profile's model.
std::string CCompatibilityChecks::RadioRegionCode(const RadioInfo& radio) {
    return std::to_string(radio.modelNumbers[3]) + std::to_string(radio.modelNumbers[4]);
}

// Puts the two digits side by side and reads them as one number: 1 and 6 give "16", so 16.
int CCompatibilityChecks::Capacity(uint8_t tens, uint8_t ones) {
    return ParseLeadingInteger(std::to_string(tens) + std::to_string(ones));
}

// The order of the tests decides which message the person sees: reading, region, codeplug version,
// frequency rows, then value ranges. checked may be null when only the verdict is wanted; it
// receives the model after the last test has passed and is left alone on every failure. A
// CVelmCPSException ends here as a message and false.
bool CCompatibilityChecks::CheckProfile(const std::string& path,
                                        const CModelEnvironment& environment,
                                        std::unique_ptr<CRadioDataModel>* checked) {
    try {
        std::string text;
        if (environment.ReadProfile(path, text) != 0) {
            // Not silent: the person asked to open this file and must learn why nothing opens.
            m_sink.ShowMessage(LoadString(kMsgFailedToLoadProfile));
            return false;
        }
        // The model loads the text just read, not the file a second time.
        auto loaded =
            std::make_unique<CRadioDataModel>(environment.ServingFile(path, 0, std::move(text)));
        CRadioDataModel& model = *loaded;
        if (!model.Initialize() || !model.LoadProfile(path, true)) {
            return false;
        }
        const CDataItem factory = model.RootItem().Child("factory_setting");
        const std::string modelText = TextAttribute(factory, "model");
        const std::string phase = TextAttribute(factory, "codeplug_phase");
        const int version = factory.GetAttributeValue("codeplug_version").toInt();

        // The region is the last two characters of the model. A shorter model is taken whole,
        // because its size minus 2 would wrap and make substr throw.
        const std::string region =
            modelText.size() > 2 ? modelText.substr(modelText.size() - 2) : modelText;
        if (!m_queries.IsSupported(region)) {
            ShowUnsupportedRegion(ParseLeadingInteger(region), m_regions, m_sink);
            return false;
        }
        // Only the first character of the phase counts; an empty phase is asked about as '\0'.
        if (!m_queries.IsCodeplugVersionAccepted(phase.empty() ? '\0' : phase[0], version)) {
            m_sink.ShowMessage(LoadString(kMsgProfileCodeplugIncompatible));
            return false;
        }
        int row = 0;
        int rows = 0;
        const int channel = FirstChannelWithoutFrequencyRow(model.RootItem(), row, rows);
        if (channel >= 0) {
            // Channel and row count from 0 in the code and from 1 in the message, so index 2 is
            // shown as 3.
            m_sink.ShowMessage(FillPlaceholders(
                LoadString(kMsgProfileLacksFrequencyRows),
                {std::to_string(channel + 1), std::to_string(row + 1), std::to_string(rows)}));
            return false;
        }
        if (const std::optional<SValueFinding> finding = FirstValueOutOfRange(model.RootItem())) {
            m_sink.ShowMessage(ValueFindingMessage(path, *finding));
            return false;
        }
        if (checked != nullptr) {
            *checked = std::move(loaded);
        }
        return true;
    } catch (const CVelmCPSException& e) {
        // No model is left after the throw, so the version is looked up in the file's text. The
        // message id is compared first, so the file is read again for that one case only.
        m_sink.ShowMessage(e.MessageId() == kMsgCodeplugVersionUndescribed &&
                                   !IsCodeplugVersionOfTextAccepted(path, environment)
                               ? LoadString(kMsgProfileCodeplugIncompatible)
                               : e.UserText());
        return false;
    }
}

bool CCompatibilityChecks::IsCodeplugVersionOfTextAccepted(const std::string& path,
                                                           const CModelEnvironment& environment) {
    // The loader refuses a version the product data has no element for; one that the
    // installation does not accept anyway keeps the message of the codeplug check.
    std::string text;
    CXmlDocument document;
    XmlEngineError error;
    // True here does not mean that the version is accepted: it makes the caller keep the
    // exception's own text, since without a parsed document there is no version to judge.
    if (environment.readTextFile(path, text) != 0 || !CXmlDocument::Parse(text, document, error)) {
        return true;
    }
    const CXmlNode factory = document.SelectSingleNode("//dfns:factory_setting");
    const std::string phase = factory ? factory.GetAttribute("codeplug_phase") : std::string();
    const int version = factory ? ParseLeadingInteger(factory.GetAttribute("codeplug_version")) : 0;
    return m_queries.IsCodeplugVersionAccepted(phase.empty() ? '\0' : phase[0], version);
}

bool CCompatibilityChecks::CheckRadioRegion(const RadioInfo& radio,
                                            ITransferUi::TransferMode mode) {
    const std::string code = RadioRegionCode(radio);
    if (m_queries.IsSupported(code)) {
        return true;
    }
    // Both modes refuse; only the message differs. Outside a write the region code goes into the
    // message's hint as a number.
    if (mode == ITransferUi::TransferMode::Write) {
        m_sink.ShowMessage(LoadString(kMsgRadioModelUnsupported));
        return false;
    }
    m_sink.ShowMessage(WithRegionHint(LoadString(kMsgRadioRegionUnsupported),
                                      ParseLeadingInteger(code), m_regions));
    return false;
}

bool CCompatibilityChecks::CheckRadioCodeplug(const RadioInfo& radio) {
    // The radio's phase and version pass the same query as the profile's in CheckProfile, so one
    // rule holds for both sides.
    if (m_queries.IsCodeplugVersionAccepted(radio.codeplugPhase, radio.codeplugVersion)) {
        return true;
    }
    m_sink.ShowMessage(LoadString(kMsgRadioCodeplugIncompatible));
    return false;
}

// Measures the profile against its own limit element, both ends included; the radio's range is
// CheckRadioFrequencyRange's task. Channels and table rows share one message, so the row found is
// not named. The completeness of the table comes last and is reported only when the frequencies
// themselves fit.
bool CCompatibilityChecks::CheckWriteFrequencies(const CDataItem& profile) {
    const CDataItem limit = profile.Child("limit");
    const uint64_t start = limit.GetAttributeValue("start_freq").toULongLong();
    const uint64_t end = limit.GetAttributeValue("end_freq").toULongLong();
    uint64_t freq = 0;
    if (!AreChannelFrequenciesInLimit(profile) || FirstRowOutside(profile, start, end, freq) >= 0) {
        m_sink.ShowMessage(LoadString(kMsgChannelFrequencyOutOfRange));
        return false;
    }
    if (!HasWholeFrequencyTable(profile)) {
        m_sink.ShowMessage(LoadString(kMsgFrequencyTableIncomplete));
        return false;
    }
    return true;
}

// Prefers the range in the radio's identity record and takes the region band only when the record
// has none. bandUsed tells ShowOutside which of the two to name. On false the message has already
// been shown and low and high must not be used, so callers just return.
bool CCompatibilityChecks::RadioBounds(const SRadioIdentityRecord& radio, uint64_t& low,
                                       uint64_t& high, bool& bandUsed) {
    bandUsed = !radio.HasFrequencyRange();
    if (!bandUsed) {
        low = radio.startFreq;
        high = radio.endFreq;
        return true;
    }
    if (!m_queries.GetRegionBand(low, high)) {
        m_sink.ShowMessage(LoadString(kMsgRegionBandMissing));
        return false;
    }
    return true;
}

void CCompatibilityChecks::ShowOutside(uint64_t freq, int row, uint64_t low, uint64_t high,
                                       bool bandUsed) {
    m_sink.ShowMessage(FormatMessage(
        bandUsed ? kMsgFrequencyOutsideBand : kMsgFrequencyOutsideRadio,
        {MegahertzText(freq), std::to_string(row + 1), MegahertzText(low), MegahertzText(high)}));
}

bool CCompatibilityChecks::CheckRadioFrequencyRange(const CDataItem& profile,
                                                    const SRadioIdentityRecord& radio) {
    uint64_t low = 0;
    uint64_t high = 0;
    bool bandUsed = false;
    if (!RadioBounds(radio, low, high, bandUsed)) {
        return false;
    }
    uint64_t freq = 0;
    // Tests the same rows as CheckWriteFrequencies, but against the radio's bounds, so a profile
    // that keeps its own limits can still be refused here.
    const int row = FirstRowOutside(profile, low, high, freq);
    if (row < 0) {
        return true;
    }
    ShowOutside(freq, row, low, high, bandUsed);
    return false;
}

// Repeats the range test on the encoded record: each entry is decoded back to hertz, so a
// frequency that the encoding moved out of range is found as well. The decoding uses the record's
// synth_base_int_part, which therefore has to be set before this call.
bool CCompatibilityChecks::CheckEncodedFrequencies(const VirtualCP& record,
                                                   const SRadioIdentityRecord& radio) {
    uint64_t low = 0;
    uint64_t high = 0;
    bool bandUsed = false;
    if (!RadioBounds(radio, low, high, bandUsed)) {
        return false;
    }
    for (int i = 0, n = FrequencyEntryCount(record); i < n; ++i) {
        const uint64_t freq = DecodeFrequencyHz(record.frequencies[static_cast<size_t>(i)],
                                                record.synth_base_int_part);
        if (freq < low || freq > high) {
            ShowOutside(freq, i, low, high, bandUsed);
            return false;
        }
    }
    return true;
}

// Compares region, clone byte, second model character and code list, in this order; the first
// difference picks the message. The first three go through refuse, which can add advice about the
// other model, while the code list has a message of its own.
bool CCompatibilityChecks::CheckWriteMatch(const CDataItem& profile, const RadioInfo& radio) {
    const CDataItem factory = profile.Child("factory_setting");
    const std::string model = TextAttribute(factory, "model");
    const auto cloneByte =
        static_cast<uint8_t>(factory.GetAttributeValue("serial_clone_compatibility").toUInt());
    const qlonglong profileCodes =
        profile.Child("limit").GetAttributeValue("maxCodes").toLongLong();

    // A profile of another model: the radio's and the profile's model, and the way on.
    const auto refuse = [&](uint32_t message) {
        // Rebuilds the radio's model as text, characters first and then digits, to compare it with
        // the profile's model attribute.
        std::string radioModel(radio.modelChars.begin(), radio.modelChars.end());
        for (const uint8_t number : radio.modelNumbers) {
            radioModel += std::to_string(number);
        }
        // When both model texts are equal, for example when only the clone byte differs, advice
        // about another model would mislead, so the message stands alone.
        m_sink.ShowMessage(
            radioModel == model
                ? LoadString(message)
                : LoadString(message) + "\n" +
                      FormatMessage(kMsgOtherModelWhatToDo, {radioModel, model, radioModel}));
        return false;
    };
    // Characters 6 and 7 are the region. A model of fewer than 8 characters gives an empty region,
    // which cannot equal the radio's code of at least two digits, so it is refused.
    const std::string region = model.size() >= 8 ? model.substr(6, 2) : std::string();
    if (region != RadioRegionCode(radio)) {
        return refuse(kMsgRadioModelMismatch);
    }
    if (cloneByte != radio.serial_clone_compatibility) {
        return refuse(kMsgProfileNotCompatible);
    }
    // Only the second character is compared. The region test above already ensures the length; the
    // size test guards the index should that order change.
    if (model.size() < 2 || model[1] != radio.modelChars[1]) {
        return refuse(kMsgFrequencyNotSupported);
    }
    for (uint32_t limit : {kStandardCodeListCodes, kExtendedCodeListCodes}) {
        // Refuses only when three things meet: the profile allows codes above this limit, the
        // radio ends exactly at it, and a channel fails the test against it. A profile with a
        // longer code list passes when its channels stay within the radio's.
        if (profileCodes > limit && radio.maxCodes == limit &&
            !AreChannelCodesWithin(profile, static_cast<int32_t>(limit))) {
            m_sink.ShowMessage(LoadString(kMsgCodesNotTransferred));
            return false;
        }
    }
    return true;
}

// Changes the record in place and returns false when the person declines. The codes are replaced
// before any question, so after a refusal the record may no longer match the profile it came from.
bool CCompatibilityChecks::ConvertCapacity(VirtualCP& record, const RadioInfo& radio,
                                           ITransferUi& ui) {
    for (ChannelRecord& channel : record.channels) {
        // A code equal to maxCodes is still one the radio has; only higher ones are replaced,
        // receive and transmit each on its own.
        if (channel.rx_code > radio.maxCodes) {
            channel.rx_code = kFirstStandardTone;
        }
        if (channel.tx_code > radio.maxCodes) {
            channel.tx_code = kFirstStandardTone;
        }
    }

    // Remembers a yes, so that a radio with both fewer channels and no display buttons brings the
    // question up once.
    bool asked = false;
    // The record must still carry the profile's own model digits here; with the radio's digits
    // both capacities would be equal and nothing would be cut.
    const int profileCapacity = Capacity(record.modelNumbers[1], record.modelNumbers[2]);
    const int radioCapacity = Capacity(radio.modelNumbers[1], radio.modelNumbers[2]);
    if (radioCapacity < profileCapacity) {
        asked = true;
        if (!ui.AskYesNo(LoadString(kMsgHighToLowTierLoss))) {
            return false;
        }
        const auto b = static_cast<uint8_t>(radioCapacity);
        // From 99 channels to 16, the count becomes at most 16 and the records from index 16 up to
        // 98, or to the record's end, are cleared. A lower count stays as it is.
        record.numberChannels = std::min(record.numberChannels, b);
        // The capacity digits can claim more channels than a record holds.
        const int end = std::min(profileCapacity, kMaxChannelRecords);
        for (int c = radioCapacity; c < end; ++c) {
            record.channels[static_cast<size_t>(c)] = ChannelRecord{};
        }
        // Presets count from 0, so b is the first index that no longer exists; the two fall back
        // to different channels, 0 and 1.
        if (record.presetChannel[0] >= b) {
            record.presetChannel[0] = 0;
        }
        if (record.presetChannel[1] >= b) {
            record.presetChannel[1] = 1;
        }
    }

    // Needed only from a model with the display buttons to an 'R' model. Between two 'R' models
    // there is nothing to clear and nothing to ask.
    if (record.modelChars[2] != 'R' && radio.modelChars[2] == 'R') {
        if (!asked && !ui.AskYesNo(LoadString(kMsgHighToLowTierLoss))) {
            return false;
        }
        for (int entry : kDisplayOnlyButtons) {
            SetButtonEntry(record, entry, 0);
        }
    }
    return true;
}

// Only informs: it returns nothing, so it cannot stop the caller. An equal or higher version on
// the radio gives no message.
void CCompatibilityChecks::NoticeCodeplug(const CDataItem& profile, const RadioInfo& radio) {
    const int profileVersion =
        profile.Child("factory_setting").GetAttributeValue("codeplug_version").toInt();
    if (radio.codeplugVersion < profileVersion) {
        m_sink.ShowMessage(LoadString(kMsgLowerRadioCodeplug));
    }
}

// Gives the record the radio's firmware and model identity in place of the profile's.
void CCompatibilityChecks::AdjustRecord(VirtualCP& record, const RadioInfo& radio) {
    record.firmwarePhase = radio.firmwarePhase;
    record.firmwareVersion = radio.firmwareVersion;
    record.firmwareRevision = radio.firmwareRevision;
    record.modelChars = radio.modelChars;
    record.modelNumbers = radio.modelNumbers;
    // The lower limit wins: a profile limit of 100 stays 100 on a radio with 200, and 200 drops to
    // 100 on a radio with 100.
    record.maxCodes = std::min(radio.maxCodes, record.maxCodes);
}
