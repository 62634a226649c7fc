// The rules between this installation, a radio and a profile: the profile check when a file is
// opened, the radio's region and codeplug checks, the write match checks, the capacity
// conversion for a smaller radio, the record adjustment and the codeplug notice. Each failing
// check tells the person its message and returns false. Holds references only; the queries,
// the model-region table and the sink belong to the application.
#pragma once

#include <memory>
#include <string>

#include "codeplug/RadioIdentityRecord.h"
#include "codeplug/RadioInfo.h"
#include "codeplug/VirtualCP.h"
#include "flow/TransferUi.h"
#include "model/DataItem.h"
#include "model/ModelEnvironment.h"
#include "settings/ProductQueries.h"

class CRadioDataModel;

class CCompatibilityChecks {
  public:
    CCompatibilityChecks(const CProductQueries& queries, const ModelRegionTable& regions,
                         IMessageSink& sink);

    // File Open and File New from a template: the file reads, loads, its region and codeplug
    // version are supported, every used channel's frequency rows are in the profile (a
    // version 1 file has no table) and every value a write carries fits its field and its rule
    // (FirstValueOutOfRange). environment is that of a document of this installation. When
    // checked is given and the check passes, it receives the model the check loaded, for a
    // document of the same bytes to keep instead of loading them again.
    bool CheckProfile(const std::string& path, const CModelEnvironment& environment,
                      std::unique_ptr<CRadioDataModel>* checked = nullptr);
    // The radio's region is supported; the message depends on the operation.
    bool CheckRadioRegion(const RadioInfo& radio, ITransferUi::TransferMode mode);
    bool CheckRadioCodeplug(const RadioInfo& radio);
    // What a profile must hold before any of it goes to a radio: the used channels' frequencies
    // and every row a write sends inside its limit range (511), and a row for every entry of
    // the radio's table. Write runs it before it touches the cable; validate runs it too.
    bool CheckWriteFrequencies(const CDataItem& profile);
    // Every row a write sends lies inside the range the radio itself allows (5244) or, when
    // its memory holds no plausible range, inside the band of this installation's region.
    // The profile's own limit range is part of the file and proves nothing about the radio.
    bool CheckRadioFrequencyRange(const CDataItem& profile, const SRadioIdentityRecord& radio);
    // The same for the rows of the record filled from the profile, as the radio will decode
    // them on the record's synthesizer base.
    bool CheckEncodedFrequencies(const VirtualCP& record, const SRadioIdentityRecord& radio);
    // The five write match checks in order; the first failing one's message.
    bool CheckWriteMatch(const CDataItem& profile, const RadioInfo& radio);
    // On the record filled from the profile: codes the radio lacks become 1; a profile of more
    // channels, or one with the display-only buttons for a radio without them, asks once
    // whether to go on (false for No) and is cut to the radio.
    bool ConvertCapacity(VirtualCP& record, const RadioInfo& radio, ITransferUi& ui);
    // Shows the lower-codeplug notice when the radio's codeplug version is below the profile's.
    void NoticeCodeplug(const CDataItem& profile, const RadioInfo& radio);
    // The radio's firmware identity and model go into the record; maxCodes the smaller one.
    static void AdjustRecord(VirtualCP& record, const RadioInfo& radio);

    // The region code text of a radio: its model numbers 4 and 5 in decimal ("22").
    static std::string RadioRegionCode(const RadioInfo& radio);
    // A channel capacity from the two model numbers written one after the other (1, 6 -> 16).
    static int Capacity(uint8_t tens, uint8_t ones);

  private:
    // What the radio's rows must lie in: its own range, or the region's band when it holds
    // none; false, after telling the person, when neither is known. bandUsed tells which.
    bool RadioBounds(const SRadioIdentityRecord& radio, uint64_t& low, uint64_t& high,
                     bool& bandUsed);
    void ShowOutside(uint64_t freq, int row, uint64_t low, uint64_t high, bool bandUsed);
    // The codeplug check on the phase and version that the file's text names.
    bool IsCodeplugVersionOfTextAccepted(const std::string& path,
                                         const CModelEnvironment& environment);

    const CProductQueries& m_queries;
    const ModelRegionTable& m_regions;
    IMessageSink& m_sink;
};
