/*
 * Records what was asked, then takes the next queued answer, falling back to cancel or nothing
 * when the queue is empty.
 */
#include "support/ScriptedQuestions.h"

IUserQuestions::Answer CScriptedQuestions::AskYesNoCancel(const std::string& text) {
    questions.push_back(text);
    return Next(yesNoCancel).value_or(Answer::Cancel);
}

std::optional<std::string> CScriptedQuestions::AskOpenFile(const std::string& filters) {
    fileFilters.push_back(filters);
    // Queue entries are optional themselves, so a queued nullopt plays a cancelled dialog, with
    // the same result as an empty queue.
    return Next(openFiles).value_or(std::nullopt);
}

std::optional<std::string> CScriptedQuestions::AskSaveFile(const std::string& proposed,
                                                           const std::string& filters) {
    proposedSaveNames.push_back(proposed);
    fileFilters.push_back(filters);
    return Next(saveFiles).value_or(std::nullopt);
}

std::optional<std::string> CScriptedDialogs::ChooseTemplate() {
    // Counted even when no template is queued.
    ++templateAsked;
    if (templates.empty()) {
        return std::nullopt;
    }
    auto chosen = templates.front();
    templates.pop_front();
    return chosen;
}
