// The profile document's file side: the file forms it reads, the masked file it writes, the
// adjustments before saving, the frequency check, failed saves that keep the previous file,
// and the hand-over of records.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "codeplug/DataAdaptor.h"
#include "common/ProfileText.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "model/AtomicFileWriter.h"
#include "model/ProfileDocument.h"
#include "settings/ProductFileReader.h"
#include "support/ModelFixture.h"

namespace {

// Writes each UTF-16 unit low byte first, so '<' becomes 3C 00. A character outside the basic
// plane takes two units and thus four bytes. No byte order mark is added; the caller puts FF FE in
// front when the form needs it.
std::string Utf16Le(const std::string& utf8) {
    std::string bytes;
    for (QChar unit : QString::fromStdString(utf8)) {
        bytes += static_cast<char>(unit.unicode() & 0xFF);
        bytes += static_cast<char>(unit.unicode() >> 8);
    }
    return bytes;
}

std::string Attribute(const CDataItem& item, const std::string& name) {
    return item.GetAttributeValue(name).toString().toStdString();
}

// Gives each test a private temporary folder, removed with the fixture, and a sink that collects
// the messages shown to the user. Documents receive the address of m_upgrade and report to the
// sink, so they must not outlive the fixture; tests keep them as local variables, which are gone
// before it is.
class ProfileDocument : public ::testing::Test {
  protected:
    ProfileDocument()
        : m_upgrade(CXmlDocument::ParseOrRaise(
              ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "test")) {}

    // Without a writer, saves go to disk and the tests read the result back. A test that needs a
    // particular failure passes its own function, which gets the path and the bytes and reports
    // through its error argument.
    std::unique_ptr<CProfileDocument> NewDocument(CProfileDocument::FileWriter writer = {}) {
        return std::make_unique<CProfileDocument>(
            MakeEnvironment(ProductDataDir(), sink, &m_upgrade), std::move(writer));
    }
    std::string PathOf(const std::string& name) const {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string WriteFile(const std::string& name, const std::string& bytes) const {
        const std::string path = PathOf(name);
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the path is handed out. Binary mode keeps them unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A document opened from plain profile text.
    std::unique_ptr<CProfileDocument> Opened(const std::string& text) {
        // The text is written to opened.xml, which stays in the folder and becomes the document's
        // path. Tests that count files or compare PathName rely on that name, and a second call in
        // the same test overwrites it. A failed Open is reported, but the document is still
        // returned.
        auto document = NewDocument();
        EXPECT_TRUE(document->Open(WriteFile("opened.xml", text)))
            << ::testing::PrintToString(sink.messages);
        return document;
    }

    CRecordingSink sink;
    QTemporaryDir m_dir;

  private:
    CXmlDocument m_upgrade;
};

}  // namespace

TEST_F(ProfileDocument, OpensEveryFileForm) {
    const std::string text = ProfileTemplateText("WTR41622");
    const std::pair<std::string, std::string> forms[] = {
        {"FF FE and plain UTF-16", "\xFF\xFE" + Utf16Le(text)},
        {"masked UTF-16", CProfileDocument::EncodeProfileFile(text)},
        {"8-bit text", text},
        {"shipped template", ReadAll(TemplatePath("WTR41622"))},
    };
    for (const auto& [form, bytes] : forms) {
        SCOPED_TRACE(form);
        auto document = NewDocument();
        // The same file name serves all four forms, so the form has to be recognised from the
        // bytes and not from the extension.
        const std::string path = WriteFile("form.mrs", bytes);
        ASSERT_TRUE(document->Open(path)) << ::testing::PrintToString(sink.messages);
        EXPECT_EQ(Attribute(document->RootItem().Child("factory_setting"), "model"), "WTR41622");
        EXPECT_EQ(document->PathName(), path);
        EXPECT_FALSE(document->IsModified());
    }
}

TEST_F(ProfileDocument, SavesMaskedTextThatReopensWithTheMaskUnitIntact) {
    // The backslash is the mask value's code unit: stored unchanged.
    auto document =
        Opened(Replaced(ProfileTemplateText("WTR41622"), "name=\"CHAN 2\"", "name=\"A\\B\""));
    // Set beforehand so that the check after saving proves Save clears the flag; a newly opened
    // document is unmodified anyway.
    document->SetModified(true);
    const std::string path = PathOf("saved.mrs");

    ASSERT_TRUE(document->Save(path)) << document->LastSaveError();
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->PathName(), path);

