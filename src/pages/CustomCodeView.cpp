/*
 * Runs the editing cycle of six text boxes: load, filter while typing, write on leaving, and
 * reselect after a refusal. Typing only marks a box as pending; the write happens when the focus
 * moves to another widget of the page or when the page commits. Derived classes supply the number
 * format, the parser, the filter and the message, while the base class's writer does the storing.
 * The loaded and writing flags keep focus changes caused by the page itself from starting a write.
 * AttachEdits must run before the first load, since every step reaches the boxes through its
 * array.
 */
#include "pages/CustomCodeView.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "pages/FormTexts.h"
#include "pages/PageContext.h"

CCustomCodeView::CCustomCodeView(SPageContext& context, EPageKind kind,
                                 std::span<const SLayoutRow> layout, QWidget* parent)
    : CBaseView(context, kind, layout, parent) {}

CCustomCodeView::~CCustomCodeView() {
    // The application outlives the page: a focus change while the base classes take the
    // child widgets down must not reach this half-destroyed page.
    disconnect(m_focusWatch);
}

void CCustomCodeView::AttachEdits(const std::array<QLineEdit*, kFieldCount>& edits, int maxLength) {
    m_edits = edits;
    const QRegularExpression limit(QStringLiteral(".{0,%1}").arg(maxLength));
    for (int field = 0; field < kFieldCount; ++field) {
        QLineEdit* edit = m_edits.at(static_cast<size_t>(field));
        edit->setValidator(new QRegularExpressionValidator(limit, edit));
        // The textEdited signal comes only from the user's typing, not from setText, so loading or
        // reformatting a box does not mark it as pending.
        connect(edit, &QLineEdit::textEdited, this, [this, field] {
            if (!m_loaded) {
                return;
            }
            Filter(*m_edits.at(static_cast<size_t>(field)));
            // The document is marked modified when the value is accepted, not on each key.
            m_pending.at(static_cast<size_t>(field)) = true;
        });
    }
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, &CCustomCodeView::OnFocusChanged);
}

void CCustomCodeView::LoadData() {
    // Cleared first because hiding a focused control moves the focus, and OnFocusChanged must not
    // write a box while the values are being replaced.
    m_loaded = false;
    HideByCatalogue();
    ApplyVisibleSetting(PageKey());
    for (int field = 0; field < kFieldCount; ++field) {
        LoadField(field);
    }
    m_pending.fill(false);
    m_loaded = true;
}

// Finds the setting through the box's control id, not through its position, so the order of the
// catalogue does not matter here.
const SSetting* CCustomCodeView::FieldSetting(int field) const {
    const int id = ControlIdOf(m_edits.at(static_cast<size_t>(field)));
    for (const SSetting* setting : BoundSettings()) {
        if (setting->control == id) {
            return setting;
        }
    }
    return nullptr;
}

void CCustomCodeView::LoadField(int field) {
    QLineEdit* edit = m_edits.at(static_cast<size_t>(field));
    const SSetting* setting = FieldSetting(field);
    if (setting == nullptr || edit->isHidden()) {
        return;
    }
    // A program error was shown and leaves the box as it is.
    const QVariant stored = Writer().Read(ItemOf(*setting), setting->attribute, {});
    if (stored.isValid()) {
        edit->setText(Format(stored.toLongLong()));
    }
}

bool CCustomCodeView::WriteField(int field) {
    QLineEdit* edit = m_edits.at(static_cast<size_t>(field));
    const SSetting* setting = FieldSetting(field);
    if (setting == nullptr) {
        return false;  // the catalogue lacks the box (a test holds it complete)
    }
    // Cleared before the outcome is known: after a refusal the box gets the stored value back, so
    // it has nothing to write until the user types again.
    m_pending.at(static_cast<size_t>(field)) = false;
    Filter(*edit);
    const std::optional<int64_t> value = Parse(edit->text());
    m_writing = true;
    bool accepted = false;
    if (!value) {
        // An empty box (or one the filter emptied) holds no value to write.
        ShowMessageId(InvalidMessage());
        LoadField(field);
    } else {
        accepted = WriteSetting(*setting, QVariant(static_cast<qint32>(*value)),
                                [this, field] { LoadField(field); });
    }
    m_writing = false;
    if (accepted && ReformatsAccepted()) {
        // Uses the parsed value, so no second read of the profile is needed.
        edit->setText(Format(*value));
    }
    return accepted;
}

// A null widget counts as outside the page. Qt reports null when the focus leaves the application,
// so switching to another program writes nothing.
bool CCustomCodeView::IsOnPage(const QWidget* widget) const {
    return widget != nullptr && (widget == this || isAncestorOf(widget));
}

void CCustomCodeView::OnFocusChanged(QWidget* old, QWidget* now) {
    if (!m_loaded || m_writing || !IsOnPage(old) || !IsOnPage(now)) {
        return;  // focus moving to another window leaves a box pending (the commit writes it)
    }
    for (int field = 0; field < kFieldCount; ++field) {
        if (old == m_edits.at(static_cast<size_t>(field))) {
            // A box that was entered and left without typing is not pending and is not written, so
            // tabbing through the page leaves the profile alone.
            if (IsPending(field) && !WriteField(field)) {
                Reselect(field);
            }
            return;
        }
    }
}

// Stops at the first refusal, and the boxes after it stay pending. If boxes 1 and 4 are pending
// and box 1 is refused, box 4 waits for the next commit or for the focus to leave it.
bool CCustomCodeView::CommitPendingEdit() {
    for (int field = 0; field < kFieldCount; ++field) {
        if (IsPending(field) && !WriteField(field)) {
            Reselect(field);
            return false;
        }
    }
    return true;
}

void CCustomCodeView::FocusAndSelect(int field) {
    QLineEdit* edit = m_edits.at(static_cast<size_t>(field));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    ensureWidgetVisible(edit);
}

void CCustomCodeView::Reselect(int field) {
    m_reselect = field;
    // Queued because the focus change that led here is still being delivered. Setting the focus at
    // once would compete with it, so the selection runs from the event loop afterwards.
    QMetaObject::invokeMethod(this, &CCustomCodeView::SelectEditField, Qt::QueuedConnection);
}

void CCustomCodeView::SelectEditField() {
    // Does nothing while no box has been refused yet, when the index is still -1.
    if (m_reselect < 0 || m_reselect >= kFieldCount) {
        return;
    }
    activateWindow();
    FocusAndSelect(m_reselect);
}
