/*
 * Shows a profile document as a tree of pages and channels and turns the person's actions there
 * into document edits. A move of the current item first has the host commit its page through
 * MayLeaveCurrent, then reaches OnCurrentChanged, which shows the new page. Adding, deleting and
 * renaming run as named document steps, after which FollowChange or Reload brings the items back
 * in line. These paths share m_ready: while it is false the tree is moving its own items, so a
 * selection change neither asks for a commit nor shows a page.
 */
#include "app/tree/VelmCPSTreeView.h"

#include <QAction>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

#include "app/AppStringIds.h"
#include "app/UserQuestions.h"
#include "app/docs/PageQuestions.h"
#include "app/tree/GuardedSelectionModel.h"
#include "app/tree/TreeHost.h"
#include "app/tree/TreeItemDelegate.h"
#include "app/tree/TreeItemValue.h"
#include "codeplug/ConfigCodec.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "exchange/ChannelImport.h"
#include "exchange/ExchangeIds.h"
#include "model/DataItem.h"
#include "model/ProfileChecks.h"
#include "model/ProfileDocument.h"
#include "model/RuleCall.h"
#include "pages/PageRegistry.h"
#include "pages/ValueWriter.h"

namespace {

QString Text(uint32_t id) {
    return QString::fromStdString(LoadString(id));
}

QString ChannelName(const CDataItem& channel) {
    return channel.GetAttributeValue("name").toString();
}

// The name of a tree step in the Undo and Redo commands ("Delete Channel 3").
std::string StepName(uint32_t id, int index) {
    // index counts from 0 and the person's numbering from 1: index 2 reads as channel 3.
    return FormatMessage(id, {std::to_string(index + 1)});
}

// The number of channels in use, which can be lower than the number of channel items the profile
// holds. A declared count outside the held items is clamped: 20 declared with 16 held gives 16,
// and -1 gives 0, so loops up to this count stay within the children.
int UsedChannelCount(const CDataItem& root) {
    const int declared = root.Child("setting").GetAttributeValue("numberChannels").toInt();
    return std::clamp(declared, 0, root.Child("channels").GetChildCount());
}

}  // namespace

CVelmCPSTreeView::CVelmCPSTreeView(CProfileDocument& document, IUserQuestions& questions,
                                   ITreeHost& host, QWidget* parent)
    : QTreeWidget(parent),
      m_document(document),
      m_questions(questions),
      m_host(host),
      m_menuRunner([](QMenu& menu, const QPoint& at) { menu.exec(at); }),
      m_writerQuestions(std::make_unique<CPageQuestions>(questions)) {
    // The writer's changes go through the document's Edit like the tree's own, so a rename becomes
    // a step with a name and a hint. The context is filled in before the writer is made from it.
    m_writerContext.edit = [this](const CProfileDocument::SEditStep& step,
                                  const std::function<bool()>& change) {
        return m_document.Edit(step, change);
    };
    m_writerContext.messages = m_writerQuestions.get();
    m_writer = std::make_unique<CValueWriter>(m_writerContext);
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    // One item, or several channels with Ctrl and Shift (the guard below keeps the rest single).
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    setIconSize(QSize(25, 20));
    setMouseTracking(true);
    // mousePressEvent opens the menu itself, after the selection has moved. This policy has right
    // clicks delivered there and keeps Qt from passing a context menu request on to the parent.
    setContextMenuPolicy(Qt::PreventContextMenu);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    m_delegate = new CTreeItemDelegate(
        [this](const QModelIndex& index, const QString& text) { OnEditEnd(index, text); }, this);
    setItemDelegate(m_delegate);
    // The view does not delete the selection model it had when it is given a new one, so the old
    // one is remembered here and deleted after the exchange.
    QItemSelectionModel* old = selectionModel();
    auto* guarded = new CGuardedSelectionModel(
        model(), [this](const QModelIndex&) { return MayLeaveCurrent(); }, this);
    guarded->SetMayJoin([this](const QModelIndex& index) {
        return ItemKind(ValueOf(itemFromIndex(index))) == PageKind::kChannel;
    });
    setSelectionModel(guarded);
    delete old;
    // Connected to the guarded model, so it has to come after that model exists. The signal fires
    // only for moves the guard let through.
    connect(guarded, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentChanged(itemFromIndex(current)); });
}

