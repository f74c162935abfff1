// The two drawing cursors, 32 x 32: a black shape with a one-pixel white rim so it shows on
// any ground, and nothing around it. The fill cursor is a paint can tipped left and pouring,
// its pour ending at the hot spot (lower left); the line, rectangle and oval cursor is a thin
// cross hair with an open centre, hot spot in the middle. The writer keeps their alpha.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor rim{255, 255, 255};

void rimmed(QPainter &p, const QPainterPath &shape) {
    p.setPen(QPen(rim, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(rim);
    p.drawPath(shape);
    p.setPen(QPen(colour::outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(colour::outline);
    p.drawPath(shape);
}

Drawing fillCursor() {
    return drawing(32, 32, [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPainterPath can; // the can, tipped so its mouth faces down-left
        can.addPolygon(QPolygonF({{12, 8}, {22, 2}, {29, 13}, {19, 19}, {12, 8}}));
        QPainterPath pour; // the stream running down to the hot spot (3, 28)
        pour.addPolygon(QPolygonF({{12, 10}, {16, 17}, {6, 24}, {4, 28}, {3, 28}, {3, 24}, {12, 10}}));
        rimmed(p, can.united(pour));
        p.setPen(QPen(rim, 1));
        p.drawLine(QPointF(16, 8), QPointF(22, 5)); // the handle's bail on the can
    });
}

Drawing drawCursor() {
    return drawing(32, 32, [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPainterPath c;
        c.addRect(QRectF(15, 4, 1, 8));  // up
        c.addRect(QRectF(15, 19, 1, 8)); // down
        c.addRect(QRectF(4, 15, 8, 1));  // left
        c.addRect(QRectF(19, 15, 8, 1)); // right
        rimmed(p, c);
    });
}

const Registrar reg("cursor", Viewpoint::Flat, [](const Item &item) {
    return item.file == QLatin1String("cursor_fill.png") ? fillCursor() : drawCursor();
});

} // namespace
} // namespace art
