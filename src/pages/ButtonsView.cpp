/*
 * Rebuilds the whole page from the profile in LoadData and sends the user's choices back through
 * WriteSetting. A rebuild runs in a fixed order: visibility rules, feature lists, combo box
 * entries, then ShowValues, which finds stored values by searching those entries and so needs them
 * filled. Combo box changes are ignored while m_loading is set, and the filling code also blocks
 * signals, so showing a value does not write it. After an edit the lists are matched to the
 * profile again, and PlaceOption moves the one shared set of option rows beside the button whose
 * feature needs it.
 */
#include "pages/ButtonsView.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "model/ProfileChecks.h"
#include "pages/ButtonsViewIds.h"
#include "pages/PageContext.h"
#include "pages/PageMessages.h"
#include "pages/RadioPicture.h"
#include "pages/ViewHints.h"
#include "settings/ProductQueries.h"
#include "ui_ButtonsForm.h"

namespace {

using K = ELayoutKind;
using C = ELayoutColumn;
using namespace ButtonsIds;

// The keypad lock's label and box share a line: as the two columns of one group, hiding both
// moves what is below up by one line, not by two.
constexpr SLayoutRow kLayout[] = {
    {kTitle, K::PageTitle},
    {kKeypadLockLabel, K::Ordinary, C::Left},
    {kKeypadLock, K::Ordinary, C::Right},
    {kPicture},
    {kFeatureTitle, K::PageTitle},
    {1009},
    {kSideButton1},
    {1010},
    {kSideButton2},
    {1011},
    {kButtonA},
    {1012},
    {kButtonB},
    {1013},
    {kButtonC},
    {kButtonReset},
    {kScrambleLabel},
    {kScramble},
    {kPreset1Label},
    {kPreset1},
    {kPreset2Label},
    {kPreset2},
    {kCallToneLabel},
    {kCallTone},
    {0},
};

// The option rows a feature brings up beside its button.
struct SOption {
    // Compared with SButtonFeature::value of the selected entry in PlaceOption.
    int code;
    int label;
    int list;
};
// The index of a row here is what SButton::shownOption and m_optionAllowed use, so a row added
// here needs a larger m_optionAllowed too.
constexpr SOption kOptions[] = {
    {ButtonCode::kScramble, kScrambleLabel, kScramble},
    {ButtonCode::kCallTone, kCallToneLabel, kCallTone},
    {ButtonCode::kPreset1, kPreset1Label, kPreset1},
    {ButtonCode::kPreset2, kPreset2Label, kPreset2},
};

// The feature names of the document and the strings that translate them, in the order they
// are replaced.
struct STranslation {
    const char* name;
    uint32_t text;
};
// Each entry is applied to the whole text in turn, so a later entry also sees what an earlier one
// put in. Text that matches no entry stays untranslated.
constexpr STranslation kTranslations[] = {
    {"Monitor", 416},      {"Scan/Nuisance Channel Delete", 417},
    {"Call Tone", 207},    {"Tx Power Selection", 419},
    {"Scramble", 237},     {"Repeater/Talkaround", 421},
    {"No Operation", 422}, {"Backlight", 423},
    {"Preset 1", 424},     {"Preset 2", 425},
};

constexpr uint32_t kMsgButtonReset = 150;
constexpr uint32_t kMsgOff = 220;
constexpr uint32_t kMsgCallToneEntry = 221;

// Both a missing attribute (exception) and an empty value give the fallback. A value that is
// present but not a number gives 0 instead, because that is what QVariant::toInt returns.
int QuietInt(const CDataItem& item, const char* attribute, int fallback) {
    try {
        const QVariant value = item.GetAttributeValue(attribute);
        return value.isValid() ? value.toInt() : fallback;
    } catch (const CVelmCPSException&) {
        return fallback;
    }
}

QString ChannelName(const CDataItem& channel) {
    try {
        return channel.GetAttributeValue("name").toString();
    } catch (const CVelmCPSException&) {
        return {};
    }
}

}  // namespace