    const std::string bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 4u);
    // Units are masked by exclusive or with 0x5C: '<' is 0x3C and becomes 0x60, 'A' (0x41) becomes
    // 0x1D and 'B' (0x42) becomes 0x1E. A backslash is 0x5C itself and would become zero, so it is
    // stored as it is. The explicit lengths 4 and 6 are needed because the expected bytes contain
    // zeros.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE\x60\x00", 4));  // '<' masked
    EXPECT_NE(bytes.find(std::string("\x1D\x00\x5C\x00\x1E\x00", 6)), std::string::npos);

    auto reopened = NewDocument();
    ASSERT_TRUE(reopened->Open(path)) << ::testing::PrintToString(sink.messages);
    EXPECT_EQ(Attribute(reopened->RootItem().Child("channels").Child(1), "name"), "A\\B");
}

TEST_F(ProfileDocument, SavingResetsSubRegionAndCopiesReceiveToTransmitWithoutModifying) {
    std::string text = ProfileTemplateText("WTR41622");
    text = Replaced(text, "sub_region=\"0\"", "sub_region=\"7\"");
    // This has to match the template's attribute text exactly, order and spacing included. The
    // replacement makes receive and transmit differ in all three pairs (index 0 and 1, code 3 and
    // 5, bandwidth 0 and 1), so it is visible whether each one was copied.
    const std::string firstChannel =
        "rx_freq_ndx=\"0\" rx_code=\"0\" tx_freq_ndx=\"0\" tx_code=\"0\" rx_bw=\"0\" tx_bw=\"0\"";
    text = Replaced(text, firstChannel,
                    "rx_freq_ndx=\"0\" rx_code=\"3\" tx_freq_ndx=\"1\" tx_code=\"5\" rx_bw=\"0\" "
                    "tx_bw=\"1\"");
    for (const char* repeaterDisabled : {"1", "0"}) {
        SCOPED_TRACE(repeaterDisabled);
        auto document =
            Opened(Replaced(text, "disable_repeater_feature=\"1\"",
                            std::string("disable_repeater_feature=\"") + repeaterDisabled + "\""));
        // Runs the adjustments without writing, so the flag can be checked before Save, which
        // clears it and would hide a wrong change.
        document->SerializeFile();
        EXPECT_FALSE(document->IsModified()) << "the adjustments do not modify the document";

        const std::string path = PathOf(std::string("adjusted-") + repeaterDisabled + ".mrs");
        ASSERT_TRUE(document->Save(path));
        auto reopened = NewDocument();
        ASSERT_TRUE(reopened->Open(path));
        EXPECT_EQ(Attribute(reopened->RootItem().Child("factory_setting"), "sub_region"), "0");
        const CDataItem channel = reopened->RootItem().Child("channels").Child(0);
        // With the repeater feature disabled the saved channel holds the receive values 0, 3 and
        // 0; with it enabled the transmit values 1, 5 and 1 survive. The sub region goes from 7 to
        // 0 in both runs.
        const bool copied = std::string(repeaterDisabled) == "1";
        EXPECT_EQ(Attribute(channel, "tx_code"), copied ? "3" : "5");
        EXPECT_EQ(Attribute(channel, "tx_freq_ndx"), copied ? "0" : "1");
        EXPECT_EQ(Attribute(channel, "tx_bw"), copied ? "0" : "1");
    }
}

