// The English manual as the build installs it: a help folder whose every help-pane topic
// (HelpPanMap.stv) is a page with that anchor, and whose pages link only to pages, anchors and
// pictures that exist.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <string>

#include "app/help/HelpContent.h"
#include "common/ProductData.h"

namespace {

QString ReadAll(const QString& file) {
    QFile page(file);
    // A file that can't be opened reads as empty text, so the callers' searches in it fail instead
    // of passing unnoticed.
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

CHelpContent Manual() {
    return CHelpContent(BuildProductDataPath() + "/help/English");
}

// True when the page at url has an element with the url's fragment as id (or no fragment).
bool HasAnchor(const QUrl& url) {
    // Without a fragment the file is not even opened, so callers must check separately that the
    // page exists.
    if (!url.hasFragment()) {
        return true;
    }
    const QString text = ReadAll(url.toLocalFile());
    // This is a plain text search: for the fragment rx-frequency the page must contain
    // id="rx-frequency" written exactly so, with double quotes.
    return text.contains(QStringLiteral("id=\"%1\"").arg(url.fragment()));
}

}  // namespace

TEST(HelpManual, EveryHelpPaneTopicIsAPageWithItsAnchor) {
    const CHelpContent manual = Manual();
    ASSERT_EQ(manual.State(), CHelpContent::EState::Ready);
    QFile map(QString::fromStdString(ProductDataDir() + "/lib/HelpPanMap.stv"));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&map);
    int topics = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("map")) {
            continue;
        }
        const QString topic = reader.attributes().value("pageName").toString();
        SCOPED_TRACE(topic.toStdString());
        const QUrl url = manual.TopicUrl(topic);
        // An element without pageName gives an empty topic, which has no address, so it stops the
        // test here too.
        ASSERT_FALSE(url.isEmpty());
        EXPECT_TRUE(HasAnchor(url));
        ++topics;
    }
    // Malformed XML also ends the loop, since the reader then reports its end. Without this check
    // the topics after the error would be skipped silently.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // Guards against a map in which no element matched, where the loop would have checked nothing.
    EXPECT_GT(topics, 0);
}

TEST(HelpManual, EveryLinkOfEveryPageLeadsSomewhere) {
    const CHelpContent manual = Manual();
    ASSERT_EQ(manual.State(), CHelpContent::EState::Ready);
    // Captures the value between the double quotes: href="channel.htm#rx-frequency" gives
    // channel.htm#rx-frequency.
    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    const QDir folder(manual.Folder());
    const QStringList pages = folder.entryList({"*.htm", "*.html"}, QDir::Files);
    ASSERT_GT(pages.size(), 1);
    for (const QString& page : pages) {
        const QUrl pageUrl = QUrl::fromLocalFile(folder.filePath(page));
        const QString text = ReadAll(pageUrl.toLocalFile());
        EXPECT_TRUE(text.contains("<html")) << page.toStdString();
        for (const auto& match : reference.globalMatch(text)) {
            const QUrl link(match.captured(1));
            // A link with a scheme is not relative and must be a web address. A mailto link, for
            // example, is classified as Refused and fails here.
            if (!link.isRelative()) {
                EXPECT_EQ(manual.Classify(link), CHelpContent::ELink::External)
                    << page.toStdString() << ": " << match.captured(1).toStdString();
                continue;
            }
            // Relative links count from the page they stand on: on index.html, channel.htm#a
            // becomes that file in the same folder with fragment a, while a bare #a stays on
            // index.html.
            const QUrl target = pageUrl.resolved(link);
            SCOPED_TRACE(page.toStdString() + ": " + match.captured(1).toStdString());
            // Inside also means that the file exists, which HasAnchor doesn't check for links
            // without a fragment.
            EXPECT_EQ(manual.Classify(target), CHelpContent::ELink::Inside);
            EXPECT_TRUE(HasAnchor(target));
        }
    }
}
