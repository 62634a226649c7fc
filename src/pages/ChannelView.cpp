#include "pages/ChannelView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "model/ProfileChecks.h"
#include "pages/ChannelTexts.h"
#include "pages/PageContext.h"
#include "pages/PageMessages.h"
#include "pages/SettingValue.h"
#include "pages/ViewHints.h"
#include "ui_ChannelForm.h"

namespace {

using K = ELayoutKind;
using C = ELayoutColumn;

constexpr SLayoutRow kLayout[] = {
    {1058, K::PageTitle, C::Full},
    {1009, K::Ordinary, C::Full},
    {1085, K::Ordinary, C::Full},
    {1010, K::Ordinary, C::Full},
    {1032, K::Ordinary, C::Full},
    {1111, K::ColumnTitle, C::Left},
    {1114, K::GroupFrame, C::Left},
    {1003, K::Ordinary, C::Left},
    {1016, K::Ordinary, C::Left},
    {1004, K::Ordinary, C::Left},
    {1018, K::Ordinary, C::Left},
    {1086, K::Ordinary, C::Left},
    {1031, K::Ordinary, C::Left},
    {1028, K::Ordinary, C::Left},
    {1008, K::Ordinary, C::Left},
    {1019, K::Ordinary, C::Left},
    {1113, K::ColumnTitle, C::Right},
    {1115, K::GroupFrame, C::Right},
    {1025, K::Ordinary, C::Right},
    {1017, K::Ordinary, C::Right},
    {1026, K::Ordinary, C::Right},
    {1020, K::Ordinary, C::Right},
    {1087, K::Ordinary, C::Right},
    {1030, K::Ordinary, C::Right},
    {1021, K::Ordinary, C::Right},
    {1029, K::Ordinary, C::Right},
    {1022, K::Ordinary, C::Right},
    {1005, K::Ordinary, C::Full},
    {1023, K::Ordinary, C::Full},
    {1006, K::Ordinary, C::Left},
    {1024, K::Ordinary, C::Left},
    {1076, K::Ordinary, C::Right},
    {1011, K::Ordinary, C::Full},
    {1033, K::Ordinary, C::Full},
    {1007, K::Ordinary, C::Full},
    {1027, K::Ordinary, C::Full},
    {0},
};

constexpr uint32_t kLoadFailed = 262;
constexpr uint32_t kOutOfRange = 510;
constexpr uint32_t kSameFrequency = 514;
constexpr uint32_t kPresetQuestion = 534;
constexpr uint32_t kReceive = 232;
constexpr uint32_t kTransmit = 236;
constexpr uint32_t kTransmitPower = 447;
constexpr uint32_t kRenameStep = 5766;  // "Rename Channel %s", as the tree names it
constexpr int kNameLength = 8;
constexpr int kPreset1Feature = 9;
constexpr int kNoEntry = -1;

// The transmit column, hidden on a page of one column.
constexpr int kTransmitColumn[] = {1113, 1115, 1025, 1017, 1026, 1020,
                                   1087, 1030, 1021, 1029, 1022};
// The disabled-channel lock leaves this row alone.
constexpr int kDisableRow[] = {1010, 1032};

bool Selectable(int64_t rule) {
    return rule == 2 || rule == 3;
}
// The list position of an entry's bandwidth (12.5, 25) or power (low, high) rule.
int RulePosition(int64_t rule) {
    return rule == 1 || rule == 3 ? 1 : 0;
}

}  // namespace

