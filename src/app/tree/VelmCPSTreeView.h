// The navigation tree of a profile window: the radio, its settings pages, the Channels folder
// with one item per channel, and the scan list and customised tone tables when the profile has
// them. Selecting an item shows its page; channels are added, deleted and renamed here, every
// change through the profile's rules (CDataItem) as one edit of the document (an undo step; the
// rename through the pages' value writer). Holds no profile data: it reads the document it was
// given whenever it needs to, and builds itself again when the profile is put back whole.
// Owned by the profile window.
#pragma once

#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/tree/EditFlags.h"
#include "app/tree/TreeImageList.h"
#include "pages/PageContext.h"

class CDataItem;
class CPageQuestions;
class CProfileDocument;
class CTreeItemDelegate;
class CValueWriter;
class CVelmCPSException;
class ITreeHost;
class IUserQuestions;
class QMenu;

class CVelmCPSTreeView : public QTreeWidget {
    Q_OBJECT

  public:
    // The item value (kind and index) and the image index of an item, as item data.
    static constexpr int kValueRole = Qt::UserRole;
    static constexpr int kImageRole = Qt::UserRole + 1;
    // Shows a context menu at a point on the screen; the default runs it modally.
    using MenuRunner = std::function<void(QMenu& menu, const QPoint& globalPos)>;

    CVelmCPSTreeView(CProfileDocument& document, IUserQuestions& questions, ITreeHost& host,
                     QWidget* parent = nullptr);
    ~CVelmCPSTreeView() override;

    // Set-up: builds every item from the profile, selects the radio and shows its page, then
    // tells (message 511) when a channel frequency lies outside the valid range.
    void Build();
    // The profile was put back whole (Undo, Redo, a read) with hint: every item again from the
    // profile, the item shown before selected again (a channel renumbered as the hint says) and
    // its page made anew; a deleted channel selects its neighbour, a channel that is gone
    // otherwise the Channels node. No message 511 here.
    void Reload(uint32_t hint = 0);

    uint32_t CurrentValue() const;
    // Selects the item of value as a click would (its page shown when the current page lets
    // go); false when the tree has no such item.
    bool SelectValue(uint32_t value);
    static uint32_t ValueOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* ChannelsNode() const { return m_channelsNode; }
    bool IsReady() const { return m_ready; }
    const CTreeImageList& Images() const { return m_images; }
    const CEditFlags& EditFlags() const { return m_flags; }

    // The channels Edit > Copy takes (0-based, in order): the selected channel items; every used
    // channel when the Channels node is selected.
    std::vector<int> SelectedChannels() const;
    CProfileDocument& Document() const { return m_document; }
    // Edit > Paste of a channel table (the clipboard's): the channels join the profile after the
    // used ones through its rules, as one step; a refusal is told and changes nothing.
    void PasteChannels(const std::string& table);

    // Add (kind 5), Delete (kind 6) and Rename (the selected channel) commands.
    void AddNewItem(uint32_t itemValue);
    void DelItem(uint32_t itemValue);
    void StartRename();
    // The commit step before Save, Write and Report: an open name edit goes through the rename
    // rule; false when the rule refused it (the person was told).
    bool CommitLabelEdit();
    // True while a channel name is being edited in place.
    bool IsEditingLabel() const;

    // Re-labels the channel items under node after a deletion: the first count keep their
    // images and get channel i's name and index; the rest are removed.
    void RefreshTreeNode(QTreeWidgetItem* node, const CDataItem& channels, int count);
    // Redraws the channel images from the channels' disable_channel values.
    void RebuildChannelIcons();
    // A hint of this window's page: 0x501 adds a channel; others are ignored.
    void OnUpdateHint(uint32_t hint);
    // Another window of the profile changed it: the channel items follow the profile again.
    void SyncChannels();
    // A view of any window of the document changed the profile (hint as announced): the
    // channel items follow the profile, and the selection stays on the channel it showed
    // (renumbered) or, when that one was deleted, moves to its neighbour, without showing a
    // page. The value now selected. The add and delete commands rely on their window calling
    // this with their change.
    uint32_t FollowChange(uint32_t hint);

    // The Add, Delete and Rename menu with each item greyed as its flag says.
    std::unique_ptr<QMenu> MakeContextMenu();
    void SetMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    // Computes the flags for the selected item, or clears them.
    void ComputeEditFlags();
    void ClearEditFlags();
    // The window around the tree is being destroyed: from now on the tree tells it nothing
    // (a focus change while the window takes its children down would reach a half-destroyed
    // host).
    void DetachHost() { m_hostDetached = true; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Every item from the profile; the radio item. Raises what the profile raises.
    QTreeWidgetItem* BuildItems();
    QTreeWidgetItem* FindItem(uint32_t value) const;
    // The value of the item that shows after a change announced with hint what shown showed.
    uint32_t FollowingValue(uint32_t shown, uint32_t hint) const;
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, uint32_t value,
                             int image);
    void SetImage(QTreeWidgetItem* item, int image);
    void ApplyImages();
    // Disabled state of every channel element; with honourEnableFlag all false unless the
    // limit's disable_channel_enable is set.
    std::vector<bool> DisabledChannels(bool honourEnableFlag) const;
    bool MayLeaveCurrent();
    void OnCurrentChanged(QTreeWidgetItem* current);
    void OnEditEnd(const QModelIndex& index, const QString& text);
    // The rename rule: true when the name was taken, or when blank text left it unchanged.
    bool Rename(QTreeWidgetItem* item, const QString& text);
    bool OnIconOrLabel(const QTreeWidgetItem* item, const QPoint& pos) const;
    void SetEditFlags(const CEditFlags& flags);
    void Show(const CVelmCPSException& error);
    void ShowId(int messageId);

    CProfileDocument& m_document;
    IUserQuestions& m_questions;
    ITreeHost& m_host;
    bool m_hostDetached = false;
    CTreeImageList m_images;
    CTreeItemDelegate* m_delegate = nullptr;
    QTreeWidgetItem* m_channelsNode = nullptr;
    bool m_ready = false;
    CEditFlags m_flags;
    MenuRunner m_menuRunner;
    // The rename's way into the profile: the pages' value writer on a context of the tree.
    std::unique_ptr<CPageQuestions> m_writerQuestions;
    SPageContext m_writerContext;
    std::unique_ptr<CValueWriter> m_writer;
};
