// The channels overview: its Add Channel button asks the window's tree for a channel, is
// offered only while the profile can take one more, and a click on the page clears the tree's
// edit commands; its table shows every used channel (frequencies in the language's decimals,
// codes by their labels, the model's flags), only shows, follows changes made elsewhere and
// opens a channel's page on a double click.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <libxml/tree.h>

#include "core/StringTable.h"
#include "pages/ChannelsView.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "pages/SettingTableModel.h"
#include "pages/ViewHints.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

constexpr int kAddButton = 1041;
constexpr int kCaption = 1068;

constexpr int kTable = 1070;

QPushButton* AddButton(const CBaseView& page) {
    return qobject_cast<QPushButton*>(page.Control(kAddButton));
}

void SetRaw(const CDataItem& item, const char* attribute, const char* value) {
    xmlSetNsProp(item.Node(), nullptr, reinterpret_cast<const xmlChar*>(attribute),
                 reinterpret_cast<const xmlChar*>(value));
}

// The table's texts: a row per channel, its shown columns' headers first; a check column
// reads "x" or "-".
std::vector<std::vector<std::string>> Shown(CBaseView& page) {
    auto* table = qobject_cast<QTableView*>(page.Control(kTable));
    const QAbstractItemModel& model = *table->model();
    std::vector<std::vector<std::string>> rows(1);
    for (int column = 0; column < model.columnCount(); ++column) {
        if (!table->isColumnHidden(column)) {
            rows[0].push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
        }
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.emplace_back();
        for (int column = 0; column < model.columnCount(); ++column) {
            if (table->isColumnHidden(column)) {
                continue;
            }
            const QModelIndex cell = model.index(row, column);
            const QVariant check = cell.data(Qt::CheckStateRole);
            rows.back().push_back(check.isValid() ? (check.toInt() == Qt::Checked ? "x" : "-")
                                                  : cell.data().toString().toStdString());
        }
    }
    return rows;
}

using Row = std::vector<std::string>;

}  // namespace

TEST(ChannelsOverview, TheAddButtonAsksTheTreeForAChannel) {
    CPageFixture fixture("WTR20822");
    int added = 0;
    std::vector<std::string> topics;
    fixture.Context().window.addChannel = [&added] { ++added; };
    auto page = CreatePage(PageKind::kChannels, fixture.Context());
    ASSERT_NE(page, nullptr);
    QObject::connect(page.get(), &CBaseView::HelpTopicRequested,
                     [&topics](const QString& topic) { topics.push_back(topic.toStdString()); });
    EXPECT_EQ(page->Control(kCaption)->property("stringId").toUInt(), 230u);
    ASSERT_TRUE(AddButton(*page)->isEnabled());
    EXPECT_FALSE(AddButton(*page)->icon().isNull());
    AddButton(*page)->click();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(topics, std::vector<std::string>{"topics/channels_add_channel_button.html"});
    EXPECT_FALSE(fixture.Document().IsModified()) << "the tree adds it, not the page";

    // A window that offers only its hints gets the tree's hint for adding a channel.
    fixture.Context().window.addChannel = nullptr;
    std::vector<uint32_t> hints;
    fixture.Context().window.updateViews = [&hints](uint32_t hint) { hints.push_back(hint); };
    AddButton(*page)->click();
    EXPECT_EQ(hints, std::vector<uint32_t>{0x501});
}

TEST(ChannelsOverview, AFullProfileOffersNoAddUntilThePageOpensAgain) {
    CPageFixture fixture("WTR20822");  // eight channels at most
    CDataItem channels = fixture.Document().RootItem().Child("channels");
    auto open = CreatePage(PageKind::kChannels, fixture.Context());
    while (channels.CanAddChild()) {
        CDataItem added;
        channels.AddNewChild(added);
        ASSERT_FALSE(added.IsNull());
    }
    EXPECT_TRUE(AddButton(*open)->isEnabled()) << "checked when the page opened";
    auto page = CreatePage(PageKind::kChannels, fixture.Context());
    EXPECT_FALSE(AddButton(*page)->isEnabled());
}

