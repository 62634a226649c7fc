#include "app/profile/HelpView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>

#include "app/profile/HelpTopicPath.h"

namespace {

// True when url is a readable file inside folder.
bool InsideFolder(const QUrl& url, const QString& folder) {
    if (!url.isLocalFile() || folder.isEmpty()) {
        return false;
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !root.isEmpty() && !path.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

}  // namespace

CHelpView::CHelpView(QWidget* parent) : QTextBrowser(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QTextBrowser::anchorClicked, this, &CHelpView::OnLink);
}

void CHelpView::ShowTopic(const std::string& topic) {
    const QUrl url = HelpTopicUrl(m_folder, QString::fromStdString(topic));
    if (url.isEmpty()) {
        ShowBlank();
        return;
    }
    if (url != m_address) {
        Navigate(url);
    }
}

void CHelpView::ShowBlank() {
    if (m_address == BlankAddress()) {
        return;
    }
    m_address = BlankAddress();
    document()->setBaseUrl(QUrl());
    clear();
}

void CHelpView::Navigate(const QUrl& url) {
    QUrl file = url;
    file.setFragment(QString());
    QFile page(file.toLocalFile());
    if (!InsideFolder(file, m_folder) || !page.open(QIODevice::ReadOnly)) {
        ShowBlank();
        return;
    }
    const QString html = QString::fromUtf8(page.readAll());
    if (html.trimmed().isEmpty()) {
        ShowBlank();
        return;
    }
    m_address = url;
    document()->setBaseUrl(file);
    setHtml(html);
    if (url.hasFragment()) {
        const QString anchor = url.fragment();
        scrollToAnchor(anchor);
        // Once laid out, the anchor can be reached.
        QMetaObject::invokeMethod(
            this, [this, anchor] { scrollToAnchor(anchor); }, Qt::QueuedConnection);
    }
}

void CHelpView::OnLink(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
        return;
    }
    QUrl base = m_address;
    base.setFragment(QString());
    const QUrl target = base.resolved(link);
    if (target.isLocalFile()) {
        Navigate(target);
    } else {
        ShowBlank();
    }
}

QVariant CHelpView::loadResource(int type, const QUrl& name) {
    // Pictures and style sheets of a topic come from the help folder too; nothing else loads.
    const QUrl url = name.isRelative() ? document()->baseUrl().resolved(name) : name;
    if (!InsideFolder(url, m_folder)) {
        return {};
    }
    return QTextBrowser::loadResource(type, url);
}

void CHelpView::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    emit focusGained();
}
