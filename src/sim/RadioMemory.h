// The radio's memory: a sparse 24-bit address space kept in 4 KiB pages, so that an image
// holds only the areas a codeplug uses. Owned by a CRadioImage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

class CRadioMemory {
  public:
    static constexpr uint32_t kAddressMask = 0xFFFFFF;
    static constexpr uint32_t kPageSize = 4096;
    // What a byte that was never programmed reads as (erased flash).
    static constexpr uint8_t kErased = 0xFF;

    // A run of programmed bytes starting at address.
    struct SRange {
        uint32_t address = 0;
        std::vector<uint8_t> bytes;
    };

    CRadioMemory() = default;
    CRadioMemory(const CRadioMemory& other);
    CRadioMemory& operator=(const CRadioMemory& other);
    CRadioMemory(CRadioMemory&&) noexcept = default;
    CRadioMemory& operator=(CRadioMemory&&) noexcept = default;

    // Addresses are masked to 24 bits; a span that runs past 0xFFFFFF wraps to 0.
    uint8_t Get(uint32_t address) const;
    void Set(uint32_t address, uint8_t value);
    void Read(uint32_t address, std::span<uint8_t> out) const;
    std::vector<uint8_t> Read(uint32_t address, size_t count) const;
    void Write(uint32_t address, std::span<const uint8_t> data);

    // The programmed areas as runs of bytes other than kErased, in address order; runs closer
    // than mergeGap erased bytes are joined so that a block keeps its erased holes.
    std::vector<SRange> Ranges(size_t mergeGap = 32) const;
    size_t PageCount() const { return m_pages.size(); }

    // Equal when every address reads the same.
    bool operator==(const CRadioMemory& other) const;

  private:
    using Page = std::array<uint8_t, kPageSize>;
    std::map<uint32_t, std::unique_ptr<Page>> m_pages;  // key: address / kPageSize
};
