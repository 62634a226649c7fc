/*
 * Builds message texts: puts arguments into a loaded string's placeholders and shortens long
 * quoted values. Both work in one pass from left to right and append to a new string, so inserted
 * arguments are not searched for placeholders again.
 */
#include "core/MessageFormat.h"

#include "core/StringTable.h"

#include <string_view>

std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& arguments) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // %s, %u and %d are treated alike and take the arguments in order. Once these run out, a
        // placeholder stays in the text as written; surplus arguments are dropped.
        if (text[i] == '%' && i + 1 < text.size() &&
            (text[i + 1] == 's' || text[i + 1] == 'u' || text[i + 1] == 'd') &&
            next < arguments.size()) {
            out += arguments[next++];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string FormatMessage(uint32_t id, const std::vector<std::string>& arguments) {
    return FillPlaceholders(LoadString(id), arguments);
}

namespace {

bool OpensQuote(const std::string& text, size_t i) {
    if (text[i] != '\'' && text[i] != '"') {
        return false;
    }
    if (i == 0) {
        return true;
    }
    // A quote after a letter is taken as an apostrophe, so the one in "don't" opens nothing.
    const char before = text[i - 1];
    return before == ' ' || before == '=' || before == '(' || before == '\t' || before == '\n' ||
           before == '[' || before == ':';
}

// The length of at most maxLength characters at the start of a UTF-8 text, never ending
// inside a character.
size_t CharacterCut(std::string_view text, size_t maxLength) {
    size_t bytes = 0;
    for (size_t characters = 0; bytes < text.size() && characters < maxLength; ++characters) {
        ++bytes;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter counts as
        // one.
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
            ++bytes;
        }
    }
    return bytes;
}

}  // namespace

std::string ShortenQuotedValues(const std::string& text, size_t maxLength) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (!OpensQuote(text, i)) {
            out += text[i++];
            continue;
        }
        const char quote = text[i];
        const size_t close = text.find(quote, i + 1);
        // Without a closing quote the value runs to the end of the text and is still shortened,
        // but no quote is added.
        const size_t end = close == std::string::npos ? text.size() : close;
        const std::string_view value(text.data() + i + 1, end - i - 1);
        const size_t cut = CharacterCut(value, maxLength);
        out += quote;
        out += value.substr(0, cut);
        // The dots come on top of maxLength: with 3, 'abcdef' becomes 'abc...'.
        if (cut < value.size()) {
            out += "...";
        }
        if (close != std::string::npos) {
            out += quote;
        }
        i = end + (close == std::string::npos ? 0 : 1);
    }
    return out;
}
