// Scripted answers for the profile window's questions: every message and question is recorded
// in order, yes/no questions take the next queued answer (no when none is queued), and the
// file and password questions are cancelled.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/UserQuestions.h"

class CProfileQuestions : public IUserQuestions {
  public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    bool AskYesNo(const std::string& text) override {
        questions.push_back(text);
        if (yesNo.empty()) {
            return false;
        }
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    Answer AskYesNoCancel(const std::string& text) override {
        questions.push_back(text);
        return Answer::Cancel;
    }
    std::optional<std::string> AskOpenFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> AskSaveFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    bool AskPassword(std::string&) override { return false; }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<bool> yesNo;
};
