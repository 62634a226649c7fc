// The desktop program's File > Compare with..., Export and Import Channels... and Edit > Copy and
// Paste of channels selected in the navigation tree: the differences listed, a CSV import with
// a bad row refused with its row and column and nothing changed, a good one as one undo step,
// and three channels pasted into another open profile whose table lacks one of their
// frequencies, as one step that Undo takes back byte for byte.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QMdiArea>
#include <QTest>

#include <fstream>

#include "app/AppStringIds.h"
#include "app/docs/ProfileFrameView.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "common/ProductData.h"
#include "common/ProfileText.h"
#include "core/StringTable.h"
#include "exchange/ChannelTable.h"
#include "exchange/SettingText.h"
#include "model/ProfileDocument.h"
#include "support/IntegrationFixture.h"

namespace {

class ExchangeCommands : public CIntegrationFixture {
  protected:
    std::string Text() { return Document().Profile().CurrentText(); }
    int Steps() { return Document().UndoStack().count(); }
    static CVelmCPSTreeView& TreeOf(CProfileSubWindow* window) {
        return static_cast<CProfileFrameView&>(window->View()).Window().Tree();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
};

}  // namespace

TEST_F(ExchangeCommands, CompareWithListsTheDifferences) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    const std::string same = CopyProfile("WVD51922", "same.mrs");
    const std::string other = CopyProfile("WVD51970", "other.mrs");

    m_questions.openFiles.push_back(same);
    ASSERT_TRUE(Run(kCmdCompareWith));
    ASSERT_FALSE(m_questions.messages.empty());
    EXPECT_EQ(m_questions.messages.back(),
              "Differences from same.mrs\n" + LoadString(kStrNoDifferences));

    m_questions.openFiles.push_back(other);
    ASSERT_TRUE(Run(kCmdCompareWith));
    EXPECT_EQ(m_questions.messages.back().rfind("Differences from other.mrs\n", 0), 0U);
    EXPECT_NE(m_questions.messages.back().find("\nRadio information: model WVD51970 -> WVD51922"),
              std::string::npos)
        << m_questions.messages.back();
    EXPECT_EQ(Steps(), 0);
}

// The list reads from the file to the open profile, as its title says, and names the button
// features and call tones as the buttons page lists them.
TEST_F(ExchangeCommands, CompareWithReadsFromTheFileAndNamesButtonFeatures) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    const std::string file = CopyProfile("WVD51922", "template.mrs");
    CDataItem setting = Document().Profile().RootItem().Child("setting");
    int messageId = 0, style = 0;
    ASSERT_EQ(setting.SetAttributeValue("side1_but", 0, messageId, 0, style), 0);
    ASSERT_EQ(setting.SetAttributeValue("callTone", 2, messageId, 0, style), 0);

    m_questions.openFiles.push_back(file);
    ASSERT_TRUE(Run(kCmdCompareWith));
    ASSERT_FALSE(m_questions.messages.empty());
    const std::string& list = m_questions.messages.back();
    EXPECT_EQ(list.rfind("Differences from template.mrs\n", 0), 0U) << list;
    EXPECT_NE(list.find("\nButtons: Side Button 1 (SB1) Monitor -> No Operation"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("\nButtons: Call Tone OFF -> Call Tone 2"), std::string::npos) << list;
}

TEST_F(ExchangeCommands, ImportChannelsIsOneStepAndABadRowChangesNothing) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    const std::string csv = FilePath("channels.csv");
    m_questions.saveFiles.push_back(csv);
    ASSERT_TRUE(Run(kCmdExportChannels));
    const std::string exported = Read(csv);
    ASSERT_NE(exported.find("\r\n2,CHAN 2,"), std::string::npos) << exported;
    const std::string before = Text();

    // A bad row: told with its row and column, nothing changed, no step.
    const std::string bad = FilePath("bad.csv");
    Write(bad, Replaced(exported, "\r\n2,CHAN 2,", "\r\n2,chan?2,"));
    m_questions.openFiles.push_back(bad);
    ASSERT_TRUE(Run(kCmdImportChannels));
    ASSERT_FALSE(m_questions.messages.empty());
    EXPECT_EQ(m_questions.messages.back().rfind("Row 3, column \"name\": ", 0), 0U)
        << m_questions.messages.back();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Steps(), 0);

    // A good one: one step, the tree shows the new name, Undo takes it back.
    const std::string good = FilePath("good.csv");
    Write(good, Replaced(exported, "\r\n2,CHAN 2,", "\r\n2,DOCK,"));
    m_questions.openFiles.push_back(good);
    ASSERT_TRUE(Run(kCmdImportChannels));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Window().Tree().ChannelsNode()->child(1)->text(0), QStringLiteral("DOCK"));
    ASSERT_TRUE(Run(kCmdUndo));
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Window().Tree().ChannelsNode()->child(1)->text(0), QStringLiteral("CHAN 2"));
}

