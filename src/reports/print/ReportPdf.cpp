#include "reports/print/ReportPdf.h"

#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QUrl>

bool PrintReportPdf(const std::string& utf8Html, const std::string& imageFolder,
                    const std::string& pdfPath, std::string& error) {
    QSaveFile file(QString::fromStdString(pdfPath));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("velmcps"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(kReportMarginLeftRight, kReportMarginTopBottom,
                                                   kReportMarginLeftRight, kReportMarginTopBottom),
                                         QPageLayout::Inch));
        QTextDocument document;
        document.setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(imageFolder) + "/"));
        document.setHtml(
            QString::fromUtf8(utf8Html.data(), static_cast<qsizetype>(utf8Html.size())));
        // The page's own margins are the report's: the document adds none, and is laid out on
        // the printable part of the page so that print() takes it as it is.
        QTextFrameFormat root = document.rootFrame()->frameFormat();
        root.setMargin(0);
        document.rootFrame()->setFrameFormat(root);
        // The document measures in pixels of the screen's resolution; print() scales them.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
        document.setPageSize(writer.pageLayout().paintRect(QPageLayout::Inch).size() * dpi);
        document.print(&writer);
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

std::unique_ptr<QCoreApplication> MakeOffscreenGuiApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
