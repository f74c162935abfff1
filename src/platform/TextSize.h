#pragma once
// Text blocks give their size in points, as the user picks it. The stage draws a point as 4/3
// of a pixel (96 pixels to the inch) whatever the screen, and print and export scale those
// pixels with the rest of the stage, so a block keeps its size against the items around it
// everywhere it is shown.
#include <algorithm>
#include <cmath>

namespace TextSize {
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// The pixel size on the stage of text of `points`, at least one pixel.
inline int stagePixels(double points) {
    return std::max(1, int(std::lround(points * kPixelsPerPoint)));
}
// The same text drawn `scale` times the stage's size (print and export).
inline double scaledPixels(double points, double scale) {
    return points * kPixelsPerPoint * scale;
}
} // namespace TextSize
