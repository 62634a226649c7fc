// CChannelView, continued: its writes and the handlers of its controls, each action one step.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/ChannelPresets.h"
#include "pages/ChannelRules.h"
#include "pages/ChannelView.h"
#include "pages/PageContext.h"
#include "pages/PageMessages.h"
#include "pages/SettingValue.h"
#include "pages/ViewHints.h"
#include "ui_ChannelForm.h"

namespace {

constexpr uint32_t kSameFrequency = 514;
constexpr uint32_t kPresetQuestion = 534;
constexpr uint32_t kRenameStep = 5766;  // "Rename Channel %s", as the tree names it

}  // namespace

// ---- Writing ------------------------------------------------------------------------------

bool CChannelView::RunStep(const char* attribute, const std::function<bool()>& change) {
    // A rename gets its own step text, with the channel counted from 1. An attribute without a
    // setting, or a setting without a step name, falls back to the general text.
    const SSetting* setting = Setting(attribute);
    std::string name = setting != nullptr ? StepName(*setting) : std::string();
    if (std::string_view(attribute) == "name") {
        name = FormatMessage(kRenameStep, {std::to_string(m_channel + 1)});
    }
    if (name.empty()) {
        name = LoadString(kMsgStepChangeValue);
    }
    const CProfileDocument::SEditStep step{name, ChannelChangedHint(m_channel)};
    // While the step runs, m_busy keeps the handlers and OnUpdate from answering the page's own
    // changes.
    const bool busy = m_busy;
    m_busy = true;
    bool accepted = false;
    try {
        // Without an edit function the change runs directly and its own result decides. A
        // CVelmCPSException on either way is shown and leaves accepted false, so it ends like a
        // refusal.
        accepted = Context().edit
                       ? Context().edit(step, change) != CProfileDocument::EEditResult::kRejected
                       : change();
    } catch (const CVelmCPSException& error) {
        ShowMessageId(error.MessageId());
    }
    m_busy = busy;
    if (!accepted) {
        // The profile is as it was: so is the page.
        SetDefaultValue();
        SetEnableDisable(true);  // a disabled channel stays locked
    }
    return accepted;
}

bool CChannelView::WriteValue(const char* attribute, int value) {
    const SSetting* setting = Setting(attribute);
    return setting != nullptr && WriteSetting(*setting, QVariant(value));
}

// The lists are set first and then read back for the writes. For an entry with bandwidth rule 3
// and power rule 0, bandwidth goes to position 1 and may still be changed, while power goes to 0
// and is disabled. The first refused write stops the rest, and RunStep then shows the stored
// channel again.
bool CChannelView::ApplyFrequency(const SSide& side, int entry) {
    const int64_t bandwidth = EntryField(entry, "bandwidth");
    const int64_t power = EntryField(entry, "power_level");
    const bool on = !side.transmit || m_ui->repeaterCheck->isChecked();
    SetListPosition(side.bandwidth, RulePosition(bandwidth));
    side.bandwidth->setEnabled(on && Selectable(bandwidth));
    // A model without power control transmits low power only.
    SetListPosition(side.power, m_powerControl ? RulePosition(power) : 0);
    side.power->setEnabled(on && Selectable(power));
    return WriteValue(side.bandwidthAttribute, side.bandwidth->currentIndex()) &&
           WriteValue(side.powerAttribute, side.power->currentIndex()) &&
           WriteValue(side.frequencyAttribute, entry);
}

bool CChannelView::ApplyReceiveFrequency(int entry) {
    if (m_ui->txFrequencyCombo->isHidden()) {
        // One column: transmit follows receive.
        SelectFrequency(Transmit(), entry);
        if (!ApplyTransmitFrequency(entry)) {
            return false;
        }
    }
    return ApplyFrequency(Receive(), entry);
}

bool CChannelView::ApplyTransmitFrequency(int entry) {
    return ApplyFrequency(Transmit(), entry);
}

