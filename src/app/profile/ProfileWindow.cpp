/*
 * Puts the tree, the page of the selected item and the help pane in one window and keeps the three
 * in step. A tree item value comes in through ShowPage, which drops the old page, has the provider
 * make the new one and gives it callbacks into this window. Changes announced by the document
 * arrive in OnProfileChanged: a replaced profile reloads the tree and then restores topic and
 * focus, a smaller change goes through FollowChange. m_page, m_pageKind and m_pageIndex are the
 * shared state, and m_page may be null while the other two still name an item.
 */
#include "app/profile/ProfileWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/UserQuestions.h"
#include "app/profile/HelpSplitter.h"
#include "app/profile/HelpView.h"
#include "app/profile/PageProvider.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "core/VelmCPSException.h"
#include "model/ProfileDocument.h"
#include "startup/Installation.h"

namespace {

constexpr int kTreeWidth = 200;

}  // namespace

CProfileWindow::CProfileWindow(CProfileDocument& document, CInstallation& installation,
                               IUserQuestions& questions, IPageProvider& pages, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_installation(installation),
      m_questions(questions),
      m_pages(pages),
      m_helpShown(installation.Settings().IsContextHelpShown()) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_outer = new QSplitter(Qt::Horizontal, this);
    m_outer->setChildrenCollapsible(false);
    layout->addWidget(m_outer);

    m_tree = new CVelmCPSTreeView(document, questions, *this, m_outer);
    m_helpSplitter = new CHelpSplitter(m_outer);
    m_pageArea = new QWidget(m_helpSplitter);
    m_pageLayout = new QVBoxLayout(m_pageArea);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_help = new CHelpView(m_helpSplitter);
    m_helpSplitter->addWidget(m_pageArea);
    m_helpSplitter->addWidget(m_help);
    // The page row may shrink to nothing and the help row may not, so a window too short for both
    // shows the help.
    m_helpSplitter->setCollapsible(0, true);
    m_helpSplitter->setCollapsible(1, false);
    m_helpSplitter->setStretchFactor(0, 1);
    m_helpSplitter->setStretchFactor(1, 0);
    m_help->setVisible(m_helpShown);
    m_outer->addWidget(m_tree);
    m_outer->addWidget(m_helpSplitter);
    m_outer->setStretchFactor(0, 0);
    m_outer->setStretchFactor(1, 1);
    // QSplitter scales these to the room it has, so 200 and 600 start the tree at about a quarter
    // of the width; the stretch factors above give later growth to the right side.
    m_outer->setSizes({kTreeWidth, kTreeWidth * 3});

    connect(m_helpSplitter, &CHelpSplitter::resized, this, &CProfileWindow::OnHelpSplitterResized);
    connect(m_helpSplitter, &QSplitter::splitterMoved, this, &CProfileWindow::OnBarDragged);
    connect(m_help, &CHelpView::focusGained, this, [this] { SetEditFlags(CEditFlags{}); });

    connect(&m_document, &CProfileDocument::changed, this,
            [this](quint32 hint, bool replaced) { OnProfileChanged(hint, replaced); });

    // Built last, because selecting an item comes back through ShowPage, which needs the page
    // area, its layout and the help pane.
    m_tree->Build();
    m_tree->setFocus();
}

CProfileWindow::~CProfileWindow() {
    // The tree outlives this part of the window (QWidget deletes it later) and may lose the
    // focus on the way.
    if (m_tree != nullptr) {
        m_tree->DetachHost();
    }
}

void CProfileWindow::OnProfileChanged(uint32_t hint, bool replaced) {
    if (replaced) {
        // Taken before Reload, since ShowPage clears m_shownTopic and drops the page whose focused
        // control is looked up here.
        const SShownPlace before = ShownPlace();
        // The pages' handles first: a page still in its handler may read the profile.
        m_pages.ProfileReplaced(m_document);
        m_tree->Reload(hint);
        RestoreShownPlace(before, hint);
    } else {
        FollowChange(hint);
    }
    emit documentModified();
}

