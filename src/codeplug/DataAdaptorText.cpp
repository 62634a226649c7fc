/*
 * Converts text between the radio's single-byte characters and UTF-8, and reads numbers and digits
 * without reporting errors. FixedTextValue and StoreFixedText are the two directions for
 * fixed-width fields and build on the code page converters; escaping happens on the way out only.
 * Unreadable input yields a defined value, such as 0 or all ones, rather than a failure.
 */
#include "codeplug/DataAdaptorText.h"

#include <cstdio>
#include <cstring>

std::string CodePageToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
        } else {
            // Values 0x80 to 0xFF always need two bytes: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::string Utf8ToCodePage(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = 1;
        uint32_t code = lead;
        if (lead >= 0xF0) {
            length = 4;
            code = lead & 0x07u;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
        }
        // The second bound stops at the end of the text when a sequence is cut short; adding
        // length afterwards then ends the outer loop.
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += length;
    }
    return out;
}

// One pass over the input, so the "&" of an inserted entity is not escaped again.
std::string EscapeAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

// The field needs no terminator: without a zero byte the full width counts. Trimming works on the
// raw bytes and escaping comes last; a field of blanks gives an empty string.
std::string FixedTextValue(const char* bytes, size_t width) {
    const void* zero = std::memchr(bytes, 0, width);
    std::string_view text(bytes, zero != nullptr
                                     ? static_cast<size_t>(static_cast<const char*>(zero) - bytes)
                                     : width);
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return EscapeAttribute(CodePageToUtf8(text));
}

void StoreFixedText(std::string_view utf8, char* bytes, size_t width) {
    std::memset(bytes, 0, width);
    // Converting before cutting makes width count radio characters, not UTF-8 bytes. Text that
    // fills the field leaves no zero byte after it.
    const std::string text = Utf8ToCodePage(utf8);
    std::memcpy(bytes, text.data(), text.size() < width ? text.size() : width);
}

// Stops at the first other character: "12a" gives 12 and "-5" gives 0.
uint32_t ReadNumber(std::string_view text) {
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    return value;
}

uint8_t ReadFlag(std::string_view text) {
    return text == "1" ? 1 : 0;
}

uint8_t ReadDigit(char c) {
    return (c >= '0' && c <= '9') ? static_cast<uint8_t>(c - '0') : 0;
}

uint32_t HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<uint32_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<uint32_t>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<uint32_t>(c - 'a' + 10);
    }
    // All ones lies outside 0 to 15, so a caller can tell a non-digit from the digit 0.
    return 0xFFFFFFFFu;
}

char HexDigitCharacter(uint32_t value) {
    // A 32-bit value prints as at most eight digits plus the terminator. Values above 15 give
    // their leading digit: 0x1A gives '1'.
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text[0];
}
