/*
 * Turns a Designer form and a layout table into a scrolling page whose controls read and write the
 * profile. A derived constructor fills the form and calls AttachForm, which records control
 * positions and binds catalogue settings; StartUp then loads texts and data and places the result.
 * Loading goes through LoadSettings and LoadControl, while a user's change goes through
 * WriteControl to the value writer, and a refusal reloads the control from the profile. Layout
 * steps share m_rows, m_template and m_current, three lists matched by index, so a change to one
 * must keep the others in step.
 */
#include "pages/BaseView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "model/ProfileChecks.h"
#include "pages/FormTexts.h"
#include "pages/PageContext.h"
#include "pages/PageMessages.h"
#include "pages/PageRegistry.h"
#include "pages/SettingValue.h"
#include "settings/ProductQueries.h"

namespace {

const QColor kTitleBackground(192, 192, 255);

// The controls whose focus selects a help topic; AttachForm puts the event filter on these.
bool IsInputControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr;
}

// A list the page fills from the profile or the product data, not from the catalogue.
bool IsPageFilledList(const SSetting& setting) {
    // Such a list has no position texts in the catalogue, so BindSettings, LoadSettings and
    // LoadControl pass over it.
    return setting.kind == ESettingKind::List && setting.source != EChoiceSource::Fixed;
}

bool IsTitle(ELayoutKind kind) {
    return kind == ELayoutKind::PageTitle || kind == ELayoutKind::ColumnTitle;
}

// Right and bottom are one past the last pixel, unlike QRect::right() and bottom(). A control at
// 10, 20 of size 100 by 30 gives 10, 20, 110, 50, where QRect::right() would say 109.
SPageRect ToPageRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The visible-setting entries that apply to a radio kind: direct entries, and the "Control"
// children of the element named like the kind.
std::vector<CXmlNode> ApplicableEntries(const std::vector<CXmlNode>& nodes,
                                        const std::string& radioKind) {
    std::vector<CXmlNode> entries;
    for (const CXmlNode& node : nodes) {
        const std::string name = node.Name();
        // Any other element name counts as a direct entry and applies to both radio kinds.
        if (name != "Display" && name != "NonDisplay") {
            entries.push_back(node);
            continue;
        }
        // The block of the other radio kind is dropped with all its children.
        if (name != radioKind) {
            continue;
        }
        for (const CXmlNode& child : node.ChildElements()) {
            if (child.Name() == "Control") {
                entries.push_back(child);
            }
        }
    }
    return entries;
}

// Text that does not start with a number gives 0, because strtoul reports no conversion that way.
int EntryId(const CXmlNode& entry) {
    return static_cast<int>(std::strtoul(entry.GetAttribute("ID").c_str(), nullptr, 10));
}

}  // namespace

// The context is kept by reference and the layout as a span, so both must outlive the page. No
// control exists on the form yet; whatever needs one waits for AttachForm.
CBaseView::CBaseView(SPageContext& context, EPageKind kind, std::span<const SLayoutRow> layout,
                     QWidget* parent)
    : QScrollArea(parent),
      m_context(context),
      m_writer(context),
      m_rows(LayoutRows(layout)),
      m_kind(kind),
      m_form(new QWidget) {
    if (const SPageKindRow* row = FindPageKind(kind)) {
        m_pageKey = row->pageKey;
        m_helpKey = row->helpKey;
    }
    setFrameShape(QFrame::NoFrame);
    // UpdateScrollSizes sets the form's size itself; a resizable widget would be stretched by the
    // scroll area instead.
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(white);
    viewport()->setAutoFillBackground(true);
    m_form->setPalette(white);
    m_form->setAutoFillBackground(true);
    // The scroll area takes ownership of the form here, which is why the destructor has nothing to
    // delete.
    setWidget(m_form);
    // Resizes of the viewport drive the centring in eventFilter.
    viewport()->installEventFilter(this);
}

CBaseView::~CBaseView() = default;

