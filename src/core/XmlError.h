// What the XML engine reports when it fails (parse errors with their place, XPath errors), and
// the one way such a failure becomes the program's error: message 131 with the detail
// "ErrorMsg: %s\nDesc: %s\nSource: %s".
#pragma once

#include <string>
#include <string_view>

struct XmlEngineError {
    std::string message;      // the engine's own message, without its trailing line end
    std::string description;  // where: "line 3, column 7", or the XPath expression
    std::string source;       // which part of the engine: "XML parser", "XPath"
    int line = 0;             // parse errors only; 0 when unknown
    int column = 0;

    // "ErrorMsg: <message>\nDesc: <description>\nSource: <source>"
    std::string Detail() const;
};

// Raises CVelmCPSException 131 with error.Detail(), from operation (class::method) at line.
[[noreturn]] void RaiseXmlEngineError(const XmlEngineError& error, std::string_view operation,
                                      int line);