void CProfileWindow::FollowChange(uint32_t hint) {
    const uint32_t shown = MakeItemValue(m_pageKind, m_pageIndex);
    const uint32_t selected = m_tree->FollowChange(hint);
    // The item values alone can miss a change: when the shown channel goes and the next one takes
    // its number, selected equals shown although the page belongs to another channel.
    const bool renumbered =
        m_pageKind == PageKind::kChannel && ChannelAfterChange(m_pageIndex, hint) != m_pageIndex;
    if (m_page == nullptr) {
        return;
    }
    if (selected != shown || renumbered) {
        // The channel shown moved or went: the page of the item now selected.
        ShowPage(selected);
    } else if (m_ownEdits == 0 || HintAction(hint) == ViewHint::kChange) {
        // The page that made the change shows it already; a changed value (a frequency row)
        // may still concern what it shows.
        m_pages.UpdatePage(*m_page, hint);
    }
}

CProfileWindow::SShownPlace CProfileWindow::ShownPlace() const {
    SShownPlace place{m_pageKind, m_pageIndex, m_shownTopic, {}};
    QWidget* focused = QApplication::focusWidget();
    if (m_page == nullptr || focused == nullptr || !m_page->isAncestorOf(focused)) {
        return place;
    }
    // The named control around the focus (a list's own edit box has no name of its own).
    for (QWidget* widget = focused; widget != nullptr && widget != m_page;
         widget = widget->parentWidget()) {
        // Names beginning with "qt_" are Qt's own inner widgets, such as the line edit of a spin
        // box; the climb goes on to the control that a new page can find again by name.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            place.control = widget->objectName();
            break;
        }
    }
    return place;
}

void CProfileWindow::RestoreShownPlace(const SShownPlace& place, uint32_t hint) {
    // The old index is carried through the change first: if channel 5 became 4 and the page now
    // shows 4, it is still the same page.
    const bool samePage =
        place.kind == m_pageKind &&
        (place.kind != PageKind::kChannel || ChannelAfterChange(place.index, hint) == m_pageIndex);
    if (!samePage || m_page == nullptr) {
        return;
    }
    // The page was made anew with its help pane blank: the help it showed, and the focus back
    // on the control that had it (which shows that control's help).
    if (!place.topic.empty()) {
        ShowHelpTopic(place.topic);
    }
    if (!place.control.isEmpty()) {
        if (auto* control = m_page->findChild<QWidget*>(place.control)) {
            control->setFocus(Qt::OtherFocusReason);
        }
    }
}

bool CProfileWindow::FocusIsElsewhere() const {
    // Another profile window (of this document or another) keeps the focus it has.
    for (const QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        // Tested before the cast, which this window would pass too. With no focus, or focus
        // outside the profile windows, the answer is false and the tree may take it.
        if (widget == this) {
            return false;
        }
        if (qobject_cast<const CProfileWindow*>(widget) != nullptr) {
            return true;
        }
    }
    return false;
}

bool CProfileWindow::CommitCurrentPage() {
    // A refused name edit ends the commit before the page is asked. An exception from the page
    // becomes a message and a refusal here, whereas CommitPage lets it through to its caller.
    if (!m_tree->CommitLabelEdit()) {
        return false;
    }
    try {
        return CommitPage();
    } catch (CVelmCPSException& error) {
        m_questions.ShowMessage(error.UserText());
        return false;
    }
}

bool CProfileWindow::CommitPage() {
    return m_page == nullptr || m_pages.CommitPage(*m_page);
}

void CProfileWindow::Rebuild() {
    m_tree->Build();
    m_tree->setFocus();
}

