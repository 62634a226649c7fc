/*
 * Builds a profile window over a temporary installation and reads its tree back as plain lists for
 * comparison. SetUp prepares the folders and loads the installation, Open then makes the document
 * and its window, and the tree helpers work on that window, so they need Open first. TearDown
 * undoes this in reverse, window before document.
 */
#include "support/ProfileWindowFixture.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QTreeWidgetItemIterator>

#include <fstream>

#include "app/tree/TreeItemValue.h"
#include "common/gui/WidgetApplication.h"
#include "core/StringTable.h"

namespace fs = std::filesystem;

void CProfileWindowFixture::SetUp() {
    // Qt's list of input devices must outlive the process's application object, which is a
    // static that goes at exit and takes the devices of simulated mouse and key events with it;
    // made first, the list goes last.
    static_cast<void>(QInputDevice::devices());
    EnsureWidgetApplication();
    // The install folder is filled first, because the help topics below are written into it and
    // the installation is loaded from it.
    m_install.Install(m_folders);
    m_folders.SetMachine("Language/English/HelpFileName", "help/English");
    const fs::path topics = HelpFolder() / "topics";
    fs::create_directories(topics);
    std::ofstream(topics / "window_test_channel.html")
        << "<html><body><h1>Channel name</h1><p id=\"name\">Up to eight characters.</p>"
           "<a href=\"https://example.invalid/\">away</a></body></html>";
    std::ofstream(topics / "window_test_scan.html")
        << "<html><body><p>Scan list.</p></body></html>";
    m_installation = std::make_unique<CInstallation>(m_sink, "");
    // A fatal failure in SetUp skips the test body, but TearDown still runs, so it copes with a
    // window and document that were never made.
    ASSERT_TRUE(m_installation->Load());
}

void CProfileWindowFixture::TearDown() {
    m_window.reset();
    // Events still queued are delivered while the document exists.
    QCoreApplication::processEvents();
    m_document.reset();
    CStringTable::Instance().ResetToEnglish();
}

fs::path CProfileWindowFixture::HelpFolder() const {
    return m_install.Root() / "help" / "English";
}

CProfileWindow& CProfileWindowFixture::Open(const std::string& model) {
    // The old window is built on the old document, so it goes before the next line replaces that
    // document.
    m_window.reset();
    m_document = m_installation->NewDocument(m_sink);
    // The default model WVD51970 gives the template name WVD51970.mrs.
    EXPECT_TRUE(m_document->NewFromTemplate(m_installation->TemplateFolderPath(model + ".mrs")));
    m_window = std::make_unique<CProfileWindow>(*m_document, *m_installation, m_questions, m_pages);
    m_window->resize(800, 600);
    return *m_window;
}

std::unique_ptr<CProfileWindow> CProfileWindowFixture::OpenSecond() {
    // Needs a document from Open. The caller owns this window and should drop it before Open or
    // TearDown lets the document go.
    return std::make_unique<CProfileWindow>(*m_document, *m_installation, m_questions, m_pages);
}

void CProfileWindowFixture::Put(const CDataItem& item, const char* attribute,
                                const std::string& value) {
    // Writes straight to the libxml2 node, adding the attribute or replacing its value, so the
    // document's own setters are not involved.
    xmlSetNsProp(item.Node(), nullptr, reinterpret_cast<const xmlChar*>(attribute),
                 reinterpret_cast<const xmlChar*>(value.c_str()));
}

std::string CProfileWindowFixture::Attribute(const CDataItem& item, const char* attribute) {
    return item.GetAttributeValue(attribute).toString().toStdString();
}

std::vector<std::string> CProfileWindowFixture::ChannelTexts() {
    std::vector<std::string> texts;
    QTreeWidgetItem* node = Tree().ChannelsNode();
    // A tree without a channels node gives an empty list.
    for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
        texts.push_back(node->child(i)->text(0).toStdString());
    }
    return texts;
}

std::vector<uint32_t> CProfileWindowFixture::ChannelValues() {
    std::vector<uint32_t> values;
    QTreeWidgetItem* node = Tree().ChannelsNode();
    for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
        values.push_back(CVelmCPSTreeView::ValueOf(node->child(i)));
    }
    return values;
}

std::vector<int> CProfileWindowFixture::RootChildKinds() {
    std::vector<int> kinds;
    QTreeWidgetItem* root = Tree().topLevelItem(0);
    for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
        // Only the kind is kept, so children that differ just by index look the same here.
        kinds.push_back(ItemKind(CVelmCPSTreeView::ValueOf(root->child(i))));
    }
    return kinds;
}

QTreeWidgetItem* CProfileWindowFixture::Item(int kind, int index) {
    for (QTreeWidgetItemIterator it(&Tree()); *it != nullptr; ++it) {
        if (CVelmCPSTreeView::ValueOf(*it) == MakeItemValue(kind, index)) {
            return *it;
        }
    }
    return nullptr;
}

void CProfileWindowFixture::Select(int kind, int index) {
    QTreeWidgetItem* item = Item(kind, index);
    // A missing item fails the test and returns before the tree is touched.
    ASSERT_NE(item, nullptr) << "kind " << kind << " index " << index;
    Tree().setCurrentItem(item);
}
