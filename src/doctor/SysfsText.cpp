/*
 * Reads at most maxSize bytes at once, cuts them at the first line end and then masks control
 * bytes; a failed open leaves a count of 0 and so an empty text.
 */
#include "doctor/SysfsText.h"

#include <algorithm>
#include <fstream>

std::string ReadSysfsText(const std::filesystem::path& file, size_t maxSize) {
    std::ifstream in(file, std::ios::binary);
    std::string text(maxSize, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    if (const auto end = text.find_first_of("\r\n"); end != std::string::npos) {
        text.resize(end);
    }
    for (char& c : text) {
        // Without the cast, bytes from 0x80 up could be negative and count as control characters,
        // which would spoil UTF-8 text.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = '?';
        }
    }
    return text;
}
