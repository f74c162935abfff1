#pragma once
// The user library's additions: a stage floor and an imported picture, each put into its menus
// at once and written to the preferences store, in one write with the list that names it.
#include "plot/Plot.h"

#include <QString>

class QWidget;

namespace SaveInLibrary {
// The plot's floor in use goes into the library under `name` (the plot keeps using it); a
// failed write is told over `parent`, and the floor stays in the Stage menus until the program
// ends.
void floor(Plot &plot, const QString &name, QWidget *parent);
// The picture imported last goes into the Imports library under `name`, which is cleared once
// the picture is in the menus; a failed write is told over `parent`.
void import(const Picture &picture, QString &name, QWidget *parent);
} // namespace SaveInLibrary