TEST_F(ProfileDocument, SaveRefusesAChannelOutsideTheFrequencyLimits) {
    // Raising the lower limit by one, from 151820000 to 151820001, is enough to leave a channel
    // outside it. The limit itself is moved, so the channel data stays as the template has it.
    auto document = Opened(Replaced(ProfileTemplateText("WTR41622"), "start_freq=\"151820000\"",
                                    "start_freq=\"151820001\""));
    const std::string path = PathOf("refused.mrs");
    EXPECT_FALSE(document->Save(path));
    EXPECT_EQ(sink.messages.back(),
              "At least one channel frequency is out of the valid frequency range. Please correct "
              "it before programming. If there is no valid frequency to select, please edit the "
              "frequency table first.");
    // The refusal must not leave even an empty file under the new name.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A save that fails while writing leaves the previous file byte for byte and no stray file.
TEST_F(ProfileDocument, FailedSaveKeepsThePreviousFile) {
    auto document = Opened(ProfileTemplateText("WTR41622"));
    const std::string previous = "the user's only copy";

    {
        SCOPED_TRACE("write error in the middle of the file");
        const std::string path = WriteFile("kept.mrs", previous);
        // Files may not grow past 1 KiB: every write beyond fails (even for root). The signal
        // keeps its default action: the writer must hold it back itself, or this test dies.
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // Just the soft limit is lowered. The hard limit stays, which lets an unprivileged process
        // raise the soft one again afterwards.
        small.rlim_cur = 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = document->Save(path);
        // The limit applies to the whole process, so it is lifted before any check can write
        // output or leave the test.
        setrlimit(RLIMIT_FSIZE, &old);

        EXPECT_FALSE(saved);
        EXPECT_FALSE(document->LastSaveError().empty());
        EXPECT_EQ(ReadAll(path), previous);
        // A temporary file left behind by the broken write would be a third entry.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path().toStdString()),
                                std::filesystem::directory_iterator()),
                  2)
            << "only opened.xml and kept.mrs";
    }
    {
        SCOPED_TRACE("target is a folder");
        const std::string path = PathOf("folder.mrs");
        std::filesystem::create_directory(path);
        EXPECT_FALSE(document->Save(path));
        EXPECT_TRUE(std::filesystem::is_directory(path));
    }
    {
        SCOPED_TRACE("folder vanished");
        // Save does not create missing parent folders; it fails and leaves the folder absent.
        EXPECT_FALSE(document->Save(PathOf("gone/profile.mrs")));
        EXPECT_FALSE(std::filesystem::exists(PathOf("gone")));
    }
    {
        SCOPED_TRACE("injected writer");
        // The writer's text must come back unchanged from LastSaveError. The document also has to
        // stay modified and keep its old path, because otherwise the user could close it believing
        // the changes were stored under the new name.
        auto failing = NewDocument([](const std::string&, const std::string&, std::string& error) {
            error = "disk full";
            return false;
        });
        ASSERT_TRUE(failing->Open(PathOf("opened.xml")));
        failing->SetModified(true);
        EXPECT_FALSE(failing->Save(PathOf("other.mrs")));
        EXPECT_EQ(failing->LastSaveError(), "disk full");
        EXPECT_TRUE(failing->IsModified());
        EXPECT_EQ(failing->PathName(), PathOf("opened.xml"));
    }
}

TEST_F(ProfileDocument, FailedOpenKeepsTheOpenProfile) {
    // The inputs fail at different stages: no content, bytes that are no text form, XML cut off
    // after 400 bytes, and well-formed XML whose maxCodes is not a number. The last one gets past
    // the parser and is stopped by the schema.
    const std::pair<std::string, std::string> bad[] = {
        {"empty", ""},
        {"garbage", std::string("\x01\x02\xFE\x99garbage", 11)},
        {"truncated", ProfileTemplateText("WTR41622").substr(0, 400)},
        {"schema",
         Replaced(ProfileTemplateText("WTR41622"), "maxCodes=\"122\"", "maxCodes=\"many\"")},
    };
    auto document = Opened(ProfileTemplateText("WTR41622"));
    const std::string before = document->Model().ProfileText();
    for (const auto& [name, bytes] : bad) {
        SCOPED_TRACE(name);
        // Cleared for each input, so the count below proves that one failed Open produces exactly
        // one message.
        sink.messages.clear();
        EXPECT_FALSE(document->Open(WriteFile(name + ".mrs", bytes)));
        EXPECT_EQ(sink.messages.size(), 1u);
        // Text and path are compared after each failure, so a load that replaces the model before
        // validation has finished is caught.
        EXPECT_EQ(document->Model().ProfileText(), before);
        EXPECT_EQ(document->PathName(), PathOf("opened.xml"));
    }
}

TEST_F(ProfileDocument, NewFromTemplateIsUnmodifiedWithoutPath) {
    auto document = NewDocument();
    ASSERT_TRUE(document->NewFromTemplate(TemplatePath("WVD51970")));
    EXPECT_EQ(Attribute(document->RootItem().Child("factory_setting"), "model"), "WVD51970");
    // Unlike Open, loading a template does not take over its path, so the new profile is not tied
    // to the template file.
    EXPECT_TRUE(document->PathName().empty());
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(document->NewFromTemplate(PathOf("missing.mrs")));
}

