/*
 * Shows one help topic at a time, doing the loading and link handling that QTextBrowser would
 * otherwise do itself. Topics and links to other files end either in Navigate, which reads the
 * file, or in ShowBlank. m_address records the outcome, which lets a repeated request be skipped.
 * Pictures and style sheets come through loadResource, resolved against the base address that
 * Navigate sets.
 */
#include "app/profile/HelpView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>

// The empty path makes the content Missing, so topics show the blank view until SetHelpFolder is
// called.
CHelpView::CHelpView(QWidget* parent) : QTextBrowser(parent), m_content(std::string()) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QTextBrowser::anchorClicked, this, &CHelpView::OnLink);
}

void CHelpView::SetHelpFolder(const QString& folder) {
    // The profile window calls this before each topic; the folder is checked on disk again only
    // when the path differs.
    if (folder == m_folder) {
        return;
    }
    m_folder = folder;
    m_content = CHelpContent(folder.toStdString());
}

void CHelpView::ShowTopic(const std::string& topic) {
    const QUrl url = m_content.TopicUrl(QString::fromStdString(topic).trimmed());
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
    // Links reach this method without passing TopicUrl, so the folder rule is applied here too.
    if (!m_content.Contains(file) || !page.open(QIODevice::ReadOnly)) {
        ShowBlank();
        return;
    }
    const QString html = QString::fromUtf8(page.readAll());
    if (html.trimmed().isEmpty()) {
        ShowBlank();
        return;
    }
    m_address = url;
    // The base must be in place before setHtml, since loadResource resolves the page's relative
    // addresses against it.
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
    // Web addresses are not handed to a browser here, unlike in the help window: they blank the
    // pane.
    if (target.isLocalFile()) {
        Navigate(target);
    } else {
        ShowBlank();
    }
}

QVariant CHelpView::loadResource(int type, const QUrl& name) {
    // Pictures and style sheets of a topic come from the help folder too; nothing else loads.
    const QUrl url = name.isRelative() ? document()->baseUrl().resolved(name) : name;
    if (!m_content.Contains(url)) {
        return {};
    }
    return QTextBrowser::loadResource(type, url);
}

void CHelpView::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    emit focusGained();
}
