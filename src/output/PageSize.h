#pragma once
// The size an exported plot is brought to: 720 units wide for a stage wider than tall, 576 for
// a square or tall one, and a tall stage that would pass 720 units high held to 720 high; a
// unit is xs x ys pixels. And where a printed plot lies on its page.
#include <QRectF>
#include <QSize>

namespace PageSize {
QSize of(int windowWidth, int windowHeight, double xs, double ys);

// Where a plot of `plot`'s proportions lies on a page: as large as fits whole in `area` (the
// printable part of the page), its proportions kept, centred in it. Empty when either is empty.
QRectF fitCentred(QSizeF plot, QRectF area);
} // namespace PageSize
