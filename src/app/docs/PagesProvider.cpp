#include "app/docs/PagesProvider.h"

#include <QLabel>
#include <QLineEdit>

#include "app/docs/InstallationPageContext.h"
#include "app/docs/LaterVersionPage.h"
#include "app/shell/ClipboardRules.h"
#include "app/shell/TextBoxUndoKeys.h"
#include "app/tree/TreeItemValue.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "model/ProfileDocument.h"
#include "pages/BaseView.h"
#include "pages/FormTexts.h"
#include "pages/PageContext.h"
#include "pages/PageFactory.h"
#include "pages/PageRegistry.h"
#include "startup/Installation.h"

namespace {

// The tree's text of a kind without a page of its own: its registry title, a channel's name.
QString LaterPageTitle(const CPageRequest& request) {
    if (request.kind == PageKind::kChannel) {
        return request.document->RootItem()
            .Child("channels")
            .Child(request.index)
            .GetAttributeValue("name")
            .toString()
            .trimmed();
    }
    const SPageKindRow* row = FindPageKind(request.kind);
    return row == nullptr ? QString() : QString::fromStdString(LoadString(row->titleId));
}

}  // namespace

CPagesProvider::CPagesProvider(CInstallation& installation, IUserQuestions& questions)
    : m_installation(installation), m_messages(questions) {}

CPagesProvider::~CPagesProvider() = default;

bool CPagesProvider::HasEditingPage(int kind) {
    const SPageKindRow* row = FindPageKind(kind);
    return row != nullptr && row->make != nullptr;
}

std::unique_ptr<QWidget> CPagesProvider::CreatePage(const CPageRequest& request, QWidget* parent) {
    if (request.document == nullptr || request.kind < 0 || request.kind >= PageKind::kCount) {
        return nullptr;
    }
    if (!HasEditingPage(request.kind)) {
        std::unique_ptr<QWidget> page = MakeLaterVersionPage(LaterPageTitle(request), parent);
        const QObject* key = page.get();
        m_laterPages[key] = request;
        QObject::connect(page.get(), &QObject::destroyed, [this, key] { m_laterPages.erase(key); });
        return page;
    }
    auto context = std::make_unique<SPageContext>(
        MakePageContext(*request.document, m_installation, m_messages));
    context->currentItem = request.index;
    // Every way back to the window, so that none is dropped on the way.
    context->window.renameChannel = request.host.renameChannel;
    context->window.rebuildChannelIcons = request.host.rebuildChannelIcons;
    context->window.addChannel = request.host.addChannel;
    context->window.updateViews = request.host.updateViews;
    context->window.clearEditFlags = request.host.clearEditFlags;
    context->window.showChannel = request.host.showChannel;
    if (request.host.edit) {
        context->edit = request.host.edit;
    }
    std::unique_ptr<CBaseView> page = ::CreatePage(request.kind, *context, parent);
    if (page == nullptr) {
        return nullptr;
    }
    // The password boxes keep their own keys, context menu and middle-button paste off the
    // clipboard too, not only the Edit menu's commands. Every box leaves Ctrl+Z to Edit > Undo
    // when nothing typed in it is left to take back.
    for (auto* box : page->findChildren<QLineEdit*>()) {
        if (IsMarkedPasswordBox(box)) {
            GuardPasswordBox(*box);
        }
        LeaveSpareUndoKeysToTheWindow(*box);
    }
    const std::function<void(const std::string&)> showTopic = request.host.showHelpTopic;
    if (showTopic) {
        QObject::connect(page.get(), &CBaseView::HelpTopicRequested,
                         [showTopic](const QString& topic) { showTopic(topic.toStdString()); });
    }
    // The context goes only after the page and all its controls are gone.
    const QObject* key = page.get();
    m_contexts[key] = std::move(context);
    QObject::connect(page.get(), &QObject::destroyed, [this, key] { m_contexts.erase(key); });
    return page;
}

bool CPagesProvider::CommitPage(QWidget& page) {
    auto* view = qobject_cast<CBaseView*>(&page);
    return view == nullptr || view->CommitPendingEdit();
}

void CPagesProvider::SelectNameField(QWidget& page) {
    if (auto* view = qobject_cast<CBaseView*>(&page)) {
        view->SelectEditField();
    }
}

void CPagesProvider::UpdatePage(QWidget& page, uint32_t hint) {
    if (auto* view = qobject_cast<CBaseView*>(&page)) {
        view->OnUpdate(hint);
        return;
    }
    const auto found = m_laterPages.find(&page);
    if (found == m_laterPages.end() || HintAction(hint) != ViewHint::kRename ||
        HintKind(hint) != PageKind::kChannel || found->second.kind != PageKind::kChannel ||
        found->second.index != HintIndex(hint)) {
        return;
    }
    try {
        if (auto* title = page.findChild<QLabel*>(QStringLiteral("pageTitle"))) {
            title->setText(LaterPageTitle(found->second));
        }
    } catch (const CVelmCPSException&) {
        // The title keeps the name it had.
    }
}

void CPagesProvider::ProfileReplaced(CProfileDocument& document) {
    for (auto& [page, context] : m_contexts) {
        context->root = document.RootItem();
    }
}
