#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>

bool ProgramModule::load(QLibrary &library, const QString &name) {
    library.setFileName(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/bandlayouter/") + name));
    return library.load();
}
