/*
 * Hands the pages' messages and questions on to the program's IUserQuestions and returns its
 * answers unchanged; the warning flag alone chooses between two calls.
 */
#include "app/docs/PageQuestions.h"

#include "app/UserQuestions.h"

void CPageQuestions::ShowMessage(const std::string& text, bool warning) {
    if (warning) {
        m_questions.ShowWarning(text);
    } else {
        m_questions.ShowMessage(text);
    }
}

bool CPageQuestions::AskYesNo(const std::string& text) {
    return m_questions.AskYesNo(text);
}

bool CPageQuestions::AskConfirm(const std::string& text, int boxStyle) {
    return m_questions.AskConfirm(text, boxStyle);
}
