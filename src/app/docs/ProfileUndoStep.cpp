/*
 * Undoes and redoes one profile change by restoring a whole snapshot, with the step's own hint in
 * both directions.
 */
#include "app/docs/ProfileUndoStep.h"

#include "core/VelmCPSException.h"

CProfileUndoStep::CProfileUndoStep(CProfileDocument& document, CProfileDocument::SRecordedStep step,
                                   std::function<void(const std::string&)> failed)
    : m_document(document), m_step(std::move(step)), m_failed(std::move(failed)) {
    setText(QString::fromStdString(m_step.step.name));
}

void CProfileUndoStep::undo() {
    Put(m_step.before);
}

void CProfileUndoStep::redo() {
    // QUndoStack::push calls redo at once, when the profile already holds the change. That call
    // only clears m_done; after an undo, the next redo restores the after snapshot.
    if (m_done) {
        m_done = false;  // pushed after the change was made
        return;
    }
    Put(m_step.after);
}

void CProfileUndoStep::Put(const CProfileDocument::SSnapshot& snapshot) {
    try {
        m_document.RestoreSnapshot(snapshot, m_step.step.hint);
    } catch (const CVelmCPSException& error) {
        // The callback may be empty; then the failure stays silent.
        if (m_failed) {
            m_failed(error.UserText());
        }
    }
}
