// The radio's password prompt: at most four digits, shown hidden, focused when it opens.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class AskPwdDlg;
}

class CAskPwdDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CAskPwdDlg(QWidget* parent = nullptr);
    ~CAskPwdDlg() override;

    // What was typed (digits only).
    std::string Password() const;

  private:
    std::unique_ptr<Ui::AskPwdDlg> m_ui;
};
