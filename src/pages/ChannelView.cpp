/*
 * Fills the channel page from the profile and decides which of its controls may be used. LoadRes
 * has to run before LoadData, because it fixes the channel, the frequency range and the two maps
 * from table entry to list position that later steps look up. LoadData lays out the form, shows
 * the stored values through SetDefaultValue and then applies the enable rules, which read the
 * repeater box and so come last. While the page sets its own controls, m_busy keeps their signals
 * from being taken for user edits. The user's actions reach handlers that write through RunStep.
 */
#include "pages/ChannelView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "codeplug/ToneCodeTexts.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/ChannelPresets.h"
#include "pages/ChannelRules.h"
#include "pages/ChannelTexts.h"
#include "pages/PageContext.h"
#include "ui_ChannelForm.h"

namespace {

using K = ELayoutKind;
using C = ELayoutColumn;

// LockChannel walks through these ids as well, so a control left out of this table is not touched
// by the disabled-channel lock. The closing row with id 0 names no control and is skipped there.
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
constexpr uint32_t kReceive = 232;
constexpr uint32_t kTransmit = 236;
constexpr uint32_t kTransmitPower = 447;
constexpr int kNameLength = 8;

// The transmit column, hidden on a page of one column.
constexpr int kTransmitColumn[] = {1113, 1115, 1025, 1017, 1026, 1020,
                                   1087, 1030, 1021, 1029, 1022};
// The disabled-channel lock leaves this row alone.
constexpr int kDisableRow[] = {1010, 1032};

}  // namespace

