/*
 * Walks an element tree and rewrites the attribute texts that the schema types as boolean or
 * integer, so that equal values have equal text. CanonicaliseValues looks up the declaration of
 * each attribute and hands its type and text to CanonicalValue, which trims the text and then
 * matches or parses it. A text that does not fit its type comes back untouched, so no error is
 * reported here. No state is kept between calls.
 */
#include "model/CanonicalValues.h"

#include <array>
#include <string_view>

#include "core/XmlString.h"
#include "model/SchemaIndex.h"

namespace {

// The built-in types derived from xs:decimal without a fraction: their lexical forms differ
// only by sign, leading zeros and blanks.
constexpr std::array<std::string_view, 13> kIntegerTypes = {"integer",
                                                            "long",
                                                            "int",
                                                            "short",
                                                            "byte",
                                                            "unsignedLong",
                                                            "unsignedInt",
                                                            "unsignedShort",
                                                            "unsignedByte",
                                                            "nonNegativeInteger",
                                                            "positiveInteger",
                                                            "nonPositiveInteger",
                                                            "negativeInteger"};

bool IsIntegerType(const std::string& type) {
    for (std::string_view known : kIntegerTypes) {
        if (type == known) {
            return true;
        }
    }
    return false;
}

// The schema collapses blanks around a value (whiteSpace="collapse" for every non-string type).
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // Both positions are inclusive, hence the + 1: " 007 " has first 1 and last 3, which gives
    // three characters. The result is a view into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Works on the digits as text, so a long number cannot overflow. "+007" loses its sign and two
// zeros and gives "7"; "-0" gives "0". An empty result means no integer: an empty text, a lone
// sign or a character that is no digit.
std::string CanonicalInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return {};
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return {};
        }
    }
    const size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return "0";
    }
    return (negative ? "-" : "") + std::string(text.substr(first));
}

}  // namespace

std::string CanonicalValue(const std::string& builtInType, const std::string& value) {
    const std::string_view text = Trimmed(value);
    if (builtInType == "boolean") {
        if (text == "true" || text == "1") {
            return "1";
        }
        if (text == "false" || text == "0") {
            return "0";
        }
        return value;
    }
    if (IsIntegerType(builtInType)) {
        std::string canonical = CanonicalInteger(text);
        // No integer has an empty canonical form, so empty serves as the failure mark; the caller
        // then gets the original text, blanks included.
        return canonical.empty() ? value : canonical;
    }
    return value;
}

// Siblings are taken by the loop and children by recursion, so the stack grows with the nesting of
// elements, not their number. Siblings that follow root are visited too.
void CanonicaliseValues(xmlNodePtr root, const CSchemaIndex& schema) {
    for (xmlNodePtr node = root; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) {
            continue;
        }
        for (xmlAttrPtr attribute = node->properties; attribute != nullptr;
             attribute = attribute->next) {
            const CSchemaIndex::Declaration* declaration =
                schema.Find(reinterpret_cast<xmlNodePtr>(attribute));
            if (declaration == nullptr || declaration->builtInType.empty()) {
                continue;
            }
            const std::string value =
                TakeXmlString(xmlNodeListGetString(node->doc, attribute->children, 1));
            const std::string canonical = CanonicalValue(declaration->builtInType, value);
            if (canonical != value) {
                // libxml2 replaces the value inside the existing attribute node, so
                // attribute->next stays valid for the loop. Passing the attribute's own namespace
                // makes it find that node instead of adding an unqualified one.
                xmlSetNsProp(node, attribute->ns, attribute->name, AsXmlChar(canonical.c_str()));
            }
        }
        CanonicaliseValues(node->children, schema);
    }
}
