/*
 * Builds a white page with a title bar and one note under it, for a tree item without an editing
 * page.
 */
#include "app/docs/LaterVersionPage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "pages/BaseView.h"

namespace {

// The pages' title bar (white bold text on light blue, 15 pixels from the edges), the text 8
// pixels in.
constexpr int kTitleIndent = 8;

}  // namespace

// The page is a child of parent and is also held by the returned pointer, so the caller must
// release it or let it go before parent is destroyed.
std::unique_ptr<QWidget> MakeLaterVersionPage(const QString& title, QWidget* parent) {
    auto page = std::make_unique<QWidget>(parent);
    page->setObjectName(QStringLiteral("laterVersionPage"));
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    // Without this a child widget does not paint its palette's window colour, and the white would
    // not show.
    page->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->setSpacing(kPageMargin);
    auto* heading = new QLabel(title, page.get());
    // CPagesProvider::UpdatePage finds the label by this name to put in a renamed channel's title.
    heading->setObjectName(QStringLiteral("pageTitle"));
    heading->setFixedHeight(kPageTitleHeight);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setIndent(kTitleIndent);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    heading->setFont(bold);
    CBaseView::ColourAsTitle(*heading);
    layout->addWidget(heading);

    auto* note = new QLabel(QString::fromStdString(LoadString(kMsgPageLaterVersion)), page.get());
    note->setObjectName(QStringLiteral("laterVersionNote"));
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    note->setWordWrap(true);
    layout->addWidget(note);
    // Takes the spare height, so that heading and note stay at the top.
    layout->addStretch();
    return page;
}