CChannelView::CChannelView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kChannel, kLayout, parent),
      m_ui(std::make_unique<Ui::ChannelForm>()) {
    m_ui->setupUi(Form());
    AttachForm();
    // These controls write more than their own attribute: the page writes them itself.
    for (const int id : {1018, 1028, 1024, 1032}) {
        // Has to stand after AttachForm and before the connects below: it drops every connection
        // from the control to this page, so further down it would also cut the page's own
        // handlers.
        if (QWidget* control = Control(id)) {
            disconnect(control, nullptr, this, nullptr);
        }
    }
    connect(m_ui->rxFrequencyCombo, &QComboBox::currentIndexChanged, this,
            [this] { OnFrequencyChosen(false); });
    connect(m_ui->txFrequencyCombo, &QComboBox::currentIndexChanged, this,
            [this] { OnFrequencyChosen(true); });
    // Each id here has its row in the twin table of OnReceiveListChosen. An id added here needs a
    // row there too, since the handler relies on finding one.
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
    // Qt does not emit clicked for setChecked, so showing stored values in these two boxes does
    // not start their handlers.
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

// Entries below 0 or from kMaxEntries up give kNoEntry, so callers may pass a stored index or the
// result of ItemData without checking its range first.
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

// A negative entry, a missing row and a read that throws CVelmCPSException all give -1. The rules
// can take that value: Selectable(-1) is false and RulePosition(-1) is 0, so the lists of such an
// entry are disabled.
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

// The default position of -1 means the current row. An empty list has current index -1 too, whose
// data is invalid, so the result is kNoEntry.
int CChannelView::ItemData(QComboBox* combo, int position) const {
    const int at = position < 0 ? combo->currentIndex() : position;
    const QVariant entry = combo->itemData(at);
    return entry.isValid() ? entry.toInt() : kNoEntry;
}

// Counts the map and not the rows, so the extra out-of-range row that SelectFrequency may append
// is left out.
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
    // Wipes the positions of an earlier load. The array's initial zeros would not do either, since
    // 0 is a real list position.
    map.fill(kNoEntry);
    const int count = std::min(table.GetChildCount(), kMaxEntries);
    for (int entry = 0; entry < count; ++entry) {
        const int64_t hertz = EntryField(entry, "freq");
        if (hertz < m_startFreq || hertz > m_endFreq) {
            continue;
        }
        // Positions close up over skipped entries: with entries 0 and 2 in range and 1 outside,
        // the map holds 0, -1 and 1, while the rows are numbered 1 and 3. The entry goes along as
        // item data, which is how ItemData finds the way back.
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
    const auto customWord = [&setting](uint32_t code) -> int64_t {
        try {
            return setting.GetAttributeValue("TSQcode" + std::to_string(code)).toLongLong();
        } catch (const CVelmCPSException&) {
            return 0;  // a code the profile keeps no word for
        }
    };
    // Runs to maxCodes inclusive, so the list has maxCodes + 1 rows and a row's position is the
    // code itself. SetDefaultValue and the code handlers rely on that when they pass positions and
    // codes to each other unchanged.
    for (int code = 0; code <= maxCodes; ++code) {
        combo->addItem(QString::fromStdString(
            ChannelCodeLabel(static_cast<uint32_t>(code), Context().decimalSeparator, customWord)));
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
        // The one-column case is settled before CompactLayout and UpdateScrollSizes, so that both
        // work with the controls that are finally shown.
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
        // Cleared here as well, because an exception from Reraise skips the line after the block.
        // Left set, the flag would make the handlers ignore the user.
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
    // Moves the group so that its middle meets the middle of the title. With a title from 0 to 600
    // the centre is 300; a label starting at 100 and a list ending at 400 have their middle at
    // 250, so the shift is 50.
    ShiftControls({1009, 1085, 1007, 1027, 1005, 1023, 1010, 1032, 1011, 1033},
                  centre - (scrambleLabel.left + scrambleList.right) / 2);
    const SPageRect receiveTitle = GetCtrlRect(1111);
    ShiftControls({1008, 1019, 1086, 1031, 1028, 1004, 1018, 1003, 1016, 1111, 1114, 1006, 1024},
                  centre - (receiveTitle.left + receiveTitle.right) / 2);
}

// Shows the profile's values without writing any. The former busy state is put back at the end and
// not simply cleared, since LoadData calls this while it still needs the flag set.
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

// Keeps at most one row that the map does not know, and keeps it last, so the positions in the map
// stay right. That row carries the stored entry as its data, so ItemData still returns the
// profile's value while the text says it is out of range.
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
    // The steps below read the repeater box, so SetDefaultValue must have set it first. The lock
    // comes after the rules, which would otherwise enable controls of a locked page again.
    // LockChannel(false) calls back with lock false, so the two do not keep calling each other.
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
    // Bandwidth and power need both conditions, repeater operation and a selectable rule. With the
    // repeater on and bandwidth rule 1, for example, the frequency list is enabled but the
    // bandwidth list is not.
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

// A checked box is left as it is. An unchecked one is barred just when both sides are stored with
// the same entry and the transmit list has a single row, for then there is no other row to which
// transmit could move.
void CChannelView::UpdateRepeaterEnabling() {
    if (m_ui->repeaterCheck->isChecked()) {
        return;
    }
    m_ui->repeaterCheck->setEnabled(Stored("rx_freq_ndx") != Stored("tx_freq_ndx") ||
                                    m_ui->txFrequencyCombo->count() != 1);
}

// With the repeater off the scan box is shown unchecked, but the stored value is left alone and
// appears again once the repeater is on. The blocker keeps this change of the box from being taken
// for an edit.
void CChannelView::ShowTalkaroundScan(bool repeaterOn) {
    m_ui->talkaroundScanLabel->setEnabled(repeaterOn);
    m_ui->talkaroundScanCheck->setEnabled(repeaterOn);
    const QSignalBlocker blocker(m_ui->talkaroundScanCheck);
    m_ui->talkaroundScanCheck->setChecked(repeaterOn && Stored("talkaround_scan") != 0);
}

// Unlocking first enables the rows again and then lets the stored values and the rules narrow that
// down, so a list with a fixed rule ends up disabled. Locking needs no such second pass.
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
    try {
        return MayDisableChannel(Context().root, m_channel);
    } catch (const CVelmCPSException& error) {
        ShowMessageId(error.MessageId());
        return false;
    }
}
