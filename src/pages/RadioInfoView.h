// The radio information page: what the profile records about the radio it came from
// (regional code, serial number, firmware and codeplug versions, frequency ranges, maximum
// channels), read-only. Page key "RadioProfile", help key "RadioInfo".
#pragma once

#include <memory>
#include <span>

#include "pages/BaseView.h"

namespace Ui {
class RadioInfoForm;
}

class CRadioInfoView : public CBaseView {
    Q_OBJECT

  public:
    CRadioInfoView(SPageContext& context, QWidget* parent = nullptr);
    ~CRadioInfoView() override;

    // Visibility first, so that a hidden range row is neither filled nor read.
    void LoadData() override;

    static std::span<const SLayoutRow> LayoutTable();

  private:
    // "%.6f - %.6f" in MHz of two limit attributes (Hz), with the language's decimal symbol.
    QString RangeText(const CDataItem& limit, const char* low, const char* high) const;

    std::unique_ptr<Ui::RadioInfoForm> m_ui;
};
