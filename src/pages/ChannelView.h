// The channel page: one channel's name, disabling, receive and transmit frequency (entries of
// the frequency table within the radio's range), bandwidth and power as the entry fixes or
// offers them, squelch codes up to the radio's maxCodes, scramble, repeater operation and scans.
// Each user action is one edit of the profile (one undo step); the page follows the model's
// limits and keeps a repeater's two frequencies apart. Page key and help key "Channel".
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "pages/BaseView.h"

class QComboBox;

namespace Ui {
class ChannelForm;
}

class CChannelView : public CBaseView {
    Q_OBJECT

  public:
    // The frequency table entries a list can tell apart.
    static constexpr int kMaxEntries = 99;

    CChannelView(SPageContext& context, QWidget* parent = nullptr);
    ~CChannelView() override;

    void LoadRes() override;
    void LoadData() override;
    // Writes a typed name; false when it was refused (the old name is back and selected).
    bool CommitPendingEdit() override;
    // Puts the focus on the name and selects it.
    void SelectEditField() override;
    // A frequency entry or this channel changed elsewhere: the page shows it anew; a rename
    // of this channel: the name and title.
    void OnUpdate(uint32_t hint) override;

    static std::span<const SLayoutRow> LayoutTable();

    int Channel() const { return m_channel; }
    // The list position of a frequency entry in the receive or transmit list; -1 when the
    // entry is not listed (outside the radio's range or past the table).
    int ReceivePosition(int entry) const { return MapAt(m_rxMap, entry); }
    int TransmitPosition(int entry) const { return MapAt(m_txMap, entry); }
    // Whether the transmit column is shown (a model with repeater operation).
    bool IsTwoColumn() const { return !m_singleColumn; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using EntryMap = std::array<int, kMaxEntries>;
    // One column's controls and attributes.
    struct SSide {
        QComboBox* frequency;
        QComboBox* bandwidth;
        QComboBox* power;
        const char* frequencyAttribute;
        const char* bandwidthAttribute;
        const char* powerAttribute;
        EntryMap* map;
        bool transmit;
    };

    static int MapAt(const EntryMap& map, int entry);
    SSide Receive();
    SSide Transmit();

    void FillFrequencyList(QComboBox* combo, EntryMap& map, const CDataItem& table);
    void FillCodeList(QComboBox* combo, int maxCodes);
    void SetUpSingleColumn();
    void ShowTitle();

    // Shows the stored channel (SetDefaultValue with SetRXandTXData).
    void SetDefaultValue();
    void SetRXandTXData();
    void SelectFrequency(const SSide& side, int entry);
    // The enable rules; lock: a disabled channel locks the page.
    void SetEnableDisable(bool lock);
    void SetTransmitEnabled(bool on);
    void UpdateRepeaterEnabling();
    void ShowTalkaroundScan(bool repeaterOn);
    void LockChannel(bool locked);
    bool DisablingAllowed();

    // The writes of one step (they run inside RunStep).
    bool ApplyFrequency(const SSide& side, int entry);
    bool ApplyReceiveFrequency(int entry);
    bool ApplyTransmitFrequency(int entry);
    bool CheckSameFrequency(int receive, int transmit, bool showMessage);
    bool SwitchOffRepeaterIfSame(int receive, int transmit);
    bool ApplyRepeater(bool on);
    void RemoveStaleEntry(const SSide& side);

    // The handlers of the controls.
    void OnFrequencyChosen(bool transmit);
    void OnLeaveOutOfRange(bool transmit);
    void OnReceiveListChosen(int controlId);
    void OnRepeaterClicked();
    void OnDisableClicked();
    bool CommitName(bool force);
    bool MovePresets();

    // Runs change as one edit of the profile named after the setting of attribute; a
    // rejected change shows the channel again from the profile.
    bool RunStep(const char* attribute, const std::function<bool()>& change);
    bool WriteValue(const char* attribute, int value);
    const SSetting* Setting(const char* attribute) const;
    CDataItem ChannelItem() const;
    int Stored(const char* attribute);
    int Limit(const char* attribute);
    // A field of frequency entry (power_level, bandwidth, freq); -1 when the table has no
    // such entry.
    int64_t EntryField(int entry, const char* attribute) const;
    int ItemData(QComboBox* combo, int position = -1) const;
    bool IsListed(const SSide& side, int entry) const;
    // How many entries the side's list offers.
    int ListedCount(const SSide& side) const;

    std::unique_ptr<Ui::ChannelForm> m_ui;
    int m_channel = 0;
    int64_t m_startFreq = 0;
    int64_t m_endFreq = 0;
    EntryMap m_rxMap{};
    EntryMap m_txMap{};
    bool m_powerControl = false;
    bool m_singleColumn = false;
    bool m_recentred = false;
    bool m_busy = false;  // a handler of the page is changing the profile
};
