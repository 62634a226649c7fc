/*
 * Shows the profile's channels as a read-only table, one column per kColumns entry, above a shared
 * set of window callbacks for adding and opening a channel. The constructor wires form, model and
 * signals once. LoadData then sets the button and, through SetUpTable, the hidden columns and
 * titles from the profile's limits, while OnUpdate only reloads the rows and refits the widths.
 * Model column 0 holds the channel number, so entry n of kColumns is model column n + 1 wherever
 * the two meet. Each window callback is tested before it is called.
 */
#include "pages/ChannelsView.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/ChannelListIds.h"
#include "pages/ChannelOverviewTexts.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "pages/SettingTableModel.h"
#include "ui_ChannelsForm.h"

namespace {

using K = ELayoutKind;

constexpr SLayoutRow kLayout[] = {
    {1061, K::PageTitle}, {1041}, {1068}, {kChannelTableId}, {0},
};

constexpr uint32_t kChannelNumberHeader = 428;  // "Channel #"

// The table's columns: the catalogue's setting of each channel attribute, its column title,
// and the title on a model without repeater operation (its transmit columns hidden).
struct SColumn {
    const char* page;
    const char* attribute;
    uint32_t header;
    uint32_t headerWithoutRepeater;
};

// The order here is the order on screen: the constructor hands the settings to the model in this
// sequence, and SetUpTable and ShowsColumn find a column again by its position. "tx_freq_ndx" at
// position 2 is therefore model column 3. A second title of 0 belongs to the transmit columns,
// which have no title of their own without repeater operation.
constexpr SColumn kColumns[] = {
    {"Channel", "name", 429, 429},
    {"Channel", "rx_freq_ndx", kMsgColumnReceiveFrequency, kMsgColumnFrequency},
    {"Channel", "tx_freq_ndx", kMsgColumnTransmitFrequency, 0},
    {"Channel", "rx_code", kMsgColumnReceiveCode, kMsgColumnCode},
    {"Channel", "tx_code", kMsgColumnTransmitCode, 0},
    {"Channel", "disable_channel", kMsgColumnDisabled, kMsgColumnDisabled},
    {"Channel", "repeater", 238, 238},
    {"Channel", "autoScan", kMsgColumnAutoScan, kMsgColumnAutoScan},
    {"Channel", "talkaround_scan", kMsgColumnTalkaroundScan, kMsgColumnTalkaroundScan},
    {"ScanList", "in_scanlist", kMsgColumnScanList, kMsgColumnScanList},
};

// Returns nullptr when the catalogue has no such setting. The constructor passes that on as an
// empty column, and SetUpTable hides it, so the positions of the other columns do not shift.
const SSetting* SettingOf(const char* page, std::string_view attribute) {
    for (const SSetting* setting : SettingsOfPage(page)) {
        // The null test has to come first, since comparing a string_view with a null character
        // pointer is undefined.
        if (setting->attribute != nullptr && attribute == setting->attribute) {
            return setting;
        }
    }
    return nullptr;
}

// Whether the setting's conditions hide it for the profile's limits; a condition on another
// control of its page holds when that control's setting is hidden by the limits.
template <typename LimitValue>
bool IsHiddenForModel(const SSetting& setting, const LimitValue& limitValue) {
    if (IsHiddenByLimit(setting, limitValue)) {
        return true;
    }
    for (const SHideWhen& when : setting.hiddenWhen) {
        if (when.test != EHideTest::ControlHidden) {
            continue;
        }
        for (const SSetting* other : SettingsOfPage(setting.page)) {
            // Leaving out the setting itself keeps a condition on its own control from recursing
            // without end. The recursive call makes hiding carry along a chain: if A hides with B
            // and B hides by a limit, A is hidden too.
            if (other->control == when.control && other != &setting &&
                IsHiddenForModel(*other, limitValue)) {
                return true;
            }
        }
    }
    return false;
}

constexpr int kAddButtonId = 1041;
// The tree's hint for adding a channel, for a window that offers no direct way.
constexpr uint32_t kHintAddChannel = 0x501;

// The button's picture: a channel list with a green plus, drawn at the button's icon size.
QIcon AddChannelIcon(const QSize& size) {
    // The shorter side keeps the picture square, and the floor of 16 gives a drawable pixmap even
    // when the icon size is empty.
    const int side = std::max(16, std::min(size.width(), size.height()));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a grid of 48 units. At an icon size of 96 a unit is 2 pixels,
    // so the sheet starts at pixel 8 and is 60 pixels wide.
    const qreal unit = side / 48.0;
    // The list: a sheet with three rows.
    painter.setPen(QPen(QColor(70, 90, 140), 2 * unit));
    painter.setBrush(QColor(235, 240, 252));
    painter.drawRoundedRect(QRectF(4 * unit, 4 * unit, 30 * unit, 36 * unit), 3 * unit, 3 * unit);
    painter.setPen(QPen(QColor(110, 130, 180), 3 * unit, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 3; ++row) {
        const qreal y = (13 + row * 9) * unit;
        painter.drawLine(QPointF(10 * unit, y), QPointF(28 * unit, y));
    }
    // The plus on a green disc.
    painter.setPen(QPen(Qt::white, 2 * unit));
    painter.setBrush(QColor(40, 150, 60));
    painter.drawEllipse(QPointF(34 * unit, 34 * unit), 12 * unit, 12 * unit);
    painter.setPen(QPen(Qt::white, 4 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(34 * unit, 27 * unit), QPointF(34 * unit, 41 * unit));
    painter.drawLine(QPointF(27 * unit, 34 * unit), QPointF(41 * unit, 34 * unit));
    // Painting has to be finished before the icon takes its copy of the pixmap.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

CChannelsView::CChannelsView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kChannels, kLayout, parent),
      m_ui(std::make_unique<Ui::ChannelsForm>()) {
    m_ui->setupUi(Form());
    AttachForm();
    connect(m_ui->addChannelButton, &QPushButton::clicked, this, &CChannelsView::AddChannel);
    std::vector<const SSetting*> columns;
    // A missing setting is pushed as nullptr rather than skipped, because the model's columns must
    // stay in step with kColumns.
    for (const SColumn& column : kColumns) {
        columns.push_back(SettingOf(column.page, column.attribute));
    }
    m_table = std::make_unique<CSettingTableModel>(Context(), CSettingTableModel::ERows::Channels,
                                                   std::move(columns));
    m_table->SetIndexColumn(kChannelNumberHeader);
    m_table->SetReadOnly(true);
    // Frequency and code columns store a number that means little by itself, so the text is built
    // from the profile: the frequency from the "frequencies" element, the code with the user's
    // custom tones. Both elements are looked up at each call, so a reload shows a changed entry.
    // Settings of other sources get an empty optional.
    m_table->SetCellText([this](const SSetting& setting, const QVariant& stored) {
        const std::string& separator = Context().decimalSeparator;
        std::optional<QString> text;
        if (setting.source == EChoiceSource::FrequencyRows) {
            text = QString::fromStdString(OverviewFrequencyText(Context().root.Child("frequencies"),
                                                                stored.toLongLong(), separator));
        } else if (setting.source == EChoiceSource::ToneCodes) {
            text = QString::fromStdString(OverviewCodeText(
                stored.toLongLong(), CustomToneWords(Context().root.Child("setting")), separator));
        }
        return text;
    });
    QTableView* table = m_ui->channelTable;
    table->setModel(m_table.get());
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setSectionsClickable(false);
    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && Context().window.showChannel) {
            // The window replaces this page: once the click is done with it.
            const int channel = index.row();
            QMetaObject::invokeMethod(
                this, [this, channel] { Context().window.showChannel(channel); },
                Qt::QueuedConnection);
        }
    });
}