// Must run after the form has its controls and before StartUp, since the layout steps index
// m_current by row and need it filled.
void CBaseView::AttachForm() {
    m_controls = ControlsById(m_form);
    m_template.clear();
    for (const SLayoutRow& row : m_rows) {
        QWidget* control = Control(row.controlId);
        // A row without a control still gets an empty rectangle, which keeps m_template aligned
        // with m_rows.
        m_template.push_back(control != nullptr ? ToPageRect(control->geometry()) : SPageRect{});
        if (control != nullptr && IsTitle(row.kind)) {
            ColourAsTitle(*control);
        }
    }
    m_current = m_template;
    if (!m_rows.empty()) {
        if (QWidget* title = Control(m_rows.front().controlId)) {
            // The first row is where FocusTitle parks the focus. ClickFocus lets a click select it
            // but leaves it out of the tab order.
            title->setFocusPolicy(Qt::ClickFocus);
        }
    }
    for (const auto& [id, control] : m_controls) {
        if (IsInputControl(control)) {
            control->installEventFilter(this);
        }
        // The wheel scrolls the page; a list changes with it only once it has the focus.
        if (qobject_cast<QComboBox*>(control) != nullptr) {
            // A combo box takes the focus from the wheel by default; StrongFocus limits that to
            // tab and click, so the hasFocus test in eventFilter can tell the two cases apart.
            control->setFocusPolicy(Qt::StrongFocus);
        }
    }
    m_form->installEventFilter(this);
    BindSettings();
}

// Keeps in m_bound the settings whose control is on the form and has a widget type fit for the
// setting's kind, then connects those that write at once. Loading, hiding and writing all walk
// m_bound, so a setting dropped here takes no part in any of them.
void CBaseView::BindSettings() {
    m_bound.clear();
    std::set<int> connected;
    for (const SSetting* setting : SettingsOfPage(m_pageKey)) {
        QWidget* control = Control(setting->control);
        auto* combo = qobject_cast<QComboBox*>(control);
        auto* check = qobject_cast<QAbstractButton*>(control);
        auto* edit = qobject_cast<QLineEdit*>(control);
        // A list whose positions come from the profile or the product data is bound for its
        // hiding rules only: the page fills it and writes it.
        const bool binds =
            (setting->kind == ESettingKind::List && combo != nullptr) ||
            (setting->kind == ESettingKind::Check &&
             (check != nullptr || qobject_cast<QAbstractItemView*>(control) != nullptr)) ||
            (setting->kind == ESettingKind::Action && check != nullptr) ||
            ((setting->kind == ESettingKind::Text || setting->kind == ESettingKind::Number) &&
             edit != nullptr);
        if (!binds) {
            continue;
        }
        m_bound.push_back(setting);
        // Given the test above, this is true just for a check setting on an item view.
        const bool itemList = check == nullptr && combo == nullptr && edit == nullptr;
        if (setting->kind == ESettingKind::Action || itemList) {
            continue;  // the page runs its button's action, or writes its list's items, itself
        }
        const int id = setting->control;
        // The id is recorded before the two checks below, so a control's first bound setting
        // decides whether it gets connected.
        if (!connected.insert(id).second) {
            continue;  // a control that writes several settings is connected once
        }
        if (setting->element == ESettingElement::Frequency) {
            continue;  // a frequency row is written whole, when the page saves it
        }
        if (IsPageFilledList(*setting)) {
            continue;
        }
        if (combo != nullptr) {
            // currentIndexChanged also fires when code changes the list, so code that fills or
            // positions it has to block signals.
            connect(combo, &QComboBox::currentIndexChanged, this, [this, id] { WriteControl(id); });
        } else if (check != nullptr) {
            // clicked comes from the user's action and not from setChecked, so loading a box
            // cannot start a write.
            connect(check, &QAbstractButton::clicked, this, [this, id] { WriteControl(id); });
        }
    }
}

// Settings without an attribute are skipped first, as comparing a string_view with a null pointer
// is undefined. The first match in catalogue order wins.
const SSetting* CBaseView::BoundSetting(std::string_view attribute) const {
    for (const SSetting* setting : m_bound) {
        if (setting->attribute != nullptr && attribute == setting->attribute) {
            return setting;
        }
    }
    return nullptr;
}

// Looked up anew on each call: for channels and frequencies the result follows currentItem, so the
// same setting leads to another row once the selection moves.
CDataItem CBaseView::ItemOf(const SSetting& setting) const {
    const CDataItem& root = m_context.root;
    switch (setting.element) {
        case ESettingElement::Setting:
            return root.Child("setting");
        case ESettingElement::Limit:
            return root.Child("limit");
        case ESettingElement::Preset:
            return root.Child("setting").Child(setting.elementIndex);
        case ESettingElement::Channel:
            return root.Child("channels").Child(m_context.currentItem);
        case ESettingElement::Frequency:
            return root.Child("frequencies").Child(m_context.currentItem);
        case ESettingElement::Channels:
            return root.Child("channels");
    }
    return root;
}

