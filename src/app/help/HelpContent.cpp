/*
 * Checks a help path once, in the constructor, and from then on answers which addresses belong to
 * that help. The folder and index are filled only when the state ends as Ready, so the address
 * methods test the state first. TopicUrl and Classify both rest on Contains, which looks at the
 * disk anew at each call.
 */
#include "app/help/HelpContent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A page is taken for HTML when its first bytes hold no NUL byte and name an html element
// or document type; a compiled help file, a picture or an empty file are not.
bool LooksLikeHtml(const QString& file) {
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Only the first 4096 bytes are judged, so a page whose html tag comes later counts as
    // Invalid.
    const QByteArray head = page.read(4096);
    if (head.contains('\0')) {
        return false;
    }
    const QByteArray lower = head.toLower();
    return lower.contains("<html") || lower.contains("<!doctype html");
}

bool IsHtmlName(const QString& file) {
    return file.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

}  // namespace

CHelpContent::CHelpContent(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (path.empty() || !info.exists()) {
        m_state = EState::Missing;
        return;
    }
    QString index;
    if (info.isDir()) {
        index = QDir(info.absoluteFilePath()).filePath(QString::fromLatin1(kIndexFile));
    } else if (info.isFile() && IsHtmlName(info.fileName())) {
        index = info.absoluteFilePath();
    }
    const QFileInfo indexInfo(index);
    if (index.isEmpty() || !indexInfo.isFile() || !LooksLikeHtml(index)) {
        m_state = EState::Invalid;
        return;
    }
    // Contains compares canonical paths, so the folder must be canonical too: with a symbolic link
    // left in it, no file would match the prefix.
    m_index = indexInfo.canonicalFilePath();
    m_folder = QFileInfo(m_index).absolutePath();
    m_state = EState::Ready;
}

QUrl CHelpContent::IndexUrl() const {
    return m_state == EState::Ready ? QUrl::fromLocalFile(m_index) : QUrl();
}

QUrl CHelpContent::TopicUrl(const QString& topic) const {
    if (m_state != EState::Ready || topic.isEmpty()) {
        return {};
    }
    const QUrl relative(topic, QUrl::TolerantMode);
    if (!relative.isValid() || !relative.isRelative() || relative.path().isEmpty()) {
        return {};
    }
    // Resolving against the index page puts "channel.htm#rx-frequency" beside it and keeps the
    // anchor. A topic with ".." resolves as well, and Contains then drops it if it leaves the
    // folder.
    const QUrl url = IndexUrl().resolved(relative);
    return Contains(url) ? url : QUrl();
}

bool CHelpContent::Contains(const QUrl& url) const {
    if (m_state != EState::Ready || !url.isLocalFile()) {
        return false;
    }
    // The canonical path resolves "..", symbolic links and tells a missing file by being empty.
    const QFileInfo info(url.toLocalFile());
    const QString file = info.canonicalFilePath();
    // The added slash keeps sibling folders out: with m_folder "/h/en", the file "/h/en2/a.htm"
    // starts with "/h/en" but not with "/h/en/".
    return info.isFile() && !file.isEmpty() && file.startsWith(m_folder + QLatin1Char('/'));
}

CHelpContent::ELink CHelpContent::Classify(const QUrl& url) const {
    if (Contains(url)) {
        return ELink::Inside;
    }
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty()) {
        return ELink::External;
    }
    return ELink::Refused;
}