CVelmCPSTreeView::~CVelmCPSTreeView() = default;

// Fills the tree for a newly shown profile and selects the radio item. m_ready stays false while
// the items are made, so the selection made here does not show the page a second time; ShowPage is
// called once by hand.
void CVelmCPSTreeView::Build() {
    m_ready = false;
    try {
        QTreeWidgetItem* radio = BuildItems();
        setCurrentItem(radio);
        m_host.ShowPage(MakeItemValue(PageKind::kRadioInfo));
        m_ready = true;
        // A profile with a channel frequency outside its limits is still shown; the person is told
        // of it once the tree is in use again.
        if (!AreChannelFrequenciesInLimit(m_document.RootItem())) {
            ShowId(kMsgChannelFrequencyOutOfRange);
        }
        expandAll();
        scrollToItem(radio);
    } catch (CVelmCPSException& error) {
        // m_ready has to come back on the failure path too; otherwise later selection changes
        // would show no page and skip the commit.
        m_ready = true;
        Show(error);
    }
    // The edit flags belong to whatever has the focus. A tree rebuilt in the background must not
    // overwrite those of a page.
    if (hasFocus()) {
        ComputeEditFlags();
    }
}

void CVelmCPSTreeView::Reload(uint32_t hint) {
    // Taken before BuildItems clears the tree, since afterwards there is no current item to ask.
    // The value outlives the rebuild; a pointer to the item would not.
    const uint32_t shown = CurrentValue();
    m_ready = false;
    try {
        QTreeWidgetItem* radio = BuildItems();
        // The item shown before, renumbered as the change moved it, if the profile still has
        // it; a channel that went selects its neighbour or the Channels node.
        QTreeWidgetItem* select = FindItem(FollowingValue(shown, hint));
        // A channel that cannot be found again falls back to the Channels node, and a page that is
        // gone, such as a scan list now switched off, to the radio item.
        if (select == nullptr && ItemKind(shown) == PageKind::kChannel) {
            select = m_channelsNode;
        }
        if (select == nullptr) {
            select = radio;
        }
        setCurrentItem(select);
        expandAll();
        scrollToItem(select);
        m_ready = true;
        // OnCurrentChanged returned early while m_ready was false, so the page is shown here, also
        // when the same value is selected again and only its contents changed.
        m_host.ShowPage(ValueOf(select));
    } catch (CVelmCPSException& error) {
        m_ready = true;
        Show(error);
    }
    if (hasFocus()) {
        ComputeEditFlags();
    }
}

bool CVelmCPSTreeView::SelectValue(uint32_t value) {
    QTreeWidgetItem* item = FindItem(value);
    if (item == nullptr) {
        return false;
    }
    setCurrentItem(item);
    return true;
}

QTreeWidgetItem* CVelmCPSTreeView::FindItem(uint32_t value) const {
    // The iterator takes a non-const tree, hence the cast; the walk changes nothing. It goes
    // through the items one by one in display order and stops at the first match.
    for (QTreeWidgetItemIterator it(const_cast<CVelmCPSTreeView*>(this)); *it != nullptr; ++it) {
        if (ValueOf(*it) == value) {
            return *it;
        }
    }
    return nullptr;
}

