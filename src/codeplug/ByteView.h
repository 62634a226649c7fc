// A bounded view over a byte buffer of radio memory: big-endian numbers, bit ranges and
// fixed-width text. The view never owns its bytes; the caller's buffer must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Byte is uint8_t (read and write) or const uint8_t (read only). Every access outside the
// view throws std::out_of_range; a malformed bit range throws std::invalid_argument.
//
// A bit range starts at bit topBit (7 = most significant) of the byte at offset and runs
// width bits (1 to 32) toward the least significant bit, continuing into the following
// bytes, so a range may straddle bytes like the big-endian numbers of the radio.
template <class Byte>
class CBasicByteView {
    static_assert(std::is_same_v<std::remove_const_t<Byte>, uint8_t>);

  public:
    CBasicByteView() = default;
    explicit CBasicByteView(std::span<Byte> bytes) : m_bytes(bytes) {}
    // A writable view may be seen as a read-only one.
    template <class Other>
    requires(std::is_const_v<Byte> && !std::is_const_v<Other>)
        CBasicByteView(CBasicByteView<Other> other)
        : m_bytes(other.Bytes()) {}

    size_t Size() const { return m_bytes.size(); }
    std::span<Byte> Bytes() const { return m_bytes; }
    // The part [offset, offset + length) of this view.
    CBasicByteView Sub(size_t offset, size_t length) const;

    uint8_t U8(size_t offset) const;
    uint16_t U16(size_t offset) const;
    uint32_t U24(size_t offset) const;
    uint32_t U32(size_t offset) const;
    uint32_t Bits(size_t offset, int topBit, int width) const;
    // width raw bytes (zero bytes included).
    std::string Text(size_t offset, size_t width) const;

    void SetU8(size_t offset, uint8_t value) const requires(!std::is_const_v<Byte>);
    void SetU16(size_t offset, uint16_t value) const requires(!std::is_const_v<Byte>);
    void SetU24(size_t offset, uint32_t value) const requires(!std::is_const_v<Byte>);
    void SetU32(size_t offset, uint32_t value) const requires(!std::is_const_v<Byte>);
    // Only the range's bits change; value is masked to width bits, so a value that is too
    // large never reaches the neighbouring bits.
    void SetBits(size_t offset, int topBit, int width, uint32_t value) const
        requires(!std::is_const_v<Byte>);
    // The first width bytes of text, zero-filled when text is shorter.
    void SetText(size_t offset, size_t width, std::string_view text) const
        requires(!std::is_const_v<Byte>);

  private:
    void Check(size_t offset, size_t length) const;

    std::span<Byte> m_bytes;
};

using CByteView = CBasicByteView<uint8_t>;
using CConstByteView = CBasicByteView<const uint8_t>;

extern template class CBasicByteView<uint8_t>;
extern template class CBasicByteView<const uint8_t>;
