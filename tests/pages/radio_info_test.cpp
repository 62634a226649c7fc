// The radio information page: what it shows of a display and a non-display template, the
// firmware and codeplug formats, localised ranges, and the rows the visible settings hide.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/XmlDocument.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "pages/RadioInfoView.h"
#include "settings/ProductQueries.h"
#include "support/PageFixture.h"

namespace {

// Returns a marker text instead of failing on a missing box, so the comparison in the test names
// the id. A hidden box can still be read this way.
QString Box(const CBaseView& page, int id) {
    auto* edit = qobject_cast<QLineEdit*>(page.Control(id));
    return edit != nullptr ? edit->text() : QString("<no box %1>").arg(id);
}

std::unique_ptr<CBaseView> RadioInfoPage(CPageFixture& fixture) {
    return CreatePage(static_cast<int>(PageKind::kRadioInfo), fixture.Context());
}

}  // namespace

TEST(RadioInfoView, ShowsTheTemplatesOfBothRadioKinds) {
    struct SCase {
        const char* model;
        const char* firmware;
        const char* maxChannels;
    };
    // SCase is spelled out because a range-for cannot deduce the element type from bare braces.
    for (const SCase& test :
         {SCase{"WVD51922", "D07.00", "19"}, SCase{"WTR41622", "R01.06", "16"}}) {
        SCOPED_TRACE(test.model);
        CPageFixture fixture(test.model);
        auto page = RadioInfoPage(fixture);
        ASSERT_NE(page, nullptr);
        // An attribute the page could not read would be told in a message, so an empty list means
        // that the template had what the page asked for.
        EXPECT_TRUE(fixture.Messages().shown.empty());
        // Both model names end in 2, which gives 02; the next test sets a model ending in 5 and
        // gets 05.
        EXPECT_EQ(Box(*page, 1066), "02");
        EXPECT_EQ(Box(*page, 1011), "000AAA0000");
        EXPECT_EQ(Box(*page, 1012), test.firmware);
        EXPECT_EQ(Box(*page, 1014), "R03.00");
        EXPECT_EQ(Box(*page, 1015), "151.820000 - 154.600000");
        EXPECT_EQ(Box(*page, 1016), test.maxChannels);
        EXPECT_FALSE(fixture.Document().IsModified());
    }
}

TEST(RadioInfoView, FormatsVersionsRegionAndLocalisedRanges) {
    CPageFixture fixture("WVD51922");
    // Raw values and the separator are set before the page is created, because creating it fills
    // the boxes.
    fixture.SetRaw("factory_setting", "firmware_phase", "R");
    fixture.SetRaw("factory_setting", "firmware_version", "12");
    fixture.SetRaw("factory_setting", "firmware_revision", "3");
    fixture.SetRaw("factory_setting", "codeplug_phase", "A");
    fixture.SetRaw("factory_setting", "codeplug_dev_version", "1");
    fixture.SetRaw("factory_setting", "model", "WVD51925");
    fixture.Context().decimalSeparator = ",";
    auto page = RadioInfoPage(fixture);
    // Phase, version and revision, with the number behind the point padded to two digits: R, 12
    // and 3 give R12.03. For the codeplug only phase and development version change, so the 03 in
    // A03.01 is still the template's.
    EXPECT_EQ(Box(*page, 1012), "R12.03");
    EXPECT_EQ(Box(*page, 1014), "A03.01");
    EXPECT_EQ(Box(*page, 1066), "05");
    EXPECT_EQ(Box(*page, 1015), "151,820000 - 154,600000");
}

TEST(RadioInfoView, HiddenRangeRowsAreNotReadAndLeaveNoGap) {
    CPageFixture fixture("WTR41622");
    // With the four limits gone, reading the Rx or Tx range would bring up a message. An empty
    // message list thus shows that hidden rows are skipped, not read and then hidden.
    for (const char* name : {"rx_start_freq", "rx_end_freq", "tx_start_freq", "tx_end_freq"}) {
        fixture.RemoveRaw("limit", name);
    }
    auto page = RadioInfoPage(fixture);
    EXPECT_TRUE(fixture.Messages().shown.empty());
    for (const int id : {1008, 1018, 1007, 1017}) {
        EXPECT_FALSE(page->IsControlShown(id)) << id;
    }
    // The box exists but was left unfilled; for a missing one Box would return its marker, which
    // is not empty.
    EXPECT_TRUE(Box(*page, 1018).isEmpty());
    // Maximum Channel takes the place of the first hidden row, right below Frequency Range.
    const int pitch = page->GetCtrlRect(1015).top - page->GetCtrlRect(1014).top;
    // The pitch comes from two rows that stay visible, so one pitch below 1015 means that the
    // hidden rows take no room.
    EXPECT_EQ(page->GetCtrlRect(1016).top, page->GetCtrlRect(1015).top + pitch);
    EXPECT_EQ(page->GetCtrlRect(1006).top, page->GetCtrlRect(1016).top);
}

