// Start-up of an installation: what stops the program (with which message) and what it
// recovers from, on a copy of the build's product data in a temporary install folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "common/ProductData.h"
#include "common/QtApplication.h"
#include "common/RecordingSink.h"
#include "common/SettingsTestFolders.h"
#include "common/TempInstallation.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "startup/Installation.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own installation in a temporary folder. A test first damages or changes
// files and settings there, then calls Load and looks at the result, the messages in m_sink and
// the settings left behind.
class InstallationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureQtApplication();
        m_install.Install(m_folders);
    }
    // Texts loaded by one test would otherwise stay in the shared string table for the next.
    void TearDown() override { CStringTable::Instance().ResetToEnglish(); }

    // Builds a new CInstallation on every call, so a test can change the folder and start again.
    // The earlier object is destroyed once the new one is assigned, and pointers into it must not
    // be kept.
    bool Load() {
        m_installation = std::make_unique<CInstallation>(m_sink, "");
        return m_installation->Load();
    }
    // A file that does not exist is passed over without an error, so the test's own expectations
    // have to show that the removal mattered.
    void Remove(const std::string& relative) { fs::remove(m_install.Root() / relative); }

    CSettingsTestFolders m_folders;
    CTempInstallation m_install;
    CRecordingSink m_sink;
    // Declared last and therefore destroyed first, while the sink and the folders it was started
    // with still exist.
    std::unique_ptr<CInstallation> m_installation;
};

}  // namespace

TEST_F(InstallationTest, CompleteInstallationLoadsQuietly) {
    ASSERT_TRUE(Load());
    EXPECT_TRUE(m_sink.messages.empty());
    EXPECT_EQ(m_installation->RegionName(), "NorthAmerica");
    EXPECT_EQ(m_installation->CurrentLanguage(), "English");
    EXPECT_EQ(m_installation->DecimalSeparator(), ".");
    EXPECT_FALSE(m_installation->Regions().empty());
    EXPECT_NE(m_installation->NewDocument(m_sink), nullptr);
}

TEST_F(InstallationTest, MissingProductFileStopsWithMessage315) {
    for (const char* file : {"lib/VisibleSetting.stv", "lib/UpDownGradeSetting.stv",
                             "profiletemplate/DataProfile.js", "profiletemplate/DataProfile.xsd"}) {
        SCOPED_TRACE(file);
        // Without this, the message of the previous pass could satisfy the check of the last
        // message below.
        m_sink.messages.clear();
        Remove(file);
        EXPECT_FALSE(Load());
        ASSERT_FALSE(m_sink.messages.empty());
        // Other messages may come before it; only the last one has to be 315.
        EXPECT_EQ(m_sink.messages.back(), LoadString(kMsgFilesNotAvailable));
        // Puts the file back so that the next pass has exactly one file missing. copy_file refuses
        // an existing target, which the removal above rules out.
        fs::copy_file(fs::path(BuildProductDataPath()) / file, m_install.Root() / file);
    }
}

TEST_F(InstallationTest, OpenedProfileIsTheOneTheCheckLoadedAndRunsItsRules) {
    ASSERT_TRUE(Load());
    const std::string path = (m_install.Root() / "profiletemplate/WVD51970.mrs").string();
    const std::unique_ptr<CProfileDocument> opened = m_installation->OpenProfile(path, m_sink);
    ASSERT_NE(opened, nullptr);
    // The second document opens the same path by itself and serves as the reference for the text
    // of both the document and its model.
    const std::unique_ptr<CProfileDocument> plain = m_installation->NewDocument(m_sink);
    ASSERT_TRUE(plain->Open(path));
    EXPECT_EQ(opened->ProfileText(), plain->ProfileText());
    EXPECT_EQ(opened->Model().ProfileText(), plain->Model().ProfileText());
    EXPECT_EQ(opened->PathName(), path);
    EXPECT_FALSE(opened->IsModified());
    // The rules of the kept model run: a name another channel has is refused (298).
    CDataItem channels = opened->RootItem().Child("channels");
    const QString taken = channels.Child(0).GetAttributeValue("name").toString();
    int message = 0, style = 0;
    // SetAttributeValue returns 1 for a refused value and puts the message number in message; 0
    // means the value was taken.
    EXPECT_EQ(channels.Child(1).SetAttributeValue("name", taken, message, 0, style), 1);
    EXPECT_EQ(message, 298);
    EXPECT_EQ(channels.Child(1).SetAttributeValue("name", QString("GATE"), message, 0, style), 0);
    EXPECT_EQ(channels.Child(1).GetAttributeValue("name").toString(), QString("GATE"));
    // The refusal came back through message only, so the sink is still empty.
    EXPECT_TRUE(m_sink.messages.empty());
}

