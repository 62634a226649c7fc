/*
 * Lists the profile's frequency entries in a table and edits the selected one in separate fields.
 * The page is either browsing, with the table enabled and the fields disabled, or editing, with
 * the reverse; OnEditOrSave switches between the two. A selection by the user fills the fields
 * through ShowRow and records the place in the list. Save hands all fields to the value writer as
 * one row and then reloads the model. While m_selecting is set, selection and scroll signals are
 * ignored, so that reloads and restored selections are not mistaken for the user's choice.
 */
#include "pages/FrequencyView.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <vector>

#include "catalogue/ChoiceText.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/FrequencyTexts.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "pages/SettingTableModel.h"
#include "pages/SettingValue.h"
#include "pages/ViewHints.h"
#include "ui_FrequencyForm.h"

namespace {

using K = ELayoutKind;

constexpr SLayoutRow kLayout[] = {
    {1069, K::PageTitle},
    {1041},
    {1065},
    {1066},
    {1067},
    {1070},
    {1073},
    {1071},
    {1063},
    {1072},
    {1064},
    {1074},
    {1068},
    {0},
};

constexpr uint32_t kIndexHeader = 293;
constexpr uint32_t kEditText = 247;
constexpr uint32_t kSaveText = 291;
constexpr uint32_t kInvalidFrequency = 284;
constexpr uint32_t kLoadFailed = 262;
constexpr int kWideOnly = 1;        // bandwidth: 25 kHz only
constexpr int kCompanderOff = 3;    // compander_lle_mode
constexpr int kCompanderOffAt = 1;  // its list position

// These become model columns 1 to 4, after the index column. SetUpColumns relies on this order,
// both for its list of combo boxes and for the compander being column 4.
const char* const kFields[] = {"freq", "bandwidth", "power_level", "compander_lle_mode"};

// The widths of columns that need needed[i] each in a table room wide: what is left over goes
// to them in equal shares (the first ones one more while the remainder lasts); too little room
// leaves each its need.
std::vector<int> ShareColumnRoom(std::vector<int> needed, int room) {
    int used = 0;
    for (const int width : needed) {
        used += width;
    }
    const int left = room - used;
    if (needed.empty() || left <= 0) {
        return needed;
    }
    // Needs of 50, 100 and 80 in a room of 240 leave 10: each column gets 3 and the first one the
    // remaining 1, which makes 54, 103 and 83 and fills the room exactly.
    const int count = static_cast<int>(needed.size());
    for (int i = 0; i < count; ++i) {
        needed[static_cast<size_t>(i)] += left / count + (i < left % count ? 1 : 0);
    }
    return needed;
}

}  // namespace

CFrequencyView::CFrequencyView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kFrequencies, kLayout, parent),
      m_ui(std::make_unique<Ui::FrequencyForm>()) {
    m_ui->setupUi(Form());
    AttachForm();
    std::vector<const SSetting*> columns;
    for (const char* field : kFields) {
        columns.push_back(BoundSetting(field));
    }
    m_model = std::make_unique<CSettingTableModel>(Context(),
                                                   CSettingTableModel::ERows::Frequencies, columns);
    m_model->SetIndexColumn(kIndexHeader);
    m_model->SetCellText([this](const SSetting& setting, const QVariant& stored) {
        const std::string& separator = Context().decimalSeparator;
        // The frequency is the number among the columns; the others are stored as the value of a
        // choice and show that choice's text.
        const std::string text = setting.kind == ESettingKind::Number
                                     ? MegahertzText(stored.toLongLong(), separator)
                                     : FrequencyValueText(setting, stored.toLongLong(), separator);
        return std::optional<QString>(QString::fromStdString(text));
    });
    QTableView* table = m_ui->frequencyTable;
    table->setModel(m_model.get());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->horizontalHeader()->setHighlightSections(false);
    // An item view receives its mouse events on the viewport, so the filter has to sit there for
    // eventFilter to see clicks beside the rows.
    table->viewport()->installEventFilter(this);
    // setModel gives the table a new selection model, so this connection has to be made after it.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { OnSelectionChanged(); });
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Scrolling caused by a reload or a restored position must not overwrite the remembered
        // one.
        if (!m_selecting) {
            Place().scroll = value;
        }
    });
    connect(m_ui->editButton, &QPushButton::clicked, this, [this] { OnEditOrSave(); });
}

