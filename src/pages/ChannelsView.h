// The channels overview: the page of the tree's "Channels" folder, one large Add Channel button
// with its caption, and a table of every used channel (name, receive and transmit frequency in
// the language's decimals, codes by their labels, flags) that only shows and follows every
// change of the profile. The button asks the tree to add a channel (the tree selects it and
// its name field); it is offered only while the profile can take another channel. A double
// click on a row asks the window to show that channel's page. Page key "Channels", help key
// "Channels".
#pragma once

#include <memory>
#include <span>

#include "pages/BaseView.h"

namespace Ui {
class ChannelsForm;
}

class CSettingTableModel;

class CChannelsView : public CBaseView {
    Q_OBJECT

  public:
    CChannelsView(SPageContext& context, QWidget* parent = nullptr);
    ~CChannelsView() override;

    // The visible settings, the button's icon, and the button enabled only while the
    // `channels` element can take another channel (checked when the page opens).
    void LoadData() override;
    // A channel was changed, added, deleted or renamed elsewhere, a frequency entry changed, or
    // the profile was put back: the table anew.
    void OnUpdate(uint32_t hint) override;

    CSettingTableModel& Table() { return *m_table; }
    // Whether the table shows a column of a channel attribute ("tx_freq_ndx", "autoScan").
    bool ShowsColumn(const char* attribute) const;

    static std::span<const SLayoutRow> LayoutTable();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddChannel();
    void SetUpTable();
    void FitColumns();

    std::unique_ptr<Ui::ChannelsForm> m_ui;
    std::unique_ptr<CSettingTableModel> m_table;
};
