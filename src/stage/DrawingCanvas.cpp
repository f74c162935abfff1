// The drawing canvas: the layer over the stage that the drawing tools draw on. Its events add
// shapes to the plot's drawing layer.
#include "stage/DrawingCanvas.h"

#include "app/DrawingTools.h"
#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "platform/CanvasControl.h"
#include "plot/EditHistory.h"
#include "stage/ProgramHooks.h"

#include <QCursor>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

DrawingCanvas::DrawingCanvas(StageView &view, std::function<Picture()> composeLayer)
    : view_(view), composeLayer_(std::move(composeLayer)) {}

CanvasControl *DrawingCanvas::make(QWidget *stage) {
    auto *canvas = canvas_ = new CanvasControl(stage, QStringLiteral("drawingLayer"));
    canvas->setGeometry(0, 0, StageView::kDesignWidth, 339);
    canvas->setAccessibleName(QStringLiteral("Drawing layer"));
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->hide();
    canvas->MouseDown = [this](int x, int y) { return press(x, y); };
    canvas->MouseUp = [this](int x, int y) { release(x, y); };
    canvas->MouseEnter = [this] { enter(); };
    canvas->MouseDrag = [this](int x, int y) { drag(x, y); };
    canvas->Paint = [this](QPainter &g) { paint(g); };
    return canvas;
}

void DrawingCanvas::open() {
    canvas_->resize(canvas_->width(), std::max(0, view_.canvasSize().height() - view_.plot.bandHeight()));
}

void DrawingCanvas::enter() {
    const DrawingTools::Flags tools = DrawingTools::flags();
    std::optional<QCursor> cursor;
    if (tools.drawline || tools.drawsquare || tools.drawcircle)
        cursor = Catalogue::CursorResource169();
    else if (tools.drawfill)
        cursor = Catalogue::CursorResource168();
    canvas_->setCursor(cursor ? *cursor : QCursor(Qt::ArrowCursor));
}

bool DrawingCanvas::press(int x, int y) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = view_.plot.drawing;
    moved_ = false;
    pressedOver_ = {d.dragStart, d.lineEnd, d.rectangleStart, d.rectangleEnd, d.ovalCorner, d.ovalSize};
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
        view_.document.history.noteEdit();
        d.add({DrawnShape::Kind::Fill, QPoint(x, y), {}, {}, pen_});
        canvas_->update();
    }
    return true;
}

void DrawingCanvas::drag(int x, int y) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = view_.plot.drawing;
    const bool shift = canvas_->modifiers() & Qt::ShiftModifier;
    // A shape stays on the stage the drawing canvas covers, above the list band: what shows
    // while it is drawn is all of it, as every repaint and output shows it.
    const int bottom = std::max(0, canvas_->height() - 1);
    const int right = std::max(0, canvas_->width() - 1);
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
        moved_ = true;
    } else if (tools.drawsquare) {
        const int across = x - d.rectangleStart.x();
        d.rectangleEnd = QPoint(x, std::clamp(shift ? d.rectangleStart.y() + across : y, 0, bottom));
        moved_ = true;
    } else if (tools.drawcircle) {
        const int width = x - d.ovalCorner.x();
        const int height = shift ? width : y - d.ovalCorner.y();
        d.ovalSize = QSize(width, std::clamp(height, -d.ovalCorner.y(), bottom - d.ovalCorner.y()));
        moved_ = true;
    }
    canvas_->update(1, 1, canvas_->width() - 1, canvas_->height() - 1);
}

// A click that never moved adds no shape: it would only repeat the previous stroke's end.
void DrawingCanvas::release(int, int) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = view_.plot.drawing;
    // The strokes and the tools' working values are kept with the plot.
    view_.document.history.noteEdit();
    if (moved_) {
        if (tools.drawline) {
            d.add({DrawnShape::Kind::Line, d.dragStart, d.lineEnd, {}, {}});
            d.lineEnd.setX(Drawing::kLineStored);
        } else if (tools.drawsquare) {
            d.add({DrawnShape::Kind::Rectangle, d.rectangleStart, d.rectangleEnd, {}, {}});
        } else if (tools.drawcircle) {
            d.add({DrawnShape::Kind::Oval, d.ovalCorner, {}, d.ovalSize, {}});
        }
    } else if (tools.drawline || tools.drawsquare || tools.drawcircle) {
        const WorkingValues &w = pressedOver_;
        d.dragStart = w.dragStart;
        d.lineEnd = w.lineEnd;
        d.rectangleStart = w.rectangleStart;
        d.rectangleEnd = w.rectangleEnd;
        d.ovalCorner = w.ovalCorner;
        d.ovalSize = w.ovalSize;
        canvas_->update();
    }
    moved_ = false;
}

// The stage canvas beneath paints the layer afresh at every paint and this canvas lies
// transparent over it: the replay here only keeps the layer's pictures up to date, and
// nothing is shown twice (a second copy would lag a step behind or cover the frame).
void DrawingCanvas::paint(QPainter &) {
    if (ProgramHooks::closingPlot())
        return;
    layer_ = composeLayer_();
}
