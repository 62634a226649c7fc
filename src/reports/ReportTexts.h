// The text edits of report making, pure functions on UTF-8 text: HTML-safe texts, the dealer
// table, the profile text without its default namespace, the Detailed Report's style-sheet
// edits and row markers, and the guard that keeps profile and dealer texts out of the marker
// translation.
#pragma once

#include <string>
#include <string_view>

#include "reports/ReportTypes.h"

// The paragraph of "Handout.xsl" that the dealer table replaces.
inline constexpr std::string_view kDealerPlaceholder = "<p>ABCDEFGSDGFHWRAZxVBSDFSEWASSX</p>";
// What "Detailed.xsl" writes where a table row begins.
inline constexpr std::string_view kRowMarker =
    "ABCDEFGTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRFCKUOPQWBFDSA";

// "&" "<" ">" and the double quote as entities, in that order.
std::string HtmlEscape(std::string_view text);
// A dealer text for its cell: HTML-safe, each line break ("\r\n", or a lone "\n") a "<BR>",
// and one "<BR>" at the end unless it ends with one.
std::string DealerCellText(std::string_view text);
// The dealer table: class "std", one row of three 33 % cells of class "ItemVal", left, centre
// and right, holding the three dealer texts.
std::string DealerTable(const SDealerTexts& texts);

// The profile text without its default namespace declaration (the blank, "xmlns=" and the
// quoted profile namespace URI removed wherever they stand).
std::string WithoutDefaultNamespace(std::string profileText);

// The edits of "Detailed.xsl" before use: "$#SPLITTER" becomes the decimal symbol, every "#."
// becomes "#" and the symbol, and the four frequency-limit variables read the common limits.
std::string EditDetailedStyleSheet(std::string styleSheet, const std::string& decimalSeparator);
// Every row marker of the Detailed Report's output becomes "<tr>".
void ReplaceRowMarkers(std::string& html);

// Profile and dealer texts must stay as they are: before the markers are translated, every "$"
// and every "A" in them is turned into a private character that no marker holds (ShieldText),
// and afterwards turned back (UnshieldText) in the whole report.
std::string ShieldText(std::string_view text);
void UnshieldText(std::string& html);

// Every occurrence of from in text replaced by to (from not empty).
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