// Makes all items anew from the document and returns the radio item. Callers set m_ready to false
// first, because clear() and the later selection move the current item. Item pointers held from
// before are invalid afterwards.
QTreeWidgetItem* CVelmCPSTreeView::BuildItems() {
    clear();
    // Reset at once, so that an exception while the profile is read leaves no pointer to a deleted
    // node.
    m_channelsNode = nullptr;
    const CDataItem root = m_document.RootItem();
    const CDataItem limit = root.Child("limit");
    // The images come before the items, because AddItem takes each icon from them.
    m_images.Build(DisabledChannels(true));

    QTreeWidgetItem* radio = AddItem(nullptr, Text(FindPageKind(PageKind::kRadioInfo)->titleId),
                                     MakeItemValue(PageKind::kRadioInfo), 0);
    // The order of this list is the order of the pages in the tree. The channels hang below the
    // last one, whose item is kept as m_channelsNode.
    for (const int kind : {PageKind::kGeneralSettings, PageKind::kAudioSettings, PageKind::kButtons,
                           PageKind::kFrequencies, PageKind::kChannels}) {
        QTreeWidgetItem* item = AddItem(radio, Text(FindPageKind(kind)->titleId),
                                        MakeItemValue(kind), CTreeImageList::PageImage(kind));
        if (kind == PageKind::kChannels) {
            m_channelsNode = item;
        }
    }
    const CDataItem channels = root.Child("channels");
    for (int i = 0, n = UsedChannelCount(root); i < n; ++i) {
        AddItem(m_channelsNode, ChannelName(channels.Child(i)),
                MakeItemValue(PageKind::kChannel, i), CTreeImageList::ChannelImage(i));
    }
    // The custom tone tables are there when the radio's codes reach them.
    const qlonglong codes = limit.GetAttributeValue("maxCodes").toLongLong();
    // Zero and negative values become 0 before the cast; -1 would otherwise turn into 4294967295
    // and make the radio seem to reach the custom tables.
    const uint32_t maxCodes = codes <= 0 ? 0u : static_cast<uint32_t>(codes);
    const std::pair<int, bool> optional[] = {
        {PageKind::kScanList, !limit.GetAttributeValue("disable_scan_mode").toBool()},
        {PageKind::kCustomizedTsq, HasCustomTones(maxCodes)},
        {PageKind::kCustomizedCsq, HasCustomDigitalCodes(maxCodes)}};
    for (const auto& [kind, shown] : optional) {
        if (shown) {
            AddItem(radio, Text(FindPageKind(kind)->titleId), MakeItemValue(kind),
                    CTreeImageList::PageImage(kind));
        }
    }
    return radio;
}

uint32_t CVelmCPSTreeView::ValueOf(const QTreeWidgetItem* item) {
    // No item gives 0, which also reads as kind 0 with index 0. Callers for whom that matters test
    // the pointer separately.
    return item == nullptr ? 0u : item->data(0, kValueRole).toUInt();
}

uint32_t CVelmCPSTreeView::CurrentValue() const {
    return ValueOf(currentItem());
}

QTreeWidgetItem* CVelmCPSTreeView::AddItem(QTreeWidgetItem* parent, const QString& text,
                                           uint32_t value, int image) {
    auto* item = parent == nullptr ? new QTreeWidgetItem(this) : new QTreeWidgetItem(parent);
    item->setText(0, text);
    item->setData(0, kValueRole, value);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Channels alone are editable, so the edit key opens an in-place editor on them and not on the
    // page nodes.
    if (ItemKind(value) == PageKind::kChannel) {
        flags |= Qt::ItemIsEditable;
    }
    item->setFlags(flags);
    SetImage(item, image);
    return item;
}

void CVelmCPSTreeView::SetImage(QTreeWidgetItem* item, int image) {
    // The image number is kept beside the icon, so that ApplyImages can fetch the new picture for
    // the same number after the list has been redrawn.
    item->setData(0, kImageRole, image);
    item->setIcon(0, m_images.Icon(image));
}

void CVelmCPSTreeView::ApplyImages() {
    for (QTreeWidgetItemIterator it(this); *it != nullptr; ++it) {
        (*it)->setIcon(0, m_images.Icon((*it)->data(0, kImageRole).toInt()));
    }
    viewport()->update();
}

