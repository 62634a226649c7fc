// The base of every editing page: a scrollable form built from a Designer form, with the
// page's layout table (title bar, centring, closing the gaps of hidden controls, scroll
// extent), title colours and fonts, the visibility rules of the visible-setting document, the
// help topic of the focused control and the start-up order (labels, then data). The child
// frame owns the page and talks to it only through this class.
#pragma once

#include <QFont>
#include <QScrollArea>

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SettingCatalogue.h"
#include "pages/PageKinds.h"
#include "pages/PageLayout.h"
#include "pages/ValueWriter.h"

class QComboBox;
struct SPageContext;

class CBaseView : public QScrollArea {
    Q_OBJECT

  public:
    ~CBaseView() override;

    // The page start-up: the profile is taken from the context, the page marked initialised,
    // then InitLayout (fonts, LoadRes, LoadData) and the first centring. False when loading
    // raised a program error (its message was shown); the page stays usable.
    bool StartUp();

    // Writes a text field whose value is written on leaving it; false when it was refused.
    virtual bool CommitPendingEdit() { return true; }
    // Puts the focus on the page's text field to correct and selects its text.
    virtual void SelectEditField() {}
    // Fills the controls from the profile and applies the enable rules.
    virtual void LoadData() {}
    // Sets the label texts, fills the fixed lists and reads the limits the page needs.
    virtual void LoadRes() {}
    // Another view changed the profile (hint: what, ViewHints.h); a page that shows what
    // changed shows it anew. Base: nothing.
    virtual void OnUpdate(uint32_t hint) { static_cast<void>(hint); }
    // Fonts on the title rows, then LoadRes and LoadData.
    virtual void InitLayout();

    bool IsInitialised() const { return m_initialised; }
    // What the page was handed: its profile, its messages and the ways back to its window.
    const SPageContext& PageContext() const { return m_context; }
    EPageKind Kind() const { return m_kind; }
    // The page's keys in the visible-setting document and the help map (page registry).
    const std::string& PageKey() const { return m_pageKey; }
    const std::string& HelpKey() const { return m_helpKey; }
    // The catalogue settings the page's binder loads and writes, in catalogue order.
    const std::vector<const SSetting*>& BoundSettings() const { return m_bound; }
    // The form holding the controls, and a control by its identifier (nullptr when none).
    QWidget* Form() const { return m_form; }
    QWidget* Control(int controlId) const;
    // The control's rectangle in the form's coordinates.
    SPageRect GetCtrlRect(int controlId) const;
    // Whether the control is shown on the page (not hidden by a rule of the page).
    bool IsControlShown(int controlId) const;

    // Hides what the visible-setting document does not show for this page key, region and
    // radio kind, then closes the gaps and updates the scroll extent.
    void ApplyVisibleSetting(const std::string& pageKey);
    // Announces the help topic of the control (HelpTopicRequested).
    void ShowControlHelp(int controlId);
    void CompactLayout();
    void CenterLayout();
    void UpdateScrollSizes();

    // Colours a title row: white text on the titles' light blue.
    static void ColourAsTitle(QWidget& title);

    const QFont& PageTitleFont() const { return m_pageTitleFont; }
    const QFont& ColumnTitleFont() const { return m_columnTitleFont; }

  signals:
    // The help topic of the focused control (the help map's pageName); empty when it has none.
    void HelpTopicRequested(const QString& topic);

  protected:
    // kind: the page's row of the page registry; layout: the page's table (ended by a row with
    // control id 0).
    CBaseView(SPageContext& context, EPageKind kind, std::span<const SLayoutRow> layout,
              QWidget* parent);

    // Called by the derived constructor once its form is set up: finds the controls, keeps
    // their template rectangles, colours the titles, watches the input controls' focus and
    // binds the catalogue settings of the page to their controls.
    void AttachForm();

    // The binder. Lists and check boxes of bound settings write as soon as they change (list
    // position to value through the catalogue, a refusal restores the control); a list whose
    // positions come from the profile or the product data (EChoiceSource other than Fixed) is
    // bound for its hiding rules only, the page fills and writes it; a check setting on an item
    // list (the scan list's members) is written by the page for each item it moves; text fields
    // are loaded here and written by the page through WriteSetting when it decides, and so
    // are the controls of a frequency row (the page writes the row whole).
    // Hides the control and label of every bound setting whose catalogue condition holds.
    void HideByCatalogue();
    // Fills every shown control of a bound setting from the profile (lists from their
    // positions' texts first); hidden controls are not read. Writes follow from then on.
    void LoadSettings();
    // Fills one control from the profile again (all the settings it writes).
    void LoadControl(int controlId);
    // Writes one bound setting's value through the value writer, with the catalogue's refusal
    // message; restore puts the control back after a refusal (empty: keep what was typed).
    bool WriteSetting(const SSetting& setting, const QVariant& value,
                      std::function<void()> restore = {});
    // The bound setting of an attribute; nullptr when the page binds none.
    const SSetting* BoundSetting(std::string_view attribute) const;
    // The element that holds a setting's attribute.
    CDataItem ItemOf(const SSetting& setting) const;

    SPageContext& Context() { return m_context; }
    const SPageContext& Context() const { return m_context; }
    CValueWriter& Writer() { return m_writer; }
    // Shows a string of the string table in a warning message box.
    void ShowMessageId(uint32_t messageId) const;
    // Hides a label and its control.
    void HideControls(std::initializer_list<int> controlIds);
    // Puts a control of the layout table elsewhere on the form (in the form's coordinates);
    // the centring moves it from there.
    void MoveControl(int controlId, const SPageRect& rect);
    // Moves controls sideways by dx; the page's later centring keeps the move.
    void ShiftControls(std::initializer_list<int> controlIds, int dx);

    // Selects a position, clamped to the list, without signalling.
    static void SetListPosition(QComboBox* combo, int position);

    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BindSettings();
    void WriteControl(int controlId);
    std::vector<SLayoutItem> LayoutItems() const;
    void Apply(const std::vector<SPageRect>& rects);
    void FocusTitle();

    SPageContext& m_context;
    CValueWriter m_writer;
    std::span<const SLayoutRow> m_rows;
    EPageKind m_kind;
    std::string m_pageKey;
    std::string m_helpKey;
    std::vector<const SSetting*> m_bound;
    bool m_settingsLoaded = false;  // bound controls write only once they were filled
    QWidget* m_form = nullptr;      // owned by the scroll area
    std::map<int, QWidget*> m_controls;
    std::vector<SPageRect> m_template;  // per layout row, as the form placed it
    std::vector<SPageRect> m_current;   // per layout row, as shown
    SPageRect m_content;
    QFont m_pageTitleFont;
    QFont m_columnTitleFont;
    bool m_initialised = false;
};
