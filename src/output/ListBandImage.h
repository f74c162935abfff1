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

namespace ListBandImage {
// Paints from the raster's origin (target pixels), reading only what it captured.
using Draw = std::function<void(QPainter &)>;

// A step of the composition for a band part that `draw` paints within `reach` (raster pixels
// holding every pixel it can touch): `draw` is set going at once on the band's thread, and the
// step, run by the strip that holds some of `reach`, lays the part's picture over its rows once
// it is drawn, leaving the pixels the band did not paint as they are.
Draw step(QRect reach, Draw draw);
} // namespace ListBandImage
