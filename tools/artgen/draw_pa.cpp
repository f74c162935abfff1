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

// The face of a full-range box, as crews draw mains: a horn above the woofer, the grille
// strip at the front edge (toward the audience). Rectangular, unlike a wedge.
void mainFace(QPainter &p, QRectF r)
{
    box(p, r, cabinet, 1);
    box(p, r.adjusted(1.5, 1.5, -1.5, -1.5), cabinetLight, 0, 0.5);
    const double hornH = std::max(3.0, r.height() * 0.22), cx = r.center().x();
    const double hw = r.width() * 0.30;
    // horn: a flared mouth, wide at the front
    poly(p, QPolygonF({{cx - hw * 0.45, r.top() + 2.5}, {cx + hw * 0.45, r.top() + 2.5},
                       {cx + hw, r.top() + 2.5 + hornH}, {cx - hw, r.top() + 2.5 + hornH}}),
         QColor(24, 24, 26), 0.7);
    const double wr = std::min(r.width() * 0.34, (r.height() - hornH - 7) / 2);
    cone(p, {cx, r.top() + 3.5 + hornH + wr}, wr);
    flat(p, QRectF(r.left() + 1, r.bottom() - 2.5, r.width() - 2, 1.5), mesh); // front grille edge
}

Drawing mains(double w, double h)
{
    return drawing(w, h, [=](QPainter &p) { mainFace(p, QRectF(0, 0, w, h)); });
}

Drawing sub(double w, double h)
{
    return drawing(w, h, [=](QPainter &p) {
        cabinetTop(p, QRectF(0, 0, w, h), 0);
        ring(p, {w / 2, h / 2 - 1}, std::min(w, h) * 0.32, colour::ampLight, 1);
    }, {{{w / 2, h / 2 - 1}, "SUB", 5, QColor(220, 220, 220)}});
}

// A speaker on a tripod stand: the legs reach well beyond the box.
Drawing onStand(bool withSub)
{
    const double w = withSub ? 38 : 40, h = withSub ? 42 : 38;
    std::vector<Caption> caps;
    if (withSub)
        caps.push_back({{w / 2, h - 6}, "SUB", 5, QColor(220, 220, 220)});
    return drawing(w, h, [=](QPainter &p) {
        if (withSub) {
            box(p, QRectF(0, 0, w, h), cabinet, 1);
            flat(p, QRectF(1, h - 2.5, w - 2, 1.5), mesh);
            rod(p, {w / 2, 14}, {w / 2, 25}, 2, colour::metalDark); // the pole
            mainFace(p, QRectF(w / 2 - 10, 2, 20, 22));
        } else {
            tripod(p, {w / 2, h / 2 - 2}, 19, 90, colour::metal, 1.4);
            mainFace(p, QRectF(w / 2 - 10, h / 2 - 12, 20, 21));
        }
    }, caps);
}

// A column array on its power stand: the slim column of small drivers stands on the base.
Drawing column()
{
    return drawing(22, 40, [](QPainter &p) {
        box(p, QRectF(0, 26, 22, 14), cabinet, 2); // the power stand base
        flat(p, QRectF(2, 37, 18, 1.5), mesh);
        box(p, QRectF(7, 0, 8, 30), cabinetLight, 2, 0.8); // the column
        for (double y = 3; y < 28; y += 3.2)
            disc(p, {11, y}, 1.4, QColor(24, 24, 26), 0.5);
    }, {{{11, 33}, "L1", 5, QColor(220, 220, 220)}});
}

// A flown line array: the boxes below splay toward the audience, so each shows a step further front.
Drawing lineArray()
{
    return drawing(60, 40, [](QPainter &p) {
        for (int i = 5; i >= 0; --i) {
            const double y = 4 + i * 4, inset = 4 + i * 0.8;
            poly(p, QPolygonF({{inset + 3, y}, {60 - inset - 3, y}, {60 - inset, y + 12}, {inset, y + 12}}),
                 i % 2 ? cabinet : cabinetLight, 0.8);
            flat(p, QRectF(inset + 1, y + 9.5, 60 - 2 * inset - 2, 1.5), mesh);
        }
        rod(p, {8, 3}, {52, 3}, 2.5, colour::metalDark); // the flying frame
        disc(p, {30, 3}, 2.2, colour::metal, 0.8);
    }, {{{30, 20}, "LINE ARRAY", 5, QColor(225, 225, 225)}});
}

const std::map<QString, Routine> table = {
    {"BoseL1", [](const Item &) { return column(); }},
    {"BoseB2", [](const Item &) { return sub(22, 30); }},
    {"FloorBox", [](const Item &) { return mains(24, 24); }},
    {"SmallerMains", [](const Item &) { return mains(30, 30); }},
    {"Subwoofer", [](const Item &) { return sub(36, 40); }},
    {"LineArray", [](const Item &) { return lineArray(); }},
    {"SpeakeronStand", [](const Item &) { return onStand(false); }},
    {"SpeakeronStand_w/Sub", [](const Item &) { return onStand(true); }},
};

const Registrar reg("PA speaker", byLabel(table, [](const Item &) { return mains(28, 28); }));

} // namespace
} // namespace art
