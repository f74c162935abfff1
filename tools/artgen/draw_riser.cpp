// Stage structure seen from above: barriers, drum shields, sandbags, stairs and truss.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor perspex{176, 214, 238}, perspexEdge{96, 146, 186}, canvasBag{196, 178, 128},
    tread{214, 204, 180}, treadEdge{170, 156, 126}, alu{186, 188, 192};

// A crowd barrier seen from above and in front: an open steel frame, a round top rail over a
// row of thin upright bars and a bottom rail, the floor showing between the bars, and the flat
// foot plate lying on the floor in front with its braces up to the frame.
Drawing barricade()
{
    return drawing(72, 28, [](QPainter &p) {
        const QColor plate{200, 202, 206}, plateRib{166, 168, 174};
        box(p, QRectF(0, 17, 72, 11), plate, 0, 0.9); // the foot plate on the audience side
        for (double y = 20; y < 27; y += 2.5)
            line(p, {2, y}, {70, y}, plateRib, 0.6);
        for (double x : {6.0, 66.0}) // braces from the frame down to the plate
            rod(p, {x, 9}, {x, 25}, 1.2, alu);
        for (double x = 5; x < 68; x += 3.5) // the upright bars, see-through between them
            rod(p, {x, 2.5}, {x, 15}, 0.8, alu);
        rod(p, {1.5, 15.5}, {70.5, 15.5}, 1.4, colour::metal); // the bottom rail
        for (double x : {1.5, 70.5})                           // the end posts
            rod(p, {x, 2}, {x, 16}, 1.8, colour::metal);
        rod(p, {1.5, 2}, {70.5, 2}, 2.2, alu);                      // the top rail
        line(p, {2.5, 1.5}, {69.5, 1.5}, QColor(236, 238, 240), 0.6); // its shine
    });
}

// Clear panels joined at hinges, set in an arc in front of the kit.
Drawing drumShield(int panels)
{
    const double w = panels == 1 ? 38 : panels == 2 ? 64 : 90, h = panels == 1 ? 22 : panels == 2 ? 32 : 42;
    return drawing(w, h, [=](QPainter &p) {
        const double r = panels == 1 ? 26 : panels == 2 ? 38 : 48;
        const QPointF c(w / 2, h - 4 - r);
        const double span = panels == 1 ? 84 : panels == 2 ? 110 : 140;
        std::vector<QPointF> pts;
        for (int i = 0; i <= panels; ++i)
            pts.push_back(polar(c, r, 90 - span / 2 + i * span / panels));
        for (int i = 0; i < panels; ++i) {
            QPolygonF pl({pts[i], pts[i + 1], pts[i + 1] + QPointF(0, 3), pts[i] + QPointF(0, 3)});
            poly(p, pl, perspex, 0.9);
            line(p, pts[i] + QPointF(0, 1.5), pts[i + 1] + QPointF(0, 1.5), perspexEdge, 0.5);
            // a glossy streak across the clear panel, so it reads as plexiglass and not a rail
            const QPointF a = pts[i] + (pts[i + 1] - pts[i]) * 0.2, b = pts[i] + (pts[i + 1] - pts[i]) * 0.6;
            line(p, a + QPointF(0, 0.8), b + QPointF(0, 0.8), Qt::white, 0.7);
        }
        for (const QPointF &q : pts) {
            rod(p, q + QPointF(0, 1.5), q + QPointF(0, -9), 1.2, colour::metalDark); // feet reach back
            disc(p, q + QPointF(0, 1.5), 1.5, colour::metalDark, 0.6);               // hinges
        }
    });
}

