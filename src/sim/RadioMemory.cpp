/*
 * Keeps a sparse byte memory as pages that are allocated on the first write of a value other than
 * kErased; an absent page reads as kErased. Block reads and writes go through Get and Set, which
 * mask the address and find the page. Ranges and comparison look at contents, because an allocated
 * page may again hold nothing but erased bytes.
 */
#include "sim/RadioMemory.h"

CRadioMemory::CRadioMemory(const CRadioMemory& other) {
    *this = other;
}

// Pages are uniquely owned, so each one is cloned. Without the self-check, clear() would destroy
// the source.
CRadioMemory& CRadioMemory::operator=(const CRadioMemory& other) {
    if (this != &other) {
        m_pages.clear();
        for (const auto& [index, page] : other.m_pages) {
            m_pages.emplace(index, std::make_unique<Page>(*page));
        }
    }
    return *this;
}

uint8_t CRadioMemory::Get(uint32_t address) const {
    address &= kAddressMask;
    const auto it = m_pages.find(address / kPageSize);
    return it == m_pages.end() ? kErased : (*it->second)[address % kPageSize];
}

void CRadioMemory::Set(uint32_t address, uint8_t value) {
    address &= kAddressMask;
    // Indexing inserts a null entry for a new page. It must be filled or erased before returning,
    // because copying, Ranges and comparison dereference each entry.
    auto& page = m_pages[address / kPageSize];
    if (!page) {
        if (value == kErased) {
            m_pages.erase(address / kPageSize);
            return;
        }
        page = std::make_unique<Page>();
        page->fill(kErased);
    }
    (*page)[address % kPageSize] = value;
}

void CRadioMemory::Read(uint32_t address, std::span<uint8_t> out) const {
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = Get(address + static_cast<uint32_t>(i));
    }
}

std::vector<uint8_t> CRadioMemory::Read(uint32_t address, size_t count) const {
    std::vector<uint8_t> bytes(count);
    Read(address, bytes);
    return bytes;
}

void CRadioMemory::Write(uint32_t address, std::span<const uint8_t> data) {
    for (size_t i = 0; i < data.size(); ++i) {
        Set(address + static_cast<uint32_t>(i), data[i]);
    }
}

// Relies on pages coming in ascending order. With bytes at 0x10 and 0x14 the gap is 3: a mergeGap
// of 3 joins them, with kErased in between, and 2 splits them.
std::vector<CRadioMemory::SRange> CRadioMemory::Ranges(size_t mergeGap) const {
    std::vector<SRange> ranges;
    uint32_t runStart = 0;
    uint32_t runEnd = 0;  // one past the last programmed byte of the open run
    bool open = false;
    auto close = [&] {
        ranges.push_back({runStart, Read(runStart, runEnd - runStart)});
        open = false;
    };
    for (const auto& [index, page] : m_pages) {
        const uint32_t base = index * kPageSize;
        for (uint32_t i = 0; i < kPageSize; ++i) {
            if ((*page)[i] == kErased) {
                continue;
            }
            const uint32_t address = base + i;
            if (open && address - runEnd > mergeGap) {
                close();
            }
            if (!open) {
                runStart = address;
                open = true;
            }
            runEnd = address + 1;
        }
    }
    if (open) {
        close();
    }
    return ranges;
}

bool CRadioMemory::operator==(const CRadioMemory& other) const {
    auto covers = [](const CRadioMemory& a, const CRadioMemory& b) {
        for (const auto& [index, page] : a.m_pages) {
            for (uint32_t i = 0; i < kPageSize; ++i) {
                if ((*page)[i] != b.Get(index * kPageSize + i)) {
                    return false;
                }
            }
        }
        return true;
    };
    // Both directions are needed: one pass visits only its own pages and would miss data on a page
    // that only the other side has.
    return covers(*this, other) && covers(other, *this);
}
