// What the desktop program asks and tells a person, behind one interface so that tests answer
// it and never block on a modal window. The real one (owned by the main window) shows message
// boxes with the application title, file dialogs and the password dialog.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class IUserQuestions {
  public:
    enum class Answer { Yes, No, Cancel };

    virtual ~IUserQuestions() = default;

    // A message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A message box with an OK button in the warning style (a page refusing a value).
    virtual void ShowWarning(const std::string& text) { ShowMessage(text); }
    // Yes/No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A rule's question with the buttons and icon its message-box style names (the buttons in
    // the low nibble, the icon in the next); true for Yes, OK or Retry.
    virtual bool AskConfirm(const std::string& text, int boxStyle) {
        static_cast<void>(boxStyle);
        return AskYesNo(text);
    }
    // A list of lines under a title, with an OK button (the differences of a comparison).
    virtual void ShowList(const std::string& title, const std::vector<std::string>& lines) {
        std::string text = title;
        for (const std::string& line : lines) {
            text += "\n" + line;
        }
        ShowMessage(text);
    }
    // The same list with a question below it and Yes and No buttons; true for Yes.
    virtual bool AskList(const std::string& title, const std::vector<std::string>& lines,
                         const std::string& question) {
        std::string text = title;
        for (const std::string& line : lines) {
            text += "\n" + line;
        }
        return AskYesNo(text + "\n\n" + question);
    }
    // Yes/No/Cancel (the save prompt).
    virtual Answer AskYesNoCancel(const std::string& text) = 0;
    // A file to open; nothing when cancelled. filters as Qt's file dialog takes them.
    virtual std::optional<std::string> AskOpenFile(const std::string& filters) = 0;
    // A file to save as, starting from proposed; nothing when cancelled.
    virtual std::optional<std::string> AskSaveFile(const std::string& proposed,
                                                   const std::string& filters) = 0;
    // The radio's password (digits only, at most 4); false when cancelled.
    virtual bool AskPassword(std::string& entered) = 0;
    // One of items (by position); nothing when cancelled or when there is none.
    virtual std::optional<size_t> AskChoice(const std::string& text,
                                            const std::vector<std::string>& items) {
        static_cast<void>(text);
        static_cast<void>(items);
        return std::nullopt;
    }
    // One of a few ways to go on, each a button named by its item, and Cancel; nothing when
    // cancelled. A list choice where no buttons can be shown.
    virtual std::optional<size_t> AskChoiceButtons(const std::string& text,
                                                   const std::vector<std::string>& items) {
        return AskChoice(text, items);
    }
    // The folder of the profile last opened or saved: where the file dialogs start (and a
    // new profile's Save As proposes its name).
    virtual void SetFileFolder(const std::string& /*folder*/) {}
};
