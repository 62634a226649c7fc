// What the navigation tree needs of the profile window around it: showing the page of an item,
// having that page commit its pending edit, and where the Add, Delete and Rename enablement
// goes. The other views hear of the tree's changes from the profile document, which marks them
// modified and announces them. The profile window implements it; tests give a recording one.
#pragma once

#include <cstdint>

#include "app/tree/EditFlags.h"

class ITreeHost {
  public:
    virtual ~ITreeHost() = default;

    // Shows the page of item value (kind and index); false when it could not be shown.
    virtual bool ShowPage(uint32_t itemValue) = 0;
    // The page shown commits its pending edit; false when it refuses (it told the person why).
    virtual bool CommitPage() = 0;
    // The page now shown puts the focus on its name field, once the events now waiting are
    // handled.
    virtual void PostSelectNameField() = 0;
    virtual void SetEditFlags(const CEditFlags& flags) = 0;
};
