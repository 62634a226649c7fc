// What a profile window shows of its document: the base of the view inside a profile window
// and the factory that makes it. The main window reaches the navigation tree, the page and the
// help pane only through this class: the commit step, the rebuild after a read, the help pane
// choice, and the tree's Add, Delete and Rename commands with their enablement. The windows of
// one document hear each other's changes from the document alone.
#pragma once

#include <QWidget>

#include <functional>

#include "app/tree/EditFlags.h"

class CVelmCPSDoc;

class CProfileView : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;
    ~CProfileView() override;

    // The page's pending edit goes into the profile; false when the page refused it (after
    // telling why).
    virtual bool CommitPendingEdit() = 0;
    // The document's profile was replaced (a read into the active profile): show it again.
    virtual void Reload() = 0;

    // The help pane under the page; a view without one ignores the choice.
    virtual bool IsHelpPaneShown() const { return false; }
    virtual void SetHelpPaneShown(bool shown) { static_cast<void>(shown); }
    // Whether Add, Delete and Rename may run on what has the focus, and the commands.
    virtual CEditFlags EditFlags() const { return {}; }
    virtual void AddChannel() {}
    virtual void DeleteChannel() {}
    virtual void RenameChannel() {}

  signals:
    // The profile was changed in this view (the caption follows).
    void documentModified();
    void editFlagsChanged();
};

// Makes the view of a document; the view belongs to parent.
using ProfileViewFactory = std::function<CProfileView*(CVelmCPSDoc& document, QWidget* parent)>;
