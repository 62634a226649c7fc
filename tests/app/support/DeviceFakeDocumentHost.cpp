/*
 * Counts commit requests, answers them from commitAccepted, and keeps handed-over documents in
 * order.
 */
#include "support/DeviceFakeDocumentHost.h"

bool CDeviceFakeDocumentHost::CommitActivePage() {
    ++commits;
    return commitAccepted;
}

void CDeviceFakeDocumentHost::AdoptNewDocument(std::unique_ptr<CProfileDocument> document) {
    adopted.push_back(std::move(document));
}
