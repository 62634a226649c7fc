// What a profile window shows of its document: the base of the view inside a profile window
// and the factory that makes it, so that the placeholder view can give way to the navigation
// tree and pages without the shell changing.
#pragma once

#include <QWidget>

#include <functional>

class CVelmCPSDoc;

class CProfileView : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;
    ~CProfileView() override;

    // The page's pending edit goes into the profile; false when the page refused it (after
    // telling why).
    virtual bool CommitPendingEdit() = 0;
    // The document's profile was replaced (a read into the active profile) or saved under a
    // new name: show it again.
    virtual void Reload() = 0;
};

// Makes the view of a document; the view belongs to parent.
using ProfileViewFactory = std::function<CProfileView*(CVelmCPSDoc& document, QWidget* parent)>;
