// The table model of the list pages over the profile's channels and frequency rows: a sound
// item model (QAbstractItemModelTester), cells that show what the catalogue says, and edits
// that go through the rules as a page's controls do.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "core/StringTable.h"
#include "pages/SettingTableModel.h"
#include "support/PageFixture.h"

namespace {

const SSetting* Setting(const char* page, const char* attribute) {
    for (const SSetting* setting : SettingsOfPage(page)) {
        if (setting->attribute != nullptr && std::string(attribute) == setting->attribute) {
            return setting;
        }
    }
    return nullptr;
}

// Name, disabled, receive bandwidth, receive frequency row, scan list membership.
std::vector<const SSetting*> ChannelColumns() {
    return {Setting("Channel", "name"), Setting("Channel", "disable_channel"),
            Setting("Channel", "rx_bw"), Setting("Channel", "rx_freq_ndx"),
            Setting("ScanList", "in_scanlist")};
}

std::string ChannelAttribute(CPageFixture& fixture, int channel, const char* attribute) {
    return CValueWriter::StoredText(fixture.Document()
                                        .RootItem()
                                        .Child("channels")
                                        .Child(channel)
                                        .GetAttributeValue(attribute))
        .toStdString();
}

}  // namespace

TEST(SettingTableModel, ChannelsShowAsTheCatalogueSays) {
    CPageFixture fixture("WVD51922");
    CSettingTableModel model(fixture.Context(), CSettingTableModel::ERows::Channels,
                             ChannelColumns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int used = fixture.Attribute("setting", "numberChannels").toInt();
    ASSERT_GT(used, 1);
    EXPECT_EQ(model.rowCount(), used);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.data(model.index(0, 0)).toString().trimmed(), QStringLiteral("CHAN 1"));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::CheckStateRole),
              ChannelAttribute(fixture, 0, "disable_channel") == "0" ? Qt::Unchecked : Qt::Checked);
    EXPECT_EQ(model.data(model.index(0, 2), Qt::EditRole).toString().toStdString(),
              ChannelAttribute(fixture, 0, "rx_bw"));
    EXPECT_EQ(model.data(model.index(0, 3)).toString().toStdString(),
              ChannelAttribute(fixture, 0, "rx_freq_ndx"));
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 4)) & Qt::ItemIsUserCheckable);
    // A list the page fills from the profile (the frequency rows) is shown, not edited here.
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);

    // Rows follow the used channels.
    fixture.SetRaw("setting", "numberChannels", "2");
    model.Reload();
    EXPECT_EQ(model.rowCount(), 2);
}

TEST(SettingTableModel, EditsGoThroughTheRules) {
    CPageFixture fixture("WVD51922");
    CSettingTableModel model(fixture.Context(), CSettingTableModel::ERows::Channels,
                             ChannelColumns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Accepted: stored, the document modified, the row announced.
    const std::string member = ChannelAttribute(fixture, 1, "in_scanlist");
    EXPECT_TRUE(model.setData(model.index(1, 4), member == "0" ? Qt::Checked : Qt::Unchecked,
                              Qt::CheckStateRole));
    EXPECT_NE(ChannelAttribute(fixture, 1, "in_scanlist"), member);
    EXPECT_TRUE(fixture.Document().IsModified());
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("GATE")));
    EXPECT_EQ(ChannelAttribute(fixture, 1, "name"), "GATE");
    EXPECT_TRUE(fixture.Messages().shown.empty());

    // Refused by the rule (a name another channel has): told, the profile keeps its value.
    fixture.Document().SetModified(false);
    EXPECT_FALSE(model.setData(model.index(1, 0), model.data(model.index(0, 0))));
    EXPECT_EQ(ChannelAttribute(fixture, 1, "name"), "GATE");
    EXPECT_EQ(fixture.Messages().shown.size(), 1u);
    EXPECT_FALSE(fixture.Document().IsModified());

    // Not a position of the list, not a number, the wrong role: nothing is written.
    const std::string bandwidth = ChannelAttribute(fixture, 1, "rx_bw");
    EXPECT_FALSE(model.setData(model.index(1, 2), 7));
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("x")));
    EXPECT_FALSE(model.setData(model.index(1, 3), 0));
    EXPECT_EQ(ChannelAttribute(fixture, 1, "rx_bw"), bandwidth);
    EXPECT_FALSE(fixture.Document().IsModified());
}

TEST(SettingTableModel, FrequencyRowsAreShown) {
    CPageFixture fixture("WVD51922");
    std::vector<const SSetting*> columns;
    for (const SSetting* setting : SettingsOfPage("Frequency")) {
        columns.push_back(setting);
    }
    CSettingTableModel model(fixture.Context(), CSettingTableModel::ERows::Frequencies, columns);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int rows = fixture.Document().RootItem().Child("frequencies").GetChildCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(model.rowCount(), rows);
    EXPECT_EQ(
        model.data(model.index(0, 0)).toString(),
        CValueWriter::StoredText(
            fixture.Document().RootItem().Child("frequencies").Child(0).GetAttributeValue("freq")));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Frequency (MHz)"));
}
