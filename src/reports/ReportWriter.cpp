/*
 * Encodes a finished report, writes it to disk and, for a handout, sorts its pictures into found
 * and missing. WriteReportFile tries the installation's folder first; only a failed write leads to
 * the question, the fallback folder and the copying of pictures. The pictures are looked for last,
 * in the folder that took the file, so one that could not be copied there is listed as missing.
 */
#include "reports/ReportWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Writes bytes as path, created or truncated. False when the file cannot be opened or written.
bool WriteWhole(const std::string& path, const std::string& bytes) {
    QFile file(Q(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const bool written = file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                         static_cast<qint64>(bytes.size());
    // Closing flushes what QFile still buffers, so a full disk may show only now; the error is
    // therefore read afterwards.
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// Every "*.jpg" of from copied into to, copies replaced; failures are ignored.
void CopyPictures(const std::string& from, const std::string& to) {
    const QDir source(Q(from));
    const QDir target(Q(to));
    for (const QString& name : source.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
        const QString copy = target.filePath(name);
        // QFile::copy does not overwrite an existing file, so the old copy has to go first.
        QFile::remove(copy);
        QFile::copy(source.filePath(name), copy);
    }
}

}  // namespace

std::string EncodeReportFile(std::string_view utf8Html) {
    const std::u16string units =
        QString::fromUtf8(utf8Html.data(), static_cast<qsizetype>(utf8Html.size()))
            .toStdU16String();
    // Each unit is pushed low byte first, whatever the machine's byte order. "A" gives FF FE 41 00
    // 00 00, the 2 + 2 * (1 + 1) bytes reserved below.
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 + 2 * (units.size() + 1));
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    bytes.append(2, '\0');
    return bytes;
}

std::string DefaultFallbackFolder() {
    // The generic location has no program part, so a subfolder is added here. Nothing is created
    // yet; WriteReportFile does that.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        return {};
    }
    return QDir(cache).filePath(QStringLiteral("velmcps/Reports")).toStdString();
}

std::vector<std::string> HandoutPictures(bool displayModel) {
    std::vector<std::string> pictures = {"HandoutHeader.jpg", "HandoutFooter.jpg",
                                         displayModel ? "Display.jpg" : "Rotary.jpg"};
    // With the three names above this makes 13 pictures for a display model and 14 for the other
    // kind.
    const int last = displayModel ? 10 : 11;
    for (int i = 1; i <= last; ++i) {
        pictures.push_back(std::to_string(i) + ".jpg");
    }
    return pictures;
}

bool IsDisplayModelName(std::string_view model) {
    // The length is tested before the third character is read, so a short or empty model counts as
    // having no display.
    return model.size() >= 3 && (model[2] == 'D' || model[2] == 'd');
}

std::optional<SReportResult> WriteReportFile(const std::string& fileName, std::string_view utf8Html,
                                             const SReportRequest& request,
                                             const std::string& model,
                                             IReportQuestions& questions) {
    const std::string reportFolder = request.installPath + "/Report";
    const std::string bytes = EncodeReportFile(utf8Html);
    SReportResult result;
    result.kind = request.kind;
    result.displayModel = IsDisplayModelName(model);
    result.folder = reportFolder;
    result.path = reportFolder + "/" + fileName;
    // Trying the write is the only test of the folder, so a missing folder, a read-only one and a
    // full disk all lead to the question.
    if (!WriteWhole(result.path, bytes)) {
        const std::string fallback =
            request.fallbackFolder.empty() ? DefaultFallbackFolder() : request.fallbackFolder;
        if (fallback.empty()) {
            questions.ShowMessage(LoadString(kMsgReportFailed));
            return std::nullopt;
        }
        if (!questions.AskYesNo(FormatMessage(
                kMsgReportPermission, {fileName, request.installPath, "Report", fallback}))) {
            return std::nullopt;
        }
        // Both fields move to the fallback folder because the attachments below are built from
        // them.
        result.folder = fallback;
        result.path = fallback + "/" + fileName;
        if (!QDir().mkpath(Q(fallback)) || !WriteWhole(result.path, bytes)) {
            questions.ShowMessage(LoadString(kMsgReportFailed));
            return std::nullopt;
        }
        CopyPictures(reportFolder, fallback);
    }
    result.attachments.push_back(result.path);
    if (request.kind == EReportKind::CustomerHandout) {
        for (const std::string& picture : HandoutPictures(result.displayModel)) {
            const std::string path = result.folder + "/" + picture;
            if (QFileInfo(Q(path)).isFile()) {
                result.attachments.push_back(path);
            } else {
                result.missingPictures.push_back(picture);
            }
        }
    }
    return result;
}
