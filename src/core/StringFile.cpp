/*
 * Turns the text of a string file into map entries, cutting one line at a time off the front of
 * the view. A line's id and tab are checked and its text unescaped before it is stored. The first
 * bad line ends the parse, and entries stored before it stay in out, so a caller that needs all or
 * nothing parses into a map of its own.
 */
#include "core/StringFile.h"

#include <charconv>

namespace {

bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Stepping past the backslash also catches one that ends the text, before in[i] would read
        // beyond the view.
        if (++i == in.size()) {
            return false;
        }
        switch (in[i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

bool ParseStringFile(std::string_view text, std::map<uint32_t, std::string>& out,
                     std::string& error) {
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line end. npos + 1 wraps to 0, so substr would return the same
        // text again and the loop would not end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        size_t tab = line.find('\t');
        uint32_t id = 0;
        auto [ptr, ec] = std::from_chars(
            line.data(), line.data() + (tab == std::string_view::npos ? line.size() : tab), id);
        // The number must fill everything before the tab: "12x" stops at x, and an empty id or one
        // above 4294967295 sets ec. The missing tab is tested first, as npos gives no valid
        // pointer.
        if (tab == std::string_view::npos || ec != std::errc() || ptr != line.data() + tab) {
            error = "line " + std::to_string(lineNumber) + ": expected <id><TAB><text>";
            return false;
        }
        std::string value;
        if (!Unescape(line.substr(tab + 1), value)) {
            error = "line " + std::to_string(lineNumber) + ": bad escape sequence";
            return false;
        }
        // A repeated id keeps its last text.
        out[id] = std::move(value);
    }
    return true;
}