// True means that the two sides matched and the transmit list was told to move on, not that
// anything was written: the caller has to apply the new row. The move counts from the current row,
// so the list must already stand on the shared entry. It wraps at the end: with two listed rows
// and the out-of-range row selected at position 2, (2 + 1) % 3 gives 0.
bool CChannelView::CheckSameFrequency(int receive, int transmit, bool showMessage) {
    if (!IsControlShown(1024) || !m_ui->repeaterCheck->isChecked() || receive != transmit) {
        return false;
    }
    if (showMessage) {
        ShowMessageId(kSameFrequency);
    }
    QComboBox* list = m_ui->txFrequencyCombo;
    if (list->count() > 0) {
        SetListPosition(list, (list->currentIndex() + 1) % list->count());
    }
    return true;
}

// The result is true also when there was nothing to do, and false only when a write was refused.
// Both entries must be in their lists, so two equal out-of-range entries do not end repeater
// operation.
bool CChannelView::SwitchOffRepeaterIfSame(int receive, int transmit) {
    bool accepted = true;
    if (receive == transmit && Stored("repeater") != 0 && IsListed(Receive(), receive) &&
        IsListed(Transmit(), transmit)) {
        {
            // The box is cleared before ApplyRepeater runs, because CheckSameFrequency looks at
            // the box there and would otherwise move transmit to another row.
            const QSignalBlocker blocker(m_ui->repeaterCheck);
            m_ui->repeaterCheck->setChecked(false);
        }
        accepted = ApplyRepeater(false);
        SetTransmitEnabled(false);
    }
    UpdateRepeaterEnabling();
    return accepted;
}

// Switching on while both sides hold the same entry moves transmit to the next row without a
// message. This happens in the same step as the repeater value, so one undo takes both back.
bool CChannelView::ApplyRepeater(bool on) {
    m_ui->talkaroundNoteLabel->setVisible(!on && IsControlShown(1024));
    if (!WriteValue("repeater", on ? 1 : 0)) {
        return false;
    }
    if (CheckSameFrequency(Stored("rx_freq_ndx"), Stored("tx_freq_ndx"), false)) {
        RemoveStaleEntry(Transmit());
        if (!ApplyTransmitFrequency(ItemData(m_ui->txFrequencyCombo))) {
            return false;
        }
    }
    ShowTalkaroundScan(on);
    SetTransmitEnabled(on);
    return true;
}

void CChannelView::RemoveStaleEntry(const SSide& side) {
    const int last = side.frequency->count() - 1;
    if (last >= 0 && !IsListed(side, ItemData(side.frequency, last)) &&
        side.frequency->currentIndex() != last) {
        const QSignalBlocker blocker(side.frequency);
        side.frequency->removeItem(last);
    }
}

// ---- Handlers -----------------------------------------------------------------------------

void CChannelView::OnFrequencyChosen(bool transmit) {
    if (m_busy) {
        return;
    }
    const SSide side = transmit ? Transmit() : Receive();
    int entry = ItemData(side.frequency);
    if (entry == Stored(side.frequencyAttribute) || !IsListed(side, entry)) {
        return;
    }
    RemoveStaleEntry(side);
    const int receive = Stored("rx_freq_ndx");
    const int stored = Stored("tx_freq_ndx");
    // Counted after RemoveStaleEntry, so that an out-of-range row the user has just left in the
    // transmit list is no longer included.
    const bool fewTransmit = m_ui->txFrequencyCombo->count() < 2;
    RunStep(side.frequencyAttribute, [&] {
        if (!transmit) {
            // Repeater operation ends before both sides share the one frequency, which the
            // rule would refuse.
            if (fewTransmit && !SwitchOffRepeaterIfSame(entry, stored)) {
                return false;
            }
            if (!ApplyReceiveFrequency(entry)) {
                return false;
            }
            if (fewTransmit) {
                return SwitchOffRepeaterIfSame(entry, stored);
            }
            if (CheckSameFrequency(entry, stored, true)) {
                RemoveStaleEntry(Transmit());
                return ApplyTransmitFrequency(ItemData(m_ui->txFrequencyCombo));
            }
            return true;
        }
        if (fewTransmit) {
            return SwitchOffRepeaterIfSame(receive, entry) && ApplyTransmitFrequency(entry) &&
                   SwitchOffRepeaterIfSame(receive, entry);
        }
        // With receive on entry 4 and transmit rows for entries 3, 4 and 5, choosing 4 shows the
        // message and moves the list on, so 5 is read back and written instead.
        if (CheckSameFrequency(receive, entry, true)) {
            entry = ItemData(m_ui->txFrequencyCombo);
        }
        return ApplyTransmitFrequency(entry);
    });
    UpdateRepeaterEnabling();
}