// Stairs seen from above: treads one behind the other, each lower and darker than the one
// behind it, a nosing line along each tread's front edge, and the plan's stair mark: a line up
// the middle from "UP" at the foot to an arrowhead at the top, which no riser carries. Stage
// steps are one person wide with a round handrail on its posts down both sides.
Drawing stairs(bool rails, double w, double h, int steps)
{
    return drawing(w, h, [=](QPainter &p) {
        const double inset = rails ? 4 : 0;
        const double step = h / steps;
        for (int i = 0; i < steps; ++i) {
            const QColor c = QColor::fromHsvF(tread.hsvHueF(), tread.hsvSaturationF(),
                                              tread.valueF() - (rails ? 0.09 : 0.05) * i); // lower treads darker
            box(p, QRectF(inset, i * step, w - 2 * inset, step + 1), c, 0);
            const double nose = i * step + step - 1.5;
            line(p, {inset + 1, nose}, {w - inset - 1, nose}, treadEdge, 0.6);
            if (rails) { // the nosing: a light edge strip over the riser's shadow
                line(p, {inset + 0.8, nose - 1.1}, {w - inset - 0.8, nose - 1.1}, tread.lighter(108), 0.8);
                line(p, {inset + 0.5, nose + 0.9}, {w - inset - 0.5, nose + 0.9}, colour::outline, 0.7);
            }
        }
        if (rails)
            for (double x : {2.0, w - 2}) {
                rod(p, {x, 1.5}, {x, h - 1.5}, 1.6, colour::metal); // the handrail
                for (int i = 0; i <= steps; ++i)               // its posts, one per tread
                    disc(p, {x, 1.5 + i * (h - 3) / steps}, 1.3, colour::metalDark, 0.5);
            }
        const double foot = h - h / steps * 0.75, tip = 2.5;
        line(p, {w / 2, foot - 3}, {w / 2, tip + 3}, colour::outline, 1.0);
        poly(p, QPolygonF({QPointF(w / 2, tip), QPointF(w / 2 - 3, tip + 4.5), QPointF(w / 2 + 3, tip + 4.5)}),
             colour::outline, 0);
    }, {{QPointF(w / 2, h - h / steps * 0.5), QStringLiteral("UP"), 4, colour::outline}});
}

Drawing truss(double len, bool square)
{
    const double h = square ? 20 : 18;
    return drawing(len, h, [=](QPainter &p) {
        const double a = 2, b = h - 2;
        QPainterPath lace;
        for (double x = 2; x < len - 6; x += 8) {
            lace.moveTo(x, a);
            lace.lineTo(x + 4, b);
            lace.lineTo(x + 8, a);
        }
        p.setPen(ink(1.2, colour::metalDark));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lace);
        for (double y : {a, b})
            rod(p, {1, y}, {len - 1, y}, 1.8, alu);
        if (!square)
            rod(p, {1, h / 2}, {len - 1, h / 2}, 1.2, alu); // the top chord, over the middle
        for (double x : {1.0, len - 4})
            box(p, QRectF(x, 0, 3, h), colour::metalDark, 0, 0.7); // end plates
    });
}

const std::map<QString, Routine> table = {
    {"Barricade", [](const Item &) { return barricade(); }},
    {"DrumShield1", [](const Item &) { return drumShield(1); }},
    {"DrumShield2", [](const Item &) { return drumShield(2); }},
    {"DrumShield3", [](const Item &) { return drumShield(3); }},
    {"Sandbag",
     [](const Item &) {
         // A stand weight: a saddlebag of two plump canvas pouches, each stitched round and
         // sagging full of sand, joined by a flat strap across the middle with its webbing
         // handle, so it drapes over a stand's leg. No box ever has that waist.
         return drawing(28, 18, [](QPainter &p) {
             const QColor seam(140, 120, 80), crease(170, 150, 100), strap(60, 60, 56);
             for (double x0 : {0.5, 16.0}) {
                 QPainterPath pouch; // plump and rounded, fuller at the bottom where the sand lies
                 pouch.moveTo(x0 + 1.5, 4);
                 pouch.quadTo(x0 + 5.75, 2.6, x0 + 10, 4);
                 pouch.quadTo(x0 + 13, 11, x0 + 10.5, 17);
                 pouch.quadTo(x0 + 5.75, 19.2, x0 + 1, 17);
                 pouch.quadTo(x0 - 1.5, 11, x0 + 1.5, 4);
                 path(p, pouch, canvasBag);
                 p.setPen(QPen(seam, 0.6, Qt::DashLine));
                 p.setBrush(Qt::NoBrush);
                 p.drawRoundedRect(QRectF(x0 + 2, 5.5, 7.5, 10), 2, 2);
                 line(p, {x0 + 3, 13}, {x0 + 6, 11}, crease, 0.8); // the sand's creases
             }
             box(p, QRectF(10.5, 7, 7, 5), QColor(96, 86, 62), 0, 0.8); // the joining strap
             QPainterPath handle;
             handle.moveTo(11.5, 8);
             handle.cubicTo(11.5, -1.5, 16.5, -1.5, 16.5, 8);
             p.setPen(ink(2.6));
             p.setBrush(Qt::NoBrush);
             p.drawPath(handle);
             p.setPen(ink(1.4, strap));
             p.drawPath(handle);
         });
     }},
    {"Stairs", [](const Item &) { return stairs(false, 54, 54, 4); }},
    {"Steps", [](const Item &) { return stairs(true, 40, 45, 3); }},
    {"Truss", [](const Item &) { return truss(144, false); }},
    {"SquareTruss", [](const Item &) { return truss(144, true); }},
};

const Registrar reg("riser/stair/truss/barrier", Viewpoint::Above, byLabel(table, [](const Item &) { return truss(144, false); }));

} // namespace
} // namespace art