TEST_F(ProfileDocument, RecordHandOverBothWays) {
    // Repeater feature disabled: the record transmits as it receives.
    auto source =
        Opened(Replaced(ProfileTemplateText("WTR41622"), "tx_code=\"0\"", "tx_code=\"9\""));
    VirtualCP record;
    RadioInfo radio;
    radio.codeplugVersion = 3;
    ASSERT_TRUE(source->GetVirtualCPData(record, radio));
    EXPECT_EQ(record.channels[0].tx_code, record.channels[0].rx_code);
    EXPECT_EQ(record.numberChannels, 5);

    // The target starts from a different model, so finding WTR41622 afterwards shows that the
    // record replaced the profile's contents.
    auto target = NewDocument();
    ASSERT_TRUE(target->NewFromTemplate(TemplatePath("WVD51922")));
    ASSERT_TRUE(target->SetVirtualCPData(record));
    EXPECT_EQ(Attribute(target->RootItem().Child("factory_setting"), "model"), "WTR41622");

    // A record that cannot become profile text leaves the profile as it was.
    const std::string before = target->Model().ProfileText();
    // Question marks are not accepted in a serial number, so conversion fails after a successful
    // hand-over. The single message names the cause, and the text compared below is that of the
    // earlier record.
    record.serial.fill('?');
    sink.messages.clear();
    EXPECT_FALSE(target->SetVirtualCPData(record));
    EXPECT_EQ(sink.messages, std::vector<std::string>{"Invalid serial number"});
    EXPECT_EQ(target->Model().ProfileText(), before);
}

TEST_F(ProfileDocument, SavingThroughALinkReplacesTheFileItPointsTo) {
    auto document = Opened(ProfileTemplateText("WTR41622"));
    const std::string target = WriteFile("target.mrs", "old");
    const std::string link = PathOf("link.mrs");
    std::filesystem::create_symlink(target, link);

    ASSERT_TRUE(document->Save(link)) << document->LastSaveError();
    // Renaming a finished file onto the link's own name would replace the link and leave the
    // target old. The link therefore has to be resolved first, and the FF FE at the start of the
    // target shows that the new bytes arrived there.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadAll(target).substr(0, 2), "\xFF\xFE");
}

