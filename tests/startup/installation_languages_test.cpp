// Start-up in each language the region offers, with the language settings the installation
// writes: the language file named there is loaded (every text of it replaces the English one),
// the decimal symbol is the language's, and the help folder named there has a contents page.
#include <gtest/gtest.h>

#include <QSettings>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/ProductData.h"
#include "common/QtApplication.h"
#include "common/RecordingSink.h"
#include "common/SettingsTestFolders.h"
#include "common/TempInstallation.h"
#include "core/MessageIds.h"
#include "core/StringFile.h"
#include "core/StringTable.h"
#include "startup/Installation.h"

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path) {
    return ReadWholeFile(path.string());
}

// The decimal symbol a dealer of each language expects.
std::string ExpectedDecimalSymbol(const std::string& language) {
    static const std::map<std::string, std::string> symbols = {
        {"English", "."}, {"CaFrench", ","}, {"LaSpanish", ","}};
    const auto found = symbols.find(language);
    // A language missing from the map gives "?", which matches no real decimal symbol, so a
    // language added to the region fails its test until its symbol is entered here.
    return found != symbols.end() ? found->second : std::string("?");
}

// The machine settings the build writes as the installation does.
std::string ShippedMachineFile() {
    return std::string(VELM_BINARY_DIR) + "/etc/xdg/Trevant/Velm Wend MURS CPS.ini";
}

// Runs once per region language. SetUp lays out the installation and its language keys; a test
// then writes the user's CurrentLanguage before it builds its CInstallation, so that Load meets
// finished settings.
class StartInLanguage : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        EnsureQtApplication();
        m_install.Install(m_folders);
        // The language keys as the installation writes them.
        QSettings shipped(QString::fromStdString(ShippedMachineFile()), QSettings::IniFormat);
        ASSERT_EQ(shipped.status(), QSettings::NoError);
        shipped.beginGroup("Language");
        // Inside the group, allKeys gives nested keys without the "Language/" prefix, so
        // "Language/CaFrench/GUIResource" comes as "CaFrench/GUIResource", and value takes the
        // same short form. The prefix is put back for the machine settings.
        for (const QString& key : shipped.allKeys()) {
            m_folders.SetMachine("Language/" + key.toStdString(), shipped.value(key));
        }
    }
    // The string table is one instance for the whole process, so without the reset the texts of
    // one language would still be there in the next test.
    void TearDown() override { CStringTable::Instance().ResetToEnglish(); }

    CSettingsTestFolders m_folders;
    CTempInstallation m_install;
    CRecordingSink m_sink;
};

}  // namespace

TEST_P(StartInLanguage, ShowsTheLanguagesTextsAndDecimalSymbol) {
    const std::string language = GetParam();
    m_folders.SetUser("CurrentLanguage", QString::fromStdString(language));
    CInstallation installation(m_sink, "");
    ASSERT_TRUE(installation.Load());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_sink.messages.empty()) << m_sink.messages.front();
    EXPECT_EQ(installation.CurrentLanguage(), language);
    EXPECT_EQ(installation.DecimalSeparator(), ExpectedDecimalSymbol(language));

    // English is compared with the built-in table alone; for another language its file is parsed
    // into this same map first.
    std::map<uint32_t, std::string> expected = CStringTable::EnglishTable();
    if (language != "English") {
        const std::string resource = installation.Settings().GetGUIResourcePath();
        ASSERT_FALSE(resource.empty()) << "no GUIResource for " << language;
        std::string error;
        ASSERT_TRUE(ParseStringFile(ReadWhole(resource), expected, error)) << error;
        // Comparing with the parsed file would also pass if that file still held the English text,
        // so one message, 315, must differ from it.
        EXPECT_NE(LoadString(kMsgFilesNotAvailable), CStringTable::EnglishTable()[315]);
    }
    for (const auto& [id, text] : expected) {
        EXPECT_EQ(LoadString(id), text) << id;
    }

    const std::string help = installation.Settings().GetHelpFilePath(language);
    ASSERT_FALSE(help.empty()) << "no HelpFileName for " << language;
    EXPECT_TRUE(fs::is_regular_file(fs::path(help) / "index.html")) << help;
}

TEST_P(StartInLanguage, MissingLanguageFileGivesMessage325AndEnglish) {
    const std::string language = GetParam();
    if (language == "English") {
        GTEST_SKIP() << "English is built in";
    }
    m_folders.SetUser("CurrentLanguage", QString::fromStdString(language));
    // Removing a file that is not there is no error; the message count below would show that the
    // wrong name was removed.
    fs::remove(m_install.Root() / "lang" / (language + ".txt"));
    CInstallation installation(m_sink, "");
    ASSERT_TRUE(installation.Load());
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0], CStringTable::EnglishTable()[kMsgLanguageFileMissing]);
    EXPECT_EQ(installation.CurrentLanguage(), "English");
    EXPECT_EQ(installation.DecimalSeparator(), ".");
    // The fallback is also written back to the user's settings, not just applied to this run.
    EXPECT_EQ(m_folders.User("CurrentLanguage").toString(), "English");
    EXPECT_EQ(LoadString(kMsgFilesNotAvailable), CStringTable::EnglishTable()[315]);
}

INSTANTIATE_TEST_SUITE_P(RegionLanguages, StartInLanguage, ::testing::ValuesIn(RegionLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // The language becomes the end of the test name, for example
                             // "/CaFrench", so it must be unique and hold only letters, digits and
                             // underscores.
                             return param.param;
                         });
