// What making a report asks of a person: its messages (315, 420, ...) and the one yes/no
// question, whether the report may go to the fallback folder (418). The CLI answers on the
// terminal or from --yes, the desktop program with message boxes, tests with scripted answers.
#pragma once

#include <string>

#include "core/MessageSink.h"

class IReportQuestions : public IMessageSink {
  public:
    // True for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;
};