// One entry for each channel the profile holds, used or not, true for a disabled one. With
// honourEnableFlag the channels' own disable_channel values count only if the limit sets
// disable_channel_enable, and otherwise all entries are false. Without it those values are read in
// any case.
std::vector<bool> CVelmCPSTreeView::DisabledChannels(bool honourEnableFlag) const {
    const CDataItem root = m_document.RootItem();
    const CDataItem channels = root.Child("channels");
    std::vector<bool> disabled(static_cast<size_t>(channels.GetChildCount()), false);
    if (honourEnableFlag &&
        !root.Child("limit").GetAttributeValue("disable_channel_enable").toBool()) {
        return disabled;
    }
    for (size_t i = 0; i < disabled.size(); ++i) {
        disabled[i] =
            channels.Child(static_cast<int>(i)).GetAttributeValue("disable_channel").toBool();
    }
    return disabled;
}

// Redraws the list first and then hands the pictures to the items. If the profile cannot be read,
// the items keep the icons they have.
void CVelmCPSTreeView::RebuildChannelIcons() {
    try {
        m_images.Build(DisabledChannels(false));
    } catch (CVelmCPSException& error) {
        Show(error);
        return;
    }
    ApplyImages();
}

// The guard's question before the current item moves; false keeps item and selection as they are.
// Moves the tree makes itself while m_ready is false pass without a commit. An error during the
// commit is shown and the move allowed, so that the person is not held on a page that keeps
// failing.
bool CVelmCPSTreeView::MayLeaveCurrent() {
    if (!m_ready) {
        return true;
    }
    try {
        return m_host.CommitPage();
    } catch (CVelmCPSException& error) {
        Show(error);
        return true;
    }
}

void CVelmCPSTreeView::OnCurrentChanged(QTreeWidgetItem* current) {
    // There is no current item while the tree is being cleared, and no page belongs to that state.
    if (!m_ready || current == nullptr) {
        return;
    }
    m_host.ShowPage(ValueOf(current));
    ComputeEditFlags();
}

// Works out what the current item allows: Add on the Channels node, Rename and perhaps Delete on a
// channel, nothing elsewhere. After an error the flags set so far are still passed on, the rest
// staying false.
void CVelmCPSTreeView::ComputeEditFlags() {
    CEditFlags flags;
    const uint32_t value = CurrentValue();
    try {
        const CDataItem channels = m_document.RootItem().Child("channels");
        if (currentItem() != nullptr && ItemKind(value) == PageKind::kChannels) {
            flags.addAllowed = channels.CanAddChild();
        } else if (currentItem() != nullptr && ItemKind(value) == PageKind::kChannel) {
            flags.renameAllowed = true;
            flags.deleteAllowed = channels.Child(ItemIndex(value)).CanDeleteChild();
        }
    } catch (CVelmCPSException& error) {
        Show(error);
    }
    SetEditFlags(flags);
}

void CVelmCPSTreeView::ClearEditFlags() {
    SetEditFlags(CEditFlags{});
}

void CVelmCPSTreeView::SetEditFlags(const CEditFlags& flags) {
    // The tree's own copy feeds the context menu and is kept up to date even when the host is
    // detached and no longer called.
    m_flags = flags;
    if (!m_hostDetached) {
        m_host.SetEditFlags(flags);
    }
}