TEST_F(ProfileDocument, SavedFileTakesTheUsersCreationMaskOrKeepsItsPermissions) {
    namespace fs = std::filesystem;
    auto document = Opened(ProfileTemplateText("WTR41622"));
    // With a mask of 077 the usual 0666 for new files is reduced to 0600, that is, read and write
    // for the owner alone. The mask belongs to the whole process, so it is restored before the
    // ASSERT, which may leave the test.
    const mode_t previous = ::umask(077);
    const bool savedNew = document->Save(PathOf("new.mrs"));
    ::umask(previous);
    ASSERT_TRUE(savedNew) << document->LastSaveError();
    EXPECT_EQ(fs::status(PathOf("new.mrs")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    const std::string shared = WriteFile("shared.mrs", "old");
    // An existing file keeps its own mode, here 0640, whatever the creation mask would give a new
    // one.
    fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(document->Save(shared)) << document->LastSaveError();
    EXPECT_EQ(fs::status(shared).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Saves go only onto a regular file that may be written (or a link to one) or a new name; the
// rest is refused with its reason and left exactly as it was, --yes or root notwithstanding.
TEST_F(ProfileDocument, SaveRefusesTargetsThatAreNoWritableRegularFile) {
    namespace fs = std::filesystem;
    auto document = Opened(ProfileTemplateText("WTR41622"));
    const std::string kept = "the user's only copy";
    // The content is written before the permissions are narrowed, since a process without root
    // rights could not write to the file afterwards.
    const auto readOnly = [&](const std::string& name, fs::perms perms) {
        const std::string path = WriteFile(name, kept);
        fs::permissions(path, perms);
        return path;
    };
    struct SCase {
        const char* name;
        std::string path;
        uint32_t reason;
    };
    const std::string linked = readOnly("linked.mrs", fs::perms::owner_read);
    fs::create_symlink(linked, PathOf("to-read-only.mrs"));
    ::mkfifo(PathOf("pipe.mrs").c_str(), 0644);
    // The link's target does not exist. Saving through it must not create nowhere.mrs, which the
    // listing below would show.
    fs::create_symlink(PathOf("nowhere.mrs"), PathOf("dangling.mrs"));
    // Each link points to the other, so following either one never ends at a file. The first can
    // be made before the second exists because a link's target is not checked on creation.
    fs::create_symlink(PathOf("loop-b.mrs"), PathOf("loop-a.mrs"));
    fs::create_symlink(PathOf("loop-a.mrs"), PathOf("loop-b.mrs"));
    fs::create_directory(PathOf("folder.mrs"));
    const std::string socketPath = PathOf("socket.mrs");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less keeps a byte for the terminating zero, which the zeroed structure supplies
    // because copy does not add one. A long temporary folder path may not fit, and then the socket
    // part is left out.
    const bool socketMade = socketPath.size() < sizeof(address.sun_path);
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socketMade) {
        socketPath.copy(address.sun_path, socketPath.size());
        ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
    // Building this table also creates r.mrs and g.mrs, so it has to come before the first
    // listing. In g.mrs the group may write but the owner may not, and that still counts as
    // read-only.
    const std::vector<SCase> cases{
        // As root the write bits decide, not what root may do.
        {"read-only for all", readOnly("r.mrs", fs::perms::owner_read | fs::perms::group_read),
         kMsgSaveTargetReadOnly},
        {"read-only for its owner",
         readOnly("g.mrs", fs::perms::owner_read | fs::perms::group_write), kMsgSaveTargetReadOnly},
        {"link to a read-only file", PathOf("to-read-only.mrs"), kMsgSaveTargetReadOnly},
        {"pipe", PathOf("pipe.mrs"), kMsgSaveTargetNotRegular},
        {"folder", PathOf("folder.mrs"), kMsgSaveTargetNotRegular},
        {"dangling link", PathOf("dangling.mrs"), kMsgSaveTargetBrokenLink},
        {"looping link", PathOf("loop-a.mrs"), kMsgSaveTargetBrokenLink},
    };
    // Records names with file types, sorted because directory order is unspecified. symlink_status
    // looks at a link itself, so the dangling and looping links can be listed, and a link replaced
    // by a regular file shows up as a change.
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir.path().toStdString())) {
            names.push_back(entry.path().filename().string() + " " +
                            std::to_string(static_cast<int>(entry.symlink_status().type())));
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = listing();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        // The check on its own and the full Save must give the same reason, so a caller can ask
        // beforehand and trust the answer to match.
        EXPECT_FALSE(CheckSaveTarget(c.path, reason));
        EXPECT_EQ(reason, LoadString(c.reason));
        EXPECT_FALSE(document->Save(c.path));
        EXPECT_EQ(document->LastSaveError(), LoadString(c.reason));
        EXPECT_EQ(listing(), before) << "the target or a temporary file changed";
    }
    // The listing compares names and types only, so the contents of the read-only files are
    // checked separately.
    EXPECT_EQ(ReadAll(linked), kept);
    EXPECT_EQ(ReadAll(PathOf("r.mrs")), kept);
    if (socketMade) {
        SCOPED_TRACE("socket");
        EXPECT_FALSE(document->Save(socketPath));
        EXPECT_EQ(document->LastSaveError(), LoadString(kMsgSaveTargetNotRegular));
        EXPECT_EQ(fs::symlink_status(socketPath).type(), fs::file_type::socket);
    }
    ::close(socketFd);
    // What may be saved to: a writable file, a link to one, a new name.
    std::string reason;
    // The positive cases guard against a check that simply refuses everything.
    EXPECT_TRUE(CheckSaveTarget(WriteFile("writable.mrs", kept), reason)) << reason;
    EXPECT_TRUE(CheckSaveTarget(PathOf("new.mrs"), reason)) << reason;
}

TEST_F(ProfileDocument, ReplacedFileKeepsItsOwnerWhereTheProcessMay) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another owner";
    }
    auto document = Opened(ProfileTemplateText("WTR41622"));
    const std::string path = WriteFile("owned.mrs", "old");
    // The two ids differ from each other, so mixing up owner and group would show. They need no
    // matching accounts, because the kernel stores plain numbers.
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(document->Save(path)) << document->LastSaveError();
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
    // The mask strips the file type bits, leaving the permissions to compare with 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(path).substr(0, 2), "\xFF\xFE");
}