bool CProfileWindow::ShowPage(uint32_t itemValue) {
    // The low 16 bits are the kind and the high 16 the index: 0x20006 is kind 6, channel 2. A kind
    // out of range returns before anything is touched, so the old page stays.
    const int kind = ItemKind(itemValue);
    if (kind < 0 || kind >= PageKind::kCount) {
        return false;
    }
    // From here on the old page is lost even if the new one cannot be made; kind and index then
    // name the new item while m_page is null.
    m_pageKind = kind;
    m_pageIndex = ItemIndex(itemValue);
    m_shownTopic.clear();
    DropPage();

    const uint64_t generation = ++m_pageGeneration;
    CPageRequest request;
    request.kind = kind;
    request.index = m_pageIndex;
    request.document = &m_document;
    // Each page's callbacks hold their own number. A replaced page lives until its deferred
    // deletion, and its late calls for help, edit flags or channel selection are ignored because
    // its number is no longer the latest. The callbacks without this test concern the profile or
    // the tree, not the page shown.
    const auto current = [this, generation] { return generation == m_pageGeneration; };
    request.host.showHelpTopic = [this, current](const std::string& topic) {
        if (current()) {
            ShowHelpTopic(topic);
        }
    };
    request.host.updateViews = [this](uint32_t hint) { OnPageHint(hint); };
    request.host.edit = [this](const CProfileDocument::SEditStep& step,
                               const std::function<bool()>& change) {
        // Changes announced while Edit runs are seen with the count above zero, so FollowChange
        // knows them as the page's own. Both ways out must lower it, or later changes from other
        // views would be taken for the page's own too; a count also allows nested edits.
        ++m_ownEdits;
        try {
            const CProfileDocument::EEditResult result = m_document.Edit(step, change);
            --m_ownEdits;
            return result;
        } catch (...) {
            --m_ownEdits;
            throw;
        }
    };
    request.host.rebuildChannelIcons = [this] { m_tree->RebuildChannelIcons(); };
    request.host.clearEditFlags = [this, current] {
        if (current()) {
            SetEditFlags(CEditFlags{});
        }
    };
    request.host.addChannel = [this] { m_tree->AddNewItem(MakeItemValue(PageKind::kChannels)); };
    request.host.showChannel = [this, current](int channel) {
        if (current()) {
            m_tree->SelectValue(MakeItemValue(PageKind::kChannel, channel));
        }
    };
    request.host.renameChannel = [this](int channel) {
        m_tree->SyncChannels();
        emit viewsUpdated(ChannelRenamedHint(channel));
    };

    std::unique_ptr<QWidget> page;
    try {
        page = m_pages.CreatePage(request, m_pageArea);
    } catch (CVelmCPSException& error) {
        m_questions.ShowMessage(error.UserText());
    }
    // Done before the null check, so the previous item's help goes even when there is no new page.
    if (m_helpShown) {
        m_help->ShowBlank();
    }
    if (page == nullptr) {
        return false;
    }
    m_page = page.release();
    m_pageLayout->addWidget(m_page);
    m_page->show();
    // A change made in one window can remake the page in another; without this test the keyboard
    // focus would jump away from the window being used.
    if (!FocusIsElsewhere()) {
        m_tree->setFocus();
    }
    return true;
}

void CProfileWindow::DropPage() {
    if (m_page == nullptr) {
        return;
    }
    // The page may be the caller (its button asked for a channel): it goes once its event ends.
    QWidget* old = m_page;
    // Cleared before hiding, because hiding a focused page moves the focus and handlers run by
    // that must find no current page.
    m_page = nullptr;
    old->hide();
    m_pageLayout->removeWidget(old);
    old->deleteLater();
}

void CProfileWindow::AddChannel() {
    m_tree->AddNewItem(m_tree->CurrentValue());
}

void CProfileWindow::DeleteChannel() {
    m_tree->DelItem(m_tree->CurrentValue());
}

void CProfileWindow::RenameChannel() {
    m_tree->StartRename();
}