// Adds a channel at the end and moves to it. A value of any other kind than the Channels node is
// ignored, so the command may be called with whatever is current.
void CVelmCPSTreeView::AddNewItem(uint32_t itemValue) {
    if (ItemKind(itemValue) != PageKind::kChannels || m_channelsNode == nullptr) {
        return;
    }
    try {
        const CDataItem root = m_document.RootItem();
        CDataItem channels = root.Child("channels");
        if (!channels.CanAddChild()) {
            return;
        }
        CDataItem added;
        // The used count before the addition is also the 0-based index of the new channel: with 16
        // in use the step is named for channel 17.
        const int count = UsedChannelCount(root);
        const CProfileDocument::SEditStep step{StepName(kStrStepAddChannel, count),
                                               kHintAddChannel};
        m_document.Edit(step, [&channels, &added] {
            channels.AddNewChild(added);
            // A null item means that no channel was made, which tells the document that this step
            // changed nothing.
            return !added.IsNull();
        });
        if (added.IsNull()) {
            return;
        }
        // The window has every tree of the document follow the change; this one too.
        const int n = root.Child("setting").GetAttributeValue("numberChannels").toInt();
        // The count is read again after the edit: 17 channels now give index 16. If the item for
        // it is already there, the tree has followed the change; otherwise SyncChannels adds it.
        const uint32_t value = MakeItemValue(PageKind::kChannel, n - 1);
        if (FindItem(value) == nullptr) {
            SyncChannels();
        }
        QTreeWidgetItem* item = FindItem(value);
        if (item == nullptr) {
            return;
        }
        // Computed before the move as well, because the page shown may refuse to be left. The
        // Channels node then stays current, and its Add flag must reflect the new count.
        ComputeEditFlags();
        setCurrentItem(item);
        // The guard can refuse the move. The name field is asked for only when the new channel's
        // page is the one shown, or the focus would go to another page.
        if (currentItem() == item) {
            scrollToItem(item);
            m_host.PostSelectNameField();
        }
    } catch (CVelmCPSException& error) {
        Show(error);
    }
}

// Deletes one channel through its rule, with the rule's question if it has one. Other kinds are
// ignored, which lets the Delete key call this for any current item.
void CVelmCPSTreeView::DelItem(uint32_t itemValue) {
    if (ItemKind(itemValue) != PageKind::kChannel || m_channelsNode == nullptr) {
        return;
    }
    const int index = ItemIndex(itemValue);
    try {
        const CDataItem root = m_document.RootItem();
        CDataItem channels = root.Child("channels");
        const CDataItem channel = channels.Child(index);
        // One enabled channel has to remain. With one enabled and one disabled channel, the
        // disabled one passes this test and the enabled one does not.
        const bool keepsAnEnabled = GetEnabledChannelCount(root) > 1 ||
                                    channel.GetAttributeValue("disable_channel").toBool();
        if (!keepsAnEnabled || !channel.CanDeleteChild()) {
            ShowId(kMsgLastChannel);
            return;
        }
        // Declared outside the edit, since the change function returns just yes or no to the
        // document and the reason for a refusal is needed afterwards.
        SRuleOutcome outcome;
        const CProfileDocument::SEditStep step{StepName(kStrStepDeleteChannel, index),
                                               ChannelDeletedHint(index)};
        const auto result = m_document.Edit(step, [&] {
            // The first function attempts the removal in the context it is given and reports a
            // message and style; the second puts the question to the person. A rule that names no
            // message gets the general deletion question.
            outcome = CallRuleConfirmed(
                [&channels, index](int context, int& message, int& style) {
                    return channels.RemoveChildByIndex(index, message, context, style);
                },
                [this](int message, int style) {
                    // The rule's own question, with the buttons and icon it asked for.
                    return m_questions.AskConfirm(
                        LoadString(message != 0 ? static_cast<uint32_t>(message)
                                                : kMsgDeletePresetChannel),
                        style);
                });
            return outcome.Accepted();
        });
        if (result == CProfileDocument::EEditResult::kRejected) {
            // A refusal names its reason.
            if (outcome.kind == SRuleOutcome::EKind::kRefused && outcome.messageId != 0) {
                // Other rejected outcomes, or a refusal without a message, end silently.
                ShowId(outcome.messageId);
            }
            return;
        }
        // The window had every tree of the document follow the deletion (FollowChange): the
        // channels re-labelled, the selected position showing its new channel.
        ComputeEditFlags();
    } catch (CVelmCPSException& error) {
        Show(error);
    }
}

