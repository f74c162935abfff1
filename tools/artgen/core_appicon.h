#pragma once
// The program's own icon for the desktop: a small stage seen from above, with a drum kit,
// an amp, a guitarist, a vocal mic and a wedge, drawn by the catalogue's own drawers.
#include "Art.h"

#include <QImage>
#include <QStringList>
#include <vector>

namespace art {

// The sizes of the hicolor theme's fixed-size folders that get a PNG.
const std::vector<int> &appIconSizes();

// Paints the icon into a `side` x `side` square. Below 64 px the icon keeps only the
// guitarist, so that it stays readable.
void paintAppIcon(QPainter &p, const std::vector<Item> &table, int side);
QImage renderAppIcon(const std::vector<Item> &table, int side);

// Writes <dir>/hicolor/<n>x<n>/apps/<name>.png for every size and, when the generator is
// built with Qt SVG, <dir>/hicolor/scalable/apps/<name>.svg. Returns the errors.
QStringList writeAppIcons(const std::vector<Item> &table, const QString &dir, const QString &name);

} // namespace art
