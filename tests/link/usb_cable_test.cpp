// CUsbCable over a scripted driver: finding programming cables, open retries with their
// pauses, configuration, and the last-status rules.
#include <gtest/gtest.h>

#include "link/UsbCable.h"
#include "support/RecordingClock.h"
#include "support/ScriptedCable.h"

namespace {

// Members are built in declaration order, so script, driver and clock exist before the cable that
// uses them. Moving cable up would hand it a clock that is not yet constructed. The default list
// holds one matching cable, which makes index 0 valid in tests that open a device.
struct Fixture {
    explicit Fixture(std::vector<std::string> descriptions = {"Wend CPS Cable"})
        : script(std::make_shared<CableScript>()),
          driver(std::make_shared<CScriptedCableDriver>(script, std::move(descriptions))),
          cable(driver, clock) {}
    std::shared_ptr<CableScript> script;
    std::shared_ptr<CScriptedCableDriver> driver;
    CRecordingClock clock;
    CUsbCable cable;
};

TEST(UsbCable, FindCables) {
    struct Case {
        const char* name;
        std::vector<std::string> descriptions;
        uint32_t found;
        uint32_t firstIndex;  // 77 = left as it was
    };
    // The whole description has to match, including case and a trailing blank, but comparison ends
    // at a zero byte. The embedded-zero text needs its explicit length of 19 (14 characters, the
    // zero, 4 more), since a plain literal would be cut at the zero and test nothing new.
    const Case cases[] = {
        {"none at all", {}, 0, 77},
        {"two cables: the lower index",
         {"FT232R USB UART", "Wend CPS Cable", "Tarn Series CPS Cable"},
         2,
         1},
        {"another product only", {"FT232R USB UART"}, 0, 77},
        {"an accepted text with a suffix", {"Wend CPS Cable2", "Tarn Series CPS Cable "}, 0, 77},
        {"a prefix of an accepted text", {"Wend CPS", ""}, 0, 77},
        {"text after an embedded zero is beyond the compared bytes",
         {std::string("Wend CPS Cable\0junk", 19)},
         1,
         0},
        {"case matters", {"wend cps cable"}, 0, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.descriptions);
        uint32_t first = 77;
        EXPECT_EQ(f.cable.FindCables(first), c.found);
        EXPECT_EQ(first, c.firstIndex);
        EXPECT_EQ(f.cable.LastStatus(), kCableOk);
        EXPECT_EQ(f.script->opens, 0u);  // listing never opens a device
    }
}

TEST(UsbCable, FindCablesSkipsUnreadableDescriptionsAndReportsCountFailure) {
    Fixture f({"Wend CPS Cable", "Wend CPS Cable", "Tarn Series CPS Cable"});
    // An unreadable entry is skipped but still takes up its index: of three matching cables the
    // first cannot be read, so the count is 2 and the lowest index is 1.
    f.driver->unreadableDescriptions = {0};
    uint32_t first = 77;
    EXPECT_EQ(f.cable.FindCables(first), 2u);
    EXPECT_EQ(first, 1u);

    // When the device count itself cannot be had, the result is 0, the caller's index stays
    // untouched, and the status is the way to tell this from finding no cable.
    f.driver->countStatus = kCableIoError;
    first = 77;
    EXPECT_EQ(f.cable.FindCables(first), 0u);
    EXPECT_EQ(first, 77u);
    EXPECT_EQ(f.cable.LastStatus(), kCableIoError);
}

TEST(UsbCable, OpenRetriesWithPauses) {
    struct Case {
        // One status is taken for each open attempt, and once the list is used up the attempts
        // succeed. An empty list therefore means success at the first try.
        std::deque<uint32_t> openStatuses;
        bool opened;
        std::vector<uint32_t> pauses;
        uint32_t opens;
    };
    // At most three attempts are made, with pauses of 500 and 1000 between them. The last row
    // fails three times and still records two pauses, so no time is spent waiting after the final
    // failure.
    const Case cases[] = {
        {{}, true, {}, 1},
        {{kCableDeviceNotOpened}, true, {500}, 2},
        {{kCableDeviceNotOpened, kCableDeviceNotFound}, true, {500, 1000}, 3},
        {{kCableDeviceNotOpened, kCableDeviceNotOpened, kCableIoError}, false, {500, 1000}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        Fixture f;
        f.script->openStatuses = c.openStatuses;
        EXPECT_EQ(f.cable.OpenAndConfigure(0), c.opened);
        EXPECT_EQ(f.clock.pauses, c.pauses);
        EXPECT_EQ(f.script->opens, c.opens);
        EXPECT_EQ(f.cable.IsOpen(), c.opened);
        // A device that opened on a later attempt is fit for use.
        EXPECT_EQ(f.cable.LastStatus() == kCableOk, c.opened);
    }
}

TEST(UsbCable, ConfiguresTheLine) {
    Fixture f;
    ASSERT_TRUE(f.cable.OpenAndConfigure(0));
    // Comparing the full record fixes the order of the calls and also fails if an extra call slips
    // in.
    EXPECT_EQ(f.script->events, (std::vector<std::string>{"open 0", "baud 16406", "data 8 0 0",
                                                          "flow 0 0 0", "timeouts 120 120"}));
}

TEST(UsbCable, FirstFailingSetupStepEndsConfiguration) {
    Fixture f;
    // Setup calls take these in turn: the baud rate gets the ok, the data characteristics get the
    // error. The failing call is still recorded, while flow control and timeouts must not appear.
    f.script->setupStatuses = {kCableOk, kCableInvalidParameter};
    EXPECT_FALSE(f.cable.OpenAndConfigure(0));
    EXPECT_EQ(f.script->events, (std::vector<std::string>{"open 0", "baud 16406", "data 8 0 0"}));
    EXPECT_TRUE(f.cable.IsOpen());  // left open; the job's Close releases it
    EXPECT_EQ(f.cable.LastStatus(), kCableInvalidParameter);
}

TEST(UsbCable, OperationsWithoutDeviceFailAtOnce) {
    Fixture f;
    std::array<uint8_t, 4> buffer{};
    EXPECT_FALSE(f.cable.Close());
    EXPECT_FALSE(f.cable.SetBaudRate(16406));
    EXPECT_FALSE(f.cable.SetDataCharacteristics(8, 0, 0));
    EXPECT_FALSE(f.cable.SetFlowControl(0, 0, 0));
    EXPECT_FALSE(f.cable.SetTimeouts(120, 120));
    EXPECT_FALSE(f.cable.Purge(3));
    EXPECT_EQ(f.cable.Read(buffer), 0u);
    EXPECT_EQ(f.cable.Write(buffer), 0u);
    EXPECT_TRUE(f.script->events.empty());
}

TEST(UsbCable, ReadWriteAndStatus) {
    Fixture f;
    ASSERT_TRUE(f.cable.Open(0));
    f.script->echo = false;
    // One chunk of three bytes is offered to a five-byte buffer, so Read returns 3. Echo is off
    // because a later Read expects nothing even though five bytes were written before it.
    f.script->pending = {{1, 2, 3}};
    std::array<uint8_t, 5> buffer{};
    EXPECT_EQ(f.cable.Read(buffer), 3u);  // a timeout: short count, status stays ok
    EXPECT_EQ(f.cable.LastStatus(), kCableOk);
    EXPECT_EQ(f.cable.Write(buffer), 5u);

    // The error status serves one Read. The Read after it merely finds no data, and LastStatus
    // must go on reporting the earlier error until the device is opened again.
    f.script->readStatuses = {kCableIoError};
    EXPECT_EQ(f.cable.Read(buffer), 0u);
    EXPECT_EQ(f.cable.LastStatus(), kCableIoError);
    // A later short read does not hide the failure.
    EXPECT_EQ(f.cable.Read(buffer), 0u);
    EXPECT_EQ(f.cable.LastStatus(), kCableIoError);

    // Reopening starts afresh; a held device is closed first.
    EXPECT_TRUE(f.cable.Open(0));
    EXPECT_EQ(f.cable.LastStatus(), kCableOk);
    EXPECT_EQ(f.script->EventsStartingWith("close").size(), 1u);
    EXPECT_TRUE(f.cable.Close());
    EXPECT_FALSE(f.cable.IsOpen());
    EXPECT_FALSE(f.cable.Close());
}

TEST(UsbCable, ProcessWideIndexAndPresentFlag) {
    // The index is static and outlives this test, so the old value is put back for whatever runs
    // next in the process. EXPECT rather than ASSERT is used in between, so a mismatch cannot skip
    // the restore.
    const uint32_t saved = CUsbCable::GetCableIndex();
    CUsbCable::SetCableIndex(3);
    EXPECT_EQ(CUsbCable::GetCableIndex(), 3u);
    CUsbCable::SetCableIndex(saved);

    Fixture f;
    EXPECT_EQ(f.cable.GetCablePresent(), 0u);
    f.cable.SetCablePresent(1);
    EXPECT_EQ(f.cable.GetCablePresent(), 1u);
}

}  // namespace
