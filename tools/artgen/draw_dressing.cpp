// Stage dressing at the sizes the stage window takes: the backdrop curtain band, the wing
// flat, the wing strip and the legs of the legs dressing, the grand drape at the legs' foot,
// and the edges from which a stage of typed size is framed.
#include "Shapes.h"

#include <QLinearGradient>

namespace art {
namespace {
using namespace shapes;

const QColor velvet{128, 28, 36}, velvetDark{84, 16, 24}, velvetLight{160, 48, 54}, fringe{206, 168, 72},
    drape{44, 40, 46}, drapeDark{26, 24, 28}, drapeLight{70, 66, 74}, lip{58, 58, 62}, nosing{150, 150, 154};

// Folds of hanging fabric: a repeating light-dark gradient across `r` along x (or y).
void folds(QPainter &p, QRectF r, double pitch, QColor dark, QColor mid, QColor light, bool across = true) {
    QLinearGradient g(r.topLeft(),
                      across ? r.topLeft() + QPointF(pitch, 0) : r.topLeft() + QPointF(0, pitch));
    g.setSpread(QGradient::RepeatSpread);
    g.setColorAt(0, dark);
    g.setColorAt(0.35, mid);
    g.setColorAt(0.55, light);
    g.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
}

Drawing curtain() {
    return drawing(720, 75, [](QPainter &p) {
        folds(p, QRectF(0, 0, 720, 68), 24, velvetDark, velvet, velvetLight);
        flat(p, QRectF(0, 0, 720, 6), velvetDark); // the valance at the top
        flat(p, QRectF(0, 6, 720, 1), QColor(60, 10, 16));
        for (double x = 0; x < 720; x += 4) // gold fringe along the hem
            flat(p, QRectF(x, 68, 3, 7), fringe);
        flat(p, QRectF(0, 67, 720, 2), fringe.darker(130));
    });
}

Drawing wing(double w, double h) {
    return drawing(w, h, [=](QPainter &p) {
        folds(p, QRectF(0, 0, w, h), 20, drapeDark, drape, drapeLight, false);
        flat(p, QRectF(w - 2, 0, 2, h), drapeDark);
    });
}

// One curtain leg seen from above: a gathered band of drape reaching in from the side.
Drawing leg() {
    return drawing(80, 12, [](QPainter &p) {
        QPainterPath b;
        b.moveTo(0, 2);
        for (double x = 0; x < 80; x += 8)
            b.quadTo(x + 4, 0, x + 8, 2);
        b.lineTo(80, 10);
        for (double x = 80; x > 0; x -= 8)
            b.quadTo(x - 4, 12, x - 8, 10);
        b.closeSubpath();
        p.setPen(ink(1, drapeDark));
        QLinearGradient g(0, 0, 8, 0);
        g.setSpread(QGradient::RepeatSpread);
        g.setColorAt(0, drapeDark);
        g.setColorAt(0.5, drapeLight);
        g.setColorAt(1, drapeDark);
        p.setBrush(g);
        p.drawPath(b);
    });
}

// The grand drape at the foot of the legs: a deep swag of velvet gathered toward the side.
Drawing grande() {
    return drawing(95, 40, [](QPainter &p) {
        QPainterPath b;
        b.moveTo(0, 6);
        b.quadTo(48, 0, 95, 8);
        b.lineTo(95, 34);
        b.quadTo(50, 40, 0, 26);
        b.closeSubpath();
        QLinearGradient g(0, 0, 10, 0);
        g.setSpread(QGradient::RepeatSpread);
        g.setColorAt(0, velvetDark);
        g.setColorAt(0.5, velvetLight);
        g.setColorAt(1, velvetDark);
        p.setPen(ink(1, QColor(60, 10, 16)));
        p.setBrush(g);
        p.drawPath(b);
        p.setPen(QPen(fringe, 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath hem;
        hem.moveTo(95, 33);
        hem.quadTo(50, 39, 0, 25);
        p.drawPath(hem);
    });
}

Drawing edgeLeft() {
    return drawing(12, 240, [](QPainter &p) {
        flat(p, QRectF(0, 0, 12, 240), lip);
        flat(p, QRectF(9, 0, 2, 240), nosing);
        flat(p, QRectF(11, 0, 1, 240), colour::outline);
    });
}

Drawing edgeFront() {
    return drawing(1200, 12, [](QPainter &p) {
        flat(p, QRectF(0, 0, 1200, 12), lip);
        flat(p, QRectF(0, 1, 1200, 2), nosing);
        flat(p, QRectF(0, 0, 1200, 1), colour::outline);
        flat(p, QRectF(0, 0, 12, 3), lip); // meets the left edge's lip at the corner
    });
}

Drawing byFile(const Item &item) {
    const QString f = item.file;
    if (f == QLatin1String("curtainold.png"))
        return curtain();
    if (f == QLatin1String("wingright.png"))
        return wing(30, 500);
    if (f == QLatin1String("wingrightL.png"))
        return wing(32, 500);
    if (f == QLatin1String("Leg.png"))
        return leg();
    if (f == QLatin1String("Grande.png"))
        return grande();
    if (f == QLatin1String("stagedgeL.png"))
        return edgeLeft();
    return edgeFront();
}

const Registrar reg("stage dressing", Viewpoint::Flat, byFile);

} // namespace
} // namespace art
