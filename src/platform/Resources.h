#pragma once
// Where the program's own files live: pictures, the sound, the licence text and
// the documentation page.
#include <QString>

namespace Resources {
// The Resources folder: $BL_RESOURCES when set (tests), else <exe dir>/../Resources,
// else <prefix>/share/bandlayouter/Resources.
QString folder();
// Full path of a file in the Resources folder, looked up by its exact name.
QString path(const QString &fileName);
// Lets tests and tools point the lookup somewhere else.
void setFolder(const QString &folder);
} // namespace Resources
