// One row per page kind: its key in the visible-setting document, its key in the help map, the
// string of its title in the tree and the page's factory. The page factory, the tree's titles,
// the page of kinds not built yet and the screenshots read it. Static data.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "pages/PageKinds.h"

class CBaseView;
class QWidget;
struct SPageContext;

struct SPageKindRow {
    EPageKind kind;
    const char* pageKey;  // visible-setting document
    const char* helpKey;  // help map
    // The tree's text of the kind; 0 for a channel, whose text is its name.
    uint32_t titleId;
    // Makes the page (not started); nullptr while the kind has no page.
    std::unique_ptr<CBaseView> (*make)(SPageContext& context, QWidget* parent);
};

// Every kind, in kind order.
std::span<const SPageKindRow> PageKindRows();
// The row of a kind; nullptr outside 0 to 9.
const SPageKindRow* FindPageKind(int kind);
