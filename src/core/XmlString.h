// Ownership of the xmlChar strings the XML engine hands out (freed with xmlFree), and the
// conversion of engine text to UTF-8 std::string.
#pragma once

#include <libxml/xmlstring.h>

#include <memory>
#include <string>

struct XmlCharDeleter {
    void operator()(xmlChar* text) const noexcept;
};

// An engine string owned by this handle.
using XmlCharPtr = std::unique_ptr<xmlChar, XmlCharDeleter>;

// Takes ownership of text (may be null) and returns it as UTF-8; null gives "".
std::string TakeXmlString(xmlChar* text);

// The engine's view of a UTF-8 C string.
inline const xmlChar* AsXmlChar(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}
inline const char* AsChar(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}
