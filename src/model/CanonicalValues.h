// Brings the values of a validated profile to the one form the program writes: an xs:boolean
// as "1" or "0", an integer without sign, leading zeros or blanks. Whatever the schema accepts
// ("true", "+3", " 007 ") is then the same value for the checks, the pages, the codec and the
// stored file. Free functions over a document the caller owns, typed by its CSchemaIndex.
#pragma once

#include <libxml/tree.h>

#include <string>

class CSchemaIndex;

// The canonical text of value for an attribute of the built-in schema type builtInType; value
// itself for a type that has no other form here or a text that is no value of the type.
std::string CanonicalValue(const std::string& builtInType, const std::string& value);

// Rewrites every attribute of every element under root whose declaration types it.
void CanonicaliseValues(xmlNodePtr root, const CSchemaIndex& schema);
