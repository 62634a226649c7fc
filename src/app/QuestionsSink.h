// A message sink that shows its texts through the person's questions interface: how the
// installation, the checks and the profile documents tell the desktop user something.
#pragma once

#include "core/MessageSink.h"

class IUserQuestions;

class CQuestionsSink : public IMessageSink {
  public:
    explicit CQuestionsSink(IUserQuestions& questions) : m_questions(questions) {}
    void ShowMessage(const std::string& text) override;

  private:
    IUserQuestions& m_questions;
};
