/*
 * Lets a benchmark tally the traffic of the driver it wraps. Open returns a handle that forwards
 * to the real one and adds what each Read and Write moved to counters held jointly with the
 * driver, so the totals span all handles opened since Reset. Call Reset before the timed work;
 * WireBytes and WireTimeMs then give the bound to compare with.
 */
#include "support/ByteCountingDriver.h"

namespace {

class CByteCountingHandle : public ICableHandle {
  public:
    CByteCountingHandle(std::unique_ptr<ICableHandle> inner, std::shared_ptr<SByteCounts> counts)
        : m_inner(std::move(inner)), m_counts(std::move(counts)) {}

    uint32_t Close() override { return m_inner->Close(); }
    uint32_t SetBaudRate(uint32_t rate) override { return m_inner->SetBaudRate(rate); }
    uint32_t SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits, uint8_t parity) override {
        return m_inner->SetDataCharacteristics(wordLength, stopBits, parity);
    }
    uint32_t SetFlowControl(uint16_t mode, uint8_t xon, uint8_t xoff) override {
        return m_inner->SetFlowControl(mode, xon, xoff);
    }
    uint32_t SetTimeouts(uint32_t readMs, uint32_t writeMs) override {
        return m_inner->SetTimeouts(readMs, writeMs);
    }
    uint32_t Purge(uint32_t mask) override { return m_inner->Purge(mask); }
    uint32_t Read(uint8_t* buffer, uint32_t count, uint32_t& got) override {
        // The bytes are added whatever the status, so a read that fails part-way still counts what
        // arrived; got must therefore be set by the inner handle on failure too.
        const uint32_t status = m_inner->Read(buffer, count, got);
        m_counts->read += got;
        return status;
    }
    uint32_t Write(const uint8_t* buffer, uint32_t count, uint32_t& written) override {
        const uint32_t status = m_inner->Write(buffer, count, written);
        // Counts what the inner handle reports as written, which may be less than count.
        m_counts->written += written;
        return status;
    }
    int LastOsError() const override { return m_inner->LastOsError(); }

  private:
    std::unique_ptr<ICableHandle> m_inner;
    // Shared ownership keeps the counters alive even if the handle outlives its driver.
    std::shared_ptr<SByteCounts> m_counts;
};

}  // namespace

CByteCountingDriver::CByteCountingDriver(std::shared_ptr<ICableDriver> inner)
    : m_inner(std::move(inner)), m_counts(std::make_shared<SByteCounts>()) {}

uint32_t CByteCountingDriver::CountDevices(uint32_t& count) {
    return m_inner->CountDevices(count);
}

uint32_t CByteCountingDriver::GetDescription(uint32_t index, std::string& description) {
    return m_inner->GetDescription(index, description);
}

std::string CByteCountingDriver::GetLocation(uint32_t index) {
    return m_inner->GetLocation(index);
}

uint32_t CByteCountingDriver::Open(uint32_t index, std::unique_ptr<ICableHandle>& handle) {
    std::unique_ptr<ICableHandle> inner;
    const uint32_t status = m_inner->Open(index, inner);
    // Wrapping depends on the pointer, not the status: without an inner handle the caller's handle
    // stays untouched.
    if (inner) {
        handle = std::make_unique<CByteCountingHandle>(std::move(inner), m_counts);
    }
    return status;
}

int CByteCountingDriver::LastOsError() const {
    return m_inner->LastOsError();
}

uint64_t CByteCountingDriver::WireBytes() const {
    // What the host read is the echo of everything it wrote plus the answers.
    return m_counts->read.load();
}

void CByteCountingDriver::Reset() {
    m_counts->written = 0;
    m_counts->read = 0;
}

double WireTimeMs(uint64_t bytes, uint32_t baud) {
    // Computed in double, so nothing is truncated: 1000 bytes at 16406 baud give about 609.5 ms.
    return static_cast<double>(bytes) * 10.0 * 1000.0 / static_cast<double>(baud);
}