CFrequencyView::~CFrequencyView() = default;

std::span<const SLayoutRow> CFrequencyView::LayoutTable() {
    return kLayout;
}

// A place supplied by the context is written to directly, so it keeps its values when this page
// goes. Without one, the page's own member serves and lasts only as long as the page.
CProfileDocument::SListPlace& CFrequencyView::Place() {
    return Context().frequencyPlace != nullptr ? *Context().frequencyPlace : m_ownPlace;
}

void CFrequencyView::LoadRes() {
    QPalette white = m_ui->frequencyTable->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_ui->frequencyTable->setPalette(white);
}

void CFrequencyView::LoadData() {
    try {
        // The frequency, bandwidth and power rows only carry the row's values.
        HideControls({1070, 1073, 1071, 1063, 1072, 1064});
        HideByCatalogue();
        ApplyVisibleSetting(PageKey());
        HideControls({1041, 1066});
        // The lists have to be filled before their texts are replaced below, and SetUpColumns
        // comes later still because it measures those texts.
        LoadSettings();
        // The bandwidth texts take their width in the language's decimals.
        for (const char* field : {"bandwidth", "power_level", "compander_lle_mode"}) {
            const SSetting* setting = BoundSetting(field);
            auto* combo =
                setting != nullptr ? qobject_cast<QComboBox*>(Control(setting->control)) : nullptr;
            for (int at = 0; combo != nullptr && at < combo->count(); ++at) {
                // Relies on the list holding the setting's choices in catalogue order, so that one
                // position serves both.
                combo->setItemText(
                    at, QString::fromStdString(ChoiceText(setting->choices[static_cast<size_t>(at)],
                                                          Context().decimalSeparator)));
            }
        }
        m_model->Reload();
        SetUpColumns();
        m_selecting = true;
        const int rows = m_model->rowCount();
        // A copy, not a reference: selecting the row below runs OnSelectionChanged, which writes
        // to Place().
        const CProfileDocument::SListPlace place = Place();
        m_ui->frequencyTable->verticalScrollBar()->setValue(place.scroll);
        m_selecting = false;
        // The remembered row may no longer exist, in which case nothing is selected. The selection
        // is made with m_selecting cleared, because OnSelectionChanged is what fills the fields.
        if (place.row >= 0 && place.row < rows) {
            SelectRow(place.row);
        }
        // Comes after the selection, since the state of the Edit button depends on the selected
        // row.
        LeaveEditMode();
    } catch (CVelmCPSException& error) {
        error.Reraise("CFrequencyView::LoadData", __LINE__, LoadString(kLoadFailed));
    }
}

