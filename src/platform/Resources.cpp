/*
 * Finds the resource folder on first use and keeps it under a mutex, so path() and later lookups
 * reuse it until setFolder() replaces it.
 */
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <mutex>

namespace {
std::mutex g_mutex;
QString g_folder;

QString findFolder() {
    const QByteArray env = qgetenv("BL_RESOURCES");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    // Qt knows the executable's folder only once the application object exists.
    const QString exeDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    const QString beside = QDir(exeDir).absoluteFilePath(QStringLiteral("../Resources"));
    if (QFileInfo(beside).isDir())
        return QDir::cleanPath(beside);
    return QDir::cleanPath(QDir(exeDir).absoluteFilePath(QStringLiteral("../share/bandlayouter/Resources")));
}
} // namespace

QString Resources::folder() {
    std::lock_guard lock(g_mutex);
    // Empty means not searched yet, so setting an empty folder brings the search back.
    if (g_folder.isEmpty())
        g_folder = findFolder();
    return g_folder;
}

QString Resources::path(const QString &fileName) {
    return folder() + QLatin1Char('/') + fileName;
}

void Resources::setFolder(const QString &f) {
    std::lock_guard lock(g_mutex);
    g_folder = f;
}
