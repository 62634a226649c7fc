// The simulated cable driver: enumeration, exclusive open, paced and bounded reads, faults.
#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "link/CableStatus.h"
#include "sim/RadioImageFactory.h"
#include "sim/SimulatedCableDriver.h"
#include "support/SimTestHelpers.h"

namespace {

const Bytes kReadStatus{0xF2, 0x23, 0x09, 0xE1};
// The cable echoes what is written, so a reader gets the four request bytes first and then the
// radio's seven-byte answer, 11 bytes in all.
const Bytes kStatusExchange{0xF2, 0x23, 0x09, 0xE1, 0x50, 0xF4, 0xA3, 0x09, 0x00, 0x00, 0x5F};

class SimulatedCable : public ::testing::Test {
  protected:
    // Opens device 0 and sets the line so that the radio understands it; with another rate or
    // parity only the echo comes back. readMs is how long a Read may wait for missing bytes. If
    // the open fails, the result is null.
    std::unique_ptr<ICableHandle> OpenConfigured(uint32_t readMs = 120) {
        std::unique_ptr<ICableHandle> handle;
        EXPECT_EQ(driver.Open(0, handle), kCableOk);
        // EXPECT_EQ does not leave the function, so a failed open would otherwise go on to use a
        // null handle.
        if (handle) {
            EXPECT_EQ(handle->SetBaudRate(16406), kCableOk);
            EXPECT_EQ(handle->SetDataCharacteristics(8, 0, 0), kCableOk);
            EXPECT_EQ(handle->SetFlowControl(0, 0, 0), kCableOk);
            EXPECT_EQ(handle->SetTimeouts(readMs, 120), kCableOk);
        }
        return handle;
    }
    // Writes the request and reads up to expect bytes, a count that must include the echo. The
    // result is cut to what arrived, so a comparison by the caller also shows a short read.
    static Bytes Exchange(ICableHandle& handle, const Bytes& request, uint32_t expect) {
        uint32_t written = 0;
        EXPECT_EQ(handle.Write(request.data(), static_cast<uint32_t>(request.size()), written),
                  kCableOk);
        EXPECT_EQ(written, request.size());
        Bytes got(expect);
        uint32_t n = 0;
        EXPECT_EQ(handle.Read(got.data(), expect, n), kCableOk);
        got.resize(n);
        return got;
    }