CChannelsView::~CChannelsView() {
    // m_table is destroyed before the base class and its widgets, so the view must let go of the
    // model while both still exist.
    m_ui->channelTable->setModel(nullptr);
}

std::span<const SLayoutRow> CChannelsView::LayoutTable() {
    return kLayout;
}

void CChannelsView::LoadData() {
    ApplyVisibleSetting(PageKey());
    m_ui->addChannelButton->setIcon(AddChannelIcon(m_ui->addChannelButton->iconSize()));
    // The accessible name is taken from the caption label, so the label's text has to be in place
    // by now.
    m_ui->addChannelButton->setAccessibleName(m_ui->addChannelLabel->text());
    bool canAdd = false;
    try {
        canAdd = Context().root.Child("channels").CanAddChild();
    } catch (CVelmCPSException& error) {
        VELM_RERAISE(error, "CChannelsView::LoadData");
    }
    m_ui->addChannelButton->setEnabled(canAdd);
    SetUpTable();
}

// The order matters: columns are hidden and titled first, then the rows are loaded, and only then
// are widths fitted, since FitColumns measures the visible columns with their final texts.
void CChannelsView::SetUpTable() {
    QTableView* table = m_ui->channelTable;
    QPalette white = table->palette();
    white.setColor(QPalette::Base, Qt::white);
    table->setPalette(white);
    table->setAccessibleName(QString::fromStdString(LoadString(kMsgChannelTableName)));
    const CDataItem limit = Context().root.Child("limit");
    const auto limitValue = [this, &limit](const char* attribute) -> int64_t {
        return Writer().Read(limit, attribute).toLongLong();
    };
    const SSetting* repeater = SettingOf("Channel", "repeater");
    // The repeater setting decides the titles for the whole table. When it is missing or hidden,
    // the receive columns take their plain titles, as there is no transmit column to tell them
    // apart from.
    const bool withRepeater = repeater != nullptr && !IsHiddenForModel(*repeater, limitValue);
    std::vector<uint32_t> headers;
    for (size_t at = 0; at < std::size(kColumns); ++at) {
        const SSetting* setting = m_table->Column(static_cast<int>(at) + 1);
        headers.push_back(withRepeater ? kColumns[at].header : kColumns[at].headerWithoutRepeater);
        // The + 1 steps over the channel number column, which has no entry in kColumns and stays
        // visible.
        table->setColumnHidden(static_cast<int>(at) + 1,
                               setting == nullptr || IsHiddenForModel(*setting, limitValue));
    }
    m_table->SetHeaderTexts(std::move(headers));
    m_table->Reload();
    FitColumns();
}

