// Device > Write first reads the radio and compares it with what the profile was made from
// (the file it was opened from, the radio it was read from, the profile last written): equal,
// the write goes on; different, what the write would change is listed and the person decides;
// the radio unreadable, nothing is written. Off in the options, or for a new profile, nothing
// is read first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AppStringIds.h"
#include "app/device/TransferProgressDialog.h"
#include "codeplug/MemoryMap.h"
#include "common/ProfileText.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "settings/SettingsStore.h"
#include "sim/RadioSimulator.h"
#include "sim/SimulatedCableDriver.h"
#include "support/DeviceBench.h"

namespace {

// The timeout is held as a single byte, in seconds.
constexpr uint32_t kTimeoutTimerAddress = MemoryMap::kConfigAddress + 8;

// Looks straight into the simulated memory without a transfer, so checking the result does not
// disturb what the tests count.
uint8_t RadioTimer(CDeviceController& controller) {
    return controller.SimulatedDriver()->WithRadio([](CRadioSimulator& radio) {
        return radio.Image().memory.Read(kTimeoutTimerAddress, 1).at(0);
    });
}

// Someone else programs the radio: its transmit timeout changes behind the profile's back.
void SetRadioTimer(CDeviceController& controller, uint8_t seconds) {
    // The byte is changed directly in the simulated memory, so the controller and the profile take
    // no part and cannot know of it.
    controller.SimulatedDriver()->WithRadio([seconds](CRadioSimulator& radio) {
        const uint8_t value[] = {seconds};
        radio.Image().memory.Write(kTimeoutTimerAddress, value);
    });
}

// Returned by value: a snapshot that stays as it was while the radio's own counters go on, ready
// to be compared after a write.
CRadioSimulator::SCounters Counters(CDeviceController& controller) {
    return controller.SimulatedDriver()->WithRadio(
        [](CRadioSimulator& radio) { return radio.Counters(); });
}

// Changes the timeout as an edit of the document. The seconds must differ from the current value,
// because anything but a real change fails the assertion. That assertion ends only this helper,
// not the calling test.
void SetTimer(CProfileDocument& profile, int seconds) {
    const auto result = profile.Edit({"timeoutTimer", 0}, [&profile, seconds] {
        int messageId = 0;
        int style = 0;
        return profile.RootItem().Child("setting").SetAttributeValue("timeoutTimer", seconds,
                                                                     messageId, 6, style) == 0;
    });
    ASSERT_EQ(result, CProfileDocument::EEditResult::kChanged);
}

// A bench that is ready for a transfer once constructed. The backup before a write is turned off,
// so that it cannot add a read of its own to the ones these tests look for.
struct SBench : SDeviceBench {
    SBench() : SDeviceBench("") {
        ConfirmTransfers();
        installation->Settings().SetBackupBeforeWrite(false);
        controller->Start();
        // An ASSERT cannot be used in a constructor, since it returns a value, so a timeout here
        // is reported but does not stop the test.
        EXPECT_TRUE(Ready());
    }
    // Runs before the base class is torn down, so the controller is stopped while the documents
    // and questions it works with still exist.
    ~SBench() { controller->Stop(); }
    // Commands stay disabled after a transfer until a later cable state enables them again, and a
    // command given in between starts nothing. Wait here before each further operation.
    bool Ready() {
        return WaitUntil([this] { return controller->CanOperate(); });
    }
    // The radio's contents as a read makes them a profile.
    std::string RadioText() {
        // Call this while no profile is active, otherwise the read asks where its result should
        // go. The text is copied before the list is cleared, and clearing it lets the next read be
        // counted from zero.
        controller->Read();
        EXPECT_EQ(documents.adopted.size(), 1u);
        std::string text = documents.adopted.back()->CurrentText();
        documents.adopted.clear();
        EXPECT_TRUE(Ready());
        return text;
    }
};

}  // namespace

TEST(DevicePrewrite, ARadioHoldingWhatTheProfileWasMadeFromIsWrittenWithoutAQuestion) {
    for (const std::string origin :
         {"opened from the radio's text", "read from the radio", "read, saved and opened again"}) {
        SCOPED_TRACE(origin);
        // A new bench for each origin, so that the writes of one round do not reach the radio of
        // the next.
        SBench bench;
        if (origin == "opened from the radio's text") {
            bench.documents.active = bench.Document(bench.RadioText());
        } else {
            bench.controller->Read();
            ASSERT_EQ(bench.documents.adopted.size(), 1u);
            // The profile that was read becomes the active one, the one Write sends.
            bench.documents.active = std::move(bench.documents.adopted[0]);
        }
        if (origin == "read, saved and opened again") {
            const std::string path = (bench.xdg.Root() / "radio.mrs").string();
            ASSERT_TRUE(bench.documents.active->Save(path));
            // A new document object replaces the one that did the read, so what the profile was
            // made from has to be known from the saved file alone.
            bench.documents.active = bench.installation->NewDocument(bench.startupSink);
            ASSERT_TRUE(bench.documents.active->Open(path));
        }
        ASSERT_TRUE(bench.Ready());
        // An edit saved before the write is still the profile's own change.
        SetTimer(*bench.documents.active, 120);
        // Saving must not move the point of comparison. The radio still holds 60 and the profile
        // was made from 60; measured against the saved 120, the radio would look changed and a
        // question would come up.
        ASSERT_TRUE(bench.documents.active->Save((bench.xdg.Root() / "edited.mrs").string()));
        bench.controller->Write();
        EXPECT_EQ(RadioTimer(*bench.controller), 120);
        // The radio holds the profile now: the next write after another edit asks nothing.
        ASSERT_TRUE(bench.Ready());
        // The profile last written has 120, and so does the radio. If the comparison still used
        // the original 60, this write would ask.
        SetTimer(*bench.documents.active, 180);
        bench.controller->Write();
        EXPECT_EQ(RadioTimer(*bench.controller), 180);
        EXPECT_TRUE(bench.questions.questions.empty())
            << ::testing::PrintToString(bench.questions.questions);
        EXPECT_TRUE(bench.questions.messages.empty())
            << ::testing::PrintToString(bench.questions.messages);
    }
}

