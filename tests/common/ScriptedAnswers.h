// What a scripted person answers, and what it was told and asked: the part shared by the test
// doubles of the program's question interfaces (the desktop's questions, the transfer flow's).
// Answers are taken from queues in order; a question without a queued answer is counted in
// unexpected and answered No (or cancelled), so that no test ever waits on a person.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CScriptedAnswers {
  public:
    // Records a message; whileMessageOpen runs before the message is "closed".
    void Tell(const std::string& text);
    // Records the question, runs onQuestion, then the next queued answer (No when none).
    bool AnswerYesNo(const std::string& question);
    // Counts the prompt; the next queued password (false, cancelled, when none or nullopt).
    bool AnswerPassword(std::string& entered);

    std::deque<bool> yesNo;
    std::deque<std::optional<std::string>> passwords;
    // Runs while a message is "open" (before Tell returns), e.g. to let time pass.
    std::function<void(const std::string&)> whileMessageOpen;
    // Runs with each yes/no question before it is answered (a radio swapped meanwhile, say).
    std::function<void(const std::string&)> onQuestion;

    std::vector<std::string> messages;
    std::vector<std::string> questions;  // texts of the questions asked, in order
    int passwordPrompts = 0;
    int unexpected = 0;  // questions asked without a queued answer

  protected:
    // The next answer of a queue; nothing (counted in unexpected) when the queue is empty.
    template <typename T>
    std::optional<T> Next(std::deque<T>& queue) {
        if (queue.empty()) {
            ++unexpected;
            return std::nullopt;
        }
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};
