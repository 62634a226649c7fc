/*
 * Turns clicks in the shown page into a pageButton signal or a scroll within the page. A mouse
 * release stores the names of the link under it, the base class then emits anchorClicked, and
 * FollowLink decides from the link's target and those names.
 */
#include "app/reports/ReportBrowser.h"

#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "app/reports/ReportSaving.h"

CReportBrowser::CReportBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { FollowLink(url, m_pressedNames); });
}

void CReportBrowser::mouseReleaseEvent(QMouseEvent* event) {
    // The names of the link under the mouse, for the anchorClicked that the release sends.
    m_pressedNames = cursorForPosition(event->position().toPoint()).charFormat().anchorNames();
    QTextBrowser::mouseReleaseEvent(event);
    // Cleared so that a link activated from the keyboard, which brings no mouse release, is judged
    // by its target alone.
    m_pressedNames.clear();
}

void CReportBrowser::FollowLink(const QUrl& url, const QStringList& anchorNames) {
    for (const char* name : {kButtonOk, kButtonCancel}) {
        const QString id = QString::fromLatin1(name);
        // "#ButtonOK" matches here; "other.htm#ButtonOK" has a path and counts only through its
        // names.
        const bool targetsIt = url.path().isEmpty() && url.fragment() == id;
        if (targetsIt || anchorNames.contains(id)) {
            emit pageButton(id);
            return;
        }
    }
    if (url.path().isEmpty() && url.hasFragment()) {
        scrollToAnchor(url.fragment());
    }
}

QVariant CReportBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        return ReadReportText(name.toLocalFile());
    }
    return QTextBrowser::loadResource(type, name);
}
