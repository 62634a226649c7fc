/*
 * Supplies the octal number format for the six-box page: stored integers are shown as three octal
 * digits and typed digits are read back into an integer. Loading, pending edits and writing all
 * happen in the shared base class, which calls the overrides here. The constructor sets up the
 * form, attaches it and then hands over the boxes, in that order.
 */
#include "pages/CustomizedCSQView.h"

#include <QLineEdit>

#include <algorithm>

#include "core/MessageIds.h"
#include "pages/NumberEdit.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "ui_CustomizedCSQForm.h"

namespace {

using K = ELayoutKind;

constexpr SLayoutRow kLayout[] = {
    {1090, K::PageTitle},
    {1091},
    {1092},
    {1093},
    {1094},
    {1095},
    {1096},
    {1097},
    {1098},
    {1099},
    {1100},
    {1101},
    {1102},
    {0},
};

// Three octal digits.
constexpr int kTextLimit = 3;

}  // namespace

CCustomizedCSQView::CCustomizedCSQView(SPageContext& context, QWidget* parent)
    : CCustomCodeView(context, PageKind::kCustomizedCsq, kLayout, parent),
      m_ui(std::make_unique<Ui::CustomizedCSQForm>()) {
    m_ui->setupUi(Form());
    AttachForm();
    // The position in this list is the field number, which sets the order in which a commit writes
    // the boxes.
    AttachEdits({m_ui->code214Edit, m_ui->code215Edit, m_ui->code216Edit, m_ui->code217Edit,
                 m_ui->code218Edit, m_ui->code219Edit},
                kTextLimit);
}

CCustomizedCSQView::~CCustomizedCSQView() = default;

std::span<const SLayoutRow> CCustomizedCSQView::LayoutTable() {
    return kLayout;
}

QString CCustomizedCSQView::Format(int64_t value) const {
    // Pads with zeros to three digits: a stored 19 is shown as "023".
    return QString::asprintf("%03llo", static_cast<unsigned long long>(value));
}

std::optional<int64_t> CCustomizedCSQView::Parse(const QString& text) const {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('7')) {
            return std::nullopt;
        }
        // "023" runs through 0, 2 and 19, and the highest three-digit code "777" gives 511. The
        // cap keeps a very long text from overflowing the integer.
        value = std::min<int64_t>(value * 8 + c.digitValue(), 1 << 20);
    }
    return value;
}

void CCustomizedCSQView::Filter(QLineEdit& edit) const {
    FilterNumberEdit(edit, false, RadixKind::Octal, Context().decimalSeparator);
}

uint32_t CCustomizedCSQView::InvalidMessage() const {
    return kMsgInvalidCustomDigitalCode;
}
