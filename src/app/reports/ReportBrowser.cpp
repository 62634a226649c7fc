#include "app/reports/ReportBrowser.h"

#include <QMouseEvent>
#include <QTextCursor>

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
    m_pressedNames.clear();
}

void CReportBrowser::FollowLink(const QUrl& url, const QStringList& anchorNames) {
    for (const char* name : {kButtonOk, kButtonCancel}) {
        const QString id = QString::fromLatin1(name);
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
