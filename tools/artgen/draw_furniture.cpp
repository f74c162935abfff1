// Furniture seen from above: seats have their backrest at the back (up the picture).
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor cushion{44, 44, 48}, fabric{110, 98, 140}, fabricDark{84, 74, 110}, rug{128, 52, 48},
    rugBorder{168, 120, 70}, chrome{176, 178, 182};

Drawing chair()
{
    return drawing(18, 18, [](QPainter &p) {
        rod(p, {5, 4}, {5, 7}, 1.4, colour::woodDark); // the posts to the backrest
        rod(p, {13, 4}, {13, 7}, 1.4, colour::woodDark);
        QPainterPath back;
        back.moveTo(1.5, 4.5);
        back.quadTo(9, -1.5, 16.5, 4.5);
        back.lineTo(16.5, 2.5);
        back.quadTo(9, -3.5, 1.5, 2.5);
        p.setPen(ink(1));
        p.setBrush(colour::woodMid);
        p.drawPath(back);
        box(p, QRectF(2, 6, 14, 12), colour::wood, 2);
        box(p, QRectF(4, 8, 10, 8), colour::woodMid, 1.5, 0.5);
    });
}

Drawing roundSeat(double r, QColor top, bool tripodBase, bool footRing)
{
    const double s = 2 * r + 4;
    return drawing(s, s, [=](QPainter &p) {
        const QPointF c(s / 2, s / 2);
        if (tripodBase)
            tripod(p, c, s / 2, 90, colour::metal, 1.2);
        else
            for (int i = 0; i < 4; ++i)
                rod(p, c, polar(c, s / 2 - 0.8, 45 + i * 90), 1.6, colour::woodDark);
        if (footRing)
            ring(p, c, r + 0.8, chrome, 1.2);
        disc(p, c, r, top);
        ring(p, c, r * 0.65, top.darker(125), 0.5);
    });
}

Drawing tableTop(double w, double h, bool round)
{
    return drawing(w, h, [=](QPainter &p) {
        if (round) {
            ellipse(p, QRectF(0, 0, w, h), colour::wood);
            ellipse(p, QRectF(3, 3, w - 6, h - 6), colour::wood, 0.5);
        } else {
            box(p, QRectF(0, 0, w, h), colour::wood, 1);
            box(p, QRectF(2, 2, w - 4, h - 4), colour::wood, 0, 0.5);
        }
    });
}

Drawing sofa()
{
    return drawing(108, 54, [](QPainter &p) {
        box(p, QRectF(0, 0, 108, 54), fabricDark, 6);
        box(p, QRectF(0, 0, 108, 14), fabric, 5); // backrest
        box(p, QRectF(0, 6, 12, 48), fabric, 5);  // arms
        box(p, QRectF(96, 6, 12, 48), fabric, 5);
        for (int i = 0; i < 3; ++i)
            box(p, QRectF(12 + i * 28, 14, 28, 38), fabric, 3); // seat cushions
    });
}

Drawing podium(bool mic)
{
    return drawing(36, 32, [=](QPainter &p) {
        box(p, QRectF(0, 4, 36, 28), colour::woodDark, 1);
        box(p, QRectF(2, 6, 32, 16), colour::woodMid, 0, 0.6); // sloped reading desk
        box(p, QRectF(4, 24, 28, 6), colour::wood, 0, 0.5);
        if (mic) {
            QPainterPath g;
            g.moveTo(26, 24);
            g.cubicTo(26, 12, 22, 6, 20, 2);
            p.setPen(ink(1.3, QColor(40, 40, 44)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(g);
            disc(p, {19.5, 2.2}, 2.2, colour::grille, 0.7);
        }
    });
}

const std::map<QString, Routine> table = {
    {"Chair", [](const Item &) { return chair(); }},
    {"Stool", [](const Item &) { return roundSeat(8, colour::wood, false, false); }},
    {"Barstool", [](const Item &) { return roundSeat(7, cushion, false, true); }},
    {"DrumThrone", [](const Item &) { return roundSeat(8, cushion, true, false); }},
    {"Table", [](const Item &) { return tableTop(54, 54, false); }},
    {"rectable", [](const Item &) { return tableTop(108, 45, false); }},
    {"RoundTable", [](const Item &) { return tableTop(72, 72, true); }},
    {"Sofa", [](const Item &) { return sofa(); }},
    {"Podium", [](const Item &) { return podium(false); }},
    {"Podium_w/mic", [](const Item &) { return podium(true); }},
    {"PianoBench",
     [](const Item &) {
         return drawing(46, 22, [](QPainter &p) {
             box(p, QRectF(0, 0, 46, 22), colour::woodDeep, 1.5);
             box(p, QRectF(3, 3, 40, 16), cushion, 2, 0.6);
         });
     }},
    {"DrumMat",
     [](const Item &) {
         return drawing(108, 90, [](QPainter &p) {
             box(p, QRectF(0, 0, 108, 90), rugBorder, 0);
             box(p, QRectF(4, 4, 100, 82), rug, 0, 0.6);
             ring(p, {54, 45}, 22, rugBorder, 1);
         });
     }},
};

const Registrar reg("furniture", byLabel(table, [](const Item &) { return chair(); }));

} // namespace
} // namespace art
