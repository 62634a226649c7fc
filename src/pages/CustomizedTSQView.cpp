/*
 * Supplies the tone-specific half of a custom code page: it turns a stored number of tenths into
 * text, reads such text back and trims it while it is typed. The base class holds the boxes and
 * works through these overrides, so a stored 1273 shows as 127.3 and parses to 1273 again. Format,
 * Parse and Filter take the decimal symbol from the same page context and must agree on it.
 */
#include "pages/CustomizedTSQView.h"

#include <QLineEdit>

#include <algorithm>

#include "core/MessageIds.h"
#include "core/LocalisedNumber.h"
#include "pages/NumberEdit.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "ui_CustomizedTSQForm.h"

namespace {

using K = ELayoutKind;

constexpr SLayoutRow kLayout[] = {
    {1077, K::PageTitle},
    {1078},
    {1084},
    {1079},
    {1085},
    {1080},
    {1086},
    {1081},
    {1087},
    {1082},
    {1088},
    {1083},
    {1089},
    {0},
};

// Five characters hold the highest tone, "255.0".
constexpr int kTextLimit = 5;

}  // namespace

CCustomizedTSQView::CCustomizedTSQView(SPageContext& context, QWidget* parent)
    : CCustomCodeView(context, PageKind::kCustomizedTsq, kLayout, parent),
      m_ui(std::make_unique<Ui::CustomizedTSQForm>()) {
    m_ui->setupUi(Form());
    AttachForm();
    // The boxes exist only after setupUi, and their order here decides which attribute each one is
    // bound to.
    AttachEdits({m_ui->code124Edit, m_ui->code125Edit, m_ui->code126Edit, m_ui->code127Edit,
                 m_ui->code128Edit, m_ui->code129Edit},
                kTextLimit);
}

CCustomizedTSQView::~CCustomizedTSQView() = default;

std::span<const SLayoutRow> CCustomizedTSQView::LayoutTable() {
    return kLayout;
}

QString CCustomizedTSQView::Format(int64_t value) const {
    return QString::fromStdString(
        LocalisedDecimal(static_cast<double>(value) * 0.1, 1, Context().decimalSeparator));
}

std::optional<int64_t> CCustomizedTSQView::Parse(const QString& text) const {
    // Read digit by digit: tenths of a hertz exactly, where 127.3 * 10 in binary fractions
    // would truncate to 1272.
    const QString plain =
        QString::fromStdString(DelocalisedDecimal(text.toStdString(), Context().decimalSeparator));
    int64_t whole = 0;
    int64_t tenth = 0;
    bool digits = false;
    bool fraction = false;
    bool tenthRead = false;
    for (const QChar c : plain) {
        if (c == QLatin1Char('.') && !fraction) {
            fraction = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            if (!fraction) {
                // The cap keeps a long run of digits from overflowing. Such text still parses, as
                // a value of at least 10000000 tenths.
                whole = std::min<int64_t>(whole * 10 + c.digitValue(), 1000000);
            } else if (!tenthRead) {
                // Only the first decimal counts and later ones are dropped without rounding:
                // 127.38 gives 1273.
                tenth = c.digitValue();
                tenthRead = true;
            }
        } else {
            return std::nullopt;
        }
    }
    // A lone decimal point is no number, whereas ".5" is accepted and gives 5.
    if (!digits) {
        return std::nullopt;
    }
    return whole * 10 + tenth;
}

void CCustomizedTSQView::Filter(QLineEdit& edit) const {
    const std::string& separator = Context().decimalSeparator;
    FilterNumberEdit(edit, true, RadixKind::Decimal, separator);
    // One digit after the decimal symbol: more are cut off while typing.
    const QString text = edit.text();
    const qsizetype at = text.indexOf(QString::fromStdString(separator.empty() ? "." : separator));
    if (at < 0) {
        return;
    }
    // In "127.38" the symbol is at 3, so keep is 5 and the text becomes "127.3"; a caret at 6
    // moves back to 5.
    const qsizetype keep =
        at + static_cast<qsizetype>(separator.empty() ? 1 : separator.size()) + 1;
    if (text.size() <= keep) {
        return;
    }
    const int caret = edit.cursorPosition();
    edit.setText(text.left(keep));
    // setText clears the box's modified flag, although the user did type here.
    edit.setModified(true);
    edit.setCursorPosition(std::min(caret, static_cast<int>(keep)));
}

uint32_t CCustomizedTSQView::InvalidMessage() const {
    return kMsgInvalidCustomTone;
}
