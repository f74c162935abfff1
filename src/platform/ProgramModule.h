#pragma once
// The program's own plug-ins, beside it: <prefix>/bin/bandlayouter and <prefix>/lib/bandlayouter/.
// What a start does not need (sound, printing) lives in them, so that its libraries are neither
// loaded nor bound while the program starts.
#include <QLibrary>
#include <QString>

namespace ProgramModule {
// Loads the plug-in `name` into `library`; false (with the library's error string) when it
// cannot be loaded.
bool load(QLibrary &library, const QString &name);
} // namespace ProgramModule
