/*
 * Shows help pages, with CHelpContent deciding what may be loaded or followed. Clicked links are
 * sorted by OnAnchorClicked, and what the browser then loads passes the check in loadResource.
 */
#include "app/help/HelpBrowser.h"

#include <QDesktopServices>

#include <utility>

CHelpBrowser::CHelpBrowser(CHelpContent content, QWidget* parent)
    : QTextBrowser(parent), m_content(std::move(content)) {
    // With this off QTextBrowser follows no link itself and only emits anchorClicked, which leaves
    // the choice to OnAnchorClicked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &CHelpBrowser::OnAnchorClicked);
}

void CHelpBrowser::ShowIndex() {
    setSource(m_content.IndexUrl());
}

bool CHelpBrowser::ShowTopic(const QString& topic) {
    const QUrl url = m_content.TopicUrl(topic);
    // Returning before setSource keeps the current page on show.
    if (url.isEmpty()) {
        return false;
    }
    setSource(url);
    return true;
}

QVariant CHelpBrowser::loadResource(int type, const QUrl& name) {
    // A relative name is resolved against the current page first, so that the check and the load
    // see the same full address; a name outside the help gives an empty result.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!m_content.Contains(url)) {
        return {};
    }
    return QTextBrowser::loadResource(type, url);
}

void CHelpBrowser::OnAnchorClicked(const QUrl& link) {
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    switch (m_content.Classify(url)) {
        case CHelpContent::ELink::Inside:
            setSource(url);
            break;
        case CHelpContent::ELink::External:
            QDesktopServices::openUrl(url);
            break;
        case CHelpContent::ELink::Refused:
            break;
    }
}
