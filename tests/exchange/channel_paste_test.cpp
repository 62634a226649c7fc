// Channels put into a profile through its rules: a paste (the clipboard's) adds a frequency the
// target's table lacks when the rules allow it, is one step that puts back byte for byte, and
// when the rules refuse names the channel and changes nothing; an import of reordered rows
// moves the names between the channels.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <set>

#include "common/ProfileText.h"
#include "exchange/ChannelImport.h"
#include "exchange/ChannelTable.h"
#include "exchange/CsvText.h"
#include "exchange/SettingText.h"
#include "model/ProfileDocument.h"
#include "support/ModelFixture.h"

namespace {

class ChannelPaste : public ::testing::Test {
  protected:
    ChannelPaste()
        : m_upgrade(CXmlDocument::ParseOrRaise(
              ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test")) {
        m_source = Make();
        EXPECT_TRUE(m_source->NewFromTemplate(TemplatePath("WVD51922")));
    }

    std::unique_ptr<CProfileDocument> Make() {
        return std::make_unique<CProfileDocument>(
            MakeEnvironment(ProductDataDir(), sink, &m_upgrade));
    }

    // The template without its 154.600 MHz entry; the channels on it move to 154.570 MHz.
    // maxRows is the table's capacity.
    std::unique_ptr<CProfileDocument> Target(const std::string& maxRows) {
        std::string text = ReadAll(ProductDataDir() + "/profiletemplate/src/WVD51922.xml");
        text = Replaced(text,
                        "<frequency freq=\"154600000\" bandwidth=\"3\" power_level=\"3\" "
                        "compander_lle_mode=\"2\" />",
                        "");
        while (text.find("freq_ndx=\"4\"") != std::string::npos) {
            text = Replaced(text, "freq_ndx=\"4\"", "freq_ndx=\"3\"");
        }
        text = Replaced(text, "max_valid_freqs=\"5\"", "max_valid_freqs=\"" + maxRows + "\"");
        const QString path = m_folder.filePath(QString::fromStdString("target" + maxRows + ".xml"));
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        std::unique_ptr<CProfileDocument> target = Make();
        EXPECT_TRUE(target->Open(path.toStdString()));
        target->SetStepRecorder(
            [this](CProfileDocument::SRecordedStep step) { steps.push_back(std::move(step)); });
        return target;
    }

    // Channels 3, 4 and 5 of the source: 151.940, 154.570 and 154.600 MHz.
    std::string Copied() { return ChannelsCsv(m_source->RootItem(), {2, 3, 4}); }

    CRecordingSink sink;
    std::vector<CProfileDocument::SRecordedStep> steps;

  private:
    QTemporaryDir m_folder;
    CXmlDocument m_upgrade;
    std::unique_ptr<CProfileDocument> m_source;
};

}  // namespace

TEST_F(ChannelPaste, AMissingFrequencyIsAddedAndThePasteIsOneStep) {
    const std::unique_ptr<CProfileDocument> target = Target("5");
    const std::string before = target->CurrentText();
    ASSERT_EQ(UsedChannelsOf(target->RootItem()), 5);

    CChannelImport paste(*target, [](int, int) { return true; });
    ASSERT_TRUE(paste.Apply(Copied(), CChannelImport::EMode::kAppend, "Paste Channels"))
        << paste.Message();
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].step.name, "Paste Channels");
    EXPECT_TRUE(target->IsModified());

    const CDataItem root = target->RootItem();
    EXPECT_EQ(UsedChannelsOf(root), 8);
    const CDataItem table = root.Child("frequencies");
    ASSERT_EQ(table.GetChildCount(), 5);
    EXPECT_EQ(StoredNumber(table.Child(4), "freq"), 154600000);
    // The channel's 25 kHz, as a fixed entry, without compander.
    EXPECT_EQ(StoredNumber(table.Child(4), "bandwidth"), 1);
    EXPECT_EQ(StoredNumber(table.Child(4), "compander_lle_mode"), 3);
    const CDataItem channels = root.Child("channels");
    const std::vector<int64_t> frequencies{151940000, 154570000, 154600000};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const CDataItem channel = channels.Child(5 + k);
        EXPECT_EQ(RowFrequency(root, *StoredNumber(channel, "rx_freq_ndx")), frequencies[k]);
        EXPECT_EQ(RowFrequency(root, *StoredNumber(channel, "tx_freq_ndx")), frequencies[k]);
    }
    // The pasted names are taken in the target already: the new channels keep names of their own.
    std::set<std::string> names;
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(names.insert(*StoredText(channels.Child(i), "name")).second) << i;
    }

    // Undo puts the profile back byte for byte, Redo gives the paste again.
    target->RestoreSnapshot(steps[0].before, CProfileDocument::kWholeProfileHint);
    EXPECT_EQ(target->CurrentText(), before);
    target->RestoreSnapshot(steps[0].after, CProfileDocument::kWholeProfileHint);
    EXPECT_EQ(UsedChannelsOf(target->RootItem()), 8);
}

TEST_F(ChannelPaste, AFrequencyTheRulesRefuseNamesTheChannelAndChangesNothing) {
    // The table is full: 154.600 MHz cannot be added.
    const std::unique_ptr<CProfileDocument> target = Target("4");
    const std::string before = target->CurrentText();
    CChannelImport paste(*target, [](int, int) { return true; });
    EXPECT_FALSE(paste.Apply(Copied(), CChannelImport::EMode::kAppend, "Paste Channels"));
    EXPECT_EQ(
        paste.Message().rfind("Channel 5 (CHAN 5): 154.600 MHz is not in the frequency table", 0),
        0U)
        << paste.Message();
    EXPECT_EQ(target->CurrentText(), before);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(target->IsModified());
}

TEST_F(ChannelPaste, AnImportOfReorderedRowsMovesTheNames) {
    const std::unique_ptr<CProfileDocument> target = Target("5");
    // Rows 1 and 2 change places: each channel takes the other's name and frequency.
    const CDataItem root = target->RootItem();
    std::vector<std::vector<std::string>> rows = ChannelRecords(root, {0, 1, 2, 3, 4});
    std::swap(rows[1], rows[2]);
    CChannelImport import(*target, [](int, int) { return true; });
    ASSERT_TRUE(import.Apply(WriteCsv(rows), CChannelImport::EMode::kReplace, "Import"))
        << import.Message();
    EXPECT_EQ(steps.size(), 1U);
    const CDataItem channels = target->RootItem().Child("channels");
    EXPECT_EQ(StoredText(channels.Child(0), "name"), "CHAN 2");
    EXPECT_EQ(StoredText(channels.Child(1), "name"), "CHAN 1");
    EXPECT_EQ(RowFrequency(target->RootItem(), *StoredNumber(channels.Child(0), "rx_freq_ndx")),
              151880000);
    EXPECT_EQ(RowFrequency(target->RootItem(), *StoredNumber(channels.Child(1), "rx_freq_ndx")),
              151820000);
    EXPECT_EQ(StoredText(channels.Child(2), "name"), "CHAN 3");
}
