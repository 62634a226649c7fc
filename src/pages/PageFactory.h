// Creates the page of a navigation-tree page kind (0 to 9) and runs its start-up; the child
// frame and the screenshot program create pages only through this.
#pragma once

#include <memory>

#include "pages/BaseView.h"

class QWidget;
struct SPageContext;

// nullptr for a kind that has no page (yet). The page is started (labels, then data); a
// loading failure was shown through the context's messages and leaves an empty page.
std::unique_ptr<CBaseView> CreatePage(int pageKind, SPageContext& context,
                                      QWidget* parent = nullptr);