// Relabels the items in place by position and drops surplus ones from the end. With A, B, C and B
// deleted, the second item becomes C and the third goes. Items that stay keep their pointers, so
// the selection is disturbed as little as possible. Missing items are not added here; SyncChannels
// does that.
void CVelmCPSTreeView::RefreshTreeNode(QTreeWidgetItem* node, const CDataItem& channels,
                                       int count) {
    if (node == nullptr) {
        return;
    }
    m_ready = false;
    try {
        for (int i = 0; i < node->childCount() && i < count; ++i) {
            QTreeWidgetItem* item = node->child(i);
            const QString name = ChannelName(channels.Child(i));
            if (item->text(0) != name) {
                item->setText(0, name);
            }
            item->setData(0, kValueRole, MakeItemValue(PageKind::kChannel, i));
        }
        while (node->childCount() > std::max(count, 0)) {
            // takeChild hands the item to the caller, so it is deleted here. If it was the current
            // item, the selection moves, which m_ready keeps quiet.
            delete node->takeChild(node->childCount() - 1);
        }
    } catch (CVelmCPSException&) {
        // Restored before the exception goes on to the caller, which shows it.
        m_ready = true;
        throw;
    }
    m_ready = true;
}

// Brings the channel items in line with the profile without touching the page nodes: first relabel
// and shrink, then append what is missing.
void CVelmCPSTreeView::SyncChannels() {
    if (m_channelsNode == nullptr) {
        return;
    }
    try {
        const CDataItem root = m_document.RootItem();
        const CDataItem channels = root.Child("channels");
        const int count = UsedChannelCount(root);
        RefreshTreeNode(m_channelsNode, channels, count);
        // RefreshTreeNode has set m_ready to true on its way out, so it is cleared again for the
        // additions.
        m_ready = false;
        for (int i = m_channelsNode->childCount(); i < count; ++i) {
            AddItem(m_channelsNode, ChannelName(channels.Child(i)),
                    MakeItemValue(PageKind::kChannel, i), CTreeImageList::ChannelImage(i));
        }
        m_ready = true;
    } catch (CVelmCPSException& error) {
        m_ready = true;
        Show(error);
    }
    // Image numbers stay with the position while the disabled state moves with the channel. After
    // a deletion the same numbers therefore need other backgrounds.
    RebuildChannelIcons();
}

// Follows a change announced by the document and returns the value now current, so that the caller
// can show its page. The old value is read before the sync, which may delete the current item, and
// translated after it, because FollowingValue relies on the new channel count.
uint32_t CVelmCPSTreeView::FollowChange(uint32_t hint) {
    const uint32_t shown = CurrentValue();
    SyncChannels();
    QTreeWidgetItem* select = FindItem(FollowingValue(shown, hint));
    if (select == nullptr) {
        select = FindItem(shown) != nullptr ? FindItem(shown) : m_channelsNode;
    }
    if (select != nullptr && select != currentItem()) {
        // Quietly: the window shows the page of the new selection.
        m_ready = false;
        setCurrentItem(select);
        scrollToItem(select);
        m_ready = true;
    }
    return CurrentValue();
}

// The value to select after a change, given the one shown before it. The channel items must
// already match the changed profile. With index 4 shown, a deletion at 2 gives 3 and an insertion
// at 2 gives 5. Pages other than channels keep their value.
uint32_t CVelmCPSTreeView::FollowingValue(uint32_t shown, uint32_t hint) const {
    if (ItemKind(shown) != PageKind::kChannel) {
        return shown;
    }
    const int channel = ChannelAfterChange(ItemIndex(shown), hint);
    if (channel >= 0) {
        return MakeItemValue(PageKind::kChannel, channel);
    }
    // The channel shown was deleted: the one now in its place, else the one before it.
    const int count = m_channelsNode == nullptr ? 0 : m_channelsNode->childCount();
    const int deleted = HintIndex(hint);
    // If index 2 of five was deleted, four are left and 2 now names the next channel. If index 4
    // was deleted, 4 is no longer below the count and the last one, 3, is taken. With none left it
    // is the Channels node.
    if (deleted < count) {
        return MakeItemValue(PageKind::kChannel, deleted);
    }
    return count > 0 ? MakeItemValue(PageKind::kChannel, count - 1)
                     : MakeItemValue(PageKind::kChannels);
}

