// The real questions of the desktop program: message boxes captioned with the application
// title, the file dialogs and the password dialog, over the window set as parent (none until
// the main window exists).
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/UserQuestions.h"

class CDialogQuestions : public IUserQuestions {
  public:
    void SetParent(QWidget* parent) { m_parent = parent; }

    void ShowMessage(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    bool AskConfirm(const std::string& text, int boxStyle) override;
    Answer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskOpenFile(const std::string& filters) override;
    std::optional<std::string> AskSaveFile(const std::string& proposed,
                                           const std::string& filters) override;
    bool AskPassword(std::string& entered) override;

  private:
    QPointer<QWidget> m_parent;
};
