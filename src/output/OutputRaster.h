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

// A raster of `size` to compose an output into (or a part of it drawn apart: a 32-bit
// `format`), its pixels not yet set. A large one is laid on the system's large memory pages
// where it offers them: a print's raster of tens of megabytes then costs a few page faults as it
// is first filled, instead of thousands; and the memory of the last three is kept for the next.
QImage blank(QSize size, QImage::Format format = QImage::Format_RGB32);

// `image` brought to `size`: a whole fraction of it in both directions is the exact mean of
// each block of pixels (a stage pixel's block becomes that pixel again, no row shared with
// its neighbours); any other size is resampled smoothly. Null when there is not the memory.
QImage shrink(const QImage &image, QSize size);

// What follows a page's rows as its shrink finishes them (the writing of its file, say).
class PageRows {
  public:
    virtual ~PageRows() = default;
    // The page, none of whose rows is final yet; on the thread that composes, before any row.
    virtual void begin(const QImage &page) = 0;
    // Rows [from, to) of the page are final; on the thread that finished them, in any order.
    virtual void rows(int from, int to) = 0;
};

// The next composition shrunk to `page` as it is finished, strip by strip while its rows are
// fresh in the processor's caches, rather than read back whole afterwards (a print's raster is
// tens of megabytes): asked for around the composition, on the thread that composes.
class ShrinkAsFinished {
  public:
    // `follower`, when given, is told of the page and of its rows as they are finished (when
    // the page is made as the composition is finished at all).
    explicit ShrinkAsFinished(QSize page, PageRows *follower = nullptr);
    ~ShrinkAsFinished();
    ShrinkAsFinished(const ShrinkAsFinished &) = delete;
    ShrinkAsFinished &operator=(const ShrinkAsFinished &) = delete;
    // `whole` brought to the page: the shrink made as it was finished when it was made from
    // exactly this composition, else shrink(whole, page), the same pixels either way.
    QImage take(const QImage &whole);
    // Whether what take() gave is the page the follower was told of.
    bool followed() const { return followed_; }

  private:
    bool followed_ = false;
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