// The columns of m_buttons are control, profile attribute, programmable, the code Button Reset
// writes, the list's choices (filled later) and the option row shown, where -1 means none.
CButtonsView::CButtonsView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kButtons, kLayout, parent),
      m_ui(std::make_unique<Ui::ButtonsForm>()),
      m_buttons{{
          {kSideButton1, "side1_but", false, 7, {}, -1},
          {kSideButton2, "side2_but", false, 4, {}, -1},
          {kButtonA, "upper_right_but", true, 3, {}, -1},
          {kButtonB, "lower_left_but", true, 9, {}, -1},
          {kButtonC, "lower_right_but", true, 10, {}, -1},
      }} {
    // setupUi creates the widgets, so the control lookups and connections below have to follow it.
    m_ui->setupUi(Form());
    AttachForm();
    if (QWidget* frame = Control(kPicture)) {
        m_picture = new CRadioPicture(frame);
    }
    for (SButton& button : m_buttons) {
        if (QComboBox* list = List(button.control)) {
            // Capturing the button by reference works because m_buttons is a fixed array inside
            // this object: its elements do not move while the view lives, and the connection ends
            // with the view.
            connect(list, &QComboBox::currentIndexChanged, this, [this, &button] {
                if (!m_loading) {
                    OnButtonChanged(button);
                }
            });
        }
    }
    for (const int preset : {0, 1}) {
        if (QComboBox* list = List(preset == 0 ? kPreset1 : kPreset2)) {
            connect(list, &QComboBox::currentIndexChanged, this, [this, preset] {
                if (!m_loading) {
                    OnPresetChanged(preset);
                }
            });
        }
    }
    if (QComboBox* list = List(kCallTone)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_loading) {
                OnCallToneChanged();
            }
        });
    }
    if (auto* reset = qobject_cast<QPushButton*>(Control(kButtonReset))) {
        connect(reset, &QPushButton::clicked, this, [this] { OnButtonReset(); });
    }
}

// Defined here and not in the header because unique_ptr needs the complete Ui::ButtonsForm to
// delete it, and the header only declares that type.
CButtonsView::~CButtonsView() = default;

std::span<const SLayoutRow> CButtonsView::LayoutTable() {
    return kLayout;
}

