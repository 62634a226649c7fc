// The custom digital-code page: the six user-defined coded-squelch codes (TSQcode214 to
// TSQcode219) shown and typed as three octal digits. Present for radios whose maxCodes is above
// 213. Page key "CustomizedCSQ", help key "CustomizedCSQ".
#pragma once

#include <memory>
#include <span>

#include "pages/CustomCodeView.h"

namespace Ui {
class CustomizedCSQForm;
}

class CCustomizedCSQView : public CCustomCodeView {
    Q_OBJECT

  public:
    CCustomizedCSQView(SPageContext& context, QWidget* parent = nullptr);
    ~CCustomizedCSQView() override;

    static std::span<const SLayoutRow> LayoutTable();

  protected:
    QString Format(int64_t value) const override;
    std::optional<int64_t> Parse(const QString& text) const override;
    void Filter(QLineEdit& edit) const override;
    bool ReformatsAccepted() const override { return true; }
    uint32_t InvalidMessage() const override;

  private:
    std::unique_ptr<Ui::CustomizedCSQForm> m_ui;
};
