// The rubber-band overlay.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "plot/Pen.h"

#include <algorithm>
#include <cstdlib>

// Draws the band from the drag's anchor to (x, y) over a copy of the canvas as it stands.
// It does not repaint: the stage painting draws `off` as an overlay whenever it is set.
void StageWindow::do_shift(std::int32_t x, std::int32_t y) {
    SelWidth = std::abs(x - band_anchor.x());
    SelHeight = std::abs(y - band_anchor.y());
    const int w = std::max(1, Canvas1 ? Canvas1->width() : 1);
    const int h = std::max(1, (Canvas1 ? Canvas1->height() : 1) - G.band_height);
    Picture overlay(w, h);
    {
        QPainter g(&overlay.edit());
        g.drawImage(0, 0, renderCanvas());
        Pen::setForeColor(g, QColor(150, 150, 150));
        DrawRect(g, std::min(x, band_anchor.x()), std::min(y, band_anchor.y()), SelWidth, SelHeight);
    }
    off = overlay;
}

void StageWindow::do_moved() {}
