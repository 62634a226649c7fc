// A message sink for tests: records every text the person would have been told, in order.
#pragma once

#include <string>
#include <vector>

#include "core/MessageSink.h"

class CRecordingSink : public IMessageSink {
  public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};