CChannelView::CChannelView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kChannel, kLayout, parent),
      m_ui(std::make_unique<Ui::ChannelForm>()) {
    m_ui->setupUi(Form());
    AttachForm();
    // These controls write more than their own attribute: the page writes them itself.
    for (const int id : {1018, 1028, 1024, 1032}) {
        if (QWidget* control = Control(id)) {
            disconnect(control, nullptr, this, nullptr);
        }
    }
    connect(m_ui->rxFrequencyCombo, &QComboBox::currentIndexChanged, this,
            [this] { OnFrequencyChosen(false); });
    connect(m_ui->txFrequencyCombo, &QComboBox::currentIndexChanged, this,
            [this] { OnFrequencyChosen(true); });
    for (const int id : {1018, 1028, 1019}) {
        connect(qobject_cast<QComboBox*>(Control(id)), &QComboBox::currentIndexChanged, this,
                [this, id] { OnReceiveListChosen(id); });
    }
    connect(m_ui->txCodeCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_busy) {
            RunStep("tx_code",
                    [this] { return WriteValue("tx_code", m_ui->txCodeCombo->currentIndex()); });
        }
    });
    connect(m_ui->repeaterCheck, &QCheckBox::clicked, this, [this] { OnRepeaterClicked(); });
    connect(m_ui->disableChannelCheck, &QCheckBox::clicked, this, [this] { OnDisableClicked(); });
    m_ui->nameEdit->installEventFilter(this);
    m_ui->rxFrequencyCombo->installEventFilter(this);
    m_ui->txFrequencyCombo->installEventFilter(this);
    // The receive-side high-power note is red.
    QPalette red = m_ui->rxHighPowerNoteLabel->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_ui->rxHighPowerNoteLabel->setPalette(red);
}

CChannelView::~CChannelView() = default;

std::span<const SLayoutRow> CChannelView::LayoutTable() {
    return kLayout;
}

int CChannelView::MapAt(const EntryMap& map, int entry) {
    return entry >= 0 && entry < kMaxEntries ? map[static_cast<size_t>(entry)] : kNoEntry;
}

CChannelView::SSide CChannelView::Receive() {
    return {m_ui->rxFrequencyCombo,
            m_ui->rxBandwidthCombo,
            m_ui->talkaroundPowerCombo,
            "rx_freq_ndx",
            "rx_bw",
            "talkaround_power",
            &m_rxMap,
            false};
}

CChannelView::SSide CChannelView::Transmit() {
    return {m_ui->txFrequencyCombo,
            m_ui->txBandwidthCombo,
            m_ui->repeaterPowerCombo,
            "tx_freq_ndx",
            "tx_bw",
            "repeater_power",
            &m_txMap,
            true};
}

// ---- Reading the profile ------------------------------------------------------------------

CDataItem CChannelView::ChannelItem() const {
    return Context().root.Child("channels").Child(m_channel);
}

int CChannelView::Stored(const char* attribute) {
    return Writer().Read(ChannelItem(), attribute).toInt();
}

int CChannelView::Limit(const char* attribute) {
    return Writer().Read(Context().root.Child("limit"), attribute).toInt();
}

int64_t CChannelView::EntryField(int entry, const char* attribute) const {
    try {
        const CDataItem row = Context().root.Child("frequencies").Child(entry);
        return entry < 0 || row.IsNull() ? kNoEntry : row.GetAttributeValue(attribute).toLongLong();
    } catch (const CVelmCPSException&) {
        return kNoEntry;
    }
}

const SSetting* CChannelView::Setting(const char* attribute) const {
    for (const SSetting* setting : SettingsOfPage("Channel")) {
        if (setting->attribute != nullptr && std::string_view(setting->attribute) == attribute) {
            return setting;
        }
    }
    return nullptr;
}

int CChannelView::ItemData(QComboBox* combo, int position) const {
    const int at = position < 0 ? combo->currentIndex() : position;
    const QVariant entry = combo->itemData(at);
    return entry.isValid() ? entry.toInt() : kNoEntry;
}

int CChannelView::ListedCount(const SSide& side) const {
    return static_cast<int>(std::ranges::count_if(*side.map, [](int at) { return at >= 0; }));
}

bool CChannelView::IsListed(const SSide& side, int entry) const {
    return MapAt(*side.map, entry) >= 0;
}

// ---- Loading ------------------------------------------------------------------------------

