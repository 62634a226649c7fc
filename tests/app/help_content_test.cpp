// Addresses of the help: topics map onto files of the help folder and never leave it, links are
// followed only inside it (http(s) goes to the web browser, everything else does nothing), and
// the browser loads nothing from outside the folder.
#include <gtest/gtest.h>

#include <QTextDocument>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/help/HelpBrowser.h"
#include "app/help/HelpContent.h"
#include "common/TempFolder.h"
#include "common/gui/WidgetApplication.h"

namespace fs = std::filesystem;

namespace {

const char* const kPage = "<!DOCTYPE html><html><body><p>%1</p></body></html>";

// The folder help is the help's root, and secret.htm lies beside it as the file that must stay out
// of reach. Tests that only use CHelpContent need no widget application; those with a browser
// create it themselves.
class HelpContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Write("help/index.html", QString::fromLatin1(kPage).arg("Contents"));
        Write("help/channel.htm", "<html><body><h2 id=\"rx-frequency\">Rx</h2></body></html>");
        Write("help/two words.htm", QString::fromLatin1(kPage).arg("Spaced"));
        Write("help/pictures/cable.png", "picture");
        Write("secret.htm", QString::fromLatin1(kPage).arg("Outside"));
        // The link's path lies inside the folder but its target outside, so comparing path texts
        // would accept it. Only resolving the link shows that it leads out.
        fs::create_symlink(m_root.Root() / "secret.htm", m_root.Root() / "help/link.htm");
    }
    void Write(const std::string& relative, const QString& text) {
        const fs::path file = m_root.Root() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text.toStdString();
    }
    CHelpContent Content() const { return CHelpContent((m_root.Root() / "help").string()); }
    // Nothing is checked or resolved here, so the address may name a missing file or one outside
    // the help folder, as the refused cases need.
    QUrl File(const std::string& relative) const {
        return QUrl::fromLocalFile(QString::fromStdString((m_root.Root() / relative).string()));
    }

    CTempFolder m_root{"velm-help-content"};
};

}  // namespace

TEST_F(HelpContentTest, TopicsAreFilesOfTheFolderWithTheirAnchor) {
    const CHelpContent content = Content();
    ASSERT_EQ(content.State(), CHelpContent::EState::Ready);
    // The part after # becomes the fragment and the rest the file: channel.htm with the anchor
    // rx-frequency.
    const QUrl topic = content.TopicUrl("channel.htm#rx-frequency");
    EXPECT_EQ(topic.fragment(), "rx-frequency");
    EXPECT_EQ(fs::path(topic.toLocalFile().toStdString()),
              fs::canonical(m_root.Root() / "help/channel.htm"));
    EXPECT_EQ(content.TopicUrl("two words.htm").fileName(), "two words.htm");

    // An empty address is the sign of refusal. Besides paths that leave the folder, the list has
    // an anchor without a page and pictures, which exists inside but is a folder and not a file.
    for (const char* refused :
         {"", "missing.htm", "../secret.htm", "link.htm", "/etc/passwd", "file:///etc/passwd",
          "http://example.com/channel.htm", "#rx-frequency", "pictures"}) {
        SCOPED_TRACE(refused);
        EXPECT_TRUE(content.TopicUrl(refused).isEmpty());
    }
}

TEST_F(HelpContentTest, LinksAreFollowedInsideOnlyAndWebAddressesGoToTheBrowser) {
    const CHelpContent content = Content();
    struct SCase {
        QUrl url;
        CHelpContent::ELink expected;
    };
    // A local address counts as Inside only if the file exists once dots and links are resolved:
    // help/missing.htm is refused although its path is inside. Of the other schemes here, only
    // http and https are External.
    const std::vector<SCase> cases = {
        {File("help/channel.htm"), CHelpContent::ELink::Inside},
        {File("help/pictures/cable.png"), CHelpContent::ELink::Inside},
        {File("help/../secret.htm"), CHelpContent::ELink::Refused},
        {File("help/link.htm"), CHelpContent::ELink::Refused},
        {File("help/missing.htm"), CHelpContent::ELink::Refused},
        {QUrl("https://example.com/manual"), CHelpContent::ELink::External},
        {QUrl("http://example.com/"), CHelpContent::ELink::External},
        {QUrl("mailto:dealer@example.com"), CHelpContent::ELink::Refused},
        {QUrl("javascript:alert(1)"), CHelpContent::ELink::Refused},
        {QUrl("ftp://example.com/file"), CHelpContent::ELink::Refused},
        {QUrl("qrc:/icons/actions/help.svg"), CHelpContent::ELink::Refused},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        EXPECT_EQ(content.Classify(c.url), c.expected);
    }
}

TEST_F(HelpContentTest, BrowserFollowsInsideLinksAndStaysOnThePageOtherwise) {
    EnsureWidgetApplication();
    CHelpBrowser browser(Content(), nullptr);
    browser.ShowIndex();
    ASSERT_EQ(browser.source().fileName(), "index.html");

    // Emitting the signal stands for a click. The address is relative, so the browser must resolve
    // it against the page shown, here index.html.
    emit browser.anchorClicked(QUrl("channel.htm#rx-frequency"));
    EXPECT_EQ(browser.source().fileName(), "channel.htm");
    EXPECT_TRUE(browser.toPlainText().contains("Rx"));

    for (const char* refused :
         {"../secret.htm", "link.htm", "file:///etc/passwd", "mailto:dealer@example.com"}) {
        SCOPED_TRACE(refused);
        emit browser.anchorClicked(QUrl(refused));
        // The page stays channel.htm after each refusal, so every address in the loop is tried
        // from the same place.
        EXPECT_EQ(browser.source().fileName(), "channel.htm");
    }
}

TEST_F(HelpContentTest, BrowserLoadsNothingFromOutsideTheFolder) {
    EnsureWidgetApplication();
    CHelpBrowser browser(Content(), nullptr);
    browser.ShowIndex();
    // loadResource is where a text browser fetches both pages and pictures, and an invalid value
    // means nothing was loaded. This accepted picture shows that the refusals below don't come
    // from a browser that loads nothing at all.
    EXPECT_TRUE(
        browser.loadResource(QTextDocument::ImageResource, QUrl("pictures/cable.png")).isValid());
    EXPECT_FALSE(
        browser.loadResource(QTextDocument::HtmlResource, QUrl("../secret.htm")).isValid());
    // The same outside file as above, now by its absolute address, so refusing only relative paths
    // with dots would not be enough.
    EXPECT_FALSE(browser.loadResource(QTextDocument::HtmlResource, File("secret.htm")).isValid());
    EXPECT_FALSE(
        browser.loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isValid());
    // A refused topic returns false and leaves the shown page alone.
    EXPECT_FALSE(browser.ShowTopic("../secret.htm"));
    EXPECT_EQ(browser.source().fileName(), "index.html");
}
