#include "app/docs/ProfileUndoStep.h"

#include "app/tree/TreeItemValue.h"
#include "core/VelmCPSException.h"

CProfileUndoStep::CProfileUndoStep(CProfileDocument& document, CProfileDocument::SRecordedStep step,
                                   std::function<void(const std::string&)> failed)
    : m_document(document), m_step(std::move(step)), m_failed(std::move(failed)) {
    setText(QString::fromStdString(m_step.step.name));
}

void CProfileUndoStep::undo() {
    // Taken back, a deleted channel comes back: the views hear that, not the deletion.
    Put(m_step.before, UndoHint(m_step.step.hint));
}

void CProfileUndoStep::redo() {
    if (m_done) {
        m_done = false;  // pushed after the change was made
        return;
    }
    Put(m_step.after, m_step.step.hint);
}

void CProfileUndoStep::Put(const CProfileDocument::SSnapshot& snapshot, uint32_t hint) {
    try {
        m_document.RestoreSnapshot(snapshot, hint);
    } catch (const CVelmCPSException& error) {
        if (m_failed) {
            m_failed(error.UserText());
        }
    }
}