TEST(DevicePrewrite, ARadioChangedBehindTheProfilesBackIsListedAndWrittenOnlyOnYes) {
    SBench bench;
    bench.documents.active = bench.Document(bench.RadioText());
    // The profile was made from a radio holding 60, so radio and origin now disagree.
    SetRadioTimer(*bench.controller, 120);
    // Each difference is listed as the write would make it, the radio's value first and the
    // profile's second: 120 -> 60.
    const std::string expected =
        FormatMessage(
            kStrRadioDifferencesTitle,
            {std::filesystem::path(bench.documents.active->PathName()).filename().string()}) +
        "\nGeneral settings: Transmit Timeout Timer (Sec.) 120 -> 60\n\n" +
        LoadString(kStrRadioNotTheBaseline);

    // Write blocks are counted, not requests, because the reading before the write also sends
    // requests.
    const uint32_t writtenBefore = Counters(*bench.controller).writeBlocks;
    bench.questions.yesNo = {false};
    bench.controller->Write();
    ASSERT_EQ(bench.questions.questions.size(), 1u);
    EXPECT_EQ(bench.questions.questions[0], expected);
    EXPECT_EQ(RadioTimer(*bench.controller), 120);
    EXPECT_EQ(Counters(*bench.controller).writeBlocks, writtenBefore);

    ASSERT_TRUE(bench.Ready());
    // Declining changed neither the radio nor what it is compared with, so the same question comes
    // again, this time answered with yes.
    bench.questions.yesNo = {true};
    bench.controller->Write();
    ASSERT_EQ(bench.questions.questions.size(), 2u);
    EXPECT_EQ(bench.questions.questions[1], expected);
    EXPECT_EQ(RadioTimer(*bench.controller), 60);
    EXPECT_EQ(bench.questions.unexpected, 0);
}

TEST(DevicePrewrite, TurnedOffOrForANewProfileNothingIsReadBeforeTheWrite) {
    for (const bool turnedOff : {true, false}) {
        SCOPED_TRACE(turnedOff ? "turned off" : "a new profile");
        SBench bench;
        if (turnedOff) {
            bench.installation->Settings().SetCompareBeforeWrite(false);
            bench.documents.active = bench.Document(bench.RadioText());
        } else {
            // The option is on here, so a missing read can only be due to the profile being new.
            EXPECT_TRUE(bench.installation->Settings().IsCompareBeforeWrite());
            bench.documents.active = bench.installation->NewDocument(bench.startupSink);
            const std::filesystem::path path = bench.xdg.Root() / "template.xml";
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the template is opened.
            std::ofstream(path, std::ios::binary) << ProfileTemplateText("WVD51922");
            ASSERT_TRUE(bench.documents.active->NewFromTemplate(path.string()));
        }
        // Plants a difference, 120 against the profile's 60, that a comparison would have to ask
        // about.
        SetRadioTimer(*bench.controller, 120);
        // Each transfer, read or write, ends waiting for the progress window's OK.
        int transfers = 0;
        // Connected only now, so the read that supplied the profile's text is not counted.
        QObject::connect(&bench.controller->ProgressDialog(),
                         &CTransferProgressDialog::WaitingForOk, [&transfers] { ++transfers; });
        bench.controller->Write();
        // The write alone; a read before it would make two.
        EXPECT_EQ(transfers, 1);
        EXPECT_EQ(RadioTimer(*bench.controller), 60);
        EXPECT_TRUE(bench.questions.questions.empty())
            << ::testing::PrintToString(bench.questions.questions);
    }
}

TEST(DevicePrewrite, ARadioThatCannotBeReadFirstIsNotWritten) {
    SBench bench;
    bench.documents.active = bench.Document(bench.RadioText());
    // Makes the profile differ from the radio, so a write that went through would show as 120
    // instead of 60.
    SetTimer(*bench.documents.active, 120);
    const uint32_t writtenBefore = Counters(*bench.controller).writeBlocks;
    // Far more failures than one write should need, so that repeated attempts to open the cable
    // fail too. The count is set back to 0 right after the write.
    bench.controller->SimulatedDriver()->FailNextOpens(1000);
    bench.controller->Write();
    bench.controller->SimulatedDriver()->FailNextOpens(0);
    ASSERT_FALSE(bench.questions.messages.empty());
    // Other messages about the failed read may come before this one, so only the last is compared.
    EXPECT_EQ(bench.questions.messages.back(), LoadString(kStrNotWrittenUnread));
    EXPECT_EQ(Counters(*bench.controller).writeBlocks, writtenBefore);
    EXPECT_EQ(RadioTimer(*bench.controller), 60);
    // Without the radio's contents there is nothing to list, so the person is not asked to decide.
    EXPECT_TRUE(bench.questions.questions.empty());
}
