// The custom tone page: the six user-defined tone-squelch frequencies (TSQcode124 to
// TSQcode129, stored in tenths of a hertz) shown in hertz with one decimal in the language's
// decimal symbol. Present for radios whose maxCodes is above 122. Page key "CustomizedTSQ",
// help key "CustomizedTSQ".
#pragma once

#include <memory>
#include <span>

#include "pages/CustomCodeView.h"

namespace Ui {
class CustomizedTSQForm;
}

class CCustomizedTSQView : public CCustomCodeView {
    Q_OBJECT

  public:
    CCustomizedTSQView(SPageContext& context, QWidget* parent = nullptr);
    ~CCustomizedTSQView() override;

    static std::span<const SLayoutRow> LayoutTable();

  protected:
    QString Format(int64_t value) const override;
    std::optional<int64_t> Parse(const QString& text) const override;
    void Filter(QLineEdit& edit) const override;
    bool ReformatsAccepted() const override { return false; }
    uint32_t InvalidMessage() const override;

  private:
    std::unique_ptr<Ui::CustomizedTSQForm> m_ui;
};
