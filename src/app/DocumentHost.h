// What the device commands need of the window side: the active profile, its pending edit, and
// where a profile read from a radio goes. The main window implements it.
#pragma once

#include <memory>

class CProfileDocument;

class IDocumentHost {
  public:
    virtual ~IDocumentHost() = default;

    // The document of the active profile window; nullptr when none is open.
    virtual CProfileDocument* ActiveProfile() = 0;
    // Has the active page commit its pending edit; false when the page refused the value.
    virtual bool CommitActivePage() = 0;
    // A new profile window on a document made from a read (already holding the profile).
    virtual void AdoptNewDocument(std::unique_ptr<CProfileDocument> document) = 0;
    // The active document was loaded from a read in place: its windows rebuild.
    virtual void ActiveProfileReloaded() = 0;
};
