// PA loudspeakers seen from above: the grille faces the audience (down the picture).
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor cabinet{48, 48, 52}, cabinetLight{66, 66, 72}, mesh{96, 96, 100};

// A speaker cabinet, narrower at the back (trapezoid) when `taper` > 0, grille at the front.
void cabinetTop(QPainter &p, QRectF r, double taper)
{
    poly(p, QPolygonF({r.topLeft() + QPointF(taper, 0), r.topRight() - QPointF(taper, 0), r.bottomRight(),
                       r.bottomLeft()}),
         cabinet);
    flat(p, QRectF(r.left() + 1, r.bottom() - 4, r.width() - 2, 3), mesh);
    line(p, {r.left() + 1, r.bottom() - 4.5}, {r.right() - 1, r.bottom() - 4.5}, colour::outline, 0.6);
    box(p, QRectF(r.center().x() - 4, r.top() + 3, 8, 3), cabinetLight, 1, 0.6); // handle recess
}

Drawing sub(double w, double h)
{
    return drawing(w, h, [=](QPainter &p) {
        cabinetTop(p, QRectF(0, 0, w, h), 0);
        ring(p, {w / 2, h / 2 - 1}, std::min(w, h) * 0.32, colour::ampLight, 1);
    }, {{{w / 2, h / 2 - 1}, "SUB"}});
}

Drawing onStand(bool withSub)
{
    const double w = withSub ? 36 : 30, h = withSub ? 38 : 30;
    return drawing(w, h, [=](QPainter &p) {
        const QPointF c(w / 2, h / 2);
        if (withSub) {
            box(p, QRectF(0, 0, w, h), cabinetLight, 1);
            flat(p, QRectF(1, h - 4, w - 2, 3), mesh);
            rod(p, c, c + QPointF(0, -6), 2, colour::metalDark); // the pole
        } else {
            tripod(p, c, 15, 90, colour::metal, 1.4);
        }
        cabinetTop(p, QRectF(c.x() - 11, c.y() - 6, 22, 15), 3);
    });
}

Drawing column()
{
    return drawing(24, 20, [](QPainter &p) {
        box(p, QRectF(0, 4, 24, 16), cabinet, 2); // the power stand base
        flat(p, QRectF(2, 16, 20, 2.5), mesh);
        box(p, QRectF(8, 0, 8, 10), cabinetLight, 2, 0.8); // the slim column above it
        for (double y = 2; y < 9; y += 2)
            line(p, {9.5, y}, {14.5, y}, mesh, 0.6);
    });
}

Drawing lineArray()
{
    return drawing(60, 30, [](QPainter &p) {
        cabinetTop(p, QRectF(0, 4, 60, 26), 8);
        rod(p, {10, 3}, {50, 3}, 2.5, colour::metalDark); // rigging frame on top
        rod(p, {14, 3}, {14, 20}, 1.2, colour::metalDark);
        rod(p, {46, 3}, {46, 20}, 1.2, colour::metalDark);
        disc(p, {30, 3}, 2.2, colour::metal, 0.8);
    });
}

const std::map<QString, Routine> table = {
    {"BoseL1", [](const Item &) { return column(); }},
    {"BoseB2",
     [](const Item &) {
         return drawing(30, 22, [](QPainter &p) { cabinetTop(p, QRectF(0, 0, 30, 22), 0); });
     }},
    {"FloorBox",
     [](const Item &) {
         return drawing(26, 22, [](QPainter &p) { cabinetTop(p, QRectF(0, 0, 26, 22), 3); });
     }},
    {"SmallerMains",
     [](const Item &) {
         return drawing(36, 27, [](QPainter &p) { cabinetTop(p, QRectF(0, 0, 36, 27), 5); });
     }},
    {"Subwoofer", [](const Item &) { return sub(36, 40); }},
    {"LineArray", [](const Item &) { return lineArray(); }},
    {"SpeakeronStand", [](const Item &) { return onStand(false); }},
    {"SpeakeronStand_w/Sub", [](const Item &) { return onStand(true); }},
};

const Registrar reg("PA speaker", byLabel(table, [](const Item &) {
    return drawing(30, 24, [](QPainter &p) { cabinetTop(p, QRectF(0, 0, 30, 24), 4); });
}));

} // namespace
} // namespace art