void CChannelView::LoadRes() {
    try {
        m_channel = Context().currentItem;
        m_ui->nameEdit->setMaxLength(kNameLength);
        ShowTitle();
        const CDataItem limit = Context().root.Child("limit");
        m_startFreq = Writer().Read(limit, "start_freq").toLongLong();
        m_endFreq = Writer().Read(limit, "end_freq").toLongLong();
        const CDataItem table = Context().root.Child("frequencies");
        FillFrequencyList(m_ui->rxFrequencyCombo, m_rxMap, table);
        FillFrequencyList(m_ui->txFrequencyCombo, m_txMap, table);
        const int maxCodes = Limit("maxCodes");
        FillCodeList(m_ui->rxCodeCombo, maxCodes);
        FillCodeList(m_ui->txCodeCombo, maxCodes);
    } catch (CVelmCPSException& error) {
        error.Reraise("CChannelView::LoadRes", __LINE__, LoadString(kLoadFailed));
    }
}

void CChannelView::FillFrequencyList(QComboBox* combo, EntryMap& map, const CDataItem& table) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    map.fill(kNoEntry);
    const int count = std::min(table.GetChildCount(), kMaxEntries);
    for (int entry = 0; entry < count; ++entry) {
        const int64_t hertz = EntryField(entry, "freq");
        if (hertz < m_startFreq || hertz > m_endFreq) {
            continue;
        }
        map[static_cast<size_t>(entry)] = combo->count();
        combo->addItem(
            QString::fromStdString(ChannelFrequencyText(entry, hertz, Context().decimalSeparator)),
            entry);
    }
}

void CChannelView::FillCodeList(QComboBox* combo, int maxCodes) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    const CDataItem setting = Context().root.Child("setting");
    const auto customWord = [&setting](int code) -> int64_t {
        try {
            return setting.GetAttributeValue("TSQcode" + std::to_string(code)).toLongLong();
        } catch (const CVelmCPSException&) {
            return 0;  // a code the profile keeps no word for
        }
    };
    for (int code = 0; code <= maxCodes; ++code) {
        combo->addItem(
            QString::fromStdString(ChannelCodeText(code, Context().decimalSeparator, customWord)));
    }
}

void CChannelView::ShowTitle() {
    const QString name = Writer().Read(ChannelItem(), "name", QString()).toString();
    m_ui->titleLabel->setText(QStringLiteral("%1 (%2)").arg(name).arg(m_channel + 1));
}

void CChannelView::LoadData() {
    m_busy = true;
    try {
        ApplyVisibleSetting(PageKey());
        HideByCatalogue();
        if (!IsControlShown(1024)) {
            HideControls({1076});
            SetUpSingleColumn();
        }
        CompactLayout();
        UpdateScrollSizes();
        LoadSettings();
        // The bandwidths in the language's decimals.
        for (QComboBox* combo : {m_ui->rxBandwidthCombo, m_ui->txBandwidthCombo}) {
            for (int at = 0; at < combo->count(); ++at) {
                combo->setItemText(at,
                                   combo->itemText(at).replace(
                                       '.', QString::fromStdString(Context().decimalSeparator)));
            }
        }
        SetDefaultValue();
        SetEnableDisable(true);
    } catch (CVelmCPSException& error) {
        m_busy = false;
        error.Reraise("CChannelView::LoadData", __LINE__, LoadString(kLoadFailed));
    }
    m_busy = false;
    if (m_singleColumn && Stored("repeater") != 0) {
        // A model without repeater operation: the channel talks around.
        RunStep("repeater", [this] { return WriteValue("repeater", 0); });
        const QSignalBlocker blocker(m_ui->repeaterCheck);
        m_ui->repeaterCheck->setChecked(false);
    }
}

