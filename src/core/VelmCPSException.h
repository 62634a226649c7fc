// The program's error object: a message id of the string table for the user, and a trace
// text for diagnosis that every operation it passes through extends with its own line.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

class CVelmCPSException : public std::exception {
  public:
    explicit CVelmCPSException(uint32_t messageId, std::string trace = {});

    uint32_t MessageId() const noexcept { return m_messageId; }
    const std::string& Trace() const noexcept { return m_trace; }
    // The message id's text in the current language, its placeholders filled with the
    // arguments the error was raised with.
    std::string UserText() const;
    const char* what() const noexcept override { return m_trace.c_str(); }

    // Appends "\n(<source>:<line>) <detail>" to the trace.
    void AddTrace(std::string_view source, int line, std::string_view detail);

    [[noreturn]] static void Raise(uint32_t messageId, std::string_view detail,
                                   std::string_view source, int line);
    // As Raise, for a message whose text names what it speaks of ("%s" placeholders).
    [[noreturn]] static void RaiseWith(uint32_t messageId, std::vector<std::string> arguments,
                                       std::string_view detail, std::string_view source, int line);
    // Adds "\n(<source>:<line>) Exception Catched" and throws this object again.
    [[noreturn]] void Reraise(std::string_view source, int line,
                              std::string_view detail = "Exception Catched");

  private:
    uint32_t m_messageId;
    std::string m_trace;
    std::vector<std::string> m_arguments;
};

// Raise with the current source line.
#define VELM_RAISE(id, detail, source) CVelmCPSException::Raise((id), (detail), (source), __LINE__)
#define VELM_RAISE_WITH(id, arguments, detail, source) \
    CVelmCPSException::RaiseWith((id), (arguments), (detail), (source), __LINE__)
// Inside a catch (CVelmCPSException& e): extend the trace and rethrow.
#define VELM_RERAISE(e, source) (e).Reraise((source), __LINE__)
