// Comma-separated text as RFC 4180 has it: fields separated by commas, records by line breaks
// (CRLF written, CRLF or LF read), a field with a comma, a quote, a line break or blanks at
// either end in double quotes with its quotes doubled. UTF-8, a leading byte-order mark
// skipped. Pure functions.
#pragma once

#include <string>
#include <vector>

struct SCsvRecord {
    int line = 0;  // the line of the text where the record starts (1 for the first)
    std::vector<std::string> fields;
};

// The records of text; blank lines are skipped. Raises CVelmCPSException (kCsvMalformed with
// the line and the reason) for text that is not UTF-8, an unclosed quote or text after a
// closing quote.
std::vector<SCsvRecord> ParseCsv(const std::string& text);
// The records as text, each ended by CRLF.
std::string WriteCsv(const std::vector<std::vector<std::string>>& records);
