#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer ProgramModule::entryOf(const QString &name, const char *entry, QString &why) {
    // Never unloaded: the program keeps what the plug-in handed out to the end.
    QLibrary library(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/bandlayouter/") + name));
    if (!library.load()) {
        why = library.errorString();
        return nullptr;
    }
    const QFunctionPointer found = library.resolve(entry);
    if (!found)
        why = QStringLiteral("%1 has no %2").arg(library.fileName(), QString::fromLatin1(entry));
    return found;
}
