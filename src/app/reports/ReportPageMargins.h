// The print margins of report pages. The user's page setup is kept in the user's settings
// (group "PageSetup": "margin_left", "margin_right", "margin_top", "margin_bottom", text in
// inches); while a report window is open it holds the report's margins, and the user's own
// values are given back when the window closes. The guard owns the saved values.
#pragma once

#include <QMarginsF>
#include <QString>

#include <array>
#include <optional>

class CReportPageMargins {
  public:
    static constexpr const char* kGroup = "PageSetup";
    // The report's margins in inches.
    static constexpr double kLeftRight = 0.23667;
    static constexpr double kTopBottom = 0.16667;

    // Saves the user's four values (an absent one as an empty text) and writes the report's.
    // Nothing is changed when the settings cannot be written.
    CReportPageMargins();
    // Gives the saved values back.
    ~CReportPageMargins();
    CReportPageMargins(const CReportPageMargins&) = delete;
    CReportPageMargins& operator=(const CReportPageMargins&) = delete;

    bool IsSet() const { return m_set; }

    // The margins the settings hold now (left, top, right, bottom, inches); a value that is
    // empty, no number or negative counts as the report's.
    static QMarginsF Current();

  private:
    bool m_set = false;
    std::array<QString, 4> m_saved;
};
