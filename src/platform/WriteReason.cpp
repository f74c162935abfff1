/*
 * Turns a failed write into words for the user by looking at the file system after the failure,
 * from the file outwards to its folder.
 */
#include "platform/WriteReason.h"

#include "platform/FileNames.h"

#include <QFileInfo>
#include <cstring>

QString quotedFileName(const QString &path) {
    return QStringLiteral("\u201C%1\u201D").arg(FileNames::display(QFileInfo(path).fileName()));
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString writeFailureReason(const QString &path, const QString &fallback) {
    const QFileInfo file(path);
    // A file not yet there is no obstacle, so only an existing one is tested.
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the file is read-only.");
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("its folder does not exist.");
    // The parent path may exist and still be a plain file.
    if (!folder.isDir() || !folder.isWritable())
        return QStringLiteral("its folder cannot be written to.");
    if (fallback.isEmpty())
        return QStringLiteral("the system gave no reason.");
    return fallback.endsWith(QLatin1Char('.')) ? fallback : fallback + QLatin1Char('.');
}
