#pragma once
// The size of a stage floor built from a width and depth (Stage > Create), and the largest
// floor the program accepts: one that a plot document and the library can store and read back.
#include "platform/Picture.h"

#include <QSize>
#include <QString>
#include <functional>

namespace StageFloors {

// The built floor's frame: the width of its side edges and the height of its front edge.
QSize edges();
// `metric`, below: the units in force (true: metres).
// Canvas pixels per foot or metre of a built floor: the plot's scale for the units in force.
double createScale(bool metric);
// The built floor's size in pixels for a width and depth in the units in force.
QSize createdSize(double width, double depth, bool metric);
// Why a floor of that width and depth cannot be built, naming the limit; empty when it can.
QString createRefusal(double width, double depth, bool metric);
// The unit (true: metres) of a floor shown as `width` X `depth`: the library keeps no unit with
// a floor's size, so a floor drawn to scale tells it by its pixels a foot or a metre; any other
// floor is read in the units in force.
bool unitOf(QSize floorPixels, const QString &width, const QString &depth, bool metric);

// The built floor of `size` pixels: the left edge and the front edge down its left half, the
// right half the left one mirrored, a line along its back and its front. `step` runs after each
// of its three stages (a large floor takes a moment).
Picture build(QSize size, const std::function<void()> &step);

} // namespace StageFloors
