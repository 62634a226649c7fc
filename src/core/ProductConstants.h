// Fixed texts and values of the product, kept in one place: the profile and schema-extension
// namespace URIs, the application title and the text-masking value of product and profile files.
#pragma once

#include <cstddef>
#include <cstdint>

// Default namespace of every profile document (root element "VelmProfile"); bound to the
// prefix "dfns" in every XPath expression of the program.
inline constexpr const char* kProfileNamespaceUri = "urn:trevant:velm:profile:1";
inline constexpr const char* kProfileNamespacePrefix = "dfns";

// Namespace of the "SchemaExtension" annotations of the profile schema; prefix "ccps".
inline constexpr const char* kSchemaExtensionNamespaceUri = "urn:trevant:velm:schema-extension:1";
inline constexpr const char* kSchemaExtensionNamespacePrefix = "ccps";

// Caption of every message box.
inline constexpr const char* kApplicationTitle = "Fell Series MURS CPS";

// The one value product and profile texts are masked with (exclusive-or per code unit).
inline constexpr uint8_t kProductFileMask = 0x5C;

// A profile file is a few kilobytes (the largest, 19 channels and 99 frequencies, about 32 KiB
// of UTF-16). A file many times that size is no profile, and the XML engine's time grows with
// the square of an element's attributes, so such a file is refused before it is parsed; a
// save refuses to write one, so that every file the program writes opens again.
inline constexpr std::size_t kMaxProfileFileBytes = 128u * 1024u;