TEST(ChannelsOverview, AClickOnThePageClearsTheTreesEditCommands) {
    CPageFixture fixture("WVD51922");
    int cleared = 0;
    fixture.Context().window.clearEditFlags = [&cleared] { ++cleared; };
    auto page = CreatePage(PageKind::kChannels, fixture.Context());
    ShowActive(*page);
    QTest::mouseClick(page->Form(), Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(page->Control(1061)->hasFocus()) << "the focus goes to the page title";
}

// A repeater model shows both sides and every flag; a model without repeater operation one
// frequency and one code, without the repeater and talkaround-scan flags. Frequencies carry the
// language's comma, codes their labels (a tone's hertz with the comma, a custom tone from the
// profile's word, a digital code, none); nothing can be edited.
TEST(ChannelsOverview, TheTableShowsEveryChannelWithTheLanguagesDecimals) {
    CPageFixture repeater("WVD51970");
    repeater.Context().decimalSeparator = ",";
    CDataItem channels = repeater.Document().RootItem().Child("channels");
    SetRaw(channels.Child(1), "rx_code", "1");
    SetRaw(channels.Child(1), "tx_code", "124");
    SetRaw(channels.Child(1), "tx_freq_ndx", "5");
    SetRaw(channels.Child(1), "repeater", "1");
    SetRaw(channels.Child(2), "rx_code", "39");
    SetRaw(channels.Child(2), "tx_code", "130");
    SetRaw(channels.Child(2), "in_scanlist", "0");
    SetRaw(channels.Child(2), "autoScan", "1");
    SetRaw(channels.Child(3), "disable_channel", "1");
    SetRaw(repeater.Document().RootItem().Child("setting"), "TSQcode124", "1234");
    auto page = CreatePage(PageKind::kChannels, repeater.Context());
    const auto rows = Shown(*page);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (Row{"Channel #", "Name", "Receive\n(MHz)", "Transmit\n(MHz)",
                            "Receive\nCode", "Transmit\nCode", "Disabled", "Repeater", "Auto\nScan",
                            "Talkaround\nScan", "Scan\nList"}));
    EXPECT_EQ(rows[1], (Row{"1", "CHAN 1", "151,820000", "151,820000", "None", "None", "-", "-",
                            "-", "-", "x"}));
    EXPECT_EQ(rows[2], (Row{"2", "CHAN 2", "151,880000", "151,820000", "67,0 Hz", "123,4 Hz", "-",
                            "x", "-", "-", "x"}));
    EXPECT_EQ(rows[3][4], "CSQ 023");
    EXPECT_EQ(rows[3][5], "CSQ 023I");
    EXPECT_EQ(rows[3][8], "x") << "auto scan";
    EXPECT_EQ(rows[3][10], "-") << "not in the scan list";
    EXPECT_EQ(rows[4][6], "x") << "disabled";
    const QAbstractItemModel& model = *qobject_cast<QTableView*>(page->Control(kTable))->model();
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex cell = model.index(1, column);
        EXPECT_FALSE(model.flags(cell) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) << column;
    }
    EXPECT_FALSE(const_cast<QAbstractItemModel&>(model).setData(model.index(1, 10), Qt::Unchecked,
                                                                Qt::CheckStateRole));
    EXPECT_FALSE(repeater.Document().IsModified());

    // A frequency entry the table lacks shows as missing.
    CPageFixture handheld("WTR20822");
    handheld.Context().decimalSeparator = ",";
    SetRaw(handheld.Document().RootItem().Child("channels").Child(4), "rx_freq_ndx", "9");
    auto single = CreatePage(PageKind::kChannels, handheld.Context());
    const auto shown = Shown(*single);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], (Row{"Channel #", "Name", "Frequency\n(MHz)", "TSQ/CSQ\nCode", "Disabled",
                             "Auto\nScan", "Scan\nList"}));
    EXPECT_EQ(shown[3], (Row{"3", "CHAN 3", "151,940000", "None", "-", "-", "x"}));
    EXPECT_EQ(shown[5][2], "N/A");
    auto* view = static_cast<CChannelsView*>(single.get());
    EXPECT_FALSE(view->ShowsColumn("tx_freq_ndx"));
    EXPECT_TRUE(view->ShowsColumn("autoScan"));

    // Without scanning and channel disabling their columns go too.
    CPageFixture lean("WTR41622");
    lean.SetRaw("limit", "disable_scan_mode", "1");
    lean.SetRaw("limit", "disable_channel_enable", "0");
    auto leanPage = CreatePage(PageKind::kChannels, lean.Context());
    EXPECT_EQ(Shown(*leanPage)[0], (Row{"Channel #", "Name", "Frequency\n(MHz)", "TSQ/CSQ\nCode"}));
}

// A channel changed, added, renamed or deleted elsewhere and a frequency entry changed show
// once the page hears of them; the comma stays.
TEST(ChannelsOverview, TheTableFollowsChangesMadeElsewhere) {
    CPageFixture fixture("WVD51922");
    fixture.Context().decimalSeparator = ",";
    auto page = CreatePage(PageKind::kChannels, fixture.Context());
    CDataItem root = fixture.Document().RootItem();
    CDataItem channels = root.Child("channels");

    SetRaw(channels.Child(0), "name", "BASE");
    SetRaw(channels.Child(0), "rx_code", "5");
    page->OnUpdate(MakeHint(ViewHint::kRename, PageKind::kChannel, 0));
    EXPECT_EQ(Shown(*page)[1][1], "BASE");
    EXPECT_EQ(Shown(*page)[1][3], "79,7 Hz");

    CDataItem added;
    channels.AddNewChild(added);
    ASSERT_FALSE(added.IsNull());
    page->OnUpdate(MakeHint(ViewHint::kAdd, PageKind::kChannel, 5));
    ASSERT_EQ(Shown(*page).size(), 7u);
    EXPECT_EQ(Shown(*page)[6][0], "6");

    SetRaw(root.Child("frequencies").Child(0), "freq", "151825000");
    page->OnUpdate(FrequencyChangedHint(0));
    EXPECT_EQ(Shown(*page)[1][2], "151,825000");

    int messageId = 0;
    int style = 0;
    ASSERT_EQ(channels.RemoveChildByIndex(0, messageId, 6, style), 0) << messageId;
    page->OnUpdate(0);
    const auto rows = Shown(*page);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1][1], "CHAN 2");
}

TEST(ChannelsOverview, ADoubleClickOnARowAsksForThatChannelsPage) {
    CPageFixture fixture("WVD51922");
    std::vector<int> asked;
    fixture.Context().window.showChannel = [&asked](int channel) { asked.push_back(channel); };
    auto page = CreatePage(PageKind::kChannels, fixture.Context());
    ShowActive(*page, 1000, 700);
    auto* table = qobject_cast<QTableView*>(page->Control(kTable));
    ASSERT_TRUE(table->isVisible());
    const QRect cell = table->visualRect(table->model()->index(2, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(asked.empty()) << "once the click is done with the page";
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, std::vector<int>{2});
}
