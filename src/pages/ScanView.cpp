/*
 * Shows one channel table through two opposite filters and moves channels between them by
 * rewriting their membership value. The lists hold no channels of their own: a move takes the
 * selected channels, writes them, reloads the shared model so that both filters sort the rows
 * again, and then selects anew. Channels are remembered by number across a reload, because list
 * rows shift and a model reset drops the selection. At most one list keeps a selection, and
 * m_deselecting marks the changes the page makes itself, so that they do not run the selection
 * handler; whoever sets it calls UpdateButtons afterwards.
 */
#include "pages/ScanView.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/ChannelListIds.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "pages/ScanListFilter.h"
#include "pages/SettingTableModel.h"
#include "pages/SettingValue.h"
#include "ui_ScanListForm.h"

namespace {

using K = ELayoutKind;
using C = ELayoutColumn;

constexpr SLayoutRow kLayout[] = {
    {1035, K::PageTitle},
    {1036, K::Ordinary, C::Left},
    {1047, K::Ordinary, C::Left},
    {1036, K::ColumnBreak, C::Left},
    {1033, K::Ordinary, C::Right},
    {1034, K::Ordinary, C::Right},
    {1033, K::ColumnBreak, C::Right},
    {1037, K::Ordinary, C::Right},
    {1048, K::Ordinary, C::Right},
    {0},
};

constexpr uint32_t kLoadFailed = 262;

// Takes the first channel setting with this attribute from another page's settings, or nullptr
// when there is none. The null test must stay ahead of the comparison, which builds a string_view
// from the pointer and compares the characters, not the addresses.
const SSetting* ChannelSetting(const char* page, std::string_view attribute) {
    for (const SSetting* setting : SettingsOfPage(page)) {
        if (setting->element == ESettingElement::Channel && setting->attribute != nullptr &&
            attribute == setting->attribute) {
            return setting;
        }
    }
    return nullptr;
}

}  // namespace

CScanView::CScanView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kScanList, kLayout, parent),
      m_ui(std::make_unique<Ui::ScanListForm>()),
      m_available(std::make_unique<CScanListFilter>(false)),
      m_members(std::make_unique<CScanListFilter>(true)) {
    m_ui->setupUi(Form());
    AttachForm();
    // Must be set before the model is built, since the same pointer becomes its second column.
    m_membership = BoundSetting("in_scanlist");
    // The order of the columns is a contract with CScanListFilter: name 0, membership 1, disabled
    // flag 2. A setting that was not found leaves a column without data, which the filter reads as
    // unchecked.
    m_model = std::make_unique<CSettingTableModel>(
        Context(), CSettingTableModel::ERows::Channels,
        std::vector<const SSetting*>{ChannelSetting("Channel", "name"), m_membership,
                                     ChannelSetting("Channel", "disable_channel")});
    for (const bool available : {true, false}) {
        CScanListFilter& filter = Filter(available);
        filter.setSourceModel(m_model.get());
        QTableView* list = List(available);
        list->setModel(&filter);
        list->horizontalHeader()->setHighlightSections(false);
        list->horizontalHeader()->setSectionsClickable(false);
        list->viewport()->installEventFilter(this);
        // setModel gives the list a new selection model, so this connection has to follow it; a
        // later setModel would leave the handler tied to the old one.
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, available] { OnSelectionChanged(available); });
        // The list that was double-clicked also gives the direction: true for the available list
        // means into the scan list.
        connect(list, &QTableView::doubleClicked, this, [this, available] {
            if (!Selected(available).empty()) {
                Move(available);
            }
        });
    }
    connect(m_ui->addButton, &QPushButton::clicked, this, [this] { Add(); });
    connect(m_ui->removeButton, &QPushButton::clicked, this, [this] { Remove(); });
}

CScanView::~CScanView() {
    // The lists let go of their models before the models go.
    m_ui->availableTable->setModel(nullptr);
    m_ui->membersTable->setModel(nullptr);
}

std::span<const SLayoutRow> CScanView::LayoutTable() {
    return kLayout;
}

QTableView* CScanView::List(bool available) const {
    return available ? m_ui->availableTable : m_ui->membersTable;
}

CScanListFilter& CScanView::Filter(bool available) const {
    return available ? *m_available : *m_members;
}