void CChannelView::SetUpSingleColumn() {
    m_singleColumn = true;
    m_ui->receiveTitleLabel->setText(
        QString::fromStdString(LoadString(kReceive) + "/" + LoadString(kTransmit)));
    m_ui->talkaroundPowerLabel->setText(QString::fromStdString(LoadString(kTransmitPower)));
    for (const int id : kTransmitColumn) {
        HideControls({id});
    }
    if (m_recentred) {
        return;
    }
    m_recentred = true;
    // The rows of full width and the receive column, each centred under the title.
    const SPageRect title = GetCtrlRect(1058);
    const int centre = (title.left + title.right) / 2;
    const SPageRect scrambleLabel = GetCtrlRect(1005);
    const SPageRect scrambleList = GetCtrlRect(1023);
    ShiftControls({1009, 1085, 1007, 1027, 1005, 1023, 1010, 1032, 1011, 1033},
                  centre - (scrambleLabel.left + scrambleList.right) / 2);
    const SPageRect receiveTitle = GetCtrlRect(1111);
    ShiftControls({1008, 1019, 1086, 1031, 1028, 1004, 1018, 1003, 1016, 1111, 1114, 1006, 1024},
                  centre - (receiveTitle.left + receiveTitle.right) / 2);
}

void CChannelView::SetDefaultValue() {
    const bool busy = m_busy;
    m_busy = true;
    SetRXandTXData();
    for (const int id : {1018, 1028, 1020, 1021, 1023, 1027, 1033, 1032}) {
        if (IsControlShown(id) || id == 1020 || id == 1021) {
            LoadControl(id);
        }
    }
    for (QComboBox* codes : {m_ui->rxCodeCombo, m_ui->txCodeCombo}) {
        // A code above the radio's maxCodes shows no entry rather than another code.
        const int code = Stored(codes == m_ui->rxCodeCombo ? "rx_code" : "tx_code");
        const QSignalBlocker blocker(codes);
        codes->setCurrentIndex(code >= 0 && code < codes->count() ? code : -1);
    }
    const bool repeater = Stored("repeater") != 0;
    {
        const QSignalBlocker blocker(m_ui->repeaterCheck);
        m_ui->repeaterCheck->setChecked(repeater);
    }
    SetTransmitEnabled(repeater);
    m_ui->talkaroundNoteLabel->setVisible(!repeater && IsControlShown(1024));
    m_ui->nameEdit->setText(Writer().Read(ChannelItem(), "name", QString()).toString());
    ShowTitle();
    m_busy = busy;
}

void CChannelView::SetRXandTXData() {
    SelectFrequency(Receive(), Stored("rx_freq_ndx"));
    SelectFrequency(Transmit(), Stored("tx_freq_ndx"));
}

void CChannelView::SelectFrequency(const SSide& side, int entry) {
    const QSignalBlocker blocker(side.frequency);
    // An out-of-range entry left from before goes first.
    for (int at = side.frequency->count(); at-- > 0;) {
        if (!IsListed(side, ItemData(side.frequency, at))) {
            side.frequency->removeItem(at);
        }
    }
    const int position = MapAt(*side.map, entry);
    if (position >= 0) {
        side.frequency->setCurrentIndex(position);
        return;
    }
    side.frequency->addItem(QString::fromStdString(LoadString(kOutOfRange)), entry);
    side.frequency->setCurrentIndex(side.frequency->count() - 1);
}

// ---- Enable rules -------------------------------------------------------------------------

void CChannelView::SetEnableDisable(bool lock) {
    m_powerControl = Limit("power_cntrl_enabled") != 0;
    UpdateRepeaterEnabling();
    const int receive = Stored("rx_freq_ndx");
    m_ui->rxBandwidthCombo->setEnabled(Selectable(EntryField(receive, "bandwidth")));
    if (IsControlShown(1028)) {
        m_ui->talkaroundPowerCombo->setEnabled(Selectable(EntryField(receive, "power_level")));
    }
    SetTransmitEnabled(m_ui->repeaterCheck->isChecked());
    ShowTalkaroundScan(m_ui->repeaterCheck->isChecked());
    if (Limit("disable_channel_enable") != 0) {
        if (lock && Stored("disable_channel") != 0) {
            LockChannel(true);
        }
        m_ui->disableChannelCheck->setEnabled(DisablingAllowed());
    }
}

void CChannelView::SetTransmitEnabled(bool on) {
    const int transmit = Stored("tx_freq_ndx");
    m_ui->txFrequencyCombo->setEnabled(on);
    m_ui->txCodeCombo->setEnabled(on);
    m_ui->txBandwidthCombo->setEnabled(on && Selectable(EntryField(transmit, "bandwidth")));
    m_ui->repeaterPowerCombo->setEnabled(on && Selectable(EntryField(transmit, "power_level")));
    for (const int id : {1025, 1026, 1030, 1029}) {
        if (QWidget* label = Control(id)) {
            label->setEnabled(on);
        }
    }
}

