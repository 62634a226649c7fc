// The scan list page: the enabled channels that are not in the scan list ("Available
// Channels") beside those that are ("Scan List Members"); Add>> and <<Remove (or a double
// click) move the selected channels across. A move writes `in_scanlist` of each moved channel
// through its rule as one edit of the profile (one undo step); a refusal takes the whole move
// back and tells "Invalid Value.". Disabled channels are in neither list and never written.
// Page key "ScanList", help key "ScanList".
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "pages/BaseView.h"

class QTableView;
class CScanListFilter;
class CSettingTableModel;

namespace Ui {
class ScanListForm;
}

class CScanView : public CBaseView {
    Q_OBJECT

  public:
    CScanView(SPageContext& context, QWidget* parent = nullptr);
    ~CScanView() override;

    void LoadRes() override;
    void LoadData() override;
    // A channel changed elsewhere (renamed, disabled, added, deleted) or the profile was put
    // back: both lists anew, the selected channels kept where they are still listed.
    void OnUpdate(uint32_t hint) override;

    static std::span<const SLayoutRow> LayoutTable();

    // The channels (0-based) each list shows, in list order.
    std::vector<int> AvailableChannels() const;
    std::vector<int> MemberChannels() const;
    // The channels selected in each list, in list order.
    std::vector<int> SelectedAvailable() const;
    std::vector<int> SelectedMembers() const;
    // Selects channels of a list as a click (with Ctrl for more) would; the other list loses
    // its selection.
    void SelectAvailable(const std::vector<int>& channels);
    void SelectMembers(const std::vector<int>& channels);
    // Add>> and <<Remove: false when nothing was selected or the move was refused.
    bool Add();
    bool Remove();

  protected:
    // A press in one list, on an item or beside them, clears the other list's selection.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Move(bool intoScanList);
    bool WriteMembership(const std::vector<int>& channels, bool member);
    void Reload();
    void UpdateButtons();
    void OnSelectionChanged(bool available);
    QTableView* List(bool available) const;
    CScanListFilter& Filter(bool available) const;
    std::vector<int> Selected(bool available) const;
    std::vector<int> Shown(bool available) const;
    void Select(bool available, const std::vector<int>& channels);
    void SelectFirst(bool available);

    std::unique_ptr<Ui::ScanListForm> m_ui;
    std::unique_ptr<CSettingTableModel> m_model;
    std::unique_ptr<CScanListFilter> m_available;
    std::unique_ptr<CScanListFilter> m_members;
    const SSetting* m_membership = nullptr;  // the catalogue's in_scanlist row
    bool m_deselecting = false;              // the page clears a list's selection itself
};