// Runs when the user is about to open a list that shows the out-of-range row, and puts a real
// entry in its place. If receive is on entry 0 and the transmit list has entries 0 and 2 before
// the out-of-range row, row 0 would repeat the receive entry, so row 1 with entry 2 is taken.
void CChannelView::OnLeaveOutOfRange(bool transmit) {
    const SSide side = transmit ? Transmit() : Receive();
    QComboBox* list = side.frequency;
    if (m_busy || list->count() == 0 || IsListed(side, ItemData(list))) {
        return;
    }
    QComboBox* other = transmit ? m_ui->rxFrequencyCombo : m_ui->txFrequencyCombo;
    const int position = list->count() > 1 && ItemData(list, 0) == ItemData(other) &&
                                 IsListed(side, ItemData(list, 1))
                             ? 1
                             : 0;
    SetListPosition(list, position);
    const int entry = ItemData(list);
    if (!IsListed(side, entry)) {
        return;
    }
    RemoveStaleEntry(side);
    RunStep(side.frequencyAttribute, [&] {
        // Repeater operation ends first when both sides are to share one frequency.
        const int receive = transmit ? Stored("rx_freq_ndx") : entry;
        const int sending = transmit ? entry : Stored("tx_freq_ndx");
        // Asks ListedCount and not count(), since the transmit list may still hold its own
        // out-of-range row when the receive list is the one being changed.
        if (ListedCount(Transmit()) < 2 && !SwitchOffRepeaterIfSame(receive, sending)) {
            return false;
        }
        const bool applied =
            transmit ? ApplyTransmitFrequency(entry) : ApplyReceiveFrequency(entry);
        return applied && SwitchOffRepeaterIfSame(Stored("rx_freq_ndx"), Stored("tx_freq_ndx"));
    });
}

void CChannelView::OnReceiveListChosen(int controlId) {
    if (m_busy) {
        return;
    }
    struct STwin {
        int receive;
        const char* attribute;
        int transmit;
        const char* twinAttribute;
    };
    static constexpr STwin kTwins[] = {{1018, "rx_bw", 1020, "tx_bw"},
                                       {1028, "talkaround_power", 1021, "repeater_power"},
                                       {1019, "rx_code", 1022, "tx_code"}};
    const STwin* twin = std::ranges::find(kTwins, controlId, &STwin::receive);
    const int position = qobject_cast<QComboBox*>(Control(controlId))->currentIndex();
    RunStep(twin->attribute, [&] {
        if (!WriteValue(twin->attribute, position)) {
            return false;
        }
        if (IsControlShown(twin->transmit)) {
            return true;
        }
        // A hidden transmit side follows the receive side.
        SetListPosition(qobject_cast<QComboBox*>(Control(twin->transmit)), position);
        return WriteValue(twin->twinAttribute, position);
    });
}

void CChannelView::OnRepeaterClicked() {
    if (m_busy) {
        return;
    }
    const bool on = m_ui->repeaterCheck->isChecked();
    RunStep("repeater", [this, on] { return ApplyRepeater(on); });
    UpdateRepeaterEnabling();
}

bool CChannelView::MovePresets() {
    const CDataItem root = Context().root;
    // Must be read after disable_channel has been written, so that this channel is no longer among
    // the enabled ones. If channels 0 and 3 remain, preset 0 moves to channel 0 and preset 1 to
    // channel 3. Presets on other channels are left alone.
    const std::vector<int> enabled = EnabledChannels(root);
    for (int preset = 0; preset < 2; ++preset) {
        CDataItem item = root.Child("setting").Child(preset);
        if (item.GetAttributeValue("channel").toInt() == m_channel &&
            !Writer().Write({item, "channel", QVariant(PresetTarget(enabled, preset)), 0, {}})) {
            return false;
        }
    }
    return true;
}