void CChannelView::UpdateRepeaterEnabling() {
    if (m_ui->repeaterCheck->isChecked()) {
        return;
    }
    m_ui->repeaterCheck->setEnabled(Stored("rx_freq_ndx") != Stored("tx_freq_ndx") ||
                                    m_ui->txFrequencyCombo->count() != 1);
}

void CChannelView::ShowTalkaroundScan(bool repeaterOn) {
    m_ui->talkaroundScanLabel->setEnabled(repeaterOn);
    m_ui->talkaroundScanCheck->setEnabled(repeaterOn);
    const QSignalBlocker blocker(m_ui->talkaroundScanCheck);
    m_ui->talkaroundScanCheck->setChecked(repeaterOn && Stored("talkaround_scan") != 0);
}

void CChannelView::LockChannel(bool locked) {
    for (const SLayoutRow& row : LayoutTable()) {
        if (row.controlId == 0 ||
            std::ranges::find(kDisableRow, row.controlId) != std::end(kDisableRow)) {
            continue;
        }
        if (QWidget* control = Control(row.controlId)) {
            control->setEnabled(!locked);
        }
    }
    if (!locked) {
        SetDefaultValue();
        SetEnableDisable(false);
    }
}

bool CChannelView::DisablingAllowed() {
    if (Stored("disable_channel") != 0) {
        return true;
    }
    const CDataItem channels = Context().root.Child("channels");
    const int used =
        std::min(Writer().Read(Context().root.Child("setting"), "numberChannels").toInt(),
                 channels.GetChildCount());
    for (int index = 0; index < used; ++index) {
        if (index != m_channel &&
            Writer().Read(channels.Child(index), "disable_channel").toInt() == 0) {
            return true;
        }
    }
    return false;
}

// ---- Writing ------------------------------------------------------------------------------

bool CChannelView::RunStep(const char* attribute, const std::function<bool()>& change) {
    const SSetting* setting = Setting(attribute);
    std::string name = setting != nullptr ? StepName(*setting) : std::string();
    if (std::string_view(attribute) == "name") {
        name = FormatMessage(kRenameStep, {std::to_string(m_channel + 1)});
    }
    if (name.empty()) {
        name = LoadString(kMsgStepChangeValue);
    }
    const CProfileDocument::SEditStep step{name, ChannelChangedHint(m_channel)};
    const bool busy = m_busy;
    m_busy = true;
    bool accepted = false;
    try {
        accepted = Context().edit
                       ? Context().edit(step, change) != CProfileDocument::EEditResult::kRejected
                       : change();
    } catch (const CVelmCPSException& error) {
        ShowMessageId(error.MessageId());
    }
    m_busy = busy;
    if (!accepted) {
        // The profile is as it was: so is the page.
        SetDefaultValue();
        SetEnableDisable(false);
    }
    return accepted;
}

bool CChannelView::WriteValue(const char* attribute, int value) {
    const SSetting* setting = Setting(attribute);
    return setting != nullptr && WriteSetting(*setting, QVariant(value));
}

bool CChannelView::ApplyFrequency(const SSide& side, int entry) {
    const int64_t bandwidth = EntryField(entry, "bandwidth");
    const int64_t power = EntryField(entry, "power_level");
    const bool on = !side.transmit || m_ui->repeaterCheck->isChecked();
    SetListPosition(side.bandwidth, RulePosition(bandwidth));
    side.bandwidth->setEnabled(on && Selectable(bandwidth));
    // A model without power control transmits low power only.
    SetListPosition(side.power, m_powerControl ? RulePosition(power) : 0);
    side.power->setEnabled(on && Selectable(power));
    return WriteValue(side.bandwidthAttribute, side.bandwidth->currentIndex()) &&
           WriteValue(side.powerAttribute, side.power->currentIndex()) &&
           WriteValue(side.frequencyAttribute, entry);
}