void CScanView::LoadRes() {
    for (QTableView* list : {m_ui->availableTable, m_ui->membersTable}) {
        QPalette white = list->palette();
        white.setColor(QPalette::Base, Qt::white);
        list->setPalette(white);
        // The name is copied from the title label, so the labels must have their texts by now.
        list->setAccessibleName(list == m_ui->availableTable ? m_ui->availableTitleLabel->text()
                                                             : m_ui->membersTitleLabel->text());
    }
}

void CScanView::LoadData() {
    try {
        HideByCatalogue();
        ApplyVisibleSetting(PageKey());
        LoadSettings();
        Reload();
        for (QTableView* list : {m_ui->availableTable, m_ui->membersTable}) {
            // Ten pixels less than the list, and never negative: a list 200 wide gets a column of
            // 190, one 6 wide gets 0.
            list->setColumnWidth(0, std::max(0, list->width() - 10));
        }
        // The argument picks the list: the available one if it has rows, otherwise the members.
        // With both empty nothing is selected.
        SelectFirst(m_available->rowCount() > 0);
        UpdateButtons();
    } catch (CVelmCPSException& error) {
        error.Reraise("CScanView::LoadData", __LINE__, LoadString(kLoadFailed));
    }
}

void CScanView::Reload() {
    m_model->Reload();
}

std::vector<int> CScanView::Shown(bool available) const {
    std::vector<int> channels;
    const CScanListFilter& filter = Filter(available);
    for (int row = 0; row < filter.rowCount(); ++row) {
        channels.push_back(filter.ChannelOf(row));
    }
    return channels;
}

// selectedRows gives no promise of list order, so the rows are sorted: rows 4 and then 1, picked
// with Ctrl, come out as 1, 4. Move relies on this when it takes the last element as the lowest
// selected row.
std::vector<int> CScanView::Selected(bool available) const {
    QModelIndexList rows = List(available)->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<int> channels;
    for (const QModelIndex& row : rows) {
        channels.push_back(Filter(available).ChannelOf(row.row()));
    }
    return channels;
}

std::vector<int> CScanView::AvailableChannels() const {
    return Shown(true);
}
std::vector<int> CScanView::MemberChannels() const {
    return Shown(false);
}
std::vector<int> CScanView::SelectedAvailable() const {
    return Selected(true);
}
std::vector<int> CScanView::SelectedMembers() const {
    return Selected(false);
}
void CScanView::SelectAvailable(const std::vector<int>& channels) {
    Select(true, channels);
}
void CScanView::SelectMembers(const std::vector<int>& channels) {
    Select(false, channels);
}

