#include "app/docs/LaterVersionPage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/MessageIds.h"
#include "core/StringTable.h"

namespace {

// The pages' title bar: white bold text on light blue, 28 pixels high, 15 from the edges, the
// text 8 pixels in.
constexpr int kMargin = 15;
constexpr int kTitleHeight = 28;
constexpr int kTitleIndent = 8;
const QColor kTitleBackground(192, 192, 255);

}  // namespace

std::unique_ptr<QWidget> MakeLaterVersionPage(const QString& title, QWidget* parent) {
    auto page = std::make_unique<QWidget>(parent);
    page->setObjectName(QStringLiteral("laterVersionPage"));
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    page->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    auto* heading = new QLabel(title, page.get());
    heading->setObjectName(QStringLiteral("pageTitle"));
    heading->setFixedHeight(kTitleHeight);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setIndent(kTitleIndent);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    heading->setFont(bold);
    QPalette colours = heading->palette();
    colours.setColor(QPalette::Window, kTitleBackground);
    colours.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(colours);
    heading->setAutoFillBackground(true);
    layout->addWidget(heading);

    auto* note = new QLabel(QString::fromStdString(LoadString(kMsgPageLaterVersion)), page.get());
    note->setObjectName(QStringLiteral("laterVersionNote"));
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}