std::string CButtonsView::TranslatedFeatureName(const std::string& name) {
    std::string text = name;
    for (const STranslation& translation : kTranslations) {
        const std::string from = translation.name;
        const std::string to = LoadString(translation.text);
        // The search resumes behind the inserted text. Starting again at the same place would loop
        // forever on a translation that contains the name it replaces.
        for (size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

CDataItem CButtonsView::Setting() const {
    return Context().root.Child("setting");
}

int64_t CButtonsView::LimitValue(const std::string& attribute) const {
    // A limit the profile does not carry counts as not set.
    try {
        return Context().root.Child("limit").GetAttributeValue(attribute).toLongLong();
    } catch (const CVelmCPSException&) {
        return 0;
    }
}

int CButtonsView::StoredInt(const CDataItem& item, const char* attribute) const {
    return QuietInt(item, attribute, 0);
}

QComboBox* CButtonsView::List(int control) const {
    return qobject_cast<QComboBox*>(Control(control));
}

// Gives the control id of the option's list, not the row index. An unknown button and a button
// without an option both give 0.
int CButtonsView::OptionShownBy(int buttonControl) const {
    for (const SButton& button : m_buttons) {
        if (button.control == buttonControl && button.shownOption >= 0) {
            return kOptions[button.shownOption].list;
        }
    }
    return 0;
}

// Any preset other than 0 reads as the second one, so the index cannot leave the array.
const std::vector<int>& CButtonsView::PresetChannels(int preset) const {
    return m_presetChannels[preset == 0 ? 0 : 1];
}

void CButtonsView::LoadData() {
    m_loading = true;
    // The option rows take part in the visibility rules, then wait for a feature to call them.
    for (const SOption& option : kOptions) {
        // An earlier load or PlaceOption may have left these rows hidden. Showing them first keeps
        // that from being mistaken for a row the visibility rules forbid.
        for (const int id : {option.label, option.list}) {
            if (QWidget* control = Control(id)) {
                control->show();
            }
        }
    }
    HideByCatalogue();
    ApplyVisibleSetting(PageKey());
    for (size_t row = 0; row < std::size(kOptions); ++row) {
        // Taken after the rules have run and before the rows are hidden again; at any other moment
        // the answer would not reflect the rules. An option counts as allowed only when both its
        // label and its list are shown.
        m_optionAllowed[row] =
            IsControlShown(kOptions[row].label) && IsControlShown(kOptions[row].list);
        HideControls({kOptions[row].label, kOptions[row].list});
    }
    // The rows were just hidden, so the buttons must forget them. With an old index left in place,
    // PlaceOption would see no change and return without showing the row.
    for (SButton& button : m_buttons) {
        button.shownOption = -1;
    }
    LoadSettings();
    // If the feature lists cannot be read, the filling and ShowValues are skipped, since both
    // depend on m_lists.
    if (LoadFeatureLists()) {
        FillButtonLists();
        FillPresetLists();
        FillCallTones();
        ShowValues();
    }
    m_loading = false;
}

// Reloads for hint 0 and for hints about buttons, a channel or the channel list, because the
// preset lists show channel names. Other hints leave the page as it is.
void CButtonsView::OnUpdate(uint32_t hint) {
    const int kind = HintKind(hint);
    if (hint == 0 || kind == PageKind::kButtons || kind == PageKind::kChannel ||
        kind == PageKind::kChannels) {
        LoadData();
    }
}

bool CButtonsView::LoadFeatureLists() {
    // Cleared first, so that a failure below leaves empty lists and not those of a previous load.
    m_lists = {};
    const CXmlDocument* document = Context().buttonList;
    if (document == nullptr || document->IsNull() || Context().queries == nullptr) {
        ShowMessageId(kMsgFilesNotAvailable);
        return false;
    }
    try {
        m_lists = ReadButtonFeatures(*document, Context().queries->GetRegionName(),
                                     IsDisplayModel(Context().root));
    } catch (const CVelmCPSException&) {
        ShowMessageId(kMsgFilesNotAvailable);
        return false;
    }
    LoadPicture();
    return true;
}

void CButtonsView::LoadPicture() {
    if (m_picture == nullptr) {
        return;
    }
    // The marks are in the same order as m_buttons: side buttons 1 and 2, then A, B and C.
    const std::array<QString, CRadioPicture::kButtons> marks = {
        QString::fromStdString(LoadString(kMarkSideButton1)),
        QString::fromStdString(LoadString(kMarkSideButton2)),
        QString::fromStdString(LoadString(kMarkButtonA)),
        QString::fromStdString(LoadString(kMarkButtonB)),
        QString::fromStdString(LoadString(kMarkButtonC))};
    QImage image;
    QFile file(QString::fromStdString(Context().installPath + "/lib/" + m_lists.picture));
    // The empty name is tested first, since the path would then be just the lib folder. The null
    // format lets Qt detect the image type from the file's content. On failure the marks are still
    // set, over an empty image.
    if (m_lists.picture.empty() || !file.open(QIODevice::ReadOnly) || !image.load(&file, nullptr)) {
        // The page works without its picture.
        ShowMessageId(kMsgFilesNotAvailable);
        image = QImage();
    }
    m_picture->SetPicture(image, marks);
}

void CButtonsView::FillButtonLists() {
    // The leading :: picks the type declared outside the class; plain LimitValue would name the
    // member function here.
    const ::LimitValue limit = [this](const std::string& attribute) {
        return LimitValue(attribute);
    };
    for (SButton& button : m_buttons) {
        // Choices are computed even when the control is missing. The combo box gets one entry per
        // choice in the same order, which lets PlaceOption use the current index directly as an
        // index into choices.
        button.choices = ButtonChoices(m_lists, button.programmable, limit);
        QComboBox* list = List(button.control);
        if (list == nullptr) {
            continue;
        }
        // Clearing the list and adding the first entry both change the current index, which would
        // otherwise emit currentIndexChanged.
        const QSignalBlocker blocker(list);
        list->clear();
        for (const SButtonFeature& feature : button.choices) {
            list->addItem(QString::fromStdString(TranslatedFeatureName(feature.name)));
        }
    }
}

// Takes up to two passes. The first looks for the stored code; if the list has no entry for it,
// the code is replaced by no operation and the second pass looks for that. If this is not offered
// either, or the write throws, nothing is selected.
void CButtonsView::ShowStoredFeature(SButton& button) {
    QComboBox* list = List(button.control);
    if (list == nullptr) {
        return;
    }
    const QSignalBlocker blocker(list);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int code = StoredInt(Setting(), button.attribute);
        // Goes from code to feature to translated name to list position. The name must match
        // exactly, so this has to use the same translation as FillButtonLists.
        if (const std::optional<SButtonFeature> feature = FeatureOfCode(m_lists, code)) {
            const int position =
                list->findText(QString::fromStdString(TranslatedFeatureName(feature->name)),
                               Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (position >= 0) {
                list->setCurrentIndex(position);
                return;
            }
        }
        if (attempt > 0) {
            break;
        }
        // A feature the lists do not offer is stored as no operation, without a step: the
        // radio of this model has no such feature.
        try {
            int messageId = 0;
            int style = 0;
            Setting().SetAttributeValue(button.attribute, QVariant(ButtonCode::kNone), messageId, 0,
                                        style);
        } catch (const CVelmCPSException& error) {
            ShowMessageId(error.MessageId());
            break;
        }
    }
    list->setCurrentIndex(-1);
}

// Works from the entry selected in the list, not from the profile, so the list has to show the
// right feature before this is called. No selection, or a feature without an option, gives row -1.
void CButtonsView::PlaceOption(SButton& button) {
    const QComboBox* list = List(button.control);
    int row = -1;
    if (list != nullptr && list->currentIndex() >= 0 &&
        static_cast<size_t>(list->currentIndex()) < button.choices.size()) {
        const int code = button.choices[static_cast<size_t>(list->currentIndex())].value;
        for (size_t i = 0; i < std::size(kOptions); ++i) {
            if (kOptions[i].code == code) {
                row = static_cast<int>(i);
            }
        }
    }
    // The right row is already in place, or none is needed and none is shown, so nothing has to
    // move.
    if (row == button.shownOption) {
        return;
    }
    if (button.shownOption >= 0) {
        const SOption& old = kOptions[button.shownOption];
        HideControls({old.label, old.list});
        // Reset before the early return below, so that OptionShownBy reports 0 when no new row
        // follows.
        button.shownOption = -1;
    }
    if (row < 0 || !m_optionAllowed[static_cast<size_t>(row)] || list == nullptr) {
        UpdateScrollSizes();
        return;
    }
    // A row another button showed (a profile with one feature on two buttons) comes here.
    for (SButton& other : m_buttons) {
        if (other.shownOption == row) {
            other.shownOption = -1;
        }
    }
    const SOption& option = kOptions[row];
    // The label goes directly right of the button's list and 2 lower, and the option's box 10
    // right of the label. With a list ending at 200 with top 50, a label of 60 by 12 and a box of
    // 80 by 14, the label spans 200 to 260 and 52 to 64, and the box 270 to 350 and 50 to 64.
    const SPageRect at = GetCtrlRect(button.control);
    const SPageRect label = GetCtrlRect(option.label);
    const SPageRect box = GetCtrlRect(option.list);
    MoveControl(option.label,
                {at.right, at.top + 2, at.right + label.Width(), at.top + 2 + label.Height()});
    const int left = at.right + label.Width() + 10;
    MoveControl(option.list, {left, at.top, left + box.Width(), at.top + box.Height()});
    Control(option.label)->show();
    Control(option.list)->show();
    button.shownOption = row;
    UpdateScrollSizes();
}

void CButtonsView::FillPresetLists() {
    const CDataItem root = Context().root;
    const CDataItem channels = root.Child("channels");
    // The smaller of the two counts, so that a stored number larger than the channels present does
    // not index past the last one.
    const int used = std::min(StoredInt(Setting(), "numberChannels"), channels.GetChildCount());
    for (const int preset : {0, 1}) {
        // Emptied even when the control is missing, so PresetChannels does not return indices from
        // an earlier fill.
        m_presetChannels[preset].clear();
        QComboBox* list = List(preset == 0 ? kPreset1 : kPreset2);
        if (list == nullptr) {
            continue;
        }
        const QSignalBlocker blocker(list);
        list->clear();
        for (int index = 0; index < used; ++index) {
            const CDataItem channel = channels.Child(index);
            // Disabled channels are skipped, so list positions and channel indices drift apart and
            // m_presetChannels keeps the link. With channels 0, 1 and 2 and channel 1 disabled it
            // holds 0 and 2. A channel without the attribute counts as enabled.
            if (QuietInt(channel, "disable_channel", 0) != 0) {
                continue;
            }
            list->addItem(ChannelName(channel));
            m_presetChannels[preset].push_back(index);
        }
    }
}

void CButtonsView::SelectPresetChannel(int preset) {
    QComboBox* list = List(preset == 0 ? kPreset1 : kPreset2);
    if (list == nullptr) {
        return;
    }
    // Without the blocker, setting the index would call OnPresetChanged outside a load and write
    // the preset again.
    const QSignalBlocker blocker(list);
    const CDataItem channels = Context().root.Child("channels");
    // A missing value becomes -1 and not 0, because 0 is a real channel index.
    const int index = QuietInt(Setting().Child(preset), "channel", -1);
    // A channel that is gone (deleted, not in use) or disabled is in no entry: no selection.
    int position = -1;
    if (index >= 0 && index < channels.GetChildCount()) {
        position = list->findText(ChannelName(channels.Child(index)),
                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    list->setCurrentIndex(position);
}

void CButtonsView::FillCallTones() {
    QComboBox* list = List(kCallTone);
    if (list == nullptr) {
        return;
    }
    const QSignalBlocker blocker(list);
    list->clear();
    // Off takes position 0, so the list position equals the tone number: position 3 is tone 3.
    // ShowValues and OnCallToneChanged rely on this and use the index as the stored value.
    list->addItem(QString::fromStdString(LoadString(kMsgOff)));
    const QString entry = QString::fromStdString(LoadString(kMsgCallToneEntry));
    // A missing or negative limit leaves only the Off entry, and a limit of 300 is cut to 255
    // tones.
    const int64_t tones = std::clamp<int64_t>(LimitValue("max_call_tones"), 0, 255);
    for (int64_t tone = 1; tone <= tones; ++tone) {
        list->addItem(QStringLiteral("%1 %2").arg(entry).arg(tone));
    }
}

void CButtonsView::ShowValues() {
    // The old state is put back at the end and not simply cleared, since LoadData calls this while
    // it is still loading and the flag must stay set until it finishes.
    const bool loading = m_loading;
    m_loading = true;
    for (SButton& button : m_buttons) {
        // Selects the entry first, because PlaceOption reads the list's current index.
        ShowStoredFeature(button);
        PlaceOption(button);
    }
    SelectPresetChannel(0);
    SelectPresetChannel(1);
    if (QComboBox* list = List(kCallTone)) {
        const QSignalBlocker blocker(list);
        const int tone = StoredInt(Setting(), "callTone");
        // A stored tone beyond the entries, such as 12 in a list of 11, shows as no selection and
        // is left as it is in the profile.
        list->setCurrentIndex(tone >= 0 && tone < list->count() ? tone : -1);
    }
    for (const int id : {kKeypadLock, kScramble}) {
        if (IsControlShown(id)) {
            LoadControl(id);
        }
    }
    m_loading = loading;
}

// Turns the selected text back into a feature code and writes it. Does nothing without a list, a
// bound setting or a selection.
void CButtonsView::OnButtonChanged(SButton& button) {
    const QComboBox* list = List(button.control);
    const SSetting* setting = BoundSetting(button.attribute);
    if (list == nullptr || setting == nullptr || list->currentIndex() < 0) {
        return;
    }
    // The chosen name in the common list (a side button), or in the common, kind and preset
    // lists (a programmable button).
    const std::string name = list->currentText().toStdString();
    std::optional<int> code;
    for (const auto* entries : {&m_lists.common, &m_lists.kind, &m_lists.preset}) {
        // Ends the search once a code is found, and for a side button after the common list. When
        // a name is in several lists, the earliest list wins.
        if (code || (!button.programmable && entries != &m_lists.common)) {
            break;
        }
        for (const SButtonFeature& entry : *entries) {
            if (TranslatedFeatureName(entry.name) == name) {
                code = entry.value;
                break;
            }
        }
    }
    // A programmable button whose name is in none of the lists gets a message and its stored
    // feature back; nothing is written.
    if (!code && button.programmable) {
        ShowMessageId(kMsgFilesNotAvailable);
        ShowStoredFeature(button);
        return;
    }
    // A name the common list does not know is -1, which the rules refuse.
    WriteSetting(*setting, QVariant(code.value_or(-1)), [this, &button] {
        ShowStoredFeature(button);
        PlaceOption(button);
    });
    // Puts the option beside the feature the list now shows. If the callback has already placed
    // that row, PlaceOption returns at once.
    PlaceOption(button);
}

void CButtonsView::OnPresetChanged(int preset) {
    const QComboBox* list = List(preset == 0 ? kPreset1 : kPreset2);
    const SSetting* setting = nullptr;
    // The two presets are told apart by element kind and index, not by attribute name as with the
    // buttons and the call tone.
    for (const SSetting* bound : BoundSettings()) {
        if (bound->element == ESettingElement::Preset && bound->elementIndex == preset) {
            setting = bound;
        }
    }
    const int position = list != nullptr ? list->currentIndex() : -1;
    if (setting == nullptr || position < 0) {
        return;
    }
    // The chosen name among the channels in use now (another window may have deleted or
    // renamed one since the list was filled): the first enabled channel of that name.
    const QString name = list->itemText(position);
    const CDataItem channels = Context().root.Child("channels");
    // Same bound as in FillPresetLists, so only channels that could appear in the list are
    // searched.
    const int used = std::min(StoredInt(Setting(), "numberChannels"), channels.GetChildCount());
    std::optional<int> channel;
    for (int index = 0; index < used && !channel; ++index) {
        const CDataItem candidate = channels.Child(index);
        if (ChannelName(candidate) == name && QuietInt(candidate, "disable_channel", 0) == 0) {
            channel = index;
        }
    }
    if (!channel) {
        // The list is out of date, so both presets are filled and selected again: they offer the
        // same channels.
        ShowMessageId(setting->refusal);
        FillPresetLists();
        SelectPresetChannel(0);
        SelectPresetChannel(1);
        return;
    }
    WriteSetting(*setting, QVariant(*channel), [this, preset] { SelectPresetChannel(preset); });
    // Selects from the profile again, so the list ends on the channel that is really stored.
    SelectPresetChannel(preset);
}

void CButtonsView::OnCallToneChanged() {
    const QComboBox* list = List(kCallTone);
    const SSetting* setting = BoundSetting("callTone");
    if (list == nullptr || setting == nullptr || list->currentIndex() < 0) {
        return;
    }
    WriteSetting(*setting, QVariant(list->currentIndex()), [this] { ShowValues(); });
}

void CButtonsView::OnButtonReset() {
    // Without a message service the question cannot be asked, and the reset does not run.
    if (Context().messages == nullptr ||
        !Context().messages->AskYesNo(LoadString(kMsgResetButtons))) {
        return;
    }
    FillPresetLists();  // the channels as they are now
    // False means the setting is not bound or the write did not succeed; the change below stops at
    // the first false.
    const auto write = [this](const char* attribute, int value) {
        const SSetting* setting = BoundSetting(attribute);
        return setting != nullptr && WriteSetting(*setting, QVariant(value));
    };
    // With channels 0, 2 and 5 enabled, preset 1 gets 0 and preset 2 gets 2; with only channel 4
    // enabled both get 4. With none enabled the preset keeps its value and the reset still counts
    // as successful.
    const auto writePreset = [this](int preset) {
        const std::vector<int>& channels = m_presetChannels[preset];
        if (channels.empty()) {
            return true;
        }
        // Preset 2 takes the second enabled channel when there are two.
        const size_t entry = preset == 0 || channels.size() < 2 ? 0 : 1;
        for (const SSetting* bound : BoundSettings()) {
            if (bound->element == ESettingElement::Preset && bound->elementIndex == preset) {
                return WriteSetting(*bound, QVariant(channels[entry]));
            }
        }
        return false;
    };
    // All of it is one step: Undo gives every button, option and preset back at once.
    const auto change = [&] {
        // When each button already has its default, both passes are skipped and no button is
        // needlessly cleared and rewritten.
        const bool differs =
            std::any_of(m_buttons.begin(), m_buttons.end(), [this](const SButton& b) {
                return StoredInt(Setting(), b.attribute) != b.defaultCode;
            });
        if (differs) {
            // No operation first, so that the one-feature-one-button rule sees no clash on the
            // way to the defaults.
            for (const SButton& button : m_buttons) {
                if (!write(button.attribute, ButtonCode::kNone)) {
                    return false;
                }
            }
            // Suppose button A holds 9 and button B holds 3, with defaults 3 and 9. Writing 3 to A
            // directly would clash with B; after the first pass both are free.
            for (const SButton& button : m_buttons) {
                if (!write(button.attribute, button.defaultCode)) {
                    return false;
                }
            }
        }
        if (StoredInt(Setting(), "callTone") != 0 && !write("callTone", 0)) {
            return false;
        }
        if (StoredInt(Setting(), "disableSelectableScramble") != 0 &&
            !write("disableSelectableScramble", 0)) {
            return false;
        }
        // Preset 2 is not tried when preset 1 fails.
        return writePreset(0) && writePreset(1);
    };
    const CProfileDocument::SEditStep step{LoadString(kMsgButtonReset), 0};
    // Without an edit handler the same writes run directly, not grouped as one step.
    if (Context().edit) {
        Context().edit(step, change);
    } else {
        change();
    }
    // Runs whether or not the change succeeded, so the page shows what the profile now holds.
    ShowValues();
}
