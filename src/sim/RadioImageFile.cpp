/*
 * Converts radio images to and from JSON text, and adds file handling around that conversion. Load
 * reads the whole file and passes it to FromText, which validates each value before storing it;
 * Save writes the output of ToText through a temporary file. Addresses and bytes travel as
 * hexadecimal text, and ParseAddress and ParseHex accept what HexAddress and ToHex produce. JSON
 * library errors raised while reading are rethrown as std::runtime_error, which lets Load prefix
 * them with the path.
 */
#include "sim/RadioImageFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace {

using nlohmann::json;

// Pads to at least five digits, so 0x1F becomes "0x0001F"; larger addresses simply take more.
std::string HexAddress(uint32_t address) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%05X", address);
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Accepts a non-negative JSON integer or a text. Negative and fractional numbers fail the text
// check below.
uint32_t ParseAddress(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > 0xFFFFFF) {
            throw std::runtime_error("memory address beyond 24 bits");
        }
        return static_cast<uint32_t>(number);
    }
    if (!value.is_string()) {
        throw std::runtime_error("memory address is neither a number nor a text");
    }
    const auto text = value.get<std::string>();
    size_t used = 0;
    unsigned long number = 0;
    try {
        // Base 0 lets the prefix choose the radix: "0x1000" and "4096" are the same address, while
        // "010" is octal 8. Comparing used with the length rejects trailing characters, as in
        // "0x10z".
        number = std::stoul(text, &used, 0);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || number > 0xFFFFFF) {
        throw std::runtime_error("bad memory address \"" + text + "\"");
    }
    return static_cast<uint32_t>(number);
}

// Pairs digits as they come, with high holding the first of a pair or -1 when none is waiting.
// Whitespace is skipped even inside a pair, so "5 A" gives 0x5A; an empty text gives no bytes.
std::vector<uint8_t> ParseHex(const std::string& text) {
    std::vector<uint8_t> bytes;
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            continue;
        }
        const int digit = HexDigit(c);
        if (digit < 0) {
            throw std::runtime_error(std::string("bad hexadecimal digit '") + c + "'");
        }
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) {
        throw std::runtime_error("odd number of hexadecimal digits");
    }
    return bytes;
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

}  // namespace

// The firmware and memory keys are required, while model defaults to empty and status to 0. Ranges
// are written in file order, so where two overlap the later one wins.
CRadioImage CRadioImageFile::FromText(const std::string& text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(std::string("not a JSON document: ") + e.what());
    }
    if (!document.is_object()) {
        throw std::runtime_error("the image is not a JSON object");
    }
    CRadioImage image;
    try {
        image.model = document.value("model", std::string());
        image.firmware = document.at("firmware").get<std::string>();
        const auto status = document.value("status", 0);
        // Checked while still an int, because the cast to a byte would turn 256 into 0.
        if (status < 0 || status > 255) {
            throw std::runtime_error("status outside 0-255");
        }
        image.status = static_cast<uint8_t>(status);
        for (const json& range : document.at("memory")) {
            const uint32_t address = ParseAddress(range.at("address"));
            const std::vector<uint8_t> bytes = ParseHex(range.at("hex").get<std::string>());
            // The address is at most 0xFFFFFF here, so the subtraction cannot underflow. At
            // 0xFFFFFE two bytes fit and three are refused.
            if (bytes.size() > 0x1000000 - address) {
                throw std::runtime_error("memory range at " + HexAddress(address) +
                                         " runs past the 24-bit address space");
            }
            image.memory.Write(address, bytes);
        }
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("bad image: ") + e.what());
    }
    if (image.firmware.size() != 3) {
        throw std::runtime_error("firmware must be three characters");
    }
    return image;
}

std::string CRadioImageFile::ToText(const CRadioImage& image) {
    json memory = json::array();
    for (const CRadioMemory::SRange& range : image.memory.Ranges()) {
        memory.push_back({{"address", HexAddress(range.address)}, {"hex", ToHex(range.bytes)}});
    }
    const json document = {{"model", image.model},
                           {"firmware", image.firmware},
                           {"status", image.status},
                           {"memory", memory}};
    return document.dump(2) + "\n";
}

CRadioImage CRadioImageFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    std::ostringstream text;
    // An empty file yields an empty text, which the parser then rejects as not being JSON.
    text << in.rdbuf();
    try {
        return FromText(text.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

void CRadioImageFile::Save(const CRadioImage& image, const std::string& path) {
    // Written beside the target and renamed over it, so a failed save leaves the old file.
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the stream before the rename. A failed open needs no check of its
        // own, since the stream stays failed and the test after the flush catches it.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToText(image);
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + path);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Reusing error is harmless, because the decision to throw has already been made.
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot replace " + path);
    }
}
