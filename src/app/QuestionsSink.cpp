/*
 * Forwards each message to the questions object, which must outlive the sink.
 */
#include "app/QuestionsSink.h"

#include "app/UserQuestions.h"

void CQuestionsSink::ShowMessage(const std::string& text) {
    m_questions.ShowMessage(text);
}
