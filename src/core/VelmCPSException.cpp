/*
 * Carries an error as a message id with arguments, turned into text only when UserText is called,
 * and a trace that grows by a line with each AddTrace. Raise and RaiseWith write the first trace
 * line before throwing.
 */
#include "core/VelmCPSException.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

CVelmCPSException::CVelmCPSException(uint32_t messageId, std::string trace)
    : m_messageId(messageId), m_trace(std::move(trace)) {}

std::string CVelmCPSException::UserText() const {
    return m_arguments.empty() ? LoadString(m_messageId) : FormatMessage(m_messageId, m_arguments);
}

void CVelmCPSException::AddTrace(std::string_view source, int line, std::string_view detail) {
    m_trace += "\n(";
    m_trace += source;
    m_trace += ':';
    m_trace += std::to_string(line);
    m_trace += ") ";
    m_trace += detail;
}

void CVelmCPSException::Raise(uint32_t messageId, std::string_view detail, std::string_view source,
                              int line) {
    CVelmCPSException e(messageId);
    e.AddTrace(source, line, detail);
    throw e;
}

void CVelmCPSException::RaiseWith(uint32_t messageId, std::vector<std::string> arguments,
                                  std::string_view detail, std::string_view source, int line) {
    CVelmCPSException e(messageId);
    e.m_arguments = std::move(arguments);
    e.AddTrace(source, line, detail);
    throw e;
}

void CVelmCPSException::Reraise(std::string_view source, int line, std::string_view detail) {
    AddTrace(source, line, detail);
    // This throws a copy, so the trace line has to be added first. The copy is a plain
    // CVelmCPSException, even if the object were of a derived class.
    throw *this;
}
