// The settings store: machine defaults and user values in their INI files, the start-up
// preparation, dealer texts and the paths derived from the install folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "settings/MachineSettingsLocator.h"
#include "settings/ProductFileReader.h"
#include "settings/SettingsStore.h"
#include "common/SettingsTestFolders.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the temporary folders and the sink
// start fresh every time. A store is a local of the test body and reports into m_sink, which
// outlives it and is read after the calls.
class SettingsStoreTest : public ::testing::Test {
  protected:
    // A store that sees only the temporary scopes (no build-tree fallback).
    CSettingsStore Store() { return CSettingsStore(m_sink, ""); }

    // Sets what a complete installation offers for English except DealerInfoRight; that gap is
    // what gives the first-start test its empty right text. Nothing is written to the user's side.
    void InstallMachineDefaults() {
        m_folders.SetMachine("InstallPath", "/opt/velm");
        m_folders.SetMachine("DefaultLanguage", "English");
        m_folders.SetMachine("ShowContextHelp", 1);
        m_folders.SetMachine("Language/English/GUIResource", "lang/English.txt");
        m_folders.SetMachine("Language/English/HelpFileName", "help/English");
        m_folders.SetMachine("Language/English/DealerInfoLeft",
                             QStringList{"Radio Shop", "1 Main Street"});
        m_folders.SetMachine("Language/English/DealerInfoMiddle", QStringList{"555-0100"});
    }

    CSettingsTestFolders m_folders;
    CRecordingSink m_sink;
};

}  // namespace

TEST_F(SettingsStoreTest, FirstStartFillsTheUserFromTheMachineDefaults) {
    InstallMachineDefaults();
    CSettingsStore store = Store();
    // The machine defaults are in place by now, yet both getters give their missing answers, an
    // empty text and -1: they do not look at the defaults, which reach the user only through
    // PrepareRegistry.
    EXPECT_EQ(store.GetCurrentLanguage(), "");
    EXPECT_EQ(store.GetShowContextHelp(), -1);

    ASSERT_TRUE(store.PrepareRegistry());
    EXPECT_TRUE(m_sink.messages.empty());
    EXPECT_EQ(store.GetCurrentLanguage(), "English");
    EXPECT_EQ(store.GetShowContextHelp(), 1);
    EXPECT_TRUE(store.IsContextHelpShown());

    // Two strings give one text of two lines and one more line break; a single string one
    // line; a missing default an empty text.
    EXPECT_EQ(m_folders.User("Language/English/DealerInfoLeft").toStringList(),
              QStringList{"Radio Shop\r\n1 Main Street\r\n"});
    // The right text has no machine default, and GetDealerInfo still succeeds after the
    // preparation: it answers with an empty text rather than with false.
    std::string left, middle, right;
    ASSERT_TRUE(store.GetDealerInfo("English", left, middle, right));
    EXPECT_EQ(left, "Radio Shop\r\n1 Main Street\r\n");
    EXPECT_EQ(middle, "555-0100\r\n");
    EXPECT_EQ(right, "");
    // The user's values are the user's: nothing was written to the machine file.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_folders.UserFile())));
    // Opens the machine file directly instead of asking the store, because the store's answer
    // would not show which of the two files holds the value.
    QSettings machine(QString::fromStdString(m_folders.MachineFile()), QSettings::IniFormat);
    EXPECT_FALSE(machine.contains("CurrentLanguage"));
}

TEST_F(SettingsStoreTest, MachineHelpChoiceOtherThanOneGivesZero) {
    for (const QVariant& machine : {QVariant(5), QVariant(0), QVariant(-1)}) {
        // Each value needs folders of its own. PrepareRegistry keeps a help choice the user
        // already has, so with shared folders the 0 from the first round would stay and the later
        // machine values would never be tried.
        CSettingsTestFolders fresh;
        fresh.SetMachine("DefaultLanguage", "English");
        fresh.SetMachine("ShowContextHelp", machine);
        CRecordingSink sink;
        CSettingsStore store(sink, "");
        ASSERT_TRUE(store.PrepareRegistry());
        // A machine value of -1 becomes 0 as well, so the copied choice cannot be confused with
        // the -1 that GetShowContextHelp gives for a missing value.
        EXPECT_EQ(store.GetShowContextHelp(), 0) << machine.toString().toStdString();
    }
}

