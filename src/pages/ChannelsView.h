// The channels overview: the page of the tree's "Channels" folder, one large Add Channel button
// with its caption. The button asks the tree to add a channel (the tree selects it and its
// name field); it is offered only while the profile can take another channel. Page key
// "Channels", help key "Channels".
#pragma once

#include <memory>
#include <span>

#include "pages/BaseView.h"

namespace Ui {
class ChannelsForm;
}

class CChannelsView : public CBaseView {
    Q_OBJECT

  public:
    CChannelsView(SPageContext& context, QWidget* parent = nullptr);
    ~CChannelsView() override;

    // The visible settings, the button's icon, and the button enabled only while the
    // `channels` element can take another channel (checked when the page opens).
    void LoadData() override;

    static std::span<const SLayoutRow> LayoutTable();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddChannel();

    std::unique_ptr<Ui::ChannelsForm> m_ui;
};
