// IUserQuestions for the device tests: answers as the test script says, records what the
// person was told and asked, and never shows a window.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/UserQuestions.h"

class CDeviceScriptedQuestions : public IUserQuestions {
  public:
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskOpenFile(const std::string& filters) override;
    std::optional<std::string> AskSaveFile(const std::string& proposed,
                                           const std::string& filters) override;
    bool AskPassword(std::string& entered) override;

    // Answers in order; beyond them No, and the password dialog is cancelled.
    std::deque<bool> yesNoAnswers;
    std::deque<std::string> passwords;
    Answer yesNoCancelAnswer = Answer::Cancel;
    // Runs while a message is "open" (before ShowMessage returns), e.g. to let time pass.
    std::function<void(const std::string&)> whileMessageOpen;

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    int passwordPrompts = 0;
};