TEST_F(ExchangeCommands, ThreeChannelsPastedIntoAnotherProfileAreOneStep) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922", "source.mrs"));
    CProfileSubWindow* source = Frame().ActiveWindow();
    // The target lacks the 154.600 MHz entry; its channels on it use 154.570 MHz.
    std::string text = Read(ProductDataDir() + "/profiletemplate/src/WVD51922.xml");
    text = Replaced(text,
                    "<frequency freq=\"154600000\" bandwidth=\"3\" power_level=\"3\" "
                    "compander_lle_mode=\"2\" />",
                    "");
    while (text.find("freq_ndx=\"4\"") != std::string::npos) {
        text = Replaced(text, "freq_ndx=\"4\"", "freq_ndx=\"3\"");
    }
    const std::string targetPath = FilePath("target.mrs");
    Write(targetPath, CProfileDocument::EncodeProfileFile(text));
    ASSERT_TRUE(Frame().OpenPath(targetPath));
    CProfileSubWindow* target = Frame().ActiveWindow();
    ASSERT_NE(target, source);
    const std::string before = target->Document().Profile().CurrentText();
    Activate();

    // Channels 3, 4 and 5 of the source (151.940, 154.570, 154.600 MHz), Ctrl-clicked.
    Frame().Area().setActiveSubWindow(source);
    CVelmCPSTreeView& from = TreeOf(source);
    from.setFocus();
    const auto click = [&from](QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(from.viewport(), Qt::LeftButton, modifiers,
                          from.visualItemRect(item).center());
    };
    from.expandAll();
    click(from.ChannelsNode()->child(2), {});
    click(from.ChannelsNode()->child(4), Qt::ShiftModifier);
    EXPECT_EQ(from.SelectedChannels(), (std::vector<int>{2, 3, 4}));
    // Ctrl takes one out and puts it back; Shift past the channels keeps the current alone.
    click(from.ChannelsNode()->child(3), Qt::ControlModifier);
    EXPECT_EQ(from.SelectedChannels(), (std::vector<int>{2, 4}));
    QTreeWidgetItem* above = from.itemAbove(from.ChannelsNode());
    ASSERT_NE(above, nullptr);
    click(above, Qt::ShiftModifier);
    EXPECT_EQ(from.currentItem(), above);
    EXPECT_EQ(from.selectedItems(), QList<QTreeWidgetItem*>{above});
    EXPECT_TRUE(from.SelectedChannels().empty());
    click(from.ChannelsNode()->child(2), {});
    click(from.ChannelsNode()->child(4), Qt::ShiftModifier);
    click(from.ChannelsNode()->child(3), Qt::ControlModifier);
    click(from.ChannelsNode()->child(3), Qt::ControlModifier);
    EXPECT_EQ(from.SelectedChannels(), (std::vector<int>{2, 3, 4}));
    // Delete and Rename take one channel: not while three are selected.
    EXPECT_FALSE(IsEnabled(kCmdDelete));
    EXPECT_FALSE(IsEnabled(kCmdRename));
    QTest::keyClick(&from, Qt::Key_Delete);
    EXPECT_EQ(UsedChannelsOf(source->Document().Profile().RootItem()), 5);
    ASSERT_TRUE(Run(kCmdCopy));

    Frame().Area().setActiveSubWindow(target);
    CVelmCPSTreeView& to = TreeOf(target);
    to.setFocus();
    ASSERT_TRUE(to.hasFocus());
    ASSERT_TRUE(Run(kCmdPaste));
    CProfileDocument& pasted = target->Document().Profile();
    const CDataItem root = pasted.RootItem();
    EXPECT_EQ(UsedChannelsOf(root), 8);
    EXPECT_EQ(TreeOf(target).ChannelsNode()->childCount(), 8);
    ASSERT_EQ(root.Child("frequencies").GetChildCount(), 5);
    EXPECT_EQ(RowFrequency(root, 4), 154600000);
    EXPECT_EQ(RowFrequency(root, *StoredNumber(root.Child("channels").Child(7), "rx_freq_ndx")),
              154600000);
    EXPECT_EQ(target->Document().UndoStack().count(), 1);
    EXPECT_EQ(target->Document().UndoStack().undoText().toStdString(), "Paste Channels");
    EXPECT_EQ(source->Document().UndoStack().count(), 0);

    ASSERT_TRUE(Run(kCmdUndo));
    EXPECT_EQ(target->Document().Profile().CurrentText(), before);
    EXPECT_EQ(TreeOf(target).ChannelsNode()->childCount(), 5);
}
