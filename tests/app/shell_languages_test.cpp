// The desktop program started in each language the region offers, with the language settings
// the installation writes: both menus carry the language's texts (no template marks, no
// English left where the language has its own), and the decimal symbol is the language's.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/AppStringIds.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MenuSet.h"
#include "common/ProductData.h"
#include "core/StringFile.h"
#include "core/StringTable.h"
#include "startup/Installation.h"
#include "support/ShellFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs three checks for each offered language but English. The fixture's constructor copies the
// shipped language settings, selects the language for the user and loads that language's text file
// into m_texts. Each test then calls Start(), so the program comes up with the settings already in
// place. The expected menu texts come from m_texts, not from the running program, and tests that
// need the document menu first open a copied profile.
std::string ReadWhole(const fs::path& path) {
    return ReadWholeFile(path.string());
}

// The languages besides English.
std::vector<std::string> SupportedLanguages() {
    std::vector<std::string> names = RegionLanguages();
    // English has to go: ExpectTranslated() demands that each text differ from the English table,
    // which English itself would fail.
    std::erase(names, "English");
    return names;
}

class ShellInLanguage : public CShellFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    ShellInLanguage() {
        QSettings shipped(QString::fromStdString(std::string(VELM_BINARY_DIR) +
                                                 "/etc/xdg/Trevant/Velm Wend MURS CPS.ini"),
                          QSettings::IniFormat);
        // Inside the group allKeys() gives keys without the group's name, so the prefix
        // "Language/" is put back for each one below.
        shipped.beginGroup("Language");
        for (const QString& key : shipped.allKeys()) {
            m_settings.SetMachine("Language/" + key.toStdString(), shipped.value(key));
        }
        m_settings.SetUser("CurrentLanguage", QString::fromStdString(GetParam()));
        std::string error;
        // A file that yields no texts shows in the first test, which asserts that m_texts is not
        // empty.
        ParseStringFile(ReadWhole(InstallRoot() / "lang" / (GetParam() + ".txt")), m_texts, error);
    }

    // Compares by position, so ids must be in the order of the menu bar. The size check comes
    // first because the loop indexes both lists; as an ASSERT it leaves only this function, and
    // the calling test goes on.
    void ExpectTranslated(const CMenuSet& menus, const std::vector<uint32_t>& ids) {
        ASSERT_EQ(menus.TopItems().size(), ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            // An id the file lacks reads as an empty text, since operator[] of a map inserts one,
            // and fails against an item that has a text.
            EXPECT_EQ(menus.TopItems()[i]->text().toStdString(), m_texts[ids[i]]) << ids[i];
            EXPECT_NE(m_texts[ids[i]], CStringTable::EnglishTable()[ids[i]]) << ids[i];
        }
        for (QAction* top : menus.TopItems()) {
            if (top->menu() == nullptr) {
                continue;
            }
            for (QAction* item : top->menu()->actions()) {
                EXPECT_FALSE(item->text().endsWith('*')) << item->text().toStdString();
            }
        }
    }

    std::map<uint32_t, std::string> m_texts;
};

}  // namespace

TEST_P(ShellInLanguage, MenusAndDecimalSymbolFollowTheLanguage) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_questions.messages.empty());
    ASSERT_FALSE(m_texts.empty());
    EXPECT_EQ(Frame().SelectedLanguage(), GetParam());
    // One expected value serves every parameter: each language tested here writes the decimal
    // symbol as a comma.
    EXPECT_EQ(Frame().Installation().DecimalSeparator(), ",");
    ExpectTranslated(Frame().NoDocumentMenu(),
                     {kStrMenuFile, kStrMenuEdit, kStrMenuView, kStrMenuDevice, kStrMenuHelp});
    ASSERT_TRUE(Frame().OpenPath(CopyProfile("WVD51922", "langue.mrs")));
    ProcessEvents();
    ExpectTranslated(Frame().DocumentMenu(),
                     {kStrMenuFile, kStrMenuEdit, kStrMenuView, kStrMenuDevice, kStrMenuReport,
                      kStrMenuWindow, kStrMenuHelp});
    // The application title is the product's name in every language.
    EXPECT_EQ(Frame().windowTitle().toStdString().rfind("Fell Series MURS CPS", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(RegionLanguages, ShellInLanguage,
                         ::testing::ValuesIn(SupportedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // The language's name becomes part of the test's name, where
                             // GoogleTest accepts only letters, digits and underscores.
                             return param.param;
                         });

TEST_P(ShellInLanguage, QtsOwnTextsFollowTheLanguageWhereTheSystemHasThem) {
    const QString yes = QStringLiteral("&Yes");
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Any language other than CaFrench is taken to be Spanish here; a further language needs a
    // case of its own.
    const QString file = GetParam() == "CaFrench" ? "qtbase_fr.qm" : "qtbase_es.qm";
    ASSERT_TRUE(Start());
    const QString shown = QCoreApplication::translate("QPlatformTheme", "&Yes");
    if (!QFileInfo::exists(QDir(translations).filePath(file))) {
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    }
    EXPECT_NE(shown, yes);
    m_app.reset();
    // With the program gone its translators must be gone too: translate() gives back the source
    // text when none has an entry.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
}

// Each sub-menu reaches every item by a letter of its own.
TEST_P(ShellInLanguage, EveryMenuHasDistinctMnemonics) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Frame().OpenPath(CopyProfile("WVD51922", "lettres.mrs")));
    ProcessEvents();
    for (CMenuSet* menus : {&Frame().NoDocumentMenu(), &Frame().DocumentMenu()}) {
        // One list for each menu, one for each sub-menu a level down, and one for the bar itself.
        // A letter has to be unique only within its own list.
        std::vector<QList<QAction*>> lists;
        QList<QAction*> top;
        for (QAction* item : menus->TopItems()) {
            top.push_back(item);
            if (item->menu() != nullptr) {
                lists.push_back(item->menu()->actions());
                for (QAction* inner : item->menu()->actions()) {
                    if (inner->menu() != nullptr) {
                        lists.push_back(inner->menu()->actions());
                    }
                }
            }
        }
        lists.push_back(top);
        for (const QList<QAction*>& list : lists) {
            std::map<QChar, QString> seen;
            for (QAction* item : list) {
                // What follows the tab is the key's name, not the label: "&Open\tCtrl+O" is cut to
                // "&Open" and gives the letter 'o'.
                const QString text = item->text().section(QLatin1Char('\t'), 0, 0);
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                if (item->isSeparator() || at < 0 || at + 1 >= text.size()) {
                    continue;
                }
                // Lower case makes "&S" and "&s" clash, as they do on the keyboard.
                const QChar letter = text.at(at + 1).toLower();
                const auto [place, added] = seen.emplace(letter, text);
                // emplace() keeps the first entry, so place still holds the earlier text and the
                // message names both items.
                EXPECT_TRUE(added) << text.toStdString() << " and " << place->second.toStdString();
            }
        }
    }
}
