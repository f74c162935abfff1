#pragma once
// The input-list band of a print or export, typeset and drawn on a thread of its own into a
// picture of the raster pixels it covers while the strips draw what lies elsewhere; each strip
// then lays over its rows the part of that picture it holds. The band's text is never drawn by
// the strips themselves: a document's layout and a font's glyphs stay with the one thread that
// made them, and the band comes out the same whichever strip holds which rows.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <future>

namespace ListBandImage {
// Paints from the raster's origin (target pixels), reading only what it captured.
using Draw = std::function<void(QPainter &)>;

struct Started {
    QRect reach;
    // Every pixel `draw` painted, as it painted it; see-through where it painted nothing.
    std::shared_future<QImage> image;
};

// Sets `draw` going into a picture of `reach`, which holds every pixel it can touch.
Started start(QRect reach, Draw draw);

// A step of the composition: the band's picture laid over the rows of `g` (once it is drawn),
// leaving the pixels the band did not paint as they are.
void drawOn(QPainter &g, const Started &band);
} // namespace ListBandImage
