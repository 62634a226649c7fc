// The pages' messages and questions on the desktop program's questions: a page's warning is a
// warning box, its yes/no question the program's yes/no question.
#pragma once

#include "pages/PageMessages.h"

class IUserQuestions;

class CPageQuestions : public IPageMessages {
  public:
    explicit CPageQuestions(IUserQuestions& questions) : m_questions(questions) {}

    void ShowMessage(const std::string& text, bool warning) override;
    bool AskYesNo(const std::string& text) override;
    bool AskConfirm(const std::string& text, int boxStyle) override;

  private:
    IUserQuestions& m_questions;
};
