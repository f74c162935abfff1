// Stair distances from the stage floor, and the rubber-band overlay.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "app/Globals.h"
#include "plot/Pen.h"

#include <algorithm>
#include <cstdlib>

// Records how far a stair stands from the floor's top-left corner while stairs are locked to
// the floor. The corner is the one the re-layout puts the stairs back against (the floor as
// drawn, with the curtain composed on it while that is down), in whole pixels, so a resize or
// a reopen leaves a stair where it was. The side is not stored: the re-layout reads it from the
// stair's label.
void StageWindow::do_stepwise(const InstrumentPtr &item) {
    const App *app = App::instance();
    if (!item || plot.floor.isNull() || plot.backdrop.isNull() || !app || !app->L2S)
        return;
    const QPoint corner = floorCorner();
    item->stairtop = std::abs(item->top - corner.y());
    item->stairleft = std::abs(item->left - corner.x());
}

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
