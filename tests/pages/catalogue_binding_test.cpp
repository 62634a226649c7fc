// The pages' binder and the setting catalogue describe the same settings: every page built so
// far binds exactly the catalogue's rows of its page key, each to a control of its form, and
// every kind of the page registry carries the keys the product documents use.
#include <gtest/gtest.h>

#include <set>

#include <QVariant>
#include <QWidget>

#include "pages/BaseView.h"
#include "pages/PageFactory.h"
#include "pages/PageRegistry.h"
#include "support/PageFixture.h"

TEST(PageCatalogue, EveryPageBindsTheCataloguesRowsOfItsPageKey) {
    CPageFixture fixture("WVD51922");
    int built = 0;
    for (const SPageKindRow& row : PageKindRows()) {
        if (row.make == nullptr) {
            continue;
        }
        SCOPED_TRACE(row.pageKey);
        auto page = CreatePage(row.kind, fixture.Context());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Kind(), row.kind);
        EXPECT_EQ(page->PageKey(), row.pageKey);
        EXPECT_EQ(page->HelpKey(), row.helpKey);
        // Every row is bound; a list the page fills from the profile or the product data is
        // bound for its hiding rules only.
        EXPECT_EQ(page->BoundSettings(), SettingsOfPage(row.pageKey));
        for (const SSetting* setting : page->BoundSettings()) {
            EXPECT_NE(page->Control(setting->control), nullptr) << setting->control;
            if (setting->label != 0) {
                // The label's text is the one the form shows.
                const QWidget* label = page->Control(setting->label);
                ASSERT_NE(label, nullptr) << setting->label;
                EXPECT_EQ(label->property("stringId").toUInt(), setting->labelText)
                    << setting->label;
            }
        }
        ++built;
    }
    EXPECT_GE(built, 3);
}

TEST(PageCatalogue, RegistryHoldsEveryKindOnceWithItsKeys) {
    std::set<std::string> pageKeys;
    int kind = 0;
    for (const SPageKindRow& row : PageKindRows()) {
        EXPECT_EQ(row.kind, kind++);
        EXPECT_TRUE(pageKeys.insert(row.pageKey).second) << row.pageKey;
        EXPECT_NE(std::string(row.helpKey), "");
        EXPECT_EQ(row.titleId == 0, row.kind == PageKind::kChannel);
        EXPECT_EQ(FindPageKind(row.kind), &row);
    }
    EXPECT_EQ(kind, PageKind::kCount);
    EXPECT_EQ(FindPageKind(PageKind::kCount), nullptr);
    // Every page key of the catalogue is a page of the registry.
    for (const SSetting& setting : SettingCatalogue()) {
        EXPECT_EQ(pageKeys.count(setting.page), 1u) << setting.page;
    }
}

// The rule script accepts every value the pages' fixed lists offer, so that no position of a
// list is refused for a value the catalogue and the script disagree on.
TEST(PageCatalogue, TheRulesAcceptEveryValueOfTheBuiltPagesLists) {
    for (const char* page : {"Settings", "AudioSettings", "Buttons"}) {
        for (const SSetting* setting : SettingsOfPage(page)) {
            if (setting->kind != ESettingKind::List || setting->source != EChoiceSource::Fixed) {
                continue;
            }
            for (const SChoice& choice : setting->choices) {
                CPageFixture fixture("WVD51922");
                CDataItem item = fixture.Document().RootItem().Child(
                    setting->element == ESettingElement::Limit ? "limit" : "setting");
                int messageId = 0;
                int style = 0;
                int result = item.SetAttributeValue(setting->attribute,
                                                    QVariant(static_cast<int>(choice.value)),
                                                    messageId, 0, style);
                if (result == 2) {
                    result = item.SetAttributeValue(setting->attribute,
                                                    QVariant(static_cast<int>(choice.value)),
                                                    messageId, 6, style);
                }
                EXPECT_EQ(result, 0) << page << " " << setting->attribute << "=" << choice.value
                                     << " refused with " << messageId;
            }
        }
    }
}