bool CChannelView::ApplyReceiveFrequency(int entry) {
    if (m_ui->txFrequencyCombo->isHidden()) {
        // One column: transmit follows receive.
        SelectFrequency(Transmit(), entry);
        if (!ApplyTransmitFrequency(entry)) {
            return false;
        }
    }
    return ApplyFrequency(Receive(), entry);
}

bool CChannelView::ApplyTransmitFrequency(int entry) {
    return ApplyFrequency(Transmit(), entry);
}

bool CChannelView::CheckSameFrequency(int receive, int transmit, bool showMessage) {
    if (!IsControlShown(1024) || !m_ui->repeaterCheck->isChecked() || receive != transmit) {
        return false;
    }
    if (showMessage) {
        ShowMessageId(kSameFrequency);
    }
    QComboBox* list = m_ui->txFrequencyCombo;
    if (list->count() > 0) {
        SetListPosition(list, (list->currentIndex() + 1) % list->count());
    }
    return true;
}

bool CChannelView::SwitchOffRepeaterIfSame(int receive, int transmit) {
    bool accepted = true;
    if (receive == transmit && Stored("repeater") != 0 && IsListed(Receive(), receive) &&
        IsListed(Transmit(), transmit)) {
        {
            const QSignalBlocker blocker(m_ui->repeaterCheck);
            m_ui->repeaterCheck->setChecked(false);
        }
        accepted = ApplyRepeater(false);
        SetTransmitEnabled(false);
    }
    UpdateRepeaterEnabling();
    return accepted;
}

bool CChannelView::ApplyRepeater(bool on) {
    m_ui->talkaroundNoteLabel->setVisible(!on && IsControlShown(1024));
    if (!WriteValue("repeater", on ? 1 : 0)) {
        return false;
    }
    if (CheckSameFrequency(Stored("rx_freq_ndx"), Stored("tx_freq_ndx"), false)) {
        RemoveStaleEntry(Transmit());
        if (!ApplyTransmitFrequency(ItemData(m_ui->txFrequencyCombo))) {
            return false;
        }
    }
    ShowTalkaroundScan(on);
    SetTransmitEnabled(on);
    return true;
}

void CChannelView::RemoveStaleEntry(const SSide& side) {
    const int last = side.frequency->count() - 1;
    if (last >= 0 && !IsListed(side, ItemData(side.frequency, last)) &&
        side.frequency->currentIndex() != last) {
        const QSignalBlocker blocker(side.frequency);
        side.frequency->removeItem(last);
    }
}

// ---- Handlers -----------------------------------------------------------------------------

void CChannelView::OnFrequencyChosen(bool transmit) {
    if (m_busy) {
        return;
    }
    const SSide side = transmit ? Transmit() : Receive();
    int entry = ItemData(side.frequency);
    if (entry == Stored(side.frequencyAttribute) || !IsListed(side, entry)) {
        return;
    }
    RemoveStaleEntry(side);
    const int receive = Stored("rx_freq_ndx");
    const int stored = Stored("tx_freq_ndx");
    const bool fewTransmit = m_ui->txFrequencyCombo->count() < 2;
    RunStep(side.frequencyAttribute, [&] {
        if (!transmit) {
            // Repeater operation ends before both sides share the one frequency, which the
            // rule would refuse.
            if (fewTransmit && !SwitchOffRepeaterIfSame(entry, stored)) {
                return false;
            }
            if (!ApplyReceiveFrequency(entry)) {
                return false;
            }
            if (fewTransmit) {
                return SwitchOffRepeaterIfSame(entry, stored);
            }
            if (CheckSameFrequency(entry, stored, true)) {
                RemoveStaleEntry(Transmit());
                return ApplyTransmitFrequency(ItemData(m_ui->txFrequencyCombo));
            }
            return true;
        }
        if (fewTransmit) {
            return SwitchOffRepeaterIfSame(receive, entry) && ApplyTransmitFrequency(entry) &&
                   SwitchOffRepeaterIfSame(receive, entry);
        }
        if (CheckSameFrequency(receive, entry, true)) {
            entry = ItemData(m_ui->txFrequencyCombo);
        }
        return ApplyTransmitFrequency(entry);
    });
    UpdateRepeaterEnabling();
}