// Answers the overview's Add request and ignores other hints. A step of AddNewItem carries this
// same hint, so a change announcement passed in here would add a further channel; FollowChange is
// the entry for those.
void CVelmCPSTreeView::OnUpdateHint(uint32_t hint) {
    if (HintAction(hint) == ViewHint::kAdd && HintKind(hint) == PageKind::kChannels) {
        AddNewItem(MakeItemValue(PageKind::kChannels));
    }
}

std::vector<int> CVelmCPSTreeView::SelectedChannels() const {
    std::vector<int> channels;
    // The Channels node stands for all its channels, so copying from it takes the whole list.
    if (currentItem() != nullptr && currentItem() == m_channelsNode) {
        for (int i = 0; i < m_channelsNode->childCount(); ++i) {
            channels.push_back(ItemIndex(ValueOf(m_channelsNode->child(i))));
        }
        return channels;
    }
    for (const QTreeWidgetItem* item : selectedItems()) {
        if (ItemKind(ValueOf(item)) == PageKind::kChannel) {
            channels.push_back(ItemIndex(ValueOf(item)));
        }
    }
    // The selection reports its items in no dependable order; sorting puts the 0-based indexes in
    // profile order.
    std::sort(channels.begin(), channels.end());
    return channels;
}

void CVelmCPSTreeView::PasteChannels(const std::string& table) {
    CChannelImport paste(m_document, [this](int messageId, int style) {
        return m_questions.AskConfirm(LoadString(static_cast<uint32_t>(messageId)), style);
    });
    if (!paste.Apply(table, CChannelImport::EMode::kAppend, LoadString(kPasteStepName))) {
        m_questions.ShowWarning(paste.Message());
        return;
    }
    // A paste can succeed without changing the profile, and then nothing needs rebuilding.
    // Otherwise the snapshot just taken is put straight back: the contents stay the same, and the
    // whole-profile hint is what the views react to.
    if (paste.Result() == CProfileDocument::EEditResult::kChanged) {
        // Channels and frequency entries came: every view of the profile is built again.
        m_document.RestoreSnapshot(m_document.TakeSnapshot(), CProfileDocument::kWholeProfileHint);
    }
}

void CVelmCPSTreeView::StartRename() {
    QTreeWidgetItem* item = currentItem();
    if (item != nullptr && ItemKind(ValueOf(item)) == PageKind::kChannel) {
        // Opens the in-place editor and returns at once; the new name arrives later through
        // OnEditEnd.
        editItem(item);
    }
}

bool CVelmCPSTreeView::IsEditingLabel() const {
    return m_delegate->OpenEditor() != nullptr;
}

// Ends an open in-place edit, for example before a save. True when there was nothing to commit or
// the name was settled, false when the rename was refused or failed.
bool CVelmCPSTreeView::CommitLabelEdit() {
    QLineEdit* editor = m_delegate->OpenEditor();
    if (editor == nullptr) {
        return true;
    }
    // Index and text are copied first, because closing the editor gives it up. The persistent
    // index follows the item if rows move, and becomes invalid if the item goes.
    const QPersistentModelIndex edited = m_delegate->EditedIndex();
    const QString text = editor->text();
    // The editor closes before the rule runs: the message box of a refusal takes the focus,
    // and an editor still open would end its edit a second time on losing it.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    QTreeWidgetItem* item = itemFromIndex(edited);
    return item == nullptr || Rename(item, text);
}

void CVelmCPSTreeView::OnEditEnd(const QModelIndex& index, const QString& text) {
    if (QTreeWidgetItem* item = itemFromIndex(index); item != nullptr) {
        Rename(item, text);
    }
}

