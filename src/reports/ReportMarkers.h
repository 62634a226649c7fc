// The "$#" text markers of the report templates and their translations: the general list of the
// Detailed Report and the handout list of the Customer Handout, each applied in its order (a
// marker that begins a longer one comes after it). Tables are static.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// One marker: the English text after "$#" and what replaces it: the string textId, or, for a
// formatted entry (formatId non-zero), the string formatId with its "%s" filled by the string
// textId whose "." is the decimal symbol; suffixId non-zero appends a blank and that string.
struct SReportMarker {
    const char* marker;
    uint32_t textId;
    uint32_t formatId = 0;
    uint32_t suffixId = 0;
};

std::span<const SReportMarker> GeneralMarkers();
std::span<const SReportMarker> HandoutMarkers();

// The replacement of one marker in the current string table, HTML-safe.
std::string MarkerReplacement(const SReportMarker& marker, const std::string& decimalSeparator);

// Replaces every occurrence of each marker ("$#" and its text) of markers, in their order.
void TranslateMarkers(std::string& html, std::span<const SReportMarker> markers,
                      const std::string& decimalSeparator);
