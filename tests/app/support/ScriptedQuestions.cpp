#include "support/ScriptedQuestions.h"

namespace {

template <typename T>
std::optional<T> Next(std::deque<T>& queue, int& unexpected) {
    if (queue.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

bool CScriptedQuestions::AskYesNo(const std::string& text) {
    prompts.push_back(text);
    return Next(yesNo, unexpected).value_or(false);
}

IUserQuestions::Answer CScriptedQuestions::AskYesNoCancel(const std::string& text) {
    prompts.push_back(text);
    return Next(yesNoCancel, unexpected).value_or(Answer::Cancel);
}

std::optional<std::string> CScriptedQuestions::AskOpenFile(const std::string& filters) {
    fileFilters.push_back(filters);
    return Next(openFiles, unexpected).value_or(std::nullopt);
}

std::optional<std::string> CScriptedQuestions::AskSaveFile(const std::string& proposed,
                                                           const std::string& filters) {
    proposedSaveNames.push_back(proposed);
    fileFilters.push_back(filters);
    return Next(saveFiles, unexpected).value_or(std::nullopt);
}

bool CScriptedQuestions::AskPassword(std::string& entered) {
    const auto answer = Next(passwords, unexpected).value_or(std::nullopt);
    if (!answer) {
        return false;
    }
    entered = *answer;
    return true;
}

std::optional<std::string> CScriptedDialogs::ChooseTemplate() {
    ++templateAsked;
    if (templates.empty()) {
        return std::nullopt;
    }
    auto chosen = templates.front();
    templates.pop_front();
    return chosen;
}
