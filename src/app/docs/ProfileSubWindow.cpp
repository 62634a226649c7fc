/*
 * Ties one document to one view: the factory makes the view on the document, the document's commit
 * hook leads back to the view, and closing asks the document first.
 */
#include "app/docs/ProfileSubWindow.h"

#include <QCloseEvent>

CProfileSubWindow::CProfileSubWindow(std::unique_ptr<CVelmCPSDoc> document,
                                     const ProfileViewFactory& factory, QWidget* parent)
    : QMdiSubWindow(parent), m_document(std::move(document)), m_view(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_view = factory(*m_document, this);
    setWidget(m_view);
    // Save and the close check run this first, so a value still being typed is taken or refused
    // before anything is written.
    m_document->SetCommitHook([this] { return m_view->CommitPendingEdit(); });
    UpdateCaption();
}

CProfileSubWindow::~CProfileSubWindow() = default;

void CProfileSubWindow::UpdateCaption() {
    const QString caption = QString::fromStdString(m_document->DisplayName()) +
                            (m_document->IsModified() ? QStringLiteral(" *") : QString());
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
}

// False stands for a refused page edit, Cancel or a save that did not succeed; the ignored event
// keeps the window open, and WA_DeleteOnClose does not apply.
void CProfileSubWindow::closeEvent(QCloseEvent* event) {
    if (!m_document->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
