/*
 * Messages and questions are recorded before their hook runs, so onQuestion can still queue the
 * answer that is taken after it.
 */
#include "common/ScriptedAnswers.h"

void CScriptedAnswers::Tell(const std::string& text) {
    messages.push_back(text);
    if (whileMessageOpen) {
        whileMessageOpen(text);
    }
}

bool CScriptedAnswers::AnswerYesNo(const std::string& question) {
    questions.push_back(question);
    if (onQuestion) {
        onQuestion(question);
    }
    return Next(yesNo).value_or(false);
}

bool CScriptedAnswers::AnswerPassword(std::string& entered) {
    ++passwordPrompts;
    // An empty queue and a queued nullopt both cancel, but only the empty queue counts as
    // unexpected.
    const std::optional<std::string> answer = Next(passwords).value_or(std::nullopt);
    if (!answer) {
        return false;
    }
    entered = *answer;
    return true;
}
