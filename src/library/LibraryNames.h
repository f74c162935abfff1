#pragma once
// Names of library entries. Stages, imports and groups each keep their picture in a stream
// named after the entry, at the store's root beside the settings' streams, so a name that
// another stream already uses would replace or delete that stream. Such names are refused.
#include <QString>
#include <QStringList>

namespace LibraryNames {

enum class Kind { Stage, Import, Group };

// The program's name equality: whole names, case ignored, nothing trimmed.
bool same(const QString &a, const QString &b);
// The index (1 up) of the first of `namesWithPlaceholder` equal to `name`, or -1.
int indexOf(const QStringList &namesWithPlaceholder, const QString &name);

// Whether an item label was given for the entry `name`: the name itself, or the name with the
// "." and number that keep labels apart in a plot ("Amp", "AMP.2"; not "Amplifier").
bool labels(const QString &label, const QString &name);

// The fixed streams of the store ("recents", "metrics", "stagefile", ...).
bool isReserved(const QString &name);

// Why a new entry of `kind` may not take `name`; empty when it may. The one rule for every
// kind: refused are the empty name, a name longer than a list stream can hold (255 bytes of
// UTF-8), the name of an entry of the same kind (with that kind's own message; for imports
// also the captions "-" and "Delete" their menu holds), and a fixed stream's or an entry of
// another kind's name.
QString refusal(const QString &name, Kind kind);
// The refusal of a name that another entry or a setting uses.
QString takenRefusal();
// The refusal of a name that the store was found to hold as the entry was written (another copy
// of the program took it meanwhile): the refusal the name meets now, else takenRefusal().
QString refusalOnceTaken(const QString &name, Kind kind);
// The refusal of an import's name that is already an entry of the Imports menu.
QString inImportsRefusal();

} // namespace LibraryNames
