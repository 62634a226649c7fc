/*
 * Builds the page with one large button for adding a channel and draws that button's picture in
 * code. The constructor sets up the form, lets the base class attach it and connects the button.
 * Each load applies the visibility rules, redraws the picture at the button's icon size and asks
 * the profile whether another channel fits. A click goes out through the callbacks of the page's
 * window, so nothing here changes the profile itself.
 */
#include "pages/ChannelsView.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

#include "core/VelmCPSException.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "ui_ChannelsForm.h"

namespace {

using K = ELayoutKind;

constexpr SLayoutRow kLayout[] = {
    {1061, K::PageTitle},
    {1041},
    {1068},
    {0},
};

constexpr int kAddButtonId = 1041;
// The tree's hint for adding a channel, for a window that offers no direct way.
constexpr uint32_t kHintAddChannel = 0x501;

// The button's picture: a channel list with a green plus, drawn at the button's icon size.
QIcon AddChannelIcon(const QSize& size) {
    // The picture is square and takes the shorter side of the icon size, but is never smaller than
    // 16 pixels.
    const int side = std::max(16, std::min(size.width(), size.height()));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a grid of 48 units. With a side of 96 pixels one unit is 2
    // pixels, so the sheet's corner at 4 units lands on pixel 8.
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
    // Painting ends before the pixmap is copied into the icon, as a pixmap should not be copied
    // while a painter is still active on it.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

CChannelsView::CChannelsView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kChannels, kLayout, parent),
      m_ui(std::make_unique<Ui::ChannelsForm>()) {
    // The widgets must exist before AttachForm, which looks the controls up in the form and binds
    // them.
    m_ui->setupUi(Form());
    AttachForm();
    connect(m_ui->addChannelButton, &QPushButton::clicked, this, &CChannelsView::AddChannel);
}

CChannelsView::~CChannelsView() = default;

std::span<const SLayoutRow> CChannelsView::LayoutTable() {
    return kLayout;
}

void CChannelsView::LoadData() {
    ApplyVisibleSetting(PageKey());
    m_ui->addChannelButton->setIcon(AddChannelIcon(m_ui->addChannelButton->iconSize()));
    m_ui->addChannelButton->setAccessibleName(m_ui->addChannelLabel->text());
    bool canAdd = false;
    try {
        canAdd = Context().root.Child("channels").CanAddChild();
    } catch (CVelmCPSException& error) {
        VELM_RERAISE(error, "CChannelsView::LoadData");
    }
    m_ui->addChannelButton->setEnabled(canAdd);
}

// Announces the help topic, then adds through the window's direct callback when it is set.
// Otherwise the hint is sent to the views, and with neither callback set the click has no further
// effect.
void CChannelsView::AddChannel() {
    ShowControlHelp(kAddButtonId);
    const SPageWindow& window = Context().window;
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
    // The press is only observed: the base class still gets the event and decides whether it goes
    // on to the form.
    return CBaseView::eventFilter(watched, event);
}
