/*
 * Answers questions from values the test sets beforehand, without waiting for a person. Messages
 * and yes/no texts are recorded before an answer is chosen, and file questions come back
 * cancelled.
 */
#include "support/DeviceScriptedQuestions.h"

void CDeviceScriptedQuestions::ShowMessage(const std::string& text) {
    messages.push_back(text);
    // The text is already in messages when the callback runs.
    if (whileMessageOpen) {
        whileMessageOpen(text);
    }
}

bool CDeviceScriptedQuestions::AskYesNo(const std::string& text) {
    questions.push_back(text);
    // With one queued true, the first question gets true and the second false.
    if (yesNoAnswers.empty()) {
        return false;
    }
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

IUserQuestions::Answer CDeviceScriptedQuestions::AskYesNoCancel(const std::string& text) {
    questions.push_back(text);
    return yesNoCancelAnswer;
}

std::optional<std::string> CDeviceScriptedQuestions::AskOpenFile(const std::string&) {
    return std::nullopt;
}

std::optional<std::string> CDeviceScriptedQuestions::AskSaveFile(const std::string&,
                                                                 const std::string&) {
    return std::nullopt;
}

bool CDeviceScriptedQuestions::AskPassword(std::string& entered) {
    ++passwordPrompts;
    // On cancel, entered keeps the caller's value.
    if (passwords.empty()) {
        return false;
    }
    entered = passwords.front();
    passwords.pop_front();
    return true;
}