void CChannelView::OnLeaveOutOfRange(bool transmit) {
    const SSide side = transmit ? Transmit() : Receive();
    QComboBox* list = side.frequency;
    if (m_busy || list->count() == 0 || IsListed(side, ItemData(list))) {
        return;
    }
    QComboBox* other = transmit ? m_ui->rxFrequencyCombo : m_ui->txFrequencyCombo;
    const int position = list->count() > 1 && ItemData(list, 0) == ItemData(other) &&
                                 IsListed(side, ItemData(list, 1))
                             ? 1
                             : 0;
    SetListPosition(list, position);
    const int entry = ItemData(list);
    if (!IsListed(side, entry)) {
        return;
    }
    RemoveStaleEntry(side);
    RunStep(side.frequencyAttribute, [&] {
        // Repeater operation ends first when both sides are to share one frequency.
        const int receive = transmit ? Stored("rx_freq_ndx") : entry;
        const int sending = transmit ? entry : Stored("tx_freq_ndx");
        if (ListedCount(Transmit()) < 2 && !SwitchOffRepeaterIfSame(receive, sending)) {
            return false;
        }
        const bool applied =
            transmit ? ApplyTransmitFrequency(entry) : ApplyReceiveFrequency(entry);
        return applied && SwitchOffRepeaterIfSame(Stored("rx_freq_ndx"), Stored("tx_freq_ndx"));
    });
}

void CChannelView::OnReceiveListChosen(int controlId) {
    if (m_busy) {
        return;
    }
    struct STwin {
        int receive;
        const char* attribute;
        int transmit;
        const char* twinAttribute;
    };
    static constexpr STwin kTwins[] = {{1018, "rx_bw", 1020, "tx_bw"},
                                       {1028, "talkaround_power", 1021, "repeater_power"},
                                       {1019, "rx_code", 1022, "tx_code"}};
    const STwin* twin = std::ranges::find(kTwins, controlId, &STwin::receive);
    const int position = qobject_cast<QComboBox*>(Control(controlId))->currentIndex();
    RunStep(twin->attribute, [&] {
        if (!WriteValue(twin->attribute, position)) {
            return false;
        }
        if (IsControlShown(twin->transmit)) {
            return true;
        }
        // A hidden transmit side follows the receive side.
        SetListPosition(qobject_cast<QComboBox*>(Control(twin->transmit)), position);
        return WriteValue(twin->twinAttribute, position);
    });
}

void CChannelView::OnRepeaterClicked() {
    if (m_busy) {
        return;
    }
    const bool on = m_ui->repeaterCheck->isChecked();
    RunStep("repeater", [this, on] { return ApplyRepeater(on); });
    UpdateRepeaterEnabling();
}

int CChannelView::PresetLevel() {
    if (IsRepeaterModel(Context().root)) {
        return 0;
    }
    const CDataItem setting = Context().root.Child("setting");
    int level = 0;
    for (int preset = 0; preset < 2; ++preset) {
        if (Writer().Read(setting.Child(preset), "channel", -1).toInt() != m_channel) {
            continue;
        }
        level = std::max(level, 1);
        if (!IsDisplayModel(Context().root)) {
            continue;
        }
        for (const char* button : {"upper_right_but", "lower_left_but", "lower_right_but"}) {
            if (Writer().Read(setting, button, -1).toInt() == kPreset1Feature + preset) {
                level = 2;
            }
        }
    }
    return level;
}