// Channels the list does not show are skipped. The rest are selected in one call, so the handler
// does not see half a selection, and an empty result clears the list.
void CScanView::Select(bool available, const std::vector<int>& channels) {
    QItemSelectionModel* selection = List(available)->selectionModel();
    QItemSelection items;
    int current = -1;
    for (const int channel : channels) {
        const int row = Filter(available).RowOf(channel);
        if (row >= 0) {
            const QModelIndex at = Filter(available).index(row, 0);
            items.select(at, at);
            // The first listed channel in the caller's order becomes current: for {7, 3} with 7
            // not listed, that is 3.
            current = current < 0 ? row : current;
        }
    }
    selection->select(items, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (current >= 0) {
        // NoUpdate moves only the current index; a selecting flag here could disturb the selection
        // of several rows just made.
        selection->setCurrentIndex(Filter(available).index(current, 0),
                                   QItemSelectionModel::NoUpdate);
    }
}

void CScanView::SelectFirst(bool available) {
    if (Filter(available).rowCount() > 0) {
        Select(available, {Filter(available).ChannelOf(0)});
    }
}

void CScanView::OnSelectionChanged(bool available) {
    // Clearing the other list below signals its own change and would come back here.
    if (m_deselecting) {
        return;
    }
    // A selection in one list clears the other's, so that one button at most is offered.
    if (!Selected(available).empty()) {
        m_deselecting = true;
        List(!available)->selectionModel()->clearSelection();
        m_deselecting = false;
    }
    UpdateButtons();
}

void CScanView::UpdateButtons() {
    // Without the catalogue's setting, or with its control hidden, membership cannot be changed
    // and both buttons stay off whatever is selected.
    const bool writable = m_membership != nullptr && IsControlShown(m_membership->control);
    m_ui->addButton->setEnabled(writable && !Selected(true).empty());
    m_ui->removeButton->setEnabled(writable && !Selected(false).empty());
}

bool CScanView::Add() {
    return Move(true);
}

bool CScanView::Remove() {
    return Move(false);
}

bool CScanView::Move(bool intoScanList) {
    const bool from = intoScanList;  // the list the channels leave: the available one for Add
    const std::vector<int> moved = Selected(from);
    // A double click gets here without passing a button, so the conditions of UpdateButtons are
    // tested again. The empty test also protects moved.back() below.
    if (moved.empty() || m_membership == nullptr || !IsControlShown(m_membership->control)) {
        return false;
    }
    // The channel after the last selected one is selected next; none: the list's first.
    const std::vector<int> shown = Shown(from);
    // With 2, 5, 7, 9 shown and 5, 7 selected, next is 9; with 7, 9 selected nothing follows, next
    // is -1 and the list's first channel, 2, is taken. It has to be worked out before the write,
    // while the moved channels are still listed.
    const auto last = std::find(shown.begin(), shown.end(), moved.back());
    const int next = last != shown.end() && last + 1 != shown.end() ? *(last + 1) : -1;

    const bool accepted = WriteMembership(moved, intoScanList);
    // The flag covers the reload, so that a selection change caused by the reset is not taken for
    // the user's.
    m_deselecting = true;
    Reload();
    m_deselecting = false;
    if (!accepted) {
        // The profile is as it was: the same channels stay selected where they were.
        Select(from, moved);
        UpdateButtons();
        return false;
    }
    if (next >= 0) {
        Select(from, {next});
    } else {
        SelectFirst(from);
    }
    // Focus returns from the button to the list, so that the keyboard works on the newly selected
    // channel.
    List(from)->setFocus(Qt::OtherFocusReason);
    // The move emptied its list, so selection and focus go over to the other one, where the moved
    // channels now are.
    if (Filter(from).rowCount() == 0 && Filter(!from).rowCount() > 0) {
        SelectFirst(!from);
        List(!from)->setFocus(Qt::OtherFocusReason);
    }
    UpdateButtons();
    return true;
}

bool CScanView::WriteMembership(const std::vector<int>& channels, bool member) {
    // The whole loop is one callable, so that the edit function can run it as a single step; its
    // false result is what reports a refusal.
    const auto change = [this, &channels, member] {
        CDataItem table;
        try {
            table = Context().root.Child("channels");
        } catch (const CVelmCPSException& error) {
            ShowMessageId(error.MessageId());
            return false;
        }
        for (const int channel : channels) {
            // The last field, the writer's callback for showing the cell again, stays empty
            // because Move reloads both lists whatever the outcome.
            CValueWriter::SWrite write{table.Child(channel),
                                       m_membership->attribute,
                                       QVariant(member ? 1 : 0),
                                       m_membership->refusal,
                                       {}};
            if (!Writer().Write(write)) {
                return false;  // the first refusal takes the whole move back
            }
        }
        return true;
    };
    const CProfileDocument::SEditStep step{
        LoadString(member ? kMsgStepAddToScanList : kMsgStepRemoveFromScanList), 0};
    // Any result but kRejected counts as accepted. A context without an edit function runs the
    // change directly and takes its own result.
    return Context().edit ? Context().edit(step, change) != CProfileDocument::EEditResult::kRejected
                          : change();
}

bool CScanView::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the press before the list does. It is needed beside OnSelectionChanged
    // because a press on blank space in a list with no selection changes nothing there and sends
    // no signal. The event is then passed on, so the list still handles the click.
    if (event->type() == QEvent::MouseButtonPress && m_ui != nullptr) {
        for (const bool available : {true, false}) {
            if (watched == List(available)->viewport()) {
                m_deselecting = true;
                List(!available)->selectionModel()->clearSelection();
                m_deselecting = false;
                UpdateButtons();
            }
        }
    }
    return CBaseView::eventFilter(watched, event);
}

void CScanView::OnUpdate(uint32_t hint) {
    static_cast<void>(hint);
    // Both selections are read before the reload drops them. Since only one list can have a
    // selection, restoring the first that is not empty is enough; channels that have left that
    // list are passed over by Select.
    const std::vector<int> available = Selected(true);
    const std::vector<int> members = Selected(false);
    m_deselecting = true;
    Reload();
    m_deselecting = false;
    if (!available.empty()) {
        Select(true, available);
    } else if (!members.empty()) {
        Select(false, members);
    }
    UpdateButtons();
}
