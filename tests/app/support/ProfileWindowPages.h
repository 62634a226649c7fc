// Placeholder pages for profile window tests: each page is a label naming its kind and index,
// with a line edit standing for its name field. Records what the window asked of the pages and
// answers commits as told.
#pragma once

#include <QLabel>

#include <cstdint>
#include <vector>

#include "app/profile/PageProvider.h"

class QLineEdit;

class CPlaceholderPageProvider : public IPageProvider {
  public:
    struct Created {
        int kind;
        int index;
    };

    std::unique_ptr<QWidget> CreatePage(const CPageRequest& request, QWidget* parent) override;
    bool CommitPage(QWidget& page) override;
    void SelectNameField(QWidget& page) override;
    void UpdatePage(QWidget& page, uint32_t hint) override;

    // The name field of a placeholder page.
    static QLineEdit* NameField(QWidget& page);

    std::vector<Created> created;
    // The host of the page made last.
    CPageHost host;
    bool commitAnswer = true;
    int commits = 0;
    int nameFieldSelections = 0;
    std::vector<uint32_t> hints;
};
