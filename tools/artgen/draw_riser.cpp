// Stage structure seen from above: barriers, drum shields, sandbags, stairs and truss.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor perspex{176, 214, 238}, perspexEdge{96, 146, 186},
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

// A stand weight: one long sausage of olive canvas lying across, filled with sand that has
// slumped into its middle so the top edge sags and the lower side bulges; one end is closed by
// sewing and gathered, the other flattened empty and folded back over itself. Stitching runs the
// whole length along both sides, and a webbing carry loop, sewn down at both ends, arches up from
// the top. One bag, square ends, no round lumps: a pair of pouches reads as a pair of drums.
// One whole screen pixel (or a run of them) of detail, crisp at 1x.
void dot(QPainter &p, double x, double y, const QColor &c, double w = 1, double h = 1)
{
    p.fillRect(QRectF(x, y, w, h), c);
}

Drawing sandbag()
{
    return drawing(28, 18, [](QPainter &p) {
        const QColor canvas{172, 162, 106}, sagged{138, 128, 78}, lit{198, 190, 140}, flap{154, 146, 94},
            stitch{84, 76, 44}, webbing{70, 76, 44}, webbingLit{116, 122, 80};
        // the sand-filled length: top edge sagging to the middle, lower edge bulging under it
        QPainterPath bag(QPointF(2.5, 5.5));
        bag.cubicTo(7, 5.5, 9, 8.2, 13, 8.2);
        bag.cubicTo(17, 8.2, 19, 5.5, 22.5, 5.5);
        bag.lineTo(22.5, 16.5);
        bag.cubicTo(17, 16.7, 15, 17.4, 12, 17.4);
        bag.cubicTo(8, 17.4, 5, 16.6, 2.5, 16.6);
        bag.cubicTo(0.4, 16.6, 0.5, 15.5, 0.5, 14);
        bag.lineTo(0.5, 8);
        bag.cubicTo(0.5, 6.5, 0.6, 5.5, 2.5, 5.5);
        bag.closeSubpath();
        path(p, bag, canvas);
        p.save();
        p.setClipPath(bag);
        // the sand lies heavy along the lower side and the light catches the upper one
        flat(p, QRectF(0, 13.5, 24, 5), sagged);
        flat(p, QRectF(2, 7, 20, 2), lit);
        flat(p, QRectF(8, 9, 10, 1), lit);
        p.restore();
        path(p, bag, Qt::transparent);
        // the sewn end, gathered: short creases pulled in from its corners
        for (const auto &[a, b] : {std::pair{QPointF(1.5, 7), QPointF(4, 9)}, std::pair{QPointF(1.5, 15.5), QPointF(4, 13.5)}})
            line(p, a, b, stitch, 0.8);
        // the empty end flattened and folded back over itself: a flat, squarer flap, its fold
        // a dark edge against the full bag
        box(p, QRectF(21.5, 6.5, 6, 10), flap, 0.8);
        dot(p, 22, 7, stitch, 1, 9); // the fold
        dot(p, 24, 8, lit, 3, 1);
        // stitching down the whole length, along the top and the bottom
        for (double x = 3; x < 21; x += 2) {
            dot(p, x, x > 7 && x < 19 ? 10 : 8, stitch);
            dot(p, x, 15, stitch);
        }
        for (double y = 8; y < 16; y += 2) // across the flap's free end
            dot(p, 26, y, stitch);
        // the carry loop: a band of webbing sewn down at both ends, arching up off the top
        QPainterPath loop(QPointF(8, 8.5));
        loop.cubicTo(8, 0.5, 18, 0.5, 18, 8.5);
        p.setPen(QPen(colour::outline, 3.2, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(loop);
        p.setPen(QPen(webbing, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(loop);
        for (double x : {6.5, 16.5}) { // the sewn tabs, a box of stitching on each
            box(p, QRectF(x, 7.5, 3, 4), webbing, 0, 0.8);
            dot(p, x + 1, 8.5, webbingLit, 1, 2);
        }
    });
}

const std::map<QString, Routine> table = {
    {"Barricade", [](const Item &) { return barricade(); }},
    {"DrumShield1", [](const Item &) { return drumShield(1); }},
    {"DrumShield2", [](const Item &) { return drumShield(2); }},
    {"DrumShield3", [](const Item &) { return drumShield(3); }},
    {"Sandbag", [](const Item &) { return sandbag(); }},
    {"Stairs", [](const Item &) { return stairs(false, 54, 54, 4); }},
    {"Steps", [](const Item &) { return stairs(true, 40, 45, 3); }},
    {"Truss", [](const Item &) { return truss(144, false); }},
    {"SquareTruss", [](const Item &) { return truss(144, true); }},
};

const Registrar reg("riser/stair/truss/barrier", Viewpoint::Above, byLabel(table, [](const Item &) { return truss(144, false); }));

} // namespace
} // namespace art
