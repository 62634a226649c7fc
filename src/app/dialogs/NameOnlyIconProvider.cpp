/*
 * Answers the file dialog's questions about an entry from its file information and name patterns,
 * without reading content.
 */
#include "app/dialogs/NameOnlyIconProvider.h"

#include <QFileInfo>
#include <QMimeDatabase>

QIcon CNameOnlyIconProvider::icon(const QFileInfo& info) const {
    // Roots are tested first because a root is also a directory and would get the folder icon.
    if (info.isRoot()) {
        return icon(QAbstractFileIconProvider::Drive);
    }
    return icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
}

QString CNameOnlyIconProvider::type(const QFileInfo& info) const {
    const QMimeDatabase types;
    if (info.isDir()) {
        return types.mimeTypeForName(QStringLiteral("inode/directory")).comment();
    }
    // Only the name's pattern: reading the file could block for good.
    const QList<QMimeType> byName = types.mimeTypesForFileName(info.fileName());
    // A name that matches no pattern counts as plain binary data.
    const QMimeType type = byName.isEmpty()
                               ? types.mimeTypeForName(QStringLiteral("application/octet-stream"))
                               : byName.front();
    // Types without a description show their MIME name instead.
    return type.comment().isEmpty() ? type.name() : type.comment();
}
