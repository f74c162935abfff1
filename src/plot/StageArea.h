#pragma once
// The plot's one scale, and the stage's size in whole feet or metres as the size readout and
// the stage-area label show it.
//
// Everything measured on the plot is drawn at the scale of the item pictures: 18 pixels a
// foot, 59 a metre. The grid, the stage-area label, built and imported floors and risers all
// take it from here, so that a riser of 8 ft is as wide as 8 ft of grid and of the drum kit
// beside it.
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace StageArea {

// 18 pixels make a foot and 59 a metre.
int pixelsPerUnit(bool metric);
// The drawing grid's smallest step: a foot, or half a metre.
double gridUnit(bool metric);
// Whole units that fit in `pixels` (rounded down).
long long wholeUnits(int pixels, bool metric);
// "Stage area: ", then the width and the depth lines, separated by carriage returns, for a
// stage canvas of width x height above a list band of bandHeight pixels.
QString readoutText(int width, int height, int bandHeight, bool metric);
// The mark after a number of the stage-area label: "'" for feet, "m." for metres.
QString unitMark(bool metric);
// The unit a floor of widthPx x heightPx pixels was made in, when it shows the given width and
// depth at the scale of one unit (within a few per cent; older floors were built at 22.5 px a
// foot and 73.25 a metre, their edges added): true for metres, false for feet, nothing when the
// floor is not drawn to either scale (an imported plan).
std::optional<bool> unitOfFloor(int widthPx, int heightPx, double width, double depth);
// A size as the plot keeps one to show: a whole number of units (a size given with decimals is
// taken to the nearest whole number; a comma counts as the decimal point); nothing when the text
// is empty, not a number, or not at least 1.
std::optional<std::int32_t> wholeSize(const QString &text);
// The stage-area label for a width and depth given in feet or metres: "Stage area: 20' X 12'".
QString labelText(const QString &width, const QString &depth, bool metric);

// Where the stage-area label goes: on a floor in use (`floor`, empty without one), whose frame
// is `edges` wide at the sides and high at the front, it sits inside the floor along its front,
// clear of that frame, as near the place asked for (`label`) as the floor lets it: the same place
// on every floor, however much stage lies below it. Without a floor, or on one too small to
// hold it, it goes where it is asked to be.
QPoint labelPlace(QRect label, QRect floor, QSize edges);

} // namespace StageArea
