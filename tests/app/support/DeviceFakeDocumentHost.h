// IDocumentHost for the device tests: holds at most one active document, keeps the documents
// a read created, and counts what the device side asked of it.
#pragma once

#include <memory>
#include <vector>

#include "app/DocumentHost.h"
#include "model/ProfileDocument.h"

class CDeviceFakeDocumentHost : public IDocumentHost {
  public:
    CProfileDocument* ActiveProfile() override { return active.get(); }
    bool CommitActivePage() override;
    void AdoptNewDocument(std::unique_ptr<CProfileDocument> document) override;
    void ActiveProfileReloaded() override { ++reloads; }

    std::unique_ptr<CProfileDocument> active;
    bool commitAccepted = true;
    int commits = 0;
    int reloads = 0;
    std::vector<std::unique_ptr<CProfileDocument>> adopted;
};
