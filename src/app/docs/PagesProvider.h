// The profile window's pages from the page library: every kind the page registry has a page
// for, each started on a context of its own that lives as long as the page and whose window
// requests reach the window; every other kind gets the page saying it comes with a later
// version. The pages'
// messages go to the program's questions. Must outlive the pages it made.
#pragma once

#include <QObject>

#include <map>
#include <memory>

#include "app/docs/PageQuestions.h"
#include "app/profile/PageProvider.h"

class CInstallation;
class IUserQuestions;
struct SPageContext;

class CPagesProvider : public IPageProvider {
  public:
    CPagesProvider(CInstallation& installation, IUserQuestions& questions);
    ~CPagesProvider() override;

    std::unique_ptr<QWidget> CreatePage(const CPageRequest& request, QWidget* parent) override;
    bool CommitPage(QWidget& page) override;
    void SelectNameField(QWidget& page) override;
    // A hint of another view: an editing page shows what it names anew (CBaseView::OnUpdate); a
    // channel renamed in the tree: the later-version page of that channel takes its new name.
    void UpdatePage(QWidget& page, uint32_t hint) override;
    void ProfileReplaced(CProfileDocument& document) override;

    // Whether the kind has an editing page of its own (not the later-version page).
    static bool HasEditingPage(int kind);

  private:
    CInstallation& m_installation;
    CPageQuestions m_messages;
    // The context of every live page, by page.
    std::map<const QObject*, std::unique_ptr<SPageContext>> m_contexts;
    // What every live later-version page was made for, by page.
    std::map<const QObject*, CPageRequest> m_laterPages;
};
