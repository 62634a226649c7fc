/*
 * Packs an engine failure's message, place and source into the trace of a CVelmCPSException, under
 * one shared message id.
 */
#include "core/XmlError.h"

#include "core/MessageIds.h"
#include "core/VelmCPSException.h"

std::string XmlEngineError::Detail() const {
    return "ErrorMsg: " + message + "\nDesc: " + description + "\nSource: " + source;
}

void RaiseXmlEngineError(const XmlEngineError& error, std::string_view operation, int line) {
    CVelmCPSException::Raise(kMsgUnknownError, error.Detail(), operation, line);
}