void CChannelsView::FitColumns() {
    // Every column as wide as its texts, and what the table has left shared among them (room
    // kept for the scroll bar of a long list).
    QTableView* table = m_ui->channelTable;
    table->resizeColumnsToContents();
    std::vector<int> shown;
    int used = 0;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        if (!table->isColumnHidden(column)) {
            shown.push_back(column);
            used += table->columnWidth(column);
        }
    }
    // For example, a table 800 wide with a frame of 1, a scroll bar of 17 and columns using 600
    // has 181 left. Eight shown columns then get 22 each, and the remaining 5 pixels stay unused.
    const int room = table->width() - 2 * table->frameWidth() -
                     table->verticalScrollBar()->sizeHint().width() - used;
    // The empty test also protects the division below. Without spare room the columns keep the
    // width of their contents.
    if (shown.empty() || room <= 0) {
        return;
    }
    const int share = room / static_cast<int>(shown.size());
    for (const int column : shown) {
        table->setColumnWidth(column, table->columnWidth(column) + share);
    }
}

// Reads the view's own hidden state, so the answer reflects the limits only after SetUpTable has
// run. An attribute outside kColumns gives false; a null pointer must not be passed.
bool CChannelsView::ShowsColumn(const char* attribute) const {
    for (size_t at = 0; at < std::size(kColumns); ++at) {
        if (std::string_view(kColumns[at].attribute) == attribute) {
            return !m_ui->channelTable->isColumnHidden(static_cast<int>(at) + 1);
        }
    }
    return false;
}

// The hint is ignored because a row mixes data from several elements, so any change reloads them
// all. Hidden columns, titles and the button's state stay as LoadData left them.
void CChannelsView::OnUpdate(uint32_t hint) {
    static_cast<void>(hint);
    m_table->Reload();
    FitColumns();
}

void CChannelsView::AddChannel() {
    ShowControlHelp(kAddButtonId);
    const SPageWindow& window = Context().window;
    // The direct callback takes precedence, and the hint goes out only when it is not set. With
    // neither, the click just shows the help.
    if (window.addChannel) {
        window.addChannel();
    } else if (window.updateViews) {
        window.updateViews(kHintAddChannel);
    }
}

bool CChannelsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Form() && event->type() == QEvent::MouseButtonPress &&
        Context().window.clearEditFlags) {
        // A click on the page itself: the tree's Add, Delete and Rename are no longer offered.
        Context().window.clearEditFlags();
    }
    // The press is not consumed above; the base filter decides what becomes of it.
    return CBaseView::eventFilter(watched, event);
}
