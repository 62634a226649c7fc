/*
 * Frees libxml2 strings through xmlFree and copies them into std::string without leaking.
 */
#include "core/XmlString.h"

#include <libxml/globals.h>

void XmlCharDeleter::operator()(xmlChar* text) const noexcept {
    xmlFree(text);
}

std::string TakeXmlString(xmlChar* text) {
    XmlCharPtr owned(text);
    return owned ? std::string(AsChar(owned.get())) : std::string();
}
