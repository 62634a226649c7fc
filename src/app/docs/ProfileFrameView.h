// The view of a profile window: the navigation tree, the page of its selected item and the
// help pane (CProfileWindow) over the pages of the page library (CPagesProvider). It offers
// the window to the shell through CProfileView.
#pragma once

#include <memory>

#include "app/docs/PagesProvider.h"
#include "app/docs/ProfileView.h"

class CInstallation;
class CProfileWindow;
class IUserQuestions;

class CProfileFrameView : public CProfileView {
    Q_OBJECT

  public:
    CProfileFrameView(CVelmCPSDoc& document, CInstallation& installation, IUserQuestions& questions,
                      QWidget* parent);
    ~CProfileFrameView() override;

    bool CommitPendingEdit() override;
    void Reload() override;
    bool IsHelpPaneShown() const override;
    void SetHelpPaneShown(bool shown) override;
    CEditFlags EditFlags() const override;
    void AddChannel() override;
    void DeleteChannel() override;
    void RenameChannel() override;

    CProfileWindow& Window() { return *m_window; }

    // The factory of this view; installation and questions must outlive every view it makes.
    static ProfileViewFactory Factory(CInstallation& installation, IUserQuestions& questions);

  private:
    CPagesProvider m_pages;
    // Destroyed before the provider, whose page contexts its pages use.
    std::unique_ptr<CProfileWindow> m_window;
};