// The file is read once: what the model validates is what the document holds, even when the
// file changes right after the read.
TEST_F(ProfileDocument, OpenReadsTheFileOnce) {
    const std::string good = ProfileTemplateText("WTR41622");
    const std::string path = WriteFile("swapped.mrs", good);
    int reads = 0;
    // The fixture's own upgrade document is private to its base class, so this test parses
    // another. It is declared before the document, like the counter and path that the hooks refer
    // to, and so outlives it.
    CXmlDocument upgrade =
        CXmlDocument::ParseOrRaise(ReadAll(ProductDataDir() + "/lib/UpDownGradeSetting.stv"), "t");
    CModelEnvironment env = MakeEnvironment(ProductDataDir(), sink, &upgrade);
    // Performs the real read and then spoils the file at once. A later read would get text that
    // does not parse, so Open can succeed only with what the first read delivered.
    env.readProfileFile = [&](const std::string& file, std::string& text) {
        const int result = ReadProfileTextFile(file, text);
        if (file == path) {
            ++reads;
            std::ofstream(path, std::ios::binary) << "<not a profile";
        }
        return result;
    };
    // The original function is copied into the lambda before the assignment replaces it. Calling
    // env.readTextFile from inside would have no copy of the old one to reach. Other files, such
    // as the schema, still pass through.
    env.readTextFile = [&, plain = env.readTextFile](const std::string& file, std::string& text) {
        EXPECT_NE(file, path) << "the profile was read a second time";
        return plain(file, text);
    };
    CProfileDocument document(env);
    ASSERT_TRUE(document.Open(path)) << ::testing::PrintToString(sink.messages);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(document.ProfileText(), good);
}

// Inputs that are no profile are refused before they are parsed, with a message that says why.
TEST_F(ProfileDocument, OpenRefusesPipesAndHugeFilesWithTheirReason) {
    const std::string pipe = PathOf("pipe.mrs");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // One byte over the bound is the smallest size that must be refused, which pins the limit
    // exactly.
    const std::string huge = WriteFile("huge.xml", std::string(kMaxProfileFileBytes + 1, ' '));
    const std::string bound = std::to_string(kMaxProfileFileBytes);
    // The placeholders are filled in order: the path, then for the large file its actual size and
    // the permitted maximum.
    const std::pair<std::string, std::string> cases[] = {
        {pipe, FillPlaceholders(LoadString(kMsgFileNotRegular), {pipe})},
        {huge, FillPlaceholders(LoadString(kMsgFileTooLarge),
                                {huge, std::to_string(kMaxProfileFileBytes + 1), bound})},
    };
    auto document = Opened(ProfileTemplateText("WTR41622"));
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        sink.messages.clear();
        EXPECT_FALSE(document->Open(path));  // a pipe without a writer must not block
        EXPECT_EQ(sink.messages, std::vector<std::string>{message});
        EXPECT_EQ(document->PathName(), PathOf("opened.xml"));
        // Templates go through the same refusal, so the pipe must not block here either.
        EXPECT_FALSE(document->NewFromTemplate(path));
    }
}

// The stored text is the program's own serialisation: nothing of the prolog of the text read.
TEST_F(ProfileDocument, SavedTextDropsTheReadTextsPrologue) {
    std::string text = ProfileTemplateText("WTR41622");
    const size_t root = text.find("<VelmProfile");
    // Without the root element, substr below would throw on npos instead of giving a clear
    // failure.
    ASSERT_NE(root, std::string::npos);
    // The text gets a prolog with everything that could leak through: another encoding name, a
    // standalone flag, a DOCTYPE, a stylesheet instruction and a comment. Open has to accept it
    // all the same.
    text =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n"
        "<!DOCTYPE VelmProfile SYSTEM \"file:///etc/passwd\">\n"
        "<?xml-stylesheet href=\"file:///tmp/x.xsl\"?>\n<!-- a note -->\n" +
        text.substr(root);
    auto document = Opened(text);
    const std::string path = PathOf("clean.mrs");
    ASSERT_TRUE(document->Save(path)) << document->LastSaveError();
    std::string stored;
    ASSERT_EQ(ReadProductTextFile(path, stored), 0);
    // rfind with position 0 tries the very start only, so this means "begins with". The root
    // element must follow the declaration directly, leaving no room for other prolog parts.
    EXPECT_EQ(stored.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VelmProfile", 0), 0u)
        << stored.substr(0, 200);
    for (const char* gone : {"DOCTYPE", "file:///", "standalone", "a note", "ISO-8859-1"}) {
        EXPECT_EQ(stored.find(gone), std::string::npos) << gone;
    }
}
