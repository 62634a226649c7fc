// Save As and printing of a report: a web page with its pictures (copied into a folder
// "<name>_files" beside it, the page's picture addresses pointing there), or a PDF printed with
// the report's page margins. A failed save leaves an existing file of that name as it was.
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;

// Sets the printer's page margins to those of the page setup (CReportPageMargins::Current()).
void ApplyReportMargins(QPrinter& printer);

// The report file's text: UTF-16 after a byte-order mark (the report files), else UTF-8; the
// terminating zero unit dropped.
QString ReadReportText(const QString& reportPath);

// Writes the report at reportPath as the web page target, with every picture it names that
// lies beside the report copied into "<target's base name>_files". False when the page or a
// picture cannot be written.
bool SaveReportAsHtml(const QString& reportPath, const QString& target);

// Prints document as the PDF target (through a temporary file beside it, renamed at the end).
bool SaveReportAsPdf(const QTextDocument& document, const QString& target);