// Two passes over the bound settings: first the limits of the profile, then the controls that
// depend on another control being hidden. It belongs before LoadSettings, which skips the reading
// of hidden controls.
void CBaseView::HideByCatalogue() {
    const CDataItem limit = m_context.root.Child("limit");
    const auto limitValue = [&](const char* attribute) -> int64_t {
        // A limit that does not convert to a number counts as 0.
        return m_writer.Read(limit, attribute).toLongLong();
    };
    for (const SSetting* setting : m_bound) {
        if (IsHiddenByLimit(*setting, limitValue)) {
            HideControls({setting->label, setting->control});
        }
    }
    // Then what follows another control, once every limit has had its say.
    for (const SSetting* setting : m_bound) {
        for (const SHideWhen& when : setting->hiddenWhen) {
            // A followed control that the form does not have counts as hidden too. The pass runs
            // once in catalogue order, so a control hidden here is seen by the settings after it.
            if (when.test == EHideTest::ControlHidden && !IsControlShown(when.control)) {
                HideControls({setting->label, setting->control});
            }
        }
    }
}

void CBaseView::LoadSettings() {
    // While this is false WriteControl returns at once. An exception during the fill leaves it
    // false, so a half-filled page writes nothing through its connected controls.
    m_settingsLoaded = false;
    std::set<int> loaded;
    for (const SSetting* setting : m_bound) {
        // Each control is filled once, with the texts of its first setting that is not
        // page-filled; LoadControl then gathers all its settings itself.
        if (IsPageFilledList(*setting) || !loaded.insert(setting->control).second) {
            continue;
        }
        if (auto* combo = qobject_cast<QComboBox*>(Control(setting->control))) {
            // clear and addItem move the current index, which would otherwise signal a change.
            const QSignalBlocker blocker(combo);
            combo->clear();
            for (const SChoice& choice : setting->choices) {
                combo->addItem(QString::fromStdString(LoadString(choice.text)));
            }
        }
        if (IsControlShown(setting->control)) {
            LoadControl(setting->control);
        }
    }
    m_settingsLoaded = true;
}

// Reads every setting bound to the control and combines them into one state. Signals are blocked
// for lists and buttons, so showing a stored value does not write it back.
void CBaseView::LoadControl(int controlId) {
    QWidget* control = Control(controlId);
    int position = -1;
    for (const SSetting* setting : m_bound) {
        if (setting->control != controlId || setting->attribute == nullptr ||
            IsPageFilledList(*setting)) {
            continue;
        }
        // A program error was shown and leaves the control as it is.
        const QVariant stored = m_writer.Read(ItemOf(*setting), setting->attribute, {});
        if (!stored.isValid()) {
            return;
        }
        if (setting->kind == ESettingKind::List) {
            const int at = PositionToShow(*setting, stored);
            // With several settings on one list the lowest position wins: positions 2 and 0 show
            // 0. The starting -1 means that no setting has given a position yet.
            position = position < 0 ? at : std::min(position, at);
        } else if (auto* check = qobject_cast<QAbstractButton*>(control)) {
            const QSignalBlocker blocker(check);
            check->setChecked(stored.toLongLong() != 0);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // Stored text is shown as it is; other types are shown as a decimal integer.
            edit->setText(stored.typeId() == QMetaType::QString
                              ? stored.toString()
                              : QString::number(stored.toLongLong()));
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && position >= 0) {
        SetListPosition(combo, position);
    }
}

// Works in two phases: every setting of the control is first turned into a value, then all are
// written. A state without a value for one setting therefore stops the change before anything
// reaches the profile.
void CBaseView::WriteControl(int controlId) {
    if (!m_settingsLoaded) {
        return;
    }
    QWidget* control = Control(controlId);
    std::vector<std::pair<const SSetting*, QVariant>> writes;
    for (const SSetting* setting : m_bound) {
        if (setting->control != controlId) {
            continue;
        }
        QVariant state;
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            state = combo->currentIndex();
        } else if (auto* check = qobject_cast<QAbstractButton*>(control)) {
            state = check->isChecked();
        } else {
            continue;
        }
        const std::optional<QVariant> value = ValueToWrite(*setting, state);
        if (!value) {
            // A position the catalogue does not know is refused as the rule would.
            if (setting->refusal != 0) {
                ShowMessageId(setting->refusal);
            }
            LoadControl(controlId);
            return;
        }
        writes.emplace_back(setting, *value);
    }
    // A single write needs no enclosing step; the writer restores the control through the
    // callback.
    if (writes.size() == 1) {
        WriteSetting(*writes.front().first, writes.front().second,
                     [this, controlId] { LoadControl(controlId); });
        return;
    }
    // The code below takes the first element, so an empty list must leave here.
    if (writes.empty()) {
        return;
    }
    // A control that writes several settings (the back light: on, then the timeout) makes one
    // change of them: one undo step, and a refusal of any takes back those written before it.
    // The control is set back once the whole change is taken back.
    const auto change = [this, &writes] {
        return std::all_of(writes.begin(), writes.end(), [this](const auto& write) {
            return WriteSetting(*write.first, write.second);
        });
    };
    const std::string name = StepName(*writes.front().first);
    const CProfileDocument::SEditStep step{name.empty() ? LoadString(kMsgStepChangeValue) : name,
                                           0};
    // Without an edit function the writes run directly, outside a shared step.
    const bool accepted =
        m_context.edit ? m_context.edit(step, change) != CProfileDocument::EEditResult::kRejected
                       : change();
    if (!accepted) {
        LoadControl(controlId);
    }
}

