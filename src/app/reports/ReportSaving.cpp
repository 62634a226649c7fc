/*
 * Reads report files and writes them out as a web page with its pictures or as a PDF. Both save
 * functions return false on failure and replace the target only as their last step, so a failed
 * save leaves an existing target file as it was. The PDF and the printer take their margins from
 * the current page setup.
 */
#include "app/reports/ReportSaving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

#include "app/reports/ReportPageMargins.h"
#include "reports/ReportWriter.h"

void ApplyReportMargins(QPrinter& printer) {
    printer.setPageMargins(CReportPageMargins::Current(), QPageLayout::Inch);
}

// An unreadable file and an empty one both give an empty text, which SaveReportAsHtml treats as
// failure.
QString ReadReportText(const QString& reportPath) {
    QFile file(reportPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        // The two mark bytes are skipped and the rest is read as 16-bit units in the machine's
        // byte order, which fits the FF FE mark on little-endian machines. An odd last byte is
        // dropped: 7 bytes give 3 units.
        const QByteArray units = bytes.mid(2);
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(units.constData()),
                                  units.size() / 2);
    } else {
        text = QString::fromUtf8(bytes);
    }
    while (text.endsWith(QChar(u'\0'))) {
        text.chop(1);
    }
    return text;
}

bool SaveReportAsHtml(const QString& reportPath, const QString& target) {
    QString html = ReadReportText(reportPath);
    if (html.isEmpty()) {
        return false;
    }
    const QDir reportFolder = QFileInfo(reportPath).absoluteDir();
    const QFileInfo targetInfo(target);
    // Only the last suffix is removed: "my.report.htm" gives "my.report_files".
    const QString filesName = targetInfo.completeBaseName() + QStringLiteral("_files");
    const QDir targetFolder = targetInfo.absoluteDir();

    // Pictures named by a plain file name ("1.jpg"), found beside the report.
    static const QRegularExpression picture(QStringLiteral("src=\"([^\"/\\\\:]+)\""));
    QStringList pictures;
    for (const QRegularExpressionMatch& match : picture.globalMatch(html)) {
        const QString name = match.captured(1);
        // A name used several times is listed once, because one copy and one replace serve all its
        // uses. Names without a file beside the report keep their reference unchanged.
        if (!pictures.contains(name) && QFileInfo(reportFolder.filePath(name)).isFile()) {
            pictures << name;
        }
    }
    if (!pictures.isEmpty()) {
        if (!targetFolder.mkpath(filesName)) {
            return false;
        }
        const QDir files(targetFolder.filePath(filesName));
        for (const QString& name : pictures) {
            const QString copy = files.filePath(name);
            // QFile::copy refuses to overwrite, so the picture of an earlier save has to go first.
            QFile::remove(copy);
            if (!QFile::copy(reportFolder.filePath(name), copy)) {
                return false;
            }
            // The whole attribute is matched, so replacing "1.jpg" leaves "11.jpg" alone. For
            // "Report.htm" the result is src="Report_files/1.jpg".
            html.replace(
                QStringLiteral("src=\"") + name + QLatin1Char('"'),
                QStringLiteral("src=\"") + filesName + QLatin1Char('/') + name + QLatin1Char('"'));
        }
    }
    const std::string bytes = EncodeReportFile(html.toStdString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // QSaveFile collects the bytes in a temporary file; commit puts it in place and returns false
    // if a write failed.
    return out.commit();
}

bool SaveReportAsPdf(const QTextDocument& document, const QString& target) {
    const QFileInfo targetInfo(target);
    // The partial file lies in the target's folder so that the rename stays within one file
    // system: "Report.pdf" is first written as ".Report.pdf.part".
    const QString partial = targetInfo.absoluteDir().filePath(
        QStringLiteral(".") + targetInfo.fileName() + QStringLiteral(".part"));
    QFile::remove(partial);
    {
        // The printer lives in its own block so that it is destroyed, and its file finished,
        // before the size is checked.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial);
        ApplyReportMargins(printer);
        document.print(&printer);
    }
    // A file that was not created also has size 0, so this covers a print that produced nothing.
    if (QFileInfo(partial).size() <= 0) {
        QFile::remove(partial);
        return false;
    }
    // rename(2) replaces an existing file in one step.
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(targetInfo.absoluteFilePath()).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}