// False means that the name was refused or an error was shown. A blank name counts as no edit: it
// returns true and the old name stays.
bool CVelmCPSTreeView::Rename(QTreeWidgetItem* item, const QString& text) {
    const QString name = text.trimmed();
    const uint32_t value = ValueOf(item);
    if (name.isEmpty() || ItemKind(value) != PageKind::kChannel) {
        return true;
    }
    const int index = ItemIndex(value);
    try {
        const CDataItem channel = m_document.RootItem().Child("channels").Child(index);
        // Through the pages' one writer: the rule, its question, its refusal, one step.
        CValueWriter::SWrite write{channel,
                                   "name",
                                   QVariant(name),
                                   0,
                                   {},
                                   StepName(kStrStepRenameChannel, index),
                                   ChannelRenamedHint(index)};
        // The editor never wrote to the item, so after a refusal it still shows the old name.
        // After success the label is read back from the channel, not taken from the typed text.
        if (!m_writer->Write(write)) {
            return false;
        }
        // Every view of the document heard the rename hint with the change.
        item->setText(0, ChannelName(channel));
        return true;
    } catch (CVelmCPSException& error) {
        Show(error);
        return false;
    }
}

// Enabled states come from the flags last computed, so ComputeEditFlags has to run first. The
// actions ask for the current value when triggered, not when the menu is made. The caller owns the
// menu and has to destroy it before the tree.
std::unique_ptr<QMenu> CVelmCPSTreeView::MakeContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    QAction* add = menu->addAction(Text(kMsgMenuAdd));
    add->setEnabled(m_flags.addAllowed);
    connect(add, &QAction::triggered, this, [this] { AddNewItem(CurrentValue()); });
    QAction* remove = menu->addAction(Text(kMsgMenuDelete));
    remove->setEnabled(m_flags.deleteAllowed);
    connect(remove, &QAction::triggered, this, [this] { DelItem(CurrentValue()); });
    QAction* rename = menu->addAction(Text(kMsgMenuRename));
    rename->setEnabled(m_flags.renameAllowed);
    connect(rename, &QAction::triggered, this, [this] { StartRename(); });
    return menu;
}

bool CVelmCPSTreeView::OnIconOrLabel(const QTreeWidgetItem* item, const QPoint& pos) const {
    const QRect cell = visualItemRect(item);
    // Icon, label and the style's margins around them; the rest of the row is blank.
    const int width = iconSize().width() + fontMetrics().horizontalAdvance(item->text(0)) + 12;
    return cell.contains(pos) && pos.x() < cell.left() + width;
}

void CVelmCPSTreeView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        // Delete takes one channel: not while several are selected (for Copy).
        if (currentItem() == m_channelsNode || SelectedChannels().size() <= 1) {
            // DelItem ignores anything but a channel, so Delete on a page node does nothing. The
            // key is accepted either way and goes no further.
            DelItem(CurrentValue());
        }
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CVelmCPSTreeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(pos);
    if (item == nullptr || !OnIconOrLabel(item, pos)) {
        return;
    }
    // Moved before the base class sees the press, so that the page can refuse first. If it does,
    // the old item stays current and no menu opens for the wrong one.
    setCurrentItem(item);
    if (currentItem() != item) {
        return;
    }
    QTreeWidget::mousePressEvent(event);
    // A right click on the item that is already current raises no change signal, so the flags are
    // computed here before the menu reads them.
    ComputeEditFlags();
    std::unique_ptr<QMenu> menu = MakeContextMenu();
    // The runner is a member so that it can be replaced; the default one blocks until the menu
    // closes, and the menu is destroyed afterwards.
    m_menuRunner(*menu, event->globalPosition().toPoint());
}

void CVelmCPSTreeView::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    // Pages clear the flags when they take the focus, so they are worked out again on its return.
    ComputeEditFlags();
}

void CVelmCPSTreeView::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    // Once detached, the host is not to be called any more, and a focus loss has nobody to inform.
    if (m_hostDetached) {
        return;
    }
    // A menu opening (the main menu, the context menu) keeps the tree's commands offered.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason) {
        ClearEditFlags();
    }
}

void CVelmCPSTreeView::Show(const CVelmCPSException& error) {
    m_questions.ShowMessage(error.UserText());
}

void CVelmCPSTreeView::ShowId(int messageId) {
    m_questions.ShowMessage(LoadString(static_cast<uint32_t>(messageId)));
}