// The target item is looked up at the moment of the call, so a channel or frequency setting goes
// to the row that is current then. The result is the writer's verdict.
bool CBaseView::WriteSetting(const SSetting& setting, const QVariant& value,
                             std::function<void()> restore) {
    CValueWriter::SWrite write{ItemOf(setting), setting.attribute, value, setting.refusal,
                               std::move(restore)};
    write.stepName = StepName(setting);
    return m_writer.Write(write);
}

// Must be called after construction, because InitLayout, LoadRes and LoadData are virtual and the
// derived page has to answer them.
bool CBaseView::StartUp() {
    // Set before loading so that an ApplyVisibleSetting called from LoadData may already centre
    // the page.
    m_initialised = true;
    bool loaded = true;
    try {
        InitLayout();
    } catch (const CVelmCPSException& error) {
        ShowMessageId(error.MessageId());
        loaded = false;
    }
    // A page without a width yet is left to the first resize, which eventFilter handles.
    if (viewport()->width() > 0) {
        CenterLayout();
        UpdateScrollSizes();
    }
    return loaded;
}

void CBaseView::InitLayout() {
    const int dpi = std::max(1, logicalDpiY());
    m_pageTitleFont = font();
    m_pageTitleFont.setPixelSize(12 * dpi / 72);
    // Pixel sizes use integer division: at 96 dpi the page title gets 12 * 96 / 72 = 16 pixels and
    // a column title 12 * 96 / 80 = 14.
    m_pageTitleFont.setWeight(QFont::Bold);
    m_columnTitleFont = font();
    m_columnTitleFont.setPixelSize(12 * dpi / 80);
    m_columnTitleFont.setWeight(QFont::DemiBold);
    for (const SLayoutRow& row : m_rows) {
        QWidget* control = Control(row.controlId);
        if (control == nullptr) {
            continue;
        }
        if (row.kind == ELayoutKind::PageTitle) {
            control->setFont(m_pageTitleFont);
        } else if (row.kind == ELayoutKind::ColumnTitle) {
            control->setFont(m_columnTitleFont);
        }
    }
    ApplyFormTexts(*m_form);
    // The form's own texts are in place by now, so a page can replace them in LoadRes, and
    // LoadData finds the lists and limits LoadRes prepared.
    LoadRes();
    LoadData();
}

QWidget* CBaseView::Control(int controlId) const {
    const auto found = m_controls.find(controlId);
    return found == m_controls.end() ? nullptr : found->second;
}

// Raises a program error for an id the form lacks, where Control returns nullptr.
SPageRect CBaseView::GetCtrlRect(int controlId) const {
    const QWidget* control = Control(controlId);
    if (control == nullptr) {
        VELM_RAISE(kMsgConvertCoordinate, "ID=" + std::to_string(controlId),
                   "CBaseView::GetCtrlRect");
    }
    return ToPageRect(control->geometry());
}

