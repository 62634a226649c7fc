// Help > Check Cable Setup: the findings of the cable check (what the programming cable needs
// on this computer, each with its cure), the same as velmcps-cli doctor prints, in a
// read-only text the person may copy. Check Again runs the check anew, as after a cure.
#pragma once

#include <QDialog>

#include <vector>

#include "doctor/DoctorEnvironment.h"
#include "doctor/DoctorFinding.h"

class QLabel;
class QPushButton;
class QTextBrowser;

class CCableCheckDlg : public QDialog {
    Q_OBJECT

  public:
    // environment: where the check looks (the running system unless a test gives another).
    explicit CCableCheckDlg(SDoctorEnvironment environment = {}, QWidget* parent = nullptr);

    // Runs the check and shows its findings.
    void Refresh();

    const std::vector<SDoctorFinding>& Findings() const { return m_findings; }
    QTextBrowser* FindingsView() const { return m_view; }
    QLabel* Summary() const { return m_summary; }
    QPushButton* CheckAgainButton() const { return m_checkAgain; }

  private:
    SDoctorEnvironment m_environment;
    std::vector<SDoctorFinding> m_findings;
    QTextBrowser* m_view;  // owned by the dialog, as the other controls
    QLabel* m_summary;
    QPushButton* m_checkAgain;
};
