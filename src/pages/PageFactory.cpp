/*
 * Builds a page through its registry row and starts it only once fully constructed, so StartUp can
 * reach the derived class's overrides.
 */
#include "pages/PageFactory.h"

#include "pages/PageRegistry.h"

std::unique_ptr<CBaseView> CreatePage(int pageKind, SPageContext& context, QWidget* parent) {
    const SPageKindRow* row = FindPageKind(pageKind);
    if (row == nullptr || row->make == nullptr) {
        return nullptr;
    }
    std::unique_ptr<CBaseView> page = row->make(context, parent);
    page->StartUp();
    return page;
}