bool CBaseView::IsControlShown(int controlId) const {
    const QWidget* control = Control(controlId);
    // isHidden reports an explicit hide. isVisible would also be false for every control while the
    // page itself is not on screen, as during start-up.
    return control != nullptr && !control->isHidden();
}

// Works as a list of what may be shown: a control is hidden when its entry says so and also when
// it has no entry. An empty list of entries thus hides every control of the form. Without product
// queries the page stays as it is.
void CBaseView::ApplyVisibleSetting(const std::string& pageKey) {
    if (m_context.queries == nullptr) {
        return;
    }
    const std::string radioKind = IsDisplayModel(m_context.root) ? "Display" : "NonDisplay";
    const std::vector<CXmlNode> entries =
        ApplicableEntries(m_context.queries->GetVisibleSettingNodes(pageKey), radioKind);
    // The rules only ever hide: a control listed as hidden once stays hidden.
    std::set<int> listed;
    for (const CXmlNode& entry : entries) {
        const int id = EntryId(entry);
        listed.insert(id);
        // An entry without isVisible leaves its control as it is; text that is not a number reads
        // as 0 and hides it.
        if (entry.HasAttribute("isVisible") &&
            std::atoi(entry.GetAttribute("isVisible").c_str()) == 0) {
            if (QWidget* control = Control(id)) {
                control->hide();
            }
        }
    }
    for (const auto& [id, control] : m_controls) {
        if (listed.count(id) == 0) {
            control->hide();
        }
    }
    // Gaps are closed before centring, which works on the rectangles this leaves in m_current.
    // Before StartUp the centring is left out.
    CompactLayout();
    if (m_initialised && viewport()->width() > 0) {
        CenterLayout();
    }
    UpdateScrollSizes();
}

void CBaseView::ShowControlHelp(int controlId) {
    std::string topic;
    try {
        if (!m_helpKey.empty() && m_context.queries != nullptr) {
            m_context.queries->GetHelpPageName(m_helpKey, std::to_string(controlId), topic);
        }
    } catch (const CVelmCPSException&) {
        return;  // the help pane keeps what it shows
    }
    // Reached with an empty topic when the page has no help key or no queries, which clears the
    // previous topic for the listener.
    emit HelpTopicRequested(QString::fromStdString(topic));
}

// One item for each layout row, in row order; a row without a control counts as hidden.
std::vector<SLayoutItem> CBaseView::LayoutItems() const {
    std::vector<SLayoutItem> items;
    for (size_t index = 0; index < m_rows.size(); ++index) {
        const QWidget* control = Control(m_rows[index].controlId);
        items.push_back({m_current[index], control != nullptr && !control->isHidden()});
    }
    return items;
}

void CBaseView::CompactLayout() {
    // Compaction starts from the form's vertical positions each time, so that running it again
    // after more controls were hidden gives the same page as running it once.
    std::vector<SLayoutItem> items = LayoutItems();
    for (size_t index = 0; index < items.size(); ++index) {
        // Left and right still come from m_current, so sideways shifts survive, while a new height
        // set by MoveControl does not enter the compaction.
        items[index].rect.top = m_template[index].top;
        items[index].rect.bottom = m_template[index].bottom;
    }
    // The leading :: selects the free layout function; without it the name would mean this member.
    Apply(::CompactLayout(m_rows, items));
    m_form->update();
}

// m_content is handed in and replaced by the result, so the next centring starts from where this
// one left the content.
void CBaseView::CenterLayout() {
    const SCenteredLayout centred =
        ::CenterLayout(m_rows, LayoutItems(), m_content, viewport()->width());
    m_content = centred.content;
    Apply(centred.rects);
    m_form->update();
}

void CBaseView::UpdateScrollSizes() {
    const std::vector<SLayoutItem> items = LayoutItems();
    const SPageRect content = ContentRect(m_rows, items);
    // With nothing to measure, the last known content stays in use.
    if (!content.IsEmpty()) {
        m_content = content;
    }
    const SScrollExtent extent = ScrollExtent(m_rows, items, m_content);
    // The form covers at least the viewport: an extent of 600 by 900 in a viewport of 800 by 500
    // gives a form of 800 by 900, which scrolls vertically.
    m_form->resize(std::max(extent.width, viewport()->width()),
                   std::max(extent.height, viewport()->height()));
}