void CProfileWindow::OnPageHint(uint32_t hint) {
    // The sending page is not told its own hint; the tree takes it and other windows hear of it
    // through viewsUpdated.
    m_tree->OnUpdateHint(hint);
    emit viewsUpdated(hint);
}

void CProfileWindow::ApplyUpdateHint(uint32_t hint) {
    // Emits no viewsUpdated itself, so a window handed another's hint does not send it round
    // again.
    m_tree->SyncChannels();
    if (m_page != nullptr) {
        m_pages.UpdatePage(*m_page, hint);
    }
}

void CProfileWindow::PostSelectNameField() {
    QPointer<QWidget> page = m_page;
    // Queued because ShowPage gives the focus to the tree, which would take it from the name field
    // at once. By the time the call runs the page may be deleted or replaced, hence both tests.
    QMetaObject::invokeMethod(
        this,
        [this, page] {
            if (page != nullptr && page == m_page) {
                m_pages.SelectNameField(*page);
            }
        },
        Qt::QueuedConnection);
}

void CProfileWindow::SetEditFlags(const CEditFlags& flags) {
    const bool changed = !(flags == m_flags);
    // Stored before the signal, so a slot that reads EditFlags sees the new value.
    m_flags = flags;
    if (changed) {
        emit editFlagsChanged(m_flags);
    }
}

void CProfileWindow::ShowHelpTopic(const std::string& topic) {
    // Remembered even with the pane hidden. The help path is looked up at each call, so a change
    // of language or settings takes effect with the next topic.
    m_shownTopic = topic;
    if (!m_helpShown) {
        return;
    }
    m_help->SetHelpFolder(QString::fromStdString(
        m_installation.Settings().GetHelpFilePath(m_installation.CurrentLanguage())));
    m_help->ShowTopic(topic);
}

void CProfileWindow::SetHelpPaneShown(bool shown) {
    // Comes before the early return, so the tree gets the focus even when nothing changes, and the
    // focus has left the help pane before it is hidden.
    m_tree->setFocus();
    if (shown == m_helpShown) {
        return;
    }
    m_helpShown = shown;
    m_installation.Settings().SetShowContextHelp(shown);
    if (shown) {
        m_help->ShowBlank();
        m_help->show();
        ApplyHelpRows(m_heights.ForHeight(m_helpSplitter->RowsHeight()));
    } else {
        m_help->hide();
    }
    emit helpPaneShownChanged(shown);
}

void CProfileWindow::ApplyHelpRows(const CHelpPaneHeights::Rows& rows) {
    // setSizes does not emit splitterMoved, so rows set here are not mistaken for a drag by the
    // person.
    m_helpSplitter->setSizes({rows.page, rows.help});
}

void CProfileWindow::OnHelpSplitterResized() {
    // Sizes seen while the pane is hidden do not reach m_heights, which keeps its remembered
    // heights.
    if (!m_helpShown) {
        return;
    }
    ApplyHelpRows(m_heights.OnSize(m_helpSplitter->RowsHeight(),
                                   IsMaximized() ? CHelpPaneHeights::SizeType::Maximized
                                                 : CHelpPaneHeights::SizeType::Restored));
}

void CProfileWindow::OnBarDragged() {
    if (m_helpShown) {
        m_heights.OnBarDragged(m_helpSplitter->RowsHeight(), m_helpSplitter->sizes().value(0));
    }
}

bool CProfileWindow::IsMaximized() const {
    for (const QWidget* widget = this; widget != nullptr; widget = widget->parentWidget()) {
        // Each widget is tested before the climb stops at the first window or MDI subwindow, so a
        // maximised main window around a restored subwindow does not count. The subwindow needs
        // its own test, as isWindow is false for one inside an MDI area.
        if (widget->windowState() & Qt::WindowMaximized) {
            return true;
        }
        if (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget) != nullptr) {
            break;
        }
    }
    return false;
}
