// The real questions of the desktop program: message boxes captioned with the application
// title, the file dialogs and the password dialog, over the window set as parent (none until
// the main window exists).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/UserQuestions.h"

class CDialogQuestions : public IUserQuestions {
  public:
    // Room in a title bar beside the caption: the window's icon, its buttons and margins.
    static constexpr int kTitleBarRoom = 150;

    void SetParent(QWidget* parent) { m_parent = parent; }

    void ShowMessage(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    bool AskConfirm(const std::string& text, int boxStyle) override;
    void ShowList(const std::string& title, const std::vector<std::string>& lines) override;
    bool AskList(const std::string& title, const std::vector<std::string>& lines,
                 const std::string& question) override;
    Answer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskOpenFile(const std::string& filters) override;
    std::optional<std::string> AskSaveFile(const std::string& proposed,
                                           const std::string& filters) override;
    bool AskPassword(std::string& entered) override;
    std::optional<size_t> AskChoice(const std::string& text,
                                    const std::vector<std::string>& items) override;
    std::optional<size_t> AskChoiceButtons(const std::string& text,
                                           const std::vector<std::string>& items) override;
    void SetFileFolder(const std::string& folder) override;
    const QString& FileFolder() const { return m_fileFolder; }

  private:
    QPointer<QWidget> m_parent;
    QString m_fileFolder;
};