    std::shared_ptr<CRadioSimulator> radio =
        std::make_shared<CRadioSimulator>(CRadioImageFactory::Build("WVD51922"));
    // Members are initialised in the order of their declaration, so radio has to stay above the
    // driver that is built from it.
    CSimulatedCableDriver driver{radio};
};

TEST_F(SimulatedCable, ListsOneProgrammingCable) {
    uint32_t count = 0;
    EXPECT_EQ(driver.CountDevices(count), kCableOk);
    EXPECT_EQ(count, 1u);
    std::string description;
    EXPECT_EQ(driver.GetDescription(0, description), kCableOk);
    EXPECT_EQ(description, "Wend CPS Cable");
    EXPECT_EQ(driver.GetDescription(1, description), kCableDeviceNotFound);
    std::unique_ptr<ICableHandle> handle;
    EXPECT_EQ(driver.Open(1, handle), kCableDeviceNotFound);
}

TEST_F(SimulatedCable, OpensExclusivelyAndCanRefuseTheFirstOpens) {
    // The count runs down with each attempt: two opens are refused and the third succeeds.
    driver.FailNextOpens(2);
    std::unique_ptr<ICableHandle> first;
    EXPECT_EQ(driver.Open(0, first), kCableDeviceNotOpened);
    EXPECT_EQ(driver.Open(0, first), kCableDeviceNotOpened);
    EXPECT_EQ(driver.Open(0, first), kCableOk);
    std::unique_ptr<ICableHandle> second;
    EXPECT_EQ(driver.Open(0, second), kCableDeviceNotOpened) << "already open";
    // Close frees the device at once, although the handle object lives on until the test ends.
    EXPECT_EQ(first->Close(), kCableOk);
    EXPECT_FALSE(driver.IsOpen());
    EXPECT_EQ(driver.Open(0, second), kCableOk);
    second.reset();  // destroying the handle releases the device
    EXPECT_FALSE(driver.IsOpen());
    // Counts the third open and the last one. The two forced refusals and the one for a device
    // already open are left out.
    EXPECT_EQ(driver.SuccessfulOpens(), 2u);
}

TEST_F(SimulatedCable, ExchangesWithTheRadio) {
    auto handle = OpenConfigured();
    EXPECT_EQ(Exchange(*handle, kReadStatus, 11), kStatusExchange);
    // WithRadio passes on what the function returns, here the number of requests the radio has
    // counted.
    EXPECT_EQ(driver.WithRadio([](CRadioSimulator& r) { return r.Counters().requests; }), 1u);
}

TEST_F(SimulatedCable, ReadReturnsAShortCountWhenTheTimeoutRunsOut) {
    auto handle = OpenConfigured(50);
    // Asking for more than comes: the 11 bytes and a short count, not an error.
    EXPECT_EQ(Exchange(*handle, kReadStatus, 20), kStatusExchange);
}

TEST_F(SimulatedCable, RadioHearsNothingAtTheWrongRate) {
    std::unique_ptr<ICableHandle> handle;
    // Opened by hand, because OpenConfigured would already set the rate that this test must leave
    // out.
    ASSERT_EQ(driver.Open(0, handle), kCableOk);
    ASSERT_EQ(handle->SetTimeouts(50, 50), kCableOk);
    // The chip starts at 9600 baud: the cable echoes, the radio makes nothing out.
    EXPECT_EQ(Exchange(*handle, kReadStatus, 11), kReadStatus);
    ASSERT_EQ(handle->SetBaudRate(16406), kCableOk);
    // The rate is right from here on, so the missing answer is now due to the parity alone.
    ASSERT_EQ(handle->SetDataCharacteristics(8, 0, 2), kCableOk);  // even parity
    EXPECT_EQ(Exchange(*handle, kReadStatus, 11), kReadStatus);
    ASSERT_EQ(handle->SetDataCharacteristics(8, 0, 0), kCableOk);
    // The earlier reads took the whole echo out of the buffer, so this exchange begins with
    // nothing left over.
    EXPECT_EQ(Exchange(*handle, kReadStatus, 11), kStatusExchange);
}

TEST_F(SimulatedCable, PurgeDropsWhatArrived) {
    auto handle = OpenConfigured(30);
    uint32_t written = 0;
    // Nothing reads after this write, so its bytes are still waiting when the purge comes.
    ASSERT_EQ(handle->Write(kReadStatus.data(), 4, written), kCableOk);
    EXPECT_EQ(handle->Purge(3), kCableOk);
    EXPECT_EQ(Exchange(*handle, kReadStatus, 11), kStatusExchange);
}

TEST_F(SimulatedCable, ReadWaitsForBytesWrittenByAnotherThread) {
    auto handle = OpenConfigured(5000);
    // launch::async forces a thread of its own; a deferred call would run only at get(). The
    // lambda holds handle by reference, which is sound because reader is declared later and so
    // destroyed first, and its destructor waits for the thread.
    auto reader = std::async(std::launch::async, [&] {
        Bytes got(11);
        uint32_t n = 0;
        handle->Read(got.data(), 11, n);
        got.resize(n);
        return got;
    });
    uint32_t written = 0;
    ASSERT_EQ(handle->Write(kReadStatus.data(), 4, written), kCableOk);
    // The read gives up after 5 seconds, so 10 are enough for it to end either way. Checking first
    // keeps get() from blocking on a reader that hangs.
    ASSERT_EQ(reader.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(reader.get(), kStatusExchange);
}

TEST_F(SimulatedCable, PacedAnswersArriveWithinTheReadTimeout) {
    driver.WithRadio([](CRadioSimulator& r) { r.Pacing().enabled = true; });
    auto handle = OpenConfigured(2000);
    EXPECT_EQ(Exchange(*handle, kReadStatus, 11), kStatusExchange);
    // 33 bytes of echo and answer for a 32-byte block read, all by their wire time.
    const Bytes block = Exchange(*handle, ReadRequest(0x10000, 32), 9 + 1 + 8 + 32);
    // Exchange cuts the block to the bytes that came, so a full 50 means that the 2000 ms did not
    // run out first.
    EXPECT_EQ(block.size(), 50u);
}

TEST_F(SimulatedCable, PulledCableFailsWritesAndReadsNothing) {
    auto handle = OpenConfigured(30);
    driver.SetPulled(true);
    // The odd start values, 7 here and 99 below, show that the driver really writes the 0 and does
    // not leave the variable alone.
    uint32_t count = 7;
    EXPECT_EQ(driver.CountDevices(count), kCableOk);
    EXPECT_EQ(count, 0u);
    uint32_t written = 99;
    EXPECT_EQ(handle->Write(kReadStatus.data(), 4, written), kCableIoError);
    EXPECT_EQ(written, 0u);
    Bytes buffer(4);
    uint32_t got = 99;
    // A read from a pulled cable looks like a silent radio, kCableOk with no bytes. Only the write
    // reports the loss.
    EXPECT_EQ(handle->Read(buffer.data(), 4, got), kCableOk);
    EXPECT_EQ(got, 0u);
    std::unique_ptr<ICableHandle> other;
    EXPECT_EQ(driver.Open(0, other), kCableDeviceNotFound);

    // Plugged in again: the old handle stays dead, a new open works.
    driver.SetPulled(false);
    EXPECT_EQ(handle->Write(kReadStatus.data(), 4, written), kCableIoError);
    // The old handle has not been closed yet, but the new open succeeds: pulling the cable has
    // ended its hold on the device.
    auto fresh = OpenConfigured();
    EXPECT_EQ(Exchange(*fresh, kReadStatus, 11), kStatusExchange);
    EXPECT_EQ(handle->Close(), kCableOk);
    EXPECT_TRUE(driver.IsOpen()) << "closing the dead handle leaves the new one open";
}

TEST_F(SimulatedCable, ClosedHandleRefusesEverything) {
    auto handle = OpenConfigured();
    ASSERT_EQ(handle->Close(), kCableOk);
    uint32_t n = 0;
    Bytes buffer(4);
    EXPECT_EQ(handle->Write(kReadStatus.data(), 4, n), kCableInvalidHandle);
    EXPECT_EQ(handle->Read(buffer.data(), 4, n), kCableInvalidHandle);
    EXPECT_EQ(handle->SetBaudRate(16406), kCableInvalidHandle);
    // A second Close is refused like the other calls, so it cannot be mistaken for one that
    // released the device.
    EXPECT_EQ(handle->Close(), kCableInvalidHandle);
}

}  // namespace
