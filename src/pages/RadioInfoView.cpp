/*
 * Fills the radio information page from two children of the profile root: factory_setting supplies
 * the model, serial number and versions, limit the frequency ranges and the channel maximum. The
 * constructor builds the controls, and LoadData later writes their texts; nothing here changes the
 * profile.
 */
#include "pages/RadioInfoView.h"

#include "core/VelmCPSException.h"
#include "core/LocalisedNumber.h"
#include "pages/PageContext.h"
#include "pages/PageKinds.h"
#include "ui_RadioInfoForm.h"

namespace {

using K = ELayoutKind;

// Rows with only an id take the SLayoutRow defaults: ordinary, full width and free to move up.
constexpr SLayoutRow kLayout[] = {
    {1013, K::PageTitle},
    {1001},
    {1066},
    {1002},
    {1011},
    {1003},
    {1012},
    {1004},
    {1014},
    {1005},
    {1015},
    {1008},
    {1018},
    {1007},
    {1017},
    {1006},
    {1016},
    {0},
};

}  // namespace

CRadioInfoView::CRadioInfoView(SPageContext& context, QWidget* parent)
    : CBaseView(context, PageKind::kRadioInfo, kLayout, parent),
      m_ui(std::make_unique<Ui::RadioInfoForm>()) {
    // The controls exist only after setupUi, so it precedes AttachForm.
    m_ui->setupUi(Form());
    AttachForm();
}

// Defined here, where the generated form class is complete and can be deleted.
CRadioInfoView::~CRadioInfoView() = default;

std::span<const SLayoutRow> CRadioInfoView::LayoutTable() {
    return kLayout;
}

// Scales both limits by one millionth, so a stored 450000000 is formatted as 450, with the
// context's decimal symbol.
QString CRadioInfoView::RangeText(const CDataItem& limit, const char* low, const char* high) const {
    const std::string& separator = Context().decimalSeparator;
    const double from = limit.GetAttributeValue(low).toDouble() * 0.000001;
    const double to = limit.GetAttributeValue(high).toDouble() * 0.000001;
    return QString::fromStdString(LocalisedDecimal(from, 6, separator) + " - " +
                                  LocalisedDecimal(to, 6, separator));
}

void CRadioInfoView::LoadData() {
    try {
        // Must precede the range loop, which tests whether boxes are hidden.
        ApplyVisibleSetting(PageKey());
        const CDataItem factory = Context().root.Child("factory_setting");
        const CDataItem limit = Context().root.Child("limit");

        const QString model = factory.GetAttributeValue("model").toString();
        // Zero plus the model's last character: a model ending in 3 shows "03", an empty one just
        // "0".
        m_ui->regionalCodeEdit->setText("0" + model.right(1));
        m_ui->serialNumberEdit->setText(factory.GetAttributeValue("serial").toString());
        // Phase "R", version 1 and revision 2 give "R01.02"; numbers above 99 are not cut.
        m_ui->firmwareVersionEdit->setText(
            factory.GetAttributeValue("firmware_phase").toString() +
            QString::asprintf("%02d.%02d", factory.GetAttributeValue("firmware_version").toInt(),
                              factory.GetAttributeValue("firmware_revision").toInt()));
        m_ui->codeplugVersionEdit->setText(QString::asprintf(
            "%s%02d.%02d", qPrintable(factory.GetAttributeValue("codeplug_phase").toString()),
            factory.GetAttributeValue("codeplug_version").toInt(),
            factory.GetAttributeValue("codeplug_dev_version").toInt()));

        struct SRange {
            QLineEdit* box;
            const char* low;
            const char* high;
        };
        const SRange ranges[] = {
            {m_ui->frequencyRangeEdit, "start_freq", "end_freq"},
            {m_ui->rxFrequencyRangeEdit, "rx_start_freq", "rx_end_freq"},
            {m_ui->txFrequencyRangeEdit, "tx_start_freq", "tx_end_freq"},
        };
        for (const SRange& range : ranges) {
            // isHidden reports an explicit hide, so it also works before the page is on screen,
            // when isVisible would be false for every box.
            if (!range.box->isHidden()) {
                range.box->setText(RangeText(limit, range.low, range.high));
            }
        }
        m_ui->maximumChannelEdit->setText(
            QString::number(limit.GetAttributeValue("maxChannels").toInt()));
    } catch (CVelmCPSException& error) {
        // Boxes filled before the failure keep their new text.
        VELM_RERAISE(error, "CRadioInfoView::LoadData");
    }
}
