// Drawing mode: clearing the drawing layer, the drawing tools coming out and going back, and the
// drawing canvas's own events, which add shapes to the plot's drawing layer.
#include "stage/ProgramHooks.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "menus/CommandDispatch.h"
#include "stage/DrawingTools.h"
#include "menus/MenuMarks.h"
#include "output/FloodFill.h"
#include "plot/Pen.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

void StageWindow::clearset() {
    bff = Picture();
    plot.drawing.clear();
    drawcanvas->update();
}

void StageWindow::do_setupwindow() {
    adjR->hide();
    adjL->hide();
    MenuMarks::setChecked("CurtainAdjust", false);
    if (drawing) {
        MenuMarks::setChecked("WindowDrawWindow", false);
        backtostage();
        return;
    }
    drawcanvas->resize(Canvas1->width(), std::max(0, Canvas1->height() - G.band_height));
    drawcanvas->show();
    drawcanvas->raise();
    drawing = true;
    // The clicks on the stage draw now: whatever was armed for placing is taken back, as a
    // text block is when its palette closes, so no click after Done places it unasked.
    if (G.armed != Armed::Nothing)
        G.clear();
    MenuMarks::setChecked("WindowDrawWindow", true);
    if (MenuMarks::checked("WindowText")) {
        MenuMarks::setChecked("WindowText", false);
        DrawingTools::closeTextPalette();
    }
    DrawingTools::showToolbar();
    CommandDispatch::requestEnable();
}

void StageWindow::backtostage() {
    // No tool until the user picks one the next time (the palette's buttons follow).
    DrawingTools::setTool(DrawingTools::Tool::None);
    drawcanvas->hide();
    MenuMarks::setChecked("WindowDrawWindow", false);
    adjL->hide();
    adjR->hide();
    drawing = false;
    DrawingTools::hideToolbar();
    Canvas1->update();
    CommandDispatch::requestEnable();
}

// ---- The drawing canvas ----

void StageWindow::drawcanvas_Open() {
    drawcanvas->resize(drawcanvas->width(), std::max(0, Canvas1->height() - G.band_height));
}

void StageWindow::drawcanvas_MouseEnter() {
    const DrawingTools::Flags tools = DrawingTools::flags();
    std::optional<QCursor> cursor;
    if (tools.drawline || tools.drawsquare || tools.drawcircle)
        cursor = Catalogue::CursorResource169();
    else if (tools.drawfill)
        cursor = Catalogue::CursorResource168();
    drawcanvas->setCursor(cursor ? *cursor : QCursor(Qt::ArrowCursor));
}

bool StageWindow::drawcanvas_MouseDown(int x, int y) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = plot.drawing;
    draw_moved = false;
    if (tools.drawline) {
        d.dragStart = QPoint(x, y);
    } else if (tools.drawsquare) {
        // the shape in progress starts empty: until the pointer moves there is nothing to show,
        // not a rectangle back to where the last one ended
        d.rectangleStart = d.rectangleEnd = QPoint(x, y);
    } else if (tools.drawcircle) {
        d.ovalCorner = QPoint(x, y);
        d.ovalSize = QSize(0, 0);
    } else if (tools.drawfill) {
        d.add({DrawnShape::Kind::Fill, QPoint(x, y), {}, {}, clr});
        drawcanvas->update();
    }
    return true;
}

void StageWindow::drawcanvas_MouseDrag(int x, int y) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = plot.drawing;
    const bool shift = drawcanvas->modifiers() & Qt::ShiftModifier;
    // A shape stays on the stage the drawing canvas covers, above the list band: what shows
    // while it is drawn is all of it, as every repaint and output shows it.
    const int bottom = std::max(0, drawcanvas->height() - 1);
    const int right = std::max(0, drawcanvas->width() - 1);
    x = std::clamp(x, 0, right);
    y = std::clamp(y, 0, bottom);
    if (tools.drawline) {
        if (!shift) {
            d.lineEnd = QPoint(x, y);
        } else {
            const int dx = std::abs(x - d.dragStart.x());
            const int dy = std::abs(y - d.dragStart.y());
            if (dy < dx)
                d.lineEnd = QPoint(x, d.dragStart.y());
            else if (dx < dy)
                d.lineEnd = QPoint(d.dragStart.x(), y);
        }
        draw_moved = true;
    } else if (tools.drawsquare) {
        const int across = x - d.rectangleStart.x();
        d.rectangleEnd = QPoint(x, std::clamp(shift ? d.rectangleStart.y() + across : y, 0, bottom));
        draw_moved = true;
    } else if (tools.drawcircle) {
        const int width = x - d.ovalCorner.x();
        const int height = shift ? width : y - d.ovalCorner.y();
        d.ovalSize = QSize(width, std::clamp(height, -d.ovalCorner.y(), bottom - d.ovalCorner.y()));
        draw_moved = true;
    }
    drawcanvas->update(1, 1, drawcanvas->width() - 1, drawcanvas->height() - 1);
}

// A click that never moved adds no shape: it would only repeat the previous stroke's end.
void StageWindow::drawcanvas_MouseUp(int, int) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = plot.drawing;
    if (draw_moved) {
        if (tools.drawline) {
            d.add({DrawnShape::Kind::Line, d.dragStart, d.lineEnd, {}, {}});
            d.lineEnd.setX(Drawing::kLineStored);
        } else if (tools.drawsquare) {
            d.add({DrawnShape::Kind::Rectangle, d.rectangleStart, d.rectangleEnd, {}, {}});
        } else if (tools.drawcircle) {
            d.add({DrawnShape::Kind::Oval, d.ovalCorner, {}, d.ovalSize, {}});
        }
    }
    draw_moved = false;
}

// The stage canvas beneath paints the layer afresh at every paint and this canvas lies
// transparent over it: the replay here only keeps the layer's pictures up to date, and
// nothing is shown twice (a second copy would lag a step behind or cover the frame).
void StageWindow::drawcanvas_Paint(QPainter &) {
    if (ProgramHooks::closingPlot())
        return;
    bff = composer.drawingCanvas(plot, scene()).layer;
}
