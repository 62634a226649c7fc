// Loads one product setting document (".stv", or a report document) from the installation
// through the product-file reader into an XML document. Used by CSettingDocuments at start-up
// and by the reports.
#pragma once

#include <optional>
#include <string>

#include "core/XmlDocument.h"

class IMessageSink;

// The document "<installPath>/lib/<fileName>" (lib true) or "<installPath>/Report/<fileName>";
// nothing, after message 315 through sink, when the file is missing, unreadable or not
// well-formed XML.
std::optional<CXmlDocument> LoadSettingDoc(const std::string& installPath,
                                           const std::string& fileName, bool lib,
                                           IMessageSink& sink);
