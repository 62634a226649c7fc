// The window of one open profile: the navigation tree on the left, the page of the selected
// item on the right and, when switched on, the help pane below the page. It shows a page when
// the tree selection changes, keeps the help pane's height, has the page commit its pending
// edit before the profile is saved, written or reported, passes hints between the views of
// the profile, and, when the profile is put back whole (Undo, Redo, a read), has the tree and
// the page read it again. The main window hosts it (one per document window); it owns its child
// widgets and borrows the document, the installation, the questions and the page provider, which
// must outlive it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

#include "app/profile/HelpPaneHeights.h"
#include "app/tree/EditFlags.h"
#include "app/tree/TreeHost.h"

class CHelpSplitter;
class CHelpView;
class CInstallation;
class CProfileDocument;
class CVelmCPSTreeView;
class IPageProvider;
class IUserQuestions;
class QSplitter;
class QVBoxLayout;

class CProfileWindow : public QWidget, private ITreeHost {
    Q_OBJECT

  public:
    // The help pane is shown as the user's settings say; the tree is built and the radio
    // information page shown.
    CProfileWindow(CProfileDocument& document, CInstallation& installation,
                   IUserQuestions& questions, IPageProvider& pages, QWidget* parent = nullptr);
    ~CProfileWindow() override;

    // The commit step before Save, Write and Report: an open channel-name edit, then the
    // page's pending edit; false when either was refused (the person was told why).
    bool CommitCurrentPage();
    // After a read was put into the open profile: the tree again and the radio information.
    void Rebuild();

    // The Help Pane command; the choice is kept in the user's settings for later windows.
    void SetHelpPaneShown(bool shown);
    bool IsHelpPaneShown() const { return m_helpShown; }
    void ToggleHelpPane() { SetHelpPaneShown(!m_helpShown); }

    // The Add, Delete and Rename commands, on the tree's selected item.
    void AddChannel();
    void DeleteChannel();
    void RenameChannel();
    // Whether those commands may run now.
    const CEditFlags& EditFlags() const { return m_flags; }

    // A hint that comes with no change of the document (the document's changes reach every
    // window on their own): the channel items follow the profile and the page hears it.
    void ApplyUpdateHint(uint32_t hint);

    // The page of a tree item value (kind in the low 16 bits, index in the high 16 bits);
    // false when the kind has none or it could not be made.
    bool ShowPage(uint32_t itemValue) override;
    int PageKind() const { return m_pageKind; }
    int PageIndex() const { return m_pageIndex; }
    // The page shown; nullptr when none.
    QWidget* CurrentPage() const { return m_page.data(); }

    CProfileDocument& Document() { return m_document; }
    CVelmCPSTreeView& Tree() { return *m_tree; }
    CHelpView& HelpView() { return *m_help; }
    CHelpSplitter& HelpSplitter() { return *m_helpSplitter; }
    const CHelpPaneHeights& HelpHeights() const { return m_heights; }

  signals:
    // The profile was changed in this window.
    void documentModified();
    // A page of this window sent a hint to the views (updateViews, renameChannel) beside the
    // document's own announcement of its change.
    void viewsUpdated(quint32 hint);
    void editFlagsChanged(const CEditFlags& flags);
    void helpPaneShownChanged(bool shown);

  private:
    // The tree's side.
    bool CommitPage() override;
    void PostSelectNameField() override;
    void SetEditFlags(const CEditFlags& flags) override;

    // The document announced a change; replaced: every view reads the profile again; else the
    // page shown hears the change's hint (a frequency row changed: its page and channels show
    // it anew).
    void OnProfileChanged(uint32_t hint, bool replaced);
    // A change of any view of the document (not a replacement): the tree follows it; a
    // channel page whose channel moved or went shows the channel now selected; otherwise the
    // page hears the hint, unless it made the change itself (then only a changed value).
    void FollowChange(uint32_t hint);
    // What the page shown showed before the profile was put back: its item, its help topic
    // and its focused control; after the reload the same page gets them back.
    struct SShownPlace {
        int kind = 0;
        int index = 0;
        std::string topic;
        QString control;
    };
    SShownPlace ShownPlace() const;
    void RestoreShownPlace(const SShownPlace& place, uint32_t hint);
    // The focus is in another profile window: a page shown here does not take it away.
    bool FocusIsElsewhere() const;
    void ShowHelpTopic(const std::string& topic);
    void OnPageHint(uint32_t hint);
    void ApplyHelpRows(const CHelpPaneHeights::Rows& rows);
    void OnHelpSplitterResized();
    void OnBarDragged();
    bool IsMaximized() const;
    void DropPage();

    CProfileDocument& m_document;
    CInstallation& m_installation;
    IUserQuestions& m_questions;
    IPageProvider& m_pages;
    QSplitter* m_outer = nullptr;
    CVelmCPSTreeView* m_tree = nullptr;
    CHelpSplitter* m_helpSplitter = nullptr;
    QWidget* m_pageArea = nullptr;
    QVBoxLayout* m_pageLayout = nullptr;
    CHelpView* m_help = nullptr;
    QPointer<QWidget> m_page;
    // Counts the pages made; a page's calls count only while it is the one shown.
    uint64_t m_pageGeneration = 0;
    int m_pageKind = 0;
    int m_pageIndex = 0;
    // The help topic the page shown asked for last.
    std::string m_shownTopic;
    // Edits of this window's page under way: the change is the page's own.
    int m_ownEdits = 0;
    bool m_helpShown = false;
    CHelpPaneHeights m_heights;
    CEditFlags m_flags;
};
