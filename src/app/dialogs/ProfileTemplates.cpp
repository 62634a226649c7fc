/*
 * Lists an installation's template files as bare names and builds the path back from such a name,
 * so both functions must agree on folder and extension.
 */
#include "app/dialogs/ProfileTemplates.h"

#include <QDir>

std::vector<std::string> ListProfileTemplates(const std::string& installPath) {
    const QDir folder(QString::fromStdString(installPath) + QStringLiteral("/profiletemplate"));
    std::vector<std::string> names;
    const QStringList files =
        folder.entryList({QStringLiteral("*.mrs")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& file : files) {
        // Drops the four characters of ".mrs": "shop.mrs" becomes "shop".
        names.push_back(file.left(file.size() - 4).toStdString());
    }
    return names;
}

std::string ProfileTemplatePath(const std::string& installPath, const std::string& name) {
    return installPath + "/profiletemplate/" + name + ".mrs";
}
