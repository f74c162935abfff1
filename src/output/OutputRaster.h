#pragma once
// The resolution the plot is composed at for print and export. The page is drawn at one
// point a stage pixel; past 300 dots an inch a raster shows nothing more on paper, and it
// grows with the square of the resolution (a 1200 dpi page of the standard stage would be
// 12000 x 9600 pixels, 440 MB). So the composition is held to 300 dots an inch and to a fixed
// pixel budget, and the device scales that one raster to its own resolution.
#include <QImage>
#include <QSizeF>

namespace OutputRaster {
// 300 dots an inch at 72 points an inch.
constexpr double kMaxScale = 300.0 / 72.0;
// At most this many pixels (64 MB at 32 bits) for the whole plot, whatever the window's size.
constexpr double kMaxPixels = 16.0 * 1024 * 1024;

// The scale to compose a W0 x H0 stage at when xs x ys is asked for: the same proportions,
// shrunk to both limits when it would pass either. `maxScale` is the finest scale wanted: 300
// dots an inch where a stage pixel is a point on paper, and in proportion where it is not.
QSizeF scaleFor(int W0, int H0, double xs, double ys, double maxScale = kMaxScale);
// The same held to a whole number where it is one or more: every stage pixel then covers a
// whole block of output pixels, so its edges land on pixel edges at the output's own size too.
QSizeF wholeScaleFor(int W0, int H0, double xs, double ys, double maxScale = kMaxScale);

// A raster of `size` to compose an output into, its pixels not yet set. A large one is laid
// on the system's large memory pages where it offers them: a print's raster of tens of
// megabytes then costs a few page faults as it is first filled, instead of thousands.
QImage blank(QSize size);

// `image` brought to `size`: a whole fraction of it in both directions is the exact mean of
// each block of pixels (a stage pixel's block becomes that pixel again, no row shared with
// its neighbours); any other size is resampled smoothly. Null when there is not the memory.
QImage shrink(const QImage &image, QSize size);
} // namespace OutputRaster
