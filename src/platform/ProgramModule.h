#pragma once
// The program's own plug-ins, beside it: <prefix>/bin/bandlayouter and <prefix>/lib/bandlayouter/.
// What a start does not need (sound, printing, the JPEG library) lives in them, so that their
// libraries are neither loaded nor bound while the program starts. Each hands out its entry
// points as one table, filled where the plug-in is built, so that the compiler checks every
// entry's type against the table's.
#include <QFunctionPointer>
#include <QString>

namespace ProgramModule {
// The function `entry` of the plug-in `name`, the plug-in loaded for it (and kept); null when
// either is missing, and `why` then says which.
QFunctionPointer entryOf(const QString &name, const char *entry, QString &why);

// The table that the plug-in's function `entry` hands out (declared as
// extern "C" const Table *entry()), looked up on the first call of a run and kept: each plug-in
// is loaded at most once. Null when the plug-in or its entry is missing; `missing` is then told
// why, that once.
template <class Table, class Missing>
const Table *loadedTable(const QString &name, const char *entry, Missing missing) {
    static const Table *const table = [&] {
        QString why;
        const auto handOut = reinterpret_cast<const Table *(*)()>(entryOf(name, entry, why));
        if (!handOut)
            missing(why);
        return handOut ? handOut() : nullptr;
    }();
    return table;
}
} // namespace ProgramModule
