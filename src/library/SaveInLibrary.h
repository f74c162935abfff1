#pragma once
// The user library's additions: a stage floor and an imported picture, each put into its menus
// at once and written to the preferences store, in one write with the list that names it.
#include "plot/Plot.h"

#include <QString>

class EditHistory;
class QWidget;

namespace SaveInLibrary {
// How writing an entry into the store went: written, refused because the store holds an entry
// or a stream of that name (another copy of the program wrote it), or failed.
enum class Stored { Written, Taken, Failed };
// Writes the entry stream `name` and the list stream `list` naming it (the list first when
// `listFirst`), in one transaction that first checks the name is free in the store.
Stored write(const QString &list, const QString &name, const QByteArray &entry, bool listFirst);

// The floor in use of `plot` goes into the library under `name` (the plot keeps using it, an
// edit noted on `history`, the history of the plot's edits); a failed write is told over
// `parent`, and the floor stays in the Stage menus until the program ends. False, with nothing
// changed, when the store holds an entry of that name that this run did not know: the caller
// asks for another name.
bool floor(Plot &plot, EditHistory &history, const QString &name, QWidget *parent);
// The picture imported last goes into the Imports library under `name`, which is cleared once
// the picture is in the menus; a failed write is told over `parent`. A name another copy of
// the program has just taken in the store is told over `parent`, and the picture is not kept.
void import(const Picture &picture, QString &name, QWidget *parent);
} // namespace SaveInLibrary