void CFrequencyView::SetUpColumns() {
    // Every column as wide as its header and the widest text it may show (each row's text and
    // every entry of its list, so that an edit brings no clipped text either); the room the
    // table has left is shared among them. The room of the vertical scroll bar is kept, so
    // that a long list needs no horizontal one. Texts wider than the table (a language's longer
    // texts) scroll sideways rather than being cut.
    QTableView* table = m_ui->frequencyTable;
    const bool compander = IsControlShown(1068);
    table->setColumnHidden(4, !compander);
    const QFontMetrics cellFont(table->font());
    const int cellMargin =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 2;
    const char* const listOf[] = {nullptr, nullptr, "bandwidth", "power_level",
                                  "compander_lle_mode"};
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics headerFont(header->font());
    const int headerMargin =
        2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    std::vector<int> widths;
    std::vector<int> wrappedWidths;  // with the header's words on lines of their own
    // The compander is the last column, so leaving it out when hidden does not shift the others.
    for (int column = 0; column < (compander ? 5 : 4); ++column) {
        int width = 0;
        QStringList texts;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            texts.push_back(m_model->index(row, column).data().toString());
        }
        const SSetting* setting =
            listOf[column] != nullptr ? BoundSetting(listOf[column]) : nullptr;
        if (auto* list = setting != nullptr ? qobject_cast<QComboBox*>(Control(setting->control))
                                            : nullptr) {
            for (int at = 0; at < list->count(); ++at) {
                texts.push_back(list->itemText(at));
            }
        }
        for (const QString& text : texts) {
            width = std::max(width, cellFont.horizontalAdvance(text) + cellMargin);
        }
        const QString title = m_model->headerData(column, Qt::Horizontal).toString();
        // A wrapped title can break only between words, so the column needs no more than its
        // widest word.
        int widestWord = 0;
        for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            widestWord = std::max(widestWord, headerFont.horizontalAdvance(word) + headerMargin);
        }
        widths.push_back(std::max(width, header->sectionSizeHint(column)));
        wrappedWidths.push_back(std::max(width, widestWord));
    }
    // The rows the table shows without scrolling; a longer list keeps its scroll bar's room.
    const int headerHeight =
        std::max(header->sizeHint().height(), 2 * headerFont.lineSpacing() + headerMargin);
    // The header is counted as at least two lines high, before it is known whether it wraps, so
    // that the rows in view are not overestimated. A height of 400 with a frame of 1, a header of
    // 40 and rows of 30 shows 11 rows; a list of 12 then reserves room for the scroll bar.
    const int rowsShown = (table->height() - 2 * table->frameWidth() - headerHeight) /
                          std::max(1, table->verticalHeader()->defaultSectionSize());
    int room = table->width() - 2 * table->frameWidth();
    if (m_model->rowCount() > rowsShown) {
        room -= table->verticalScrollBar()->sizeHint().width();
    }
    // Headers wider than their texts (the frequency's) take two lines when one is too little.
    int oneLine = 0;
    for (const int width : widths) {
        oneLine += width;
    }
    // Decided for all titles at once: if the one-line widths do not fit together, every column is
    // sized by its widest word instead.
    const bool wrap = oneLine > room;
    const Qt::Alignment centred(Qt::AlignCenter);
    header->setDefaultAlignment(wrap ? centred | Qt::Alignment(Qt::TextWordWrap) : centred);
    if (wrap) {
        header->setFixedHeight(2 * headerFont.lineSpacing() + headerMargin);
    }
    // When even the wrapped widths exceed the room, they come back unchanged and the table scrolls
    // sideways.
    const std::vector<int> fitted = ShareColumnRoom(wrap ? wrappedWidths : widths, room);
    for (size_t column = 0; column < fitted.size(); ++column) {
        table->setColumnWidth(static_cast<int>(column), fitted[column]);
    }
}

