#include "support/ProfileWindowPages.h"

#include <QLineEdit>
#include <QVBoxLayout>

std::unique_ptr<QWidget> CPlaceholderPageProvider::CreatePage(const CPageRequest& request,
                                                              QWidget* parent) {
    // Kinds 0 to 9 get a page; for others, such as 10, nothing is recorded and host keeps its last
    // value.
    if (request.kind < 0 || request.kind > 9) {
        return nullptr;
    }
    created.push_back({request.kind, request.index});
    host = request.host;
    auto page = std::make_unique<QWidget>(parent);
    page->setObjectName(QStringLiteral("page"));
    page->setAutoFillBackground(true);
    // The layout and the widgets belong to the page and are deleted with it.
    auto* layout = new QVBoxLayout(page.get());
    layout->addWidget(
        new QLabel(QStringLiteral("Page of kind %1, index %2").arg(request.kind).arg(request.index),
                   page.get()));
    auto* name = new QLineEdit(page.get());
    // NameField finds the edit by this object name.
    name->setObjectName(QStringLiteral("name"));
    layout->addWidget(name);
    layout->addStretch();
    return page;
}

bool CPlaceholderPageProvider::CommitPage(QWidget&) {
    ++commits;
    return commitAnswer;
}

void CPlaceholderPageProvider::SelectNameField(QWidget&) {
    ++nameFieldSelections;
}

void CPlaceholderPageProvider::UpdatePage(QWidget&, uint32_t hint) {
    hints.push_back(hint);
}

QLineEdit* CPlaceholderPageProvider::NameField(QWidget& page) {
    return page.findChild<QLineEdit*>(QStringLiteral("name"));
}
