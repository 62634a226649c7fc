/*
 * Swaps the report's margins into the user's page setup for the lifetime of a guard object and
 * reads the margins in force. The constructor saves the four texts and writes its own, the
 * destructor writes the saved ones back, and Current turns the stored texts into numbers. All
 * three open the same user settings file.
 */
#include "app/reports/ReportPageMargins.h"

#include <QSettings>

#include <memory>

#include "settings/SettingsStore.h"

namespace {

// In the order they are saved and written: left, right, top, bottom.
constexpr std::array<const char*, 4> kNames = {"margin_left", "margin_right", "margin_top",
                                               "margin_bottom"};

QString Key(const char* name) {
    return QString::fromLatin1(CReportPageMargins::kGroup) + QLatin1Char('/') +
           QString::fromLatin1(name);
}

std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromLatin1(CSettingsStore::kOrganization),
                                       QString::fromLatin1(CSettingsStore::kApplication));
}

QString ReportValue(size_t index) {
    // Indexes 0 and 1 are left and right, 2 and 3 top and bottom. Five decimals keep the constants
    // whole, as in "0.23667".
    return QString::number(
        index < 2 ? CReportPageMargins::kLeftRight : CReportPageMargins::kTopBottom, 'f', 5);
}

double Inches(const QSettings& settings, size_t index) {
    bool ok = false;
    const double value = settings.value(Key(kNames[index])).toString().toDouble(&ok);
    // "0" is accepted as a margin; "", "abc" and "-1" fall back to the report's value.
    return ok && value >= 0.0
               ? value
               : (index < 2 ? CReportPageMargins::kLeftRight : CReportPageMargins::kTopBottom);
}

}  // namespace

CReportPageMargins::CReportPageMargins() {
    const auto settings = UserSettings();
    for (size_t i = 0; i < kNames.size(); ++i) {
        m_saved[i] = settings->value(Key(kNames[i])).toString();
    }
    for (size_t i = 0; i < kNames.size(); ++i) {
        settings->setValue(Key(kNames[i]), ReportValue(i));
    }
    settings->sync();
    // The status is read after sync, since setValue alone does not show whether the file can be
    // written. The destructor restores only when this succeeded.
    m_set = settings->status() == QSettings::NoError;
}

CReportPageMargins::~CReportPageMargins() {
    if (!m_set) {
        return;
    }
    const auto settings = UserSettings();
    for (size_t i = 0; i < kNames.size(); ++i) {
        settings->setValue(Key(kNames[i]), m_saved[i]);
    }
    settings->sync();
}

QMarginsF CReportPageMargins::Current() {
    const auto settings = UserSettings();
    // QMarginsF takes left, top, right, bottom, hence the index order 0, 2, 1, 3.
    return QMarginsF(Inches(*settings, 0), Inches(*settings, 2), Inches(*settings, 1),
                     Inches(*settings, 3));
}