// Counts only rows selected across all their columns, which is why SelectRow selects with the Rows
// flag. Gives -1 when there is none.
int CFrequencyView::SelectedRow() const {
    const QModelIndexList rows = m_ui->frequencyTable->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CFrequencyView::SelectRow(int row) {
    QTableView* table = m_ui->frequencyTable;
    table->selectionModel()->select(
        m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell, from which the keyboard continues, without touching the
    // selection just made.
    table->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::NoUpdate);
}

// Selects without refilling the fields or recording the place; callers that want the fields
// refreshed call ShowRow themselves. The flag ends up false whatever it was before, so this must
// not be called inside another stretch guarded by m_selecting.
void CFrequencyView::SelectQuietly(int row) {
    m_selecting = true;
    SelectRow(row);
    m_selecting = false;
}

// Errors from the profile pass through to the callers, IsWideOnly and ShowRow, which catch them.
int CFrequencyView::StoredField(int row, const char* attribute) const {
    return Context().root.Child("frequencies").Child(row).GetAttributeValue(attribute).toInt();
}

bool CFrequencyView::IsWideOnly(int row) const {
    try {
        return row >= 0 && StoredField(row, "bandwidth") == kWideOnly;
    } catch (const CVelmCPSException&) {
        // An entry that cannot be read does not count as 25 kHz only.
        return false;
    }
}

void CFrequencyView::OnSelectionChanged() {
    if (m_selecting) {
        return;
    }
    const int row = SelectedRow();
    // With nothing selected, the remembered place and the fields keep their last values, and only
    // the Edit button is disabled below.
    if (row >= 0) {
        Place().row = row;
        Place().scroll = m_ui->frequencyTable->verticalScrollBar()->value();
        Context().currentItem = row;
        ShowRow(row);
    }
    m_ui->editButton->show();
    m_ui->companderLabel->setVisible(IsControlShown(1068) || m_ui->companderLabel->isVisible());
    m_ui->editButton->setEnabled(row >= 0 && !IsWideOnly(row));
}

void CFrequencyView::ShowRow(int row) {
    try {
        m_ui->frequencyEdit->setText(QString::fromStdString(
            MegahertzText(StoredField(row, "freq"), Context().decimalSeparator)));
        const int bandwidth = StoredField(row, "bandwidth");
        const int power = StoredField(row, "power_level");
        const SSetting* bandwidthSetting = BoundSetting("bandwidth");
        const SSetting* powerSetting = BoundSetting("power_level");
        // A bandwidth no position holds selects the first; a power none holds selects none.
        SetListPosition(m_ui->bandwidthCombo, PositionOfValue(*bandwidthSetting, bandwidth));
        // Stays -1 when no choice holds the stored power, which leaves the list without a
        // selection instead of showing a power the entry does not have.
        int powerAt = -1;
        for (size_t at = 0; at < powerSetting->choices.size(); ++at) {
            if (powerSetting->choices[at].value == power) {
                powerAt = static_cast<int>(at);
            }
        }
        {
            // The blocker keeps this change from being signalled as if the user had picked a
            // power.
            const QSignalBlocker blocker(m_ui->powerLevelCombo);
            m_ui->powerLevelCombo->setCurrentIndex(powerAt);
        }
        // Any stored value other than kCompanderOff is shown as the first position.
        SetListPosition(
            m_ui->companderCombo,
            StoredField(row, "compander_lle_mode") == kCompanderOff ? kCompanderOffAt : 0);
    } catch (const CVelmCPSException& error) {
        // Reported here rather than thrown on, because this method runs from signal handlers and
        // Qt does not support exceptions leaving a slot.
        ShowMessageId(error.MessageId());
    }
}

void CFrequencyView::LeaveEditMode() {
    m_editing = false;
    m_ui->frequencyEdit->setEnabled(false);
    m_ui->bandwidthCombo->setEnabled(false);
    m_ui->powerLevelCombo->setEnabled(false);
    m_ui->companderCombo->setEnabled(false);
    m_ui->addButton->setText(QString::fromStdString(LoadString(246)));
    m_ui->editButton->setText(QString::fromStdString(LoadString(kEditText)));
    m_ui->deleteButton->setText(QString::fromStdString(LoadString(248)));
    const int row = SelectedRow();
    // A row that is 25 kHz only can be viewed but not opened for editing, the same rule as in
    // OnSelectionChanged.
    m_ui->editButton->setEnabled(row >= 0 && !IsWideOnly(row));
    m_ui->frequencyTable->setEnabled(true);
}

void CFrequencyView::EnterEditMode() {
    m_editing = true;
    // A 25 kHz-only entry runs without compander.
    const bool wideOnly = m_ui->bandwidthCombo->currentIndex() ==
                          PositionOfValue(*BoundSetting("bandwidth"), kWideOnly);
    if (wideOnly) {
        SetListPosition(m_ui->companderCombo, kCompanderOffAt);
    }
    m_ui->companderCombo->setEnabled(!wideOnly);
    m_ui->frequencyEdit->setEnabled(true);
    m_ui->bandwidthCombo->setEnabled(true);
    m_ui->powerLevelCombo->setEnabled(true);
    m_ui->editButton->setText(QString::fromStdString(LoadString(kSaveText)));
    m_ui->editButton->setEnabled(true);
    // Save finds its row through the selection, so the table is locked to keep the row being
    // edited from changing.
    m_ui->frequencyTable->setEnabled(false);
    // Some models hide the frequency box, and the focus then goes to the compander if it can be
    // edited. isHidden asks about the box itself, whereas isVisible would also be false while the
    // page is not yet shown.
    if (!m_ui->frequencyEdit->isHidden()) {
        m_ui->frequencyEdit->setFocus(Qt::OtherFocusReason);
    } else if (m_ui->companderCombo->isEnabled()) {
        m_ui->companderCombo->setFocus(Qt::OtherFocusReason);
    }
}

void CFrequencyView::OnEditOrSave() {
    if (!m_editing) {
        if (SelectedRow() >= 0) {
            EnterEditMode();
        }
        return;
    }
    // Taken before Save, which reloads the model.
    const int row = SelectedRow();
    if (!Save()) {
        return;  // edit mode goes on
    }
    SelectQuietly(row);
    // Fills the fields from the profile again, so they show what was stored and in the page's
    // format: a typed 151.82 appears with six decimals.
    ShowRow(row);
    LeaveEditMode();
    m_ui->frequencyTable->setFocus(Qt::OtherFocusReason);
}

bool CFrequencyView::Save() {
    const int row = SelectedRow();
    if (row < 0) {
        return false;
    }
    const std::optional<uint32_t> frequency =
        ParseMegahertz(m_ui->frequencyEdit->text().toStdString(), Context().decimalSeparator);
    // Nothing has been written at this point. ShowRow puts back every field of the row, not just
    // the frequency, and edit mode goes on.
    if (!frequency) {
        ShowMessageId(kInvalidFrequency);
        ShowRow(row);
        return false;
    }
    const auto listValue = [this](const char* attribute, QComboBox* combo) {
        const std::optional<int64_t> value =
            ValueAtPosition(*BoundSetting(attribute), combo->currentIndex());
        return value ? static_cast<int>(*value) : -1;  // none chosen: the rule refuses it
    };
    CValueWriter::SRowWrite write;
    write.row = row;
    write.frequency = *frequency;
    write.bandwidth = listValue("bandwidth", m_ui->bandwidthCombo);
    write.power = listValue("power_level", m_ui->powerLevelCombo);
    write.compander = listValue("compander_lle_mode", m_ui->companderCombo);
    write.stepName = StepName(*BoundSetting("compander_lle_mode"));
    write.hint = FrequencyChangedHint(row);
    // Lets the writer put the stored values back into the fields; the row is captured by value and
    // does not depend on the selection.
    write.restore = [this, row] { ShowRow(row); };
    try {
        write.table = Context().root.Child("frequencies");
    } catch (const CVelmCPSException& error) {
        ShowMessageId(error.MessageId());
        return false;
    }
    const bool accepted = Writer().WriteRow(write);
    // Done after a refusal as well: edit mode then continues, and the next Save needs the row to
    // be selected still.
    m_model->Reload();
    SelectQuietly(row);
    return accepted;
}

void CFrequencyView::OnUpdate(uint32_t hint) {
    // A hint of 0 concerns every page; a hint of another page kind leaves the list as it is.
    if (hint != 0 && HintKind(hint) != PageKind::kFrequencies) {
        return;
    }
    const int row = SelectedRow();
    const int scroll = m_ui->frequencyTable->verticalScrollBar()->value();
    // Guards the reload and the scroll position put back after it, so that neither is recorded as
    // the user's place.
    m_selecting = true;
    m_model->Reload();
    m_ui->frequencyTable->verticalScrollBar()->setValue(scroll);
    m_selecting = false;
    if (row >= 0 && row < m_model->rowCount()) {
        SelectQuietly(row);
        // During an edit the fields hold unsaved input, which a refresh would overwrite.
        if (!m_editing) {
            ShowRow(row);
        }
    }
}

bool CFrequencyView::eventFilter(QObject* watched, QEvent* event) {
    // The base class sees the event first and its result is returned unchanged; the code below
    // only reacts and consumes nothing.
    const bool handled = CBaseView::eventFilter(watched, event);
    if (m_model != nullptr && watched == m_ui->frequencyTable->viewport() &&
        (event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick) &&
        SelectedRow() < 0 && m_model->rowCount() > 0) {
        // A click beside the rows selects the first row shown, once the list has taken it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Tested again because a selection or a reload may have come between the click and
                // this queued call.
                if (SelectedRow() < 0 && m_model->rowCount() > 0) {
                    // With scrolling per item, the scroll bar's value is the number of the topmost
                    // row, capped here at the last row. SelectRow is used without the guard so
                    // that the fields are filled.
                    SelectRow(std::min(m_ui->frequencyTable->verticalScrollBar()->value(),
                                       m_model->rowCount() - 1));
                }
            },
            Qt::QueuedConnection);
    }
    return handled;
}
