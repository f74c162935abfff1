#pragma once
// The stage's size in whole feet or metres, as the size readout and the stage-area label show it.
#include <QString>

namespace StageArea {

// 18 pixels make a foot and 59 a metre.
int pixelsPerUnit(bool metric);
// Whole units that fit in `pixels` (rounded down).
long long wholeUnits(int pixels, bool metric);
// "Stage area: ", then the width and the depth lines, separated by carriage returns, for a
// stage canvas of width x height above a list band of bandHeight pixels.
QString readoutText(int width, int height, int bandHeight, bool metric);

} // namespace StageArea
