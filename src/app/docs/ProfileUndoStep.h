// One accepted change of a profile on its document's undo stack: the profile before and after
// as snapshots, put back whole by Undo and Redo. The stack owns it; the document must outlive
// the stack.
#pragma once

#include <QUndoCommand>

#include <cstdint>
#include <functional>
#include <string>

#include "model/ProfileDocument.h"

class CProfileUndoStep : public QUndoCommand {
  public:
    // The step is already done when it is pushed: the first redo does nothing. failed gets the
    // message of a snapshot that could not be put back.
    CProfileUndoStep(CProfileDocument& document, CProfileDocument::SRecordedStep step,
                     std::function<void(const std::string&)> failed);

    void undo() override;
    void redo() override;

  private:
    void Put(const CProfileDocument::SSnapshot& snapshot, uint32_t hint);

    CProfileDocument& m_document;
    CProfileDocument::SRecordedStep m_step;
    std::function<void(const std::string&)> m_failed;
    bool m_done = true;
};
