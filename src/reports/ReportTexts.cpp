/*
 * Edits report text by plain search and replace on UTF-8 strings, with ReplaceAll doing the work
 * for the other functions. Profile and dealer texts have to be shielded before marker replacement
 * and unshielded after the last of it, otherwise a text that happens to contain a marker would be
 * changed. Nothing is kept between calls.
 */
#include "reports/ReportTexts.h"

#include "core/ProductConstants.h"

namespace {

// Private-use characters (U+E000, U+E001) standing for "$" and "A" in shielded texts.
constexpr std::string_view kShieldedDollar = "\xEE\x80\x80";
constexpr std::string_view kShieldedA = "\xEE\x80\x81";

constexpr std::string_view kBreak = "<BR>";

}  // namespace

// Builds a new string in one pass and continues after each match, so inserted text is not searched
// again; that is why "&" can become "&amp;" without looping.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return;
    }
    std::string result;
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos;
         found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    // The first match moves start past 0, so 0 here means no match and text stays untouched.
    if (start == 0) {
        return;
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

std::string HtmlEscape(std::string_view text) {
    std::string escaped(text);
    // The ampersand goes first; done later, it would turn "&lt;" into "&amp;lt;".
    ReplaceAll(escaped, "&", "&amp;");
    ReplaceAll(escaped, "<", "&lt;");
    ReplaceAll(escaped, ">", "&gt;");
    ReplaceAll(escaped, "\"", "&quot;");
    return escaped;
}

std::string DealerCellText(std::string_view text) {
    // Escaping comes before the breaks go in, or their angle brackets would be escaped as well.
    // "a\r\nb" gives "a<BR>b<BR>", and an empty text gives a single "<BR>".
    std::string cell = HtmlEscape(text);
    ReplaceAll(cell, "\r\n", "\n");
    ReplaceAll(cell, "\n", kBreak);
    if (!std::string_view(cell).ends_with(kBreak)) {
        cell += kBreak;
    }
    return cell;
}

std::string DealerTable(const SDealerTexts& texts) {
    const auto cell = [](const char* align, const std::string& text) {
        // Shielding the finished cell text leaves its breaks and entities intact, as they hold
        // neither "$" nor "A".
        return std::string("<td class=\"ItemVal\" width=\"33%\" align=\"") + align + "\">" +
               ShieldText(DealerCellText(text)) + "</td>";
    };
    return "<table class=\"std\" summary=\"\"><tr>" + cell("left", texts.left) +
           cell("center", texts.middle) + cell("right", texts.right) + "</tr></table>";
}

std::string WithoutDefaultNamespace(std::string profileText) {
    ReplaceAll(profileText, std::string(" xmlns=\"") + kProfileNamespaceUri + "\"", "");
    return profileText;
}

std::string EditDetailedStyleSheet(std::string styleSheet, const std::string& decimalSeparator) {
    ReplaceAll(styleSheet, "$#SPLITTER", decimalSeparator);
    // With a comma as the symbol, "#.00" becomes "#,00".
    ReplaceAll(styleSheet, "#.", "#" + decimalSeparator);
    struct SLimit {
        const char* variable;
        const char* from;
        const char* to;
    };
    constexpr SLimit kLimits[] = {{"rx_freq_start", "rx_start_freq", "start_freq"},
                                  {"rx_freq_end", "rx_end_freq", "end_freq"},
                                  {"tx_freq_start", "tx_start_freq", "start_freq"},
                                  {"tx_freq_end", "tx_end_freq", "end_freq"}};
    for (const SLimit& limit : kLimits) {
        const std::string head = std::string("<xsl:variable name=\"") + limit.variable +
                                 "\" select=\"/VelmProfile/limit/@";
        // The whole element is matched, so other uses of the same attribute stay as they are.
        ReplaceAll(styleSheet, head + limit.from + "\"/>", head + limit.to + "\"/>");
    }
    return styleSheet;
}

void ReplaceRowMarkers(std::string& html) {
    ReplaceAll(html, kRowMarker, "<tr>");
}

std::string ShieldText(std::string_view text) {
    std::string shielded(text);
    ReplaceAll(shielded, "$", kShieldedDollar);
    ReplaceAll(shielded, "A", kShieldedA);
    return shielded;
}

void UnshieldText(std::string& html) {
    ReplaceAll(html, kShieldedDollar, "$");
    ReplaceAll(html, kShieldedA, "A");
}
