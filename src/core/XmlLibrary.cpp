/*
 * Starts libxml2 through call_once, which holds concurrent callers until it is ready.
 */
#include "core/XmlLibrary.h"

#include <libxml/parser.h>

#include <mutex>

void CXmlLibrary::Ensure() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}
