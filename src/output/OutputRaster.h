#pragma once
// The resolution the plot is composed at for print and export. The page is drawn at one
// point a stage pixel; past 300 dots an inch a raster shows nothing more on paper, and it
// grows with the square of the resolution (a 1200 dpi page of the standard stage would be
// 12000 x 9600 pixels, 440 MB). So the composition is held to 300 dots an inch and to a fixed
// pixel budget, and the device scales that one raster to its own resolution.
#include <QImage>
#include <QSizeF>
#include <functional>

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

// `image` brought to `size`: a whole fraction of it in both directions is the exact mean of
// each block of pixels (a stage pixel's block becomes that pixel again, no row shared with
// its neighbours); any other size is resampled smoothly. Null when there is not the memory.
QImage shrink(const QImage &image, QSize size);

// The next composition shrunk to `page` as it is finished, strip by strip while its rows are
// fresh in the processor's caches, rather than read back whole afterwards (a print's raster is
// tens of megabytes): asked for around the composition, on the thread that composes.
class ShrinkAsFinished {
  public:
    explicit ShrinkAsFinished(QSize page);
    ~ShrinkAsFinished();
    ShrinkAsFinished(const ShrinkAsFinished &) = delete;
    ShrinkAsFinished &operator=(const ShrinkAsFinished &) = delete;
    // `whole` brought to the page: the shrink made as it was finished when it was made from
    // exactly this composition, else shrink(whole, page), the same pixels either way.
    QImage take(const QImage &whole);
};

// For a composition being finished into `raster`: what each finished strip does for the shrink
// asked for (nothing when none is, or the page is no whole fraction of the raster), and the
// rows a strip must be a whole number of.
struct AlongStrips {
    std::function<void(const QImage &rows, int top)> strip;
    int rowsMultiple = 1;
};
AlongStrips shrinkAlong(const QImage &raster);
} // namespace OutputRaster