TEST_F(InstallationTest, RuleScriptThatDoesNotRunStopsEveryOpenWithItsError) {
    // Replaces the installed script with one whose parameter list is never closed on its second
    // line, hence "Line: 2" below. The temporary stream is closed at the end of the statement,
    // before Load runs.
    std::ofstream(m_install.Root() / "profiletemplate/DataProfile.js", std::ios::binary)
        << "\"use strict\";\nfunction broken( {";
    // The start-up only begins judging the script; each profile it opens waits for the verdict.
    ASSERT_TRUE(Load());
    const std::string profile = (m_install.Root() / "profiletemplate/WVD51970.mrs").string();
    // The second pass shows that the verdict on the script is kept and not used up by the first
    // open.
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        m_sink.messages.clear();
        EXPECT_EQ(m_installation->OpenProfile(profile, m_sink), nullptr);
        ASSERT_EQ(m_sink.messages.size(), 2u);
        // rfind with start position 0 matches only at the beginning, so the wording of the error
        // after the line number is left open.
        EXPECT_EQ(m_sink.messages[0].rfind("IActiveScriptSite::OnScriptError()\nLine: 2\n", 0), 0u)
            << m_sink.messages[0];
        EXPECT_EQ(m_sink.messages[1], LoadString(kMsgFatalError101));
    }
}

TEST_F(InstallationTest, NoInstallPathStopsWithMessage315) {
    m_folders.SetMachine("InstallPath", "");
    EXPECT_FALSE(Load());
    // Start-up has to end at this one message, with no further ones for the files it then cannot
    // find.
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0], LoadString(kMsgFilesNotAvailable));
}

TEST_F(InstallationTest, UnpreparableUserSettingsStopWithMessage130) {
    // An empty DefaultLanguage in the machine settings is enough to make the preparation of the
    // user's settings fail.
    m_folders.SetMachine("DefaultLanguage", "");
    EXPECT_FALSE(Load());
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0], LoadString(kMsgFatalRegistryError));
}

TEST_F(InstallationTest, MissingLanguageDataFallsBackToEnglish) {
    Remove("lang/CaFrench.txt");
    // This fixture does not copy the shipped language keys, so the test names the language file
    // itself. The entry is kept while the file is gone.
    m_folders.SetMachine("Language/CaFrench/GUIResource", "lang/CaFrench.txt");
    m_folders.SetUser("CurrentLanguage", "CaFrench");
    ASSERT_TRUE(Load());
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0], LoadString(kMsgLanguageFileMissing));
    EXPECT_EQ(m_installation->CurrentLanguage(), "English");
    EXPECT_EQ(m_folders.User("CurrentLanguage").toString(), "English");
}

TEST_F(InstallationTest, LanguageDataReplacesTheTexts) {
    fs::create_directories(m_install.Root() / "lang");
    // One line of the language file is a number, a tab and the text. A file with this single text
    // already loads without a message.
    std::ofstream(m_install.Root() / "lang/CaFrench.txt") << "315\tFichiers manquants.\n";
    m_folders.SetMachine("Language/CaFrench/GUIResource", "lang/CaFrench.txt");
    m_folders.SetUser("CurrentLanguage", "CaFrench");
    ASSERT_TRUE(Load());
    EXPECT_TRUE(m_sink.messages.empty());
    EXPECT_EQ(m_installation->CurrentLanguage(), "CaFrench");
    // The comma belongs to the language; the file written above says nothing about it.
    EXPECT_EQ(m_installation->DecimalSeparator(), ",");
    EXPECT_EQ(LoadString(kMsgFilesNotAvailable), "Fichiers manquants.");
}

TEST_F(InstallationTest, AProfileIsReadOnceForItsCheckAndItsLoad) {
    ASSERT_TRUE(Load());
    const fs::path profile = m_install.Root() / "checked.mrs";
    fs::copy_file(m_install.Root() / "profiletemplate/WVD51922.mrs", profile);
    const std::optional<CModelEnvironment> read =
        m_installation->ReadProfileOnce(profile.string(), m_sink);
    // The value is dereferenced below, so an empty result must end the test here.
    ASSERT_TRUE(read.has_value());
    // A file swapped after the read is not what the check and the document see.
    std::ofstream(profile, std::ios::binary | std::ios::trunc) << "<not a profile/>";
    // The path still names the swapped file; the check and the document both pass because they
    // work from the environment that was read earlier.
    EXPECT_TRUE(m_installation->Checks().CheckProfile(profile.string(), *read));
    CProfileDocument document(*read);
    EXPECT_TRUE(document.Open(profile.string()));
    EXPECT_TRUE(m_sink.messages.empty());

    // A file that is no regular file is refused before it is read, with a message.
    const fs::path pipe = m_install.Root() / "pipe.mrs";
    // Opening a pipe for reading waits until someone opens it for writing. Nobody does here, so an
    // attempt to read it would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(m_installation->ReadProfileOnce(pipe.string(), m_sink).has_value());
    // The sink was empty before the pipe was tried, so this one message is its refusal.
    EXPECT_EQ(m_sink.messages.size(), 1u);
}
