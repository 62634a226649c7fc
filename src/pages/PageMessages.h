// How a page tells or asks a person something. The desktop program adapts it to its message
// boxes (application title as caption); tests record the texts and answer the questions.
#pragma once

#include <string>

class IPageMessages {
  public:
    virtual ~IPageMessages() = default;
    // A message box with an OK button; warning gives it the platform's warning style.
    virtual void ShowMessage(const std::string& text, bool warning) = 0;
    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A rule's question with the buttons and icon of its message-box style; true for yes.
    virtual bool AskConfirm(const std::string& text, int boxStyle) {
        static_cast<void>(boxStyle);
        return AskYesNo(text);
    }
};
