#pragma once
// Item pictures enlarged smoothly onto an output's raster. QPainter's smooth resampling works
// every pixel out through its general pipeline (fetch, interpolate, blend, one buffer at a
// time), which made it most of what a print or export costs. Here the same arithmetic is done
// in one pass, and skipped where it cannot change anything: inside a flat fill, and on the
// see-through ground around a picture, where every neighbour a pixel is mixed from is the same.
// The pixels are exactly those the painter gives (a test compares them over a table of sizes,
// scales and strips).
#include <QImage>
#include <QRect>

class QPainter;

namespace SmoothResample {
// Draws `image` stretched over `to` (the painter's coordinates) with `g`, as
// g.drawImage(to, image) does with SmoothPixmapTransform on, and leaves the painter as it was.
void draw(QPainter &g, const QRect &to, const QImage &image);

// Whether draw() works the pixels out itself for this painter, place and picture: a 32-bit
// raster shifted by whole pixels at most, a premultiplied or opaque picture, enlarged or kept
// its width. Anything else is left to the painter.
bool handles(QPainter &g, const QRect &to, const QImage &image);
} // namespace SmoothResample
