// The general settings page: codeplug password (typed twice), power-up text, repeater station
// settings, LED, battery, back-light, transmit-timer, reverse-burst and battery-type options.
// Lists and check boxes write at once; text fields write when the focus leaves them for
// another control of the page, or when the page is asked to commit. Page key "Settings",
// help key "GeneralSettings".
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "model/DataItem.h"
#include "pages/BaseView.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class SettingForm;
}

class CSettingView : public CBaseView {
    Q_OBJECT

  public:
    CSettingView(SPageContext& context, QWidget* parent = nullptr);
    ~CSettingView() override;

    // Writes the pending password and text fields; false at the first refusal (its message was
    // shown and the field is selected again).
    bool CommitPendingEdit() override;
    // Selects the text field remembered after the last refusal.
    void SelectEditField() override;
    // Hiding rules of the catalogue, the visible settings, then the values of the shown
    // controls (the base's binder; lists and check boxes write through it).
    void LoadData() override;

    static std::span<const SLayoutRow> LayoutTable();

    // The text fields, in the order of their pending flags and reselect numbers (1 to 6).
    enum class EField : int { Password, Confirm, PowerUp, StationId, Hangtime, LowBattery };
    bool IsPending(EField field) const { return m_pending[static_cast<size_t>(field)]; }

  private:
    QLineEdit* Edit(EField field) const;
    // The catalogue setting a text field writes (the confirmation box: the password's).
    const SSetting* FieldSetting(EField field) const;
    CDataItem Setting() const;

    void OnTextEdited(EField field);
    void OnFocusChanged(QWidget* old, QWidget* now);
    void CheckPassword(EField field, QWidget* now);
    // Writes the password box's text; a refusal shows 327 and empties both boxes.
    bool WritePassword();
    bool WritePendingText(EField field);
    // Shows a message with the password checks paused while it is open.
    void ShowPaused(uint32_t messageId);
    void FocusAndSelect(EField field);
    void Reselect(EField field);
    bool IsOnPage(const QWidget* widget) const;

    std::unique_ptr<Ui::SettingForm> m_ui;
    std::array<bool, 6> m_pending{};
    bool m_loaded = false;
    bool m_guard = true;  // password checks may show messages
    int m_reselect = 0;   // 1 to 6: the field to select again; 0 none
    // The watch of the application's focus changes, dropped by the destructor.
    QMetaObject::Connection m_focusWatch;
};
