// How code below the windows tells a person something. The CLI prints, the GUI shows a box;
// tests record. Texts arrive already taken from the string table.
#pragma once

#include <string>

class IMessageSink {
  public:
    virtual ~IMessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};
