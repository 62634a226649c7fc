// A profile window inside the main window: owns its document and shows it through the view
// the factory made. Closing it runs the document's close check; Cancel keeps it open.
#pragma once

#include <QMdiSubWindow>

#include <memory>

#include "app/docs/ProfileView.h"
#include "app/docs/VelmCPSDoc.h"

class CProfileSubWindow : public QMdiSubWindow {
    Q_OBJECT

  public:
    CProfileSubWindow(std::unique_ptr<CVelmCPSDoc> document, const ProfileViewFactory& factory,
                      QWidget* parent = nullptr);
    ~CProfileSubWindow() override;

    CVelmCPSDoc& Document() { return *m_document; }
    CProfileView& View() { return *m_view; }
    // Caption from the document's name and modified state.
    void UpdateCaption();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::unique_ptr<CVelmCPSDoc> m_document;
    CProfileView* m_view;  // owned by this window
};
