// The view of a profile window until the navigation tree and its pages arrive: the profile's
// radio model and its file name.
#pragma once

#include "app/docs/ProfileView.h"

class QLabel;

class CPlaceholderView : public CProfileView {
    Q_OBJECT

  public:
    CPlaceholderView(CVelmCPSDoc& document, QWidget* parent);

    // Nothing is edited here: always accepted.
    bool CommitPendingEdit() override { return true; }
    void Reload() override;

    // The factory of this view.
    static ProfileViewFactory Factory();

  private:
    CVelmCPSDoc& m_document;
    QLabel* m_model;
    QLabel* m_file;
};