TEST_F(SettingsStoreTest, ExistingUserValuesAreKept) {
    InstallMachineDefaults();
    // The user's language differs from the machine's DefaultLanguage, English, so the test can
    // tell a kept value from a copied one. It also decides which language's dealer texts are
    // filled in: the LaSpanish ones.
    m_folders.SetUser("CurrentLanguage", "LaSpanish");
    m_folders.SetUser("ShowContextHelp", 0);
    m_folders.SetUser("Language/LaSpanish/DealerInfoLeft", QStringList{"Mi tienda"});
    // A list holding one empty string is a value that exists. Only a missing value is replaced by
    // the default, as DealerInfoRight shows, for which the user has nothing.
    m_folders.SetUser("Language/LaSpanish/DealerInfoMiddle", QStringList{""});
    m_folders.SetMachine("Language/LaSpanish/DealerInfoLeft", QStringList{"Default"});
    m_folders.SetMachine("Language/LaSpanish/DealerInfoMiddle", QStringList{"Default"});
    m_folders.SetMachine("Language/LaSpanish/DealerInfoRight", QStringList{"Web", "Mail"});

    CSettingsStore store = Store();
    ASSERT_TRUE(store.PrepareRegistry());
    EXPECT_EQ(store.GetCurrentLanguage(), "LaSpanish");
    EXPECT_EQ(store.GetShowContextHelp(), 0);
    std::string left, middle, right;
    ASSERT_TRUE(store.GetDealerInfo("LaSpanish", left, middle, right));
    // The user's own text comes back without a line break at its end. The breaks are added when a
    // machine default is copied, as with "Web" and "Mail" below, and not when a stored text is
    // read.
    EXPECT_EQ(left, "Mi tienda");
    EXPECT_EQ(middle, "");  // emptied by the dealer, still the dealer's
    EXPECT_EQ(right, "Web\r\nMail\r\n");
    // Another language's texts were not made up.
    EXPECT_FALSE(store.GetDealerInfo("English", left, middle, right));
}

TEST_F(SettingsStoreTest, MissingMachineDefaultsStopStartUpWithMessage130) {
    struct Case {
        const char* what;
        bool language;
        bool help;
    };
    // Each case leaves out exactly one of the two required defaults, so either one missing is
    // shown to be enough to stop the start.
    for (const Case c :
         {Case{"no default language", false, true}, Case{"no default help choice", true, false}}) {
        CSettingsTestFolders fresh;
        if (c.language) {
            fresh.SetMachine("DefaultLanguage", "English");
        }
        if (c.help) {
            fresh.SetMachine("ShowContextHelp", 1);
        }
        CRecordingSink sink;
        CSettingsStore store(sink, "");
        EXPECT_FALSE(store.PrepareRegistry()) << c.what;
        // Has to be an ASSERT: the next line reads messages[0], which does not exist if nothing
        // was reported.
        ASSERT_EQ(sink.messages.size(), 1u) << c.what;
        EXPECT_EQ(sink.messages[0], LoadString(kMsgFatalRegistryError));
    }
}

TEST_F(SettingsStoreTest, UnwritableUserSettingsStopStartUp) {
    // With the machine defaults complete, the failures below can come only from the user's side.
    InstallMachineDefaults();
    // The user's organisation folder is a file: nothing can be created below it.
    std::filesystem::create_directories(m_folders.UserFolder());
    QFile blocker(QString::fromStdString(m_folders.UserFolder() + "/Trevant"));
    // Opening for writing creates the file, which then takes the name that the settings folder
    // would need.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CSettingsStore store = Store();
    EXPECT_FALSE(store.EnsureUserKeys());
    EXPECT_FALSE(store.PrepareRegistry());
    // Two calls have failed by now, yet the sink holds a single message, so the user sees one
    // report and not two.
    EXPECT_EQ(m_sink.messages.size(), 1u);
    EXPECT_FALSE(store.SetCurrentLanguage("English"));
    EXPECT_FALSE(store.SetShowContextHelp(true));
}

