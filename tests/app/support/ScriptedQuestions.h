// Questions answered by a script for window tests: every message and question is recorded, the
// answers are taken from queues in order. A question without a queued answer is counted in
// unexpected and answered No, Cancel or nothing, so that no test ever waits on a modal window.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/ShellDialogs.h"
#include "app/UserQuestions.h"
#include "common/ScriptedAnswers.h"

class CScriptedQuestions : public IUserQuestions, public CScriptedAnswers {
  public:
    void ShowMessage(const std::string& text) override { Tell(text); }
    bool AskYesNo(const std::string& text) override { return AnswerYesNo(text); }
    // A rule's question: answered from yesNo, its box style kept in confirmStyles.
    bool AskConfirm(const std::string& text, int boxStyle) override {
        confirmStyles.push_back(boxStyle);
        return AnswerYesNo(text);
    }
    Answer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskOpenFile(const std::string& filters) override;
    std::optional<std::string> AskSaveFile(const std::string& proposed,
                                           const std::string& filters) override;
    bool AskPassword(std::string& entered) override { return AnswerPassword(entered); }
    void SetFileFolder(const std::string& folder) override { fileFolder = folder; }
    // The next queued choice (nothing when none is queued); the items offered are kept.
    std::optional<size_t> AskChoice(const std::string& text,
                                    const std::vector<std::string>& items) override {
        choiceTexts.push_back(text);
        offered = items;
        if (choices.empty()) {
            return std::nullopt;
        }
        const std::optional<size_t> choice = choices.front();
        choices.pop_front();
        return choice;
    }

    std::vector<int> confirmStyles;              // box style of each rule's question
    std::vector<std::string> proposedSaveNames;  // what each save dialog proposed
    std::vector<std::string> fileFilters;        // filters of each file dialog
    std::string fileFolder;                      // where the file dialogs would start
    std::deque<Answer> yesNoCancel;
    std::deque<std::optional<size_t>> choices;
    std::vector<std::string> choiceTexts;
    std::vector<std::string> offered;  // the items of the last choice
    std::deque<std::optional<std::string>> openFiles;
    std::deque<std::optional<std::string>> saveFiles;
};

// The shell's dialogs for window tests: File New takes the next queued template path.
class CScriptedDialogs : public IShellDialogs {
  public:
    std::optional<std::string> ChooseTemplate() override;
    void EditDealerInfo() override { ++dealerInfoShown; }
    void ShowAbout() override { ++aboutShown; }
    void ShowCableCheck() override { ++cableCheckShown; }

    std::deque<std::optional<std::string>> templates;
    int templateAsked = 0;
    int dealerInfoShown = 0;
    int aboutShown = 0;
    int cableCheckShown = 0;
};
