// The frequency table page: one row per entry of the profile's frequency table (index,
// frequency, bandwidth rule, power rule, compander) and, for the selected row, the compander
// changed through Edit and Save; the row's other fields travel with it, and its rule decides
// the whole row as one change. The list's selected row and scroll position are kept with the
// document. Page key "Frequency", help key "RFFrequency".
#pragma once

#include <memory>
#include <span>

#include "model/ProfileDocument.h"
#include "pages/BaseView.h"

class CSettingTableModel;

namespace Ui {
class FrequencyForm;
}

class CFrequencyView : public CBaseView {
    Q_OBJECT

  public:
    CFrequencyView(SPageContext& context, QWidget* parent = nullptr);
    ~CFrequencyView() override;

    void LoadRes() override;
    void LoadData() override;
    // A frequency row changed elsewhere (or the profile was put back): the list anew.
    void OnUpdate(uint32_t hint) override;

    static std::span<const SLayoutRow> LayoutTable();

    bool IsEditing() const { return m_editing; }
    // The selected row (0-based); -1 when none.
    int SelectedRow() const;
    // Selects a row as a click would.
    void SelectRow(int row);
    // The Edit/Save button's click.
    void OnEditOrSave();
    CSettingTableModel& Model() { return *m_model; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetUpColumns();
    void OnSelectionChanged();
    // Browse state: the entry's controls disabled, Edit enabled for a row that may change.
    void LeaveEditMode();
    void EnterEditMode();
    // The entry's controls from the stored row.
    void ShowRow(int row);
    bool Save();
    bool IsWideOnly(int row) const;
    int StoredField(int row, const char* attribute) const;
    CProfileDocument::SListPlace& Place();
    void SelectQuietly(int row);

    std::unique_ptr<Ui::FrequencyForm> m_ui;
    std::unique_ptr<CSettingTableModel> m_model;
    CProfileDocument::SListPlace m_ownPlace;  // when the document keeps none
    bool m_editing = false;
    bool m_selecting = false;  // the page changes the selection itself
};
