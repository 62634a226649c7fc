// What the navigation tree needs of the profile window around it: showing the page of an item,
// having that page commit its pending edit, telling the other views of the profile about a
// change (the profile document itself marks it modified and announces it), and where the Add,
// Delete and Rename enablement goes. The profile window implements it; tests give a recording one.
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
    // Every view of the profile but the tree hears of the change.
    virtual void UpdateOtherViews(uint32_t hint) = 0;
    // The page now shown puts the focus on its name field, once the events now waiting are
    // handled.
    virtual void PostSelectNameField() = 0;
    virtual void SetEditFlags(const CEditFlags& flags) = 0;
};
