/*
 * Parses CSV text into records and writes records back as text. ParseCsv first checks the whole
 * input for well-formed UTF-8, then walks it byte by byte, gathering fields into a record and
 * records into the result. Working on bytes is enough because quotes, commas and line breaks are
 * ASCII and cannot occur inside a multi-byte character. Errors leave through Malformed as an
 * exception, so a caller gets no partial result.
 */
#include "exchange/CsvText.h"

#include <cstdint>

#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "exchange/ExchangeIds.h"

namespace {

constexpr const char* kSource = "ParseCsv";

[[noreturn]] void Malformed(int line, uint32_t reason) {
    VELM_RAISE_WITH(kCsvMalformed,
                    (std::vector<std::string>{std::to_string(line), LoadString(reason)}),
                    std::to_string(reason), kSource);
}

// The line of the first byte of text that is no well-formed UTF-8; 0 when all is.
int FirstBadUtf8Line(const std::string& text) {
    int line = 1;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        // The smallest code point that needs this many bytes. A lower result is an overlong form,
        // such as C0 80 for 0, and is refused below.
        uint32_t least = 0;
        if (c < 0x80) {
            line += c == '\n' ? 1 : 0;
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            least = 0x10000;
        } else {
            return line;
        }
        // Must come before the loop, which reads up to text[i + length - 1].
        if (i + length > text.size()) {
            return line;
        }
        // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for lengths 2, 3 and 4. For
        // C3 A9 this gives 3, and the loop then makes (3 << 6) | 0x29 = 0xE9.
        uint32_t code = c & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return line;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return line;
        }
        i += length;
    }
    return 0;
}

}  // namespace

std::vector<SCsvRecord> ParseCsv(const std::string& input) {
    std::string_view text = input;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    if (const int bad = FirstBadUtf8Line(std::string(text)); bad != 0) {
        Malformed(bad, kCsvNotUtf8);
    }
    std::vector<SCsvRecord> records;
    SCsvRecord record;
    std::string field;
    int line = 1;
    bool started = false;  // anything of the record seen
    // A blank line has started nothing and adds no record. The resets also bring the moved-from
    // record and field back to a known empty state.
    const auto endRecord = [&] {
        if (started) {
            record.fields.push_back(std::move(field));
            records.push_back(std::move(record));
        }
        record = SCsvRecord{};
        field.clear();
        started = false;
    };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            endRecord();
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            ++line;
            continue;
        }
        if (!started) {
            // Taken at the record's first byte, since a quoted field can carry the record over
            // several lines.
            record.line = line;
            started = true;
        }
        // A quote opens a quoted field at the field's start; later on, as in a"b, it is an
        // ordinary character.
        if (c == '"' && field.empty()) {
            const int opened = line;
            ++i;
            for (;;) {
                // The scan has run to the end of the text by now, so the error names the line
                // where the quote was opened.
                if (i >= text.size()) {
                    Malformed(opened, kCsvUnclosedQuote);
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Line breaks inside quotes belong to the field but still count, or later line
                // numbers would be too low. CRLF counts once, by its \n.
                line += text[i] == '\n' ? 1 : 0;
                field += text[i++];
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                Malformed(line, kCsvTextAfterQuote);
            }
            // i already stands on the separator or at the end, so the ++i at the bottom must not
            // run.
            continue;
        }
        if (c == ',') {
            record.fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
        ++i;
    }
    // Stores a last record that has no line break after it; after a final line break nothing is
    // started and nothing is added.
    endRecord();
    return records;
}

std::string WriteCsv(const std::vector<std::vector<std::string>>& records) {
    std::string text;
    for (const std::vector<std::string>& record : records) {
        for (size_t k = 0; k < record.size(); ++k) {
            const std::string& field = record[k];
            if (k > 0) {
                text += ',';
            }
            // A bare quote also forces quoting, so a"b is written as "a""b".
            const bool quoted = field.find_first_of(",\"\r\n") != std::string::npos ||
                                (!field.empty() && (field.front() == ' ' || field.back() == ' '));
            if (!quoted) {
                text += field;
                continue;
            }
            text += '"';
            for (char c : field) {
                text += c;
                if (c == '"') {
                    text += '"';
                }
            }
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}
