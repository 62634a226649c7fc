/*
 * Every access goes through two gates: Shape turns a bit range into whole bytes, a shift and a
 * mask, and Check refuses bytes outside the view. Bits and SetBits then gather the touched bytes
 * into one 64-bit big-endian number and work on it there, and the fixed-width number calls are bit
 * ranges starting at bit 7. Sub and the text calls skip Shape and need Check alone. Both gates run
 * before a byte is written, so a call that throws leaves the buffer as it was.
 */
#include "codeplug/ByteView.h"

#include <stdexcept>

namespace {

// The shift and mask apply to the number made by joining the touched bytes, first byte highest.
struct BitSpan {
    size_t bytes;  // bytes the range touches
    int shift;     // bit position of the range's lowest bit in those bytes, big-endian
    uint64_t mask;
};

// Top bit 4 with width 2 gives end 5, one byte, shift 3 and mask 3, which is bits 4 and 3. Top bit
// 0 with width 32 gives end 39 and so five bytes, which is why the joined number needs 64 bits.
BitSpan Shape(int topBit, int width) {
    if (topBit < 0 || topBit > 7 || width < 1 || width > 32) {
        throw std::invalid_argument("bit range: top bit " + std::to_string(topBit) + ", width " +
                                    std::to_string(width));
    }
    const int end = (7 - topBit) + width;  // bits from the first byte's top to the range's end
    const auto bytes = static_cast<size_t>((end + 7) / 8);
    // The one is 64 bits wide because shifting a 32-bit value by 32 is undefined.
    return {bytes, static_cast<int>(bytes * 8) - end, ((uint64_t{1} << width) - 1)};
}

}  // namespace

template <class Byte>
void CBasicByteView<Byte>::Check(size_t offset, size_t length) const {
    // Subtracting instead of adding offset and length keeps a huge offset from wrapping round and
    // passing. A zero length at the very end of the view is allowed.
    if (offset > m_bytes.size() || length > m_bytes.size() - offset) {
        throw std::out_of_range("byte view: " + std::to_string(length) + " bytes at " +
                                std::to_string(offset) + " outside " +
                                std::to_string(m_bytes.size()));
    }
}

// The result shares this view's bytes and counts its offsets from its own start, so it also
// narrows the bounds that later calls are held to.
template <class Byte>
CBasicByteView<Byte> CBasicByteView<Byte>::Sub(size_t offset, size_t length) const {
    Check(offset, length);
    return CBasicByteView(m_bytes.subspan(offset, length));
}

template <class Byte>
uint32_t CBasicByteView<Byte>::Bits(size_t offset, int topBit, int width) const {
    const BitSpan shape = Shape(topBit, width);
    Check(offset, shape.bytes);
    uint64_t big = 0;
    for (size_t i = 0; i < shape.bytes; ++i) {
        big = (big << 8) | m_bytes[offset + i];
    }
    return static_cast<uint32_t>((big >> shape.shift) & shape.mask);
}

template <class Byte>
uint8_t CBasicByteView<Byte>::U8(size_t offset) const {
    return static_cast<uint8_t>(Bits(offset, 7, 8));
}

template <class Byte>
uint16_t CBasicByteView<Byte>::U16(size_t offset) const {
    return static_cast<uint16_t>(Bits(offset, 7, 16));
}

template <class Byte>
uint32_t CBasicByteView<Byte>::U24(size_t offset) const {
    return Bits(offset, 7, 24);
}

template <class Byte>
uint32_t CBasicByteView<Byte>::U32(size_t offset) const {
    return Bits(offset, 7, 32);
}

template <class Byte>
std::string CBasicByteView<Byte>::Text(size_t offset, size_t width) const {
    Check(offset, width);
    std::string text(width, '\0');
    for (size_t i = 0; i < width; ++i) {
        text[i] = static_cast<char>(m_bytes[offset + i]);
    }
    return text;
}

// Bits outside the range are read and written back unchanged. Clearing top bit 4, width 2 in 0xFF
// removes 0x18 and leaves 0xE7. The method is const because the bytes change, not the view.
template <class Byte>
void CBasicByteView<Byte>::SetBits(size_t offset, int topBit, int width, uint32_t value) const
    requires(!std::is_const_v<Byte>) {
    const BitSpan shape = Shape(topBit, width);
    Check(offset, shape.bytes);
    uint64_t big = 0;
    for (size_t i = 0; i < shape.bytes; ++i) {
        big = (big << 8) | m_bytes[offset + i];
    }
    big &= ~(shape.mask << shape.shift);
    big |= (value & shape.mask) << shape.shift;
    // The lowest eight bits belong to the last byte, so the bytes are stored back to front.
    for (size_t i = shape.bytes; i-- > 0;) {
        m_bytes[offset + i] = static_cast<uint8_t>(big & 0xFF);
        big >>= 8;
    }
}

template <class Byte>
void CBasicByteView<Byte>::SetU8(size_t offset, uint8_t value) const
    requires(!std::is_const_v<Byte>) {
    SetBits(offset, 7, 8, value);
}

template <class Byte>
void CBasicByteView<Byte>::SetU16(size_t offset, uint16_t value) const
    requires(!std::is_const_v<Byte>) {
    SetBits(offset, 7, 16, value);
}

// The top eight bits of value are dropped by the mask in SetBits.
template <class Byte>
void CBasicByteView<Byte>::SetU24(size_t offset, uint32_t value) const
    requires(!std::is_const_v<Byte>) {
    SetBits(offset, 7, 24, value);
}

template <class Byte>
void CBasicByteView<Byte>::SetU32(size_t offset, uint32_t value) const
    requires(!std::is_const_v<Byte>) {
    SetBits(offset, 7, 32, value);
}

// Text of width bytes or more fills the field and gets no terminating zero.
template <class Byte>
void CBasicByteView<Byte>::SetText(size_t offset, size_t width, std::string_view text) const
    requires(!std::is_const_v<Byte>) {
    Check(offset, width);
    for (size_t i = 0; i < width; ++i) {
        m_bytes[offset + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{0};
    }
}

// The header declares these instantiations extern and the bodies are here, so this is where the
// linker finds them.
template class CBasicByteView<uint8_t>;
// The read-only view member by member: an instantiation of the whole class would take the
// setters too with some compilers, whose constraints a read-only view does not meet.
template void CBasicByteView<const uint8_t>::Check(size_t, size_t) const;
template CBasicByteView<const uint8_t> CBasicByteView<const uint8_t>::Sub(size_t, size_t) const;
template uint32_t CBasicByteView<const uint8_t>::Bits(size_t, int, int) const;
template uint8_t CBasicByteView<const uint8_t>::U8(size_t) const;
template uint16_t CBasicByteView<const uint8_t>::U16(size_t) const;
template uint32_t CBasicByteView<const uint8_t>::U24(size_t) const;
template uint32_t CBasicByteView<const uint8_t>::U32(size_t) const;
template std::string CBasicByteView<const uint8_t>::Text(size_t, size_t) const;