// Records the rectangle in m_current as well, or the next centring would put the control back at
// its old place.
void CBaseView::MoveControl(int controlId, const SPageRect& rect) {
    QWidget* control = Control(controlId);
    if (control == nullptr) {
        return;
    }
    control->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    for (size_t index = 0; index < m_rows.size() && index < m_current.size(); ++index) {
        if (m_rows[index].controlId == controlId) {
            m_current[index] = rect;
        }
    }
}

// Moves hidden controls too. rects replaces m_current whole, so it must hold one rectangle for
// each row, in row order.
void CBaseView::Apply(const std::vector<SPageRect>& rects) {
    for (size_t index = 0; index < rects.size() && index < m_rows.size(); ++index) {
        if (QWidget* control = Control(m_rows[index].controlId)) {
            const SPageRect& rect = rects[index];
            control->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
        }
    }
    m_current = rects;
}

void CBaseView::ShowMessageId(uint32_t messageId) const {
    if (m_context.messages != nullptr) {
        m_context.messages->ShowMessage(LoadString(messageId), true);
    }
}

void CBaseView::HideControls(std::initializer_list<int> controlIds) {
    for (const int id : controlIds) {
        if (QWidget* control = Control(id)) {
            control->hide();
        }
    }
}

// Shifts the stored rectangle and the widget together. Ids that are not in the layout table are
// left alone.
void CBaseView::ShiftControls(std::initializer_list<int> controlIds, int dx) {
    for (const int id : controlIds) {
        for (size_t index = 0; index < m_rows.size(); ++index) {
            if (m_rows[index].controlId != id) {
                continue;
            }
            m_current[index].left += dx;
            m_current[index].right += dx;
            if (QWidget* control = Control(id)) {
                control->move(control->x() + dx, control->y());
            }
        }
    }
}

void CBaseView::ColourAsTitle(QWidget& title) {
    QPalette colours = title.palette();
    colours.setColor(QPalette::Window, kTitleBackground);
    colours.setColor(QPalette::WindowText, Qt::white);
    title.setPalette(colours);
    // A label does not paint its palette background unless this is set.
    title.setAutoFillBackground(true);
}

void CBaseView::SetListPosition(QComboBox* combo, int position) {
    const QSignalBlocker blocker(combo);
    // In a list of three, position 5 becomes 2 and -1 becomes 0. The inner max keeps the upper
    // bound from falling below 0 for an empty list, which clamp does not allow.
    combo->setCurrentIndex(std::clamp(position, 0, std::max(0, combo->count() - 1)));
}

void CBaseView::FocusTitle() {
    if (!m_rows.empty()) {
        if (QWidget* title = Control(m_rows.front().controlId)) {
            title->setFocus(Qt::OtherFocusReason);
        }
    }
}

// The page hands its own focus on to the title.
void CBaseView::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    FocusTitle();
}

// Serves the viewport (resize), the form (clicks) and the input controls (wheel and focus).
bool CBaseView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && event->type() == QEvent::Resize) {
        // A zero width changes nothing; the first real size centres the page.
        if (m_initialised && viewport()->width() != 0) {
            // A resize returns the page to its top left corner before it is laid out again.
            horizontalScrollBar()->setValue(0);
            verticalScrollBar()->setValue(0);
            CenterLayout();
            UpdateScrollSizes();
        }
    } else if (watched == m_form && event->type() == QEvent::MouseButtonPress) {
        // A press reaches the form when no control has taken it, so a click beside the fields
        // takes the focus away from the one being edited.
        FocusTitle();
    } else if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) != nullptr &&
               !static_cast<QWidget*>(watched)->hasFocus()) {
        // A list the mouse passes over while the page scrolls keeps its value.
        wheelEvent(static_cast<QWheelEvent*>(event));
        // Stops the event here; passed on, it would change the list's position.
        return true;
    } else if (event->type() == QEvent::FocusIn) {
        // An id of 0 stands for an object that is no control of the form. The event goes on below,
        // so the control still receives its focus.
        if (const int id = ControlIdOf(watched); id != 0) {
            ShowControlHelp(id);
        }
    }
    // QScrollArea watches the form's size through this same filter to update its scroll bars, so
    // events not consumed above must reach it.
    return QScrollArea::eventFilter(watched, event);
}
