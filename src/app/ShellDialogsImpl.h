// The real shell dialogs, modal over the main window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/ShellDialogs.h"

class CInstallation;
class IUserQuestions;

class CShellDialogs : public IShellDialogs {
  public:
    // Both are held by reference, so the installation and the questions must outlive this object.
    CShellDialogs(CInstallation& installation, IUserQuestions& questions)
        : m_installation(installation), m_questions(questions) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    std::optional<std::string> ChooseTemplate() override;
    void EditDealerInfo() override;
    void ShowAbout() override;
    void ShowCableCheck() override;

  private:
    CInstallation& m_installation;
    IUserQuestions& m_questions;
    // Null until SetParent, and null again once Qt has deleted that window, so no dialog gets a
    // dangling parent.
    QPointer<QWidget> m_parent;
};