namespace {

// Product queries over a visible-setting document of the test's own, the installation's
// region and help map.
class CCustomVisibility {
  public:
    // The context receives a plain pointer to m_queries. This object must therefore be built
    // before the page, outlive it and not be copied; the tests declare it between fixture and
    // page, which gives that order.
    CCustomVisibility(CPageFixture& fixture, const std::string& radioProfileEntries)
        : m_document(CXmlDocument::ParseOrRaise(
              "<VisibleSetting xmlns=\"urn:trevant:velm:profile:1\"><NorthAmerica><RadioProfile>" +
                  radioProfileEntries + "</RadioProfile></NorthAmerica></VisibleSetting>",
              "test")),
          m_queries(fixture.Documents().Region(), m_document, fixture.Documents().HelpMap()) {
        fixture.Context().queries = &m_queries;
    }

  private:
    // Must stay declared before m_queries, which is constructed from it.
    CXmlDocument m_document;
    CProductQueries m_queries;
};

std::string Entry(int id, const char* visible = "1") {
    return "<Control ID=\"" + std::to_string(id) + "\" isVisible=\"" + visible + "\"/>";
}

}  // namespace

TEST(RadioInfoView, VisibilityRulesOnlyHide) {
    struct SCase {
        const char* name;
        const char* model;
        std::string entries;
        std::vector<int> shown;
        std::vector<int> hidden;
    };
    // These three ids are listed in each case, so the cases differ just in the entries under test.
    const std::string base = Entry(1013) + Entry(1001) + Entry(1066);
    // An entry can take a control away but not bring it back: 1002 is listed with 0 and then 1 and
    // stays hidden, while 1011, listed twice with 1, is shown. A missing isVisible counts as
    // visible, but a control with no entry at all is hidden. Entries inside Display or NonDisplay
    // count for that kind of radio alone, so the same entries show 1002 on one model and 1011 on
    // the other.
    const std::vector<SCase> cases = {
        {"unlisted controls are hidden", "WVD51922", base, {1013, 1001, 1066}, {1002, 1011, 1016}},
        {"hidden once and shown once stays hidden",
         "WVD51922",
         base + Entry(1002, "0") + Entry(1011) + Entry(1002, "1") + Entry(1011, "1"),
         {1011},
         {1002}},
        {"an entry without isVisible keeps its control",
         "WVD51922",
         base + "<Control ID=\"1002\"/>",
         {1002},
         {1011}},
        {"Display entries apply to a display radio",
         "WVD51922",
         base + "<Display>" + Entry(1002) + "</Display><NonDisplay>" + Entry(1011) +
             "</NonDisplay>",
         {1002},
         {1011}},
        {"a control listed only for Display is hidden on a non-display radio",
         "WTR41622",
         base + "<Display>" + Entry(1002) + "</Display><NonDisplay>" + Entry(1011) +
             "</NonDisplay>",
         {1011},
         {1002}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        CPageFixture fixture(test.model);
        CCustomVisibility visibility(fixture, test.entries);
        auto page = RadioInfoPage(fixture);
        for (const int id : test.shown) {
            EXPECT_TRUE(page->IsControlShown(id)) << id;
        }
        for (const int id : test.hidden) {
            EXPECT_FALSE(page->IsControlShown(id)) << id;
        }
    }
}

TEST(RadioInfoView, ShownRxAndTxRowsReadTheirOwnRanges) {
    CPageFixture fixture("WVD51970");
    std::string entries;
    // Lists the Rx and Tx rows, 1008 with 1018 and 1007 with 1017, so that they are shown and
    // therefore filled.
    for (const int id : {1013, 1001, 1066, 1005, 1015, 1008, 1018, 1007, 1017}) {
        entries += Entry(id);
    }
    CCustomVisibility visibility(fixture, entries);
    // Changes one end of each range: the start for Rx and the end for Tx. Each box then mixes a
    // changed value with a template value, so swapped ranges or a shared one would show.
    fixture.SetRaw("limit", "rx_start_freq", "151880000");
    fixture.SetRaw("limit", "tx_end_freq", "154570000");
    auto page = RadioInfoPage(fixture);
    EXPECT_EQ(Box(*page, 1018), "151.880000 - 154.600000");
    EXPECT_EQ(Box(*page, 1017), "151.820000 - 154.570000");
}
