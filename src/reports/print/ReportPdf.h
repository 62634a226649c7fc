// Printing a report as a PDF file, without a window: the HTML laid out by Qt's text document
// on US Letter pages with the report margins (0.23667 in left and right, 0.16667 in top and
// bottom), pictures taken from the report's folder. Needs a QGuiApplication (the command-line
// programmer makes one on the offscreen platform: MakeOffscreenGuiApplication).
#pragma once

#include <QCoreApplication>

#include <memory>
#include <string>

// The report margins of a printed page, in inches.
inline constexpr double kReportMarginLeftRight = 0.23667;
inline constexpr double kReportMarginTopBottom = 0.16667;

// Writes the report utf8Html as the PDF file pdfPath (a new file renamed into place, so a
// failure leaves what was there). imageFolder: where its pictures lie. False with the reason in
// error.
bool PrintReportPdf(const std::string& utf8Html, const std::string& imageFolder,
                    const std::string& pdfPath, std::string& error);

// A QGuiApplication on the offscreen platform (no display needed), for PrintReportPdf.
std::unique_ptr<QCoreApplication> MakeOffscreenGuiApplication(int& argc, char** argv);