void CChannelView::OnDisableClicked() {
    if (m_busy) {
        return;
    }
    const bool disable = m_ui->disableChannelCheck->isChecked();
    int level = 0;
    try {
        level = disable ? PresetUseOfChannel(Context().root, m_channel) : 0;
    } catch (const CVelmCPSException& error) {
        ShowMessageId(error.MessageId());
        LoadControl(1032);
        return;
    }
    // Only level 2 asks; at level 1 the presets move without a question. With no message service
    // the answer counts as no, and the box goes back to the stored value.
    if (level == 2 && (Context().messages == nullptr ||
                       !Context().messages->AskYesNo(LoadString(kPresetQuestion)))) {
        LoadControl(1032);
        return;
    }
    const bool accepted = RunStep("disable_channel", [&] {
        return WriteValue("disable_channel", disable ? 1 : 0) && (level == 0 || MovePresets());
    });
    if (!accepted) {
        LoadControl(1032);
        return;
    }
    LockChannel(disable);
    // LockChannel passes over the disable box, so its enabling is worked out here, now that the
    // set of enabled channels has changed.
    m_ui->disableChannelCheck->setEnabled(DisablingAllowed());
    if (Context().window.rebuildChannelIcons) {
        Context().window.rebuildChannelIcons();
    }
}

bool CChannelView::CommitName(bool force) {
    // On loss of focus the typed name is left waiting if the focus went nowhere or outside this
    // page. CommitPendingEdit passes true and commits in either case.
    if (!force) {
        const QWidget* now = QApplication::focusWidget();
        if (now == nullptr || (now != this && !isAncestorOf(now))) {
            return true;
        }
    }
    const QString stored = Writer().Read(ChannelItem(), "name", QString()).toString();
    const QString typed = m_ui->nameEdit->text();
    if (typed == stored) {
        return true;
    }
    const QString name = typed.trimmed();
    // A name of blanks alone is refused without starting a step. Otherwise the trimmed text is
    // stored, so "CH 1 " becomes "CH 1".
    const bool accepted = !name.isEmpty() && RunStep("name", [this, &name] {
        return WriteSetting(*Setting("name"), QVariant(name));
    });
    if (!accepted) {
        m_ui->nameEdit->setText(Writer().Read(ChannelItem(), "name", QString()).toString());
        // Queued, so that the focus change in progress is over before the name field takes the
        // focus back.
        QMetaObject::invokeMethod(this, &CChannelView::SelectEditField, Qt::QueuedConnection);
        return false;
    }
    m_ui->nameEdit->setText(name);
    ShowTitle();
    if (Context().window.renameChannel) {
        Context().window.renameChannel(m_channel);
    }
    return true;
}

bool CChannelView::CommitPendingEdit() {
    return CommitName(true);
}

void CChannelView::SelectEditField() {
    activateWindow();
    m_ui->nameEdit->setFocus(Qt::OtherFocusReason);
    m_ui->nameEdit->selectAll();
    ensureWidgetVisible(m_ui->nameEdit);
}

void CChannelView::OnUpdate(uint32_t hint) {
    // Updates that arrive during the page's own steps are dropped, since the handler brings the
    // controls up to date itself and a reload here would rebuild the lists in the middle of its
    // work.
    if (m_busy) {
        return;
    }
    const bool mine = HintKind(hint) == PageKind::kChannel && HintIndex(hint) == m_channel;
    try {
        if (mine && HintAction(hint) == ViewHint::kRename) {
            m_ui->nameEdit->setText(Writer().Read(ChannelItem(), "name", QString()).toString());
            ShowTitle();
        } else if (hint == 0 || HintKind(hint) == PageKind::kFrequencies || mine) {
            // LoadRes is needed as well as LoadData, since a changed frequency can enter or leave
            // the radio's range and so shift the positions in both maps.
            LoadRes();
            LoadData();
        }
    } catch (const CVelmCPSException& error) {
        ShowMessageId(error.MessageId());
    }
}

bool CChannelView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->nameEdit && event->type() == QEvent::FocusOut) {
        CommitName(false);
    } else if ((watched == m_ui->rxFrequencyCombo || watched == m_ui->txFrequencyCombo) &&
               static_cast<QWidget*>(watched)->isEnabled()) {
        bool opens = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            opens = key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space ||
                    ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
                     (key->modifiers() & Qt::AltModifier) != 0);
        }
        if (opens) {
            // Comes before the event is passed on to the base class below, so the out-of-range row
            // is dealt with before the list opens.
            OnLeaveOutOfRange(watched == m_ui->txFrequencyCombo);
        }
    }
    return CBaseView::eventFilter(watched, event);
}
