/*
 * Joins the page provider and the profile window into one widget and hands the shell's calls
 * straight on to that window. The window's two signals go out again as the view's own, so a
 * listener needs to know only the view.
 */
#include "app/docs/ProfileFrameView.h"

#include <QVBoxLayout>

#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/tree/VelmCPSTreeView.h"

CProfileFrameView::CProfileFrameView(CVelmCPSDoc& document, CInstallation& installation,
                                     IUserQuestions& questions, QWidget* parent)
    : CProfileView(parent), m_pages(installation, questions) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_window = std::make_unique<CProfileWindow>(document.Profile(), installation, questions,
                                                m_pages, this);
    layout->addWidget(m_window.get());
    // Focus given to this view lands on the tree, so the keyboard works there at once.
    setFocusProxy(&m_window->Tree());
    connect(m_window.get(), &CProfileWindow::documentModified, this,
            &CProfileView::documentModified);
    connect(m_window.get(), &CProfileWindow::editFlagsChanged, this,
            &CProfileView::editFlagsChanged);
}

CProfileFrameView::~CProfileFrameView() {
    // The window has two owners, this pointer and the view as its Qt parent. Deleting it here
    // takes it off the parent's child list, so it is deleted once, and while m_pages still holds
    // the contexts of its pages.
    m_window.reset();
}

bool CProfileFrameView::CommitPendingEdit() {
    return m_window->CommitCurrentPage();
}

void CProfileFrameView::Reload() {
    m_window->Rebuild();
}

bool CProfileFrameView::IsHelpPaneShown() const {
    return m_window->IsHelpPaneShown();
}

void CProfileFrameView::SetHelpPaneShown(bool shown) {
    m_window->SetHelpPaneShown(shown);
}

CEditFlags CProfileFrameView::EditFlags() const {
    return m_window->EditFlags();
}

void CProfileFrameView::AddChannel() {
    m_window->AddChannel();
}

void CProfileFrameView::DeleteChannel() {
    m_window->DeleteChannel();
}

void CProfileFrameView::RenameChannel() {
    m_window->RenameChannel();
}

ProfileViewFactory CProfileFrameView::Factory(CInstallation& installation,
                                              IUserQuestions& questions) {
    return [&installation, &questions](CVelmCPSDoc& document, QWidget* parent) -> CProfileView* {
        return new CProfileFrameView(document, installation, questions, parent);  // owned by parent
    };
}
