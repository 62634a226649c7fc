// The part the two custom tone pages share: six text boxes bound in order to six attributes of
// the profile's `setting` element, shown in the page's own number format, filtered while typed,
// written when the focus moves to another control of the page or when the page commits. A
// refused value shows the page's message and puts the stored value back in the box, selected
// for correction. Owned by the child frame like every page.
#pragma once

#include <QMetaObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "pages/BaseView.h"

class QLineEdit;

class CCustomCodeView : public CBaseView {
    Q_OBJECT

  public:
    static constexpr int kFieldCount = 6;

    ~CCustomCodeView() override;

    // Writes every box typed in since it was last written, in order; false at the first
    // refusal (the message was shown and that box is selected again).
    bool CommitPendingEdit() override;
    // Selects the box remembered after the last refusal.
    void SelectEditField() override;
    // The visible settings, then the six values in the page's format.
    void LoadData() override;

    // Whether a box was typed in and not written yet (0 to 5).
    bool IsPending(int field) const { return m_pending.at(static_cast<size_t>(field)); }

  protected:
    CCustomCodeView(SPageContext& context, EPageKind kind, std::span<const SLayoutRow> layout,
                    QWidget* parent);

    // Called by the derived constructor once its form is set up: the six boxes in attribute
    // order, each limited to maxLength characters while typed (a validator, so that a stored
    // value longer than that still shows whole).
    void AttachEdits(const std::array<QLineEdit*, kFieldCount>& edits, int maxLength);

    // The stored value as the box shows it.
    virtual QString Format(int64_t value) const = 0;
    // The value a box's text stands for; nothing when it holds no number.
    virtual std::optional<int64_t> Parse(const QString& text) const = 0;
    // Corrects the box's text while it is typed in (characters the page does not take).
    virtual void Filter(QLineEdit& edit) const = 0;
    // Whether an accepted value is written back into the box in the page's format.
    virtual bool ReformatsAccepted() const = 0;
    // The message of a refused value.
    virtual uint32_t InvalidMessage() const = 0;

  private:
    // The catalogue setting a box writes; nullptr when the catalogue lacks it.
    const SSetting* FieldSetting(int field) const;
    bool WriteField(int field);
    void LoadField(int field);
    void OnFocusChanged(QWidget* old, QWidget* now);
    void FocusAndSelect(int field);
    void Reselect(int field);
    bool IsOnPage(const QWidget* widget) const;

    std::array<QLineEdit*, kFieldCount> m_edits{};
    std::array<bool, kFieldCount> m_pending{};
    bool m_loaded = false;
    bool m_writing = false;  // a message box of a write moves the focus: not a second write
    int m_reselect = -1;     // the box to select again; -1 none
    // The watch of the application's focus changes, dropped by the destructor.
    QMetaObject::Connection m_focusWatch;
};