TEST_F(SettingsStoreTest, ValuesAndTheirMissingAnswers) {
    // One store serves the whole test while the files change beneath it. The values set later are
    // seen at once, so the answers are not fixed when the store is built.
    CSettingsStore store = Store();
    EXPECT_EQ(store.GetInstallPath(), "");
    EXPECT_EQ(store.GetDefaultLanguage(), "");
    EXPECT_EQ(store.GetGUIResourcePath(), "");
    EXPECT_EQ(store.GetHelpFilePath("English"), "");

    InstallMachineDefaults();
    EXPECT_EQ(store.GetInstallPath(), "/opt/velm");
    EXPECT_EQ(store.GetGUIResourcePath(), "");  // no current language yet
    ASSERT_TRUE(store.SetCurrentLanguage("English"));
    EXPECT_EQ(store.GetGUIResourcePath(), "/opt/velm/lang/English.txt");
    EXPECT_EQ(store.GetHelpFilePath("English"), "/opt/velm/help/English");
    EXPECT_EQ(store.GetHelpFilePath("German"), "");
    // The language name becomes one step of a key such as Language/English/HelpFileName. A name
    // with a slash in it would lead to a different key, and gets the empty answer of a missing
    // value.
    EXPECT_EQ(store.GetHelpFilePath("../English"), "");
    EXPECT_EQ(store.GetHelpFilePath("English/GUIResource"), "");

    ASSERT_TRUE(store.SetShowContextHelp(false));
    EXPECT_EQ(m_folders.User("ShowContextHelp").toInt(), 0);
    // Text that is no number gives the same -1 as a value that is not there at all.
    m_folders.SetUser("ShowContextHelp", "yes");
    EXPECT_EQ(store.GetShowContextHelp(), -1);

    // A text value longer than the reading buffer counts as missing.
    m_folders.SetMachine("InstallPath", QString(1024, u'x'));
    EXPECT_EQ(store.GetInstallPath(), "");
    // The two lengths fix the limit from both sides: 1024 characters are one too many, 1023 are
    // the most that come back.
    m_folders.SetMachine("InstallPath", QString(1023, u'x'));
    EXPECT_EQ(store.GetInstallPath().size(), 1023u);
}

TEST_F(SettingsStoreTest, DealerTextConversion) {
    EXPECT_EQ(DealerTextFromMultiString({"A", "B"}), "A\r\nB\r\n");
    // A line break follows each string, even an empty one, so a list with one empty string gives a
    // break while a list without strings gives no text.
    EXPECT_EQ(DealerTextFromMultiString({""}), "\r\n");
    EXPECT_EQ(DealerTextFromMultiString({}), "");
}

TEST_F(SettingsStoreTest, MachineValuesFallBackToTheFileBesideThePrograms) {
    QTemporaryDir prefix;
    const std::string file = MachineSettingsFileBelow(prefix.path().toStdString());
    // MachineSettingsFileBelow only names the file, so the folder above it is made here.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    {
        // The block ends the life of this QSettings object, whose destructor writes pending values
        // to disk. Without it the store could look for the file before it is there.
        QSettings machine(QString::fromStdString(file), QSettings::IniFormat);
        machine.setValue("InstallPath", "/from/the/build");
        machine.setValue("DefaultLanguage", "English");
    }
    std::filesystem::create_directories(prefix.path().toStdString() + "/tests/settings");
    // The search starts two folders below the prefix and still finds the file, so it also looks in
    // the folders above its starting point.
    EXPECT_EQ(FindMachineSettingsFrom(prefix.path().toStdString() + "/tests/settings"), file);

    CSettingsStore store(m_sink, file);
    EXPECT_EQ(store.GetInstallPath(), "/from/the/build");
    // An installation in the system scope wins.
    m_folders.SetMachine("InstallPath", "/installed");
    EXPECT_EQ(store.GetInstallPath(), "/installed");
    // The file beside the programs does hold a DefaultLanguage, but the answer is empty: once the
    // system scope has an installation the other file is left out as a whole, not key by key.
    EXPECT_EQ(store.GetDefaultLanguage(), "");
}

TEST_F(SettingsStoreTest, ProgramsOfTheBuildTreeFindTheBuildsProductData) {
    const std::string file = FindMachineSettingsBesideProgram();
    ASSERT_FALSE(file.empty());
    // canonical resolves links and relative steps, so two spellings of the same file compare
    // equal. It throws if a path does not exist.
    EXPECT_EQ(std::filesystem::canonical(file),
              std::filesystem::canonical(MachineSettingsFileBelow(VELM_BINARY_DIR)));
    // Without a second argument the store finds the build's machine file by itself, whereas
    // Store() in the fixture passes an empty path to shut that fallback off.
    CSettingsStore store(m_sink);
    const std::string installPath = store.GetInstallPath();
    EXPECT_TRUE(FileExists(installPath + "/lib/Region.stv")) << installPath;
    EXPECT_EQ(store.GetDefaultLanguage(), "English");
    ASSERT_TRUE(store.PrepareRegistry());
    EXPECT_EQ(store.GetCurrentLanguage(), "English");
    std::string left, middle, right;
    EXPECT_TRUE(store.GetDealerInfo("English", left, middle, right));
    // The build's left dealer text must have been copied by PrepareRegistry, which ends each
    // string with this line break.
    EXPECT_NE(left.find("\r\n"), std::string::npos);
}