bool CChannelView::MovePresets() {
    const CDataItem root = Context().root;
    const CDataItem channels = root.Child("channels");
    const int used = std::min(Writer().Read(root.Child("setting"), "numberChannels").toInt(),
                              channels.GetChildCount());
    std::vector<int> enabled;
    for (int index = 0; index < used; ++index) {
        if (Writer().Read(channels.Child(index), "disable_channel").toInt() == 0) {
            enabled.push_back(index);
        }
    }
    for (int preset = 0; preset < 2; ++preset) {
        CDataItem item = root.Child("setting").Child(preset);
        if (Writer().Read(item, "channel", -1).toInt() != m_channel) {
            continue;
        }
        int target = 0;
        if (!enabled.empty()) {
            target = enabled[std::min(static_cast<size_t>(preset), enabled.size() - 1)];
        }
        if (!Writer().Write({item, "channel", QVariant(target), 0, {}})) {
            return false;
        }
    }
    return true;
}

void CChannelView::OnDisableClicked() {
    if (m_busy) {
        return;
    }
    const bool disable = m_ui->disableChannelCheck->isChecked();
    const int level = disable ? PresetLevel() : 0;
    if (level == 2 && (Context().messages == nullptr ||
                       !Context().messages->AskYesNo(LoadString(kPresetQuestion)))) {
        LoadControl(1032);
        return;
    }
    const bool accepted = RunStep("disable_channel", [&] {
        return WriteValue("disable_channel", disable ? 1 : 0) && (level == 0 || MovePresets());
    });
    if (!accepted) {
        LoadControl(1032);
        return;
    }
    LockChannel(disable);
    m_ui->disableChannelCheck->setEnabled(DisablingAllowed());
    if (Context().window.rebuildChannelIcons) {
        Context().window.rebuildChannelIcons();
    }
}

bool CChannelView::CommitName(bool force) {
    if (!force) {
        const QWidget* now = QApplication::focusWidget();
        if (now == nullptr || (now != this && !isAncestorOf(now))) {
            return true;
        }
    }
    const QString stored = Writer().Read(ChannelItem(), "name", QString()).toString();
    const QString typed = m_ui->nameEdit->text();
    if (typed == stored) {
        return true;
    }
    const QString name = typed.trimmed();
    const bool accepted = !name.isEmpty() && RunStep("name", [this, &name] {
        return WriteSetting(*Setting("name"), QVariant(name));
    });
    if (!accepted) {
        m_ui->nameEdit->setText(Writer().Read(ChannelItem(), "name", QString()).toString());
        QMetaObject::invokeMethod(this, &CChannelView::SelectEditField, Qt::QueuedConnection);
        return false;
    }
    m_ui->nameEdit->setText(name);
    ShowTitle();
    if (Context().window.renameChannel) {
        Context().window.renameChannel(m_channel);
    }
    return true;
}

bool CChannelView::CommitPendingEdit() {
    return CommitName(true);
}

void CChannelView::SelectEditField() {
    activateWindow();
    m_ui->nameEdit->setFocus(Qt::OtherFocusReason);
    m_ui->nameEdit->selectAll();
    ensureWidgetVisible(m_ui->nameEdit);
}

void CChannelView::OnUpdate(uint32_t hint) {
    if (m_busy) {
        return;
    }
    const bool mine = HintKind(hint) == PageKind::kChannel && HintIndex(hint) == m_channel;
    try {
        if (mine && HintAction(hint) == ViewHint::kRename) {
            m_ui->nameEdit->setText(Writer().Read(ChannelItem(), "name", QString()).toString());
            ShowTitle();
        } else if (hint == 0 || HintKind(hint) == PageKind::kFrequencies || mine) {
            LoadRes();
            LoadData();
        }
    } catch (const CVelmCPSException& error) {
        ShowMessageId(error.MessageId());
    }
}

bool CChannelView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->nameEdit && event->type() == QEvent::FocusOut) {
        CommitName(false);
    } else if ((watched == m_ui->rxFrequencyCombo || watched == m_ui->txFrequencyCombo) &&
               static_cast<QWidget*>(watched)->isEnabled()) {
        bool opens = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            opens = key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space ||
                    ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
                     (key->modifiers() & Qt::AltModifier) != 0);
        }
        if (opens) {
            OnLeaveOutOfRange(watched == m_ui->txFrequencyCombo);
        }
    }
    return CBaseView::eventFilter(watched, event);
}
