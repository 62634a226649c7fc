// File New's choice of a profile template: the installation's templates by name, the first
// one selected; OK or a double click gives the chosen template's full path.
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class NewProfileDlg;
}
class IUserQuestions;

class CNewProfileDlg : public QDialog {
    Q_OBJECT

  public:
    CNewProfileDlg(const std::vector<std::string>& templateNames, std::string installPath,
                   QWidget* parent = nullptr);
    ~CNewProfileDlg() override;

    bool HasTemplates() const;
    // Message 296: there is nothing to choose from.
    static void TellNoTemplates(IUserQuestions& questions);
    // The template chosen by OK; "" before.
    const std::string& ChosenTemplatePath() const { return m_chosen; }

  public slots:
    void accept() override;

  private:
    std::unique_ptr<Ui::NewProfileDlg> m_ui;
    std::string m_installPath;
    std::string m_chosen;
};
