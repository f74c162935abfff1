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

// A stand weight: a soft saddle of olive canvas, two sand-filled pockets slumped on the floor
// either side of the flat canvas panel that joins them, the webbing carry loop sewn across it.
// Each pocket is a pillow, neither a box nor a drum: its sewn corners pinched out into ears and
// its edges drawn in between them, the sand sagged into its lower half, creases running in from
// the ears and the seam stitched where it meets the panel.
void sandPocket(QPainter &p, QRectF r, double seamX, double lump)
{
    const QColor canvas{164, 156, 100}, sagged{134, 126, 78}, lit{190, 184, 132}, stitch{90, 84, 50};
    const double l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    const double cx = r.center().x(), cy = r.center().y();
    // a filled pillow, its sides bowed out and lumpy with sand, its sewn corners pinched in
    // soft ears; the sand has slumped to the floor, so the lower half spreads wider than the top
    QPolygonF outlinePts;
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2 * M_PI / 72, c = std::cos(a), s = std::sin(a);
        double x = std::copysign(std::pow(std::abs(c), 0.8), c), y = std::copysign(std::pow(std::abs(s), 0.8), s);
        double ear = 0.06 * std::sin(3 * a + lump) + 0.04 * std::sin(5 * a + 2 * lump);
        for (double corner : {M_PI / 4, 3 * M_PI / 4, 5 * M_PI / 4, 7 * M_PI / 4})
            ear += 0.14 * std::exp(-std::pow(std::remainder(a - corner, 2 * M_PI) / 0.2, 2));
        x *= (1 + ear) * (y > 0 ? 1.0 + 0.12 * y : 1.0);
        y *= 1 + ear;
        outlinePts << QPointF(x, y);
    }
    const QRectF span = outlinePts.boundingRect();
    for (QPointF &q : outlinePts)
        q = QPointF(l + (q.x() - span.left()) / span.width() * r.width(), t + (q.y() - span.top()) / span.height() * r.height());
    QPainterPath bag;
    bag.addPolygon(outlinePts);
    bag.closeSubpath();
    path(p, bag, canvas);
    p.save();
    p.setClipPath(bag);
    // the sand sags: the lower part lies heavier and darker, the top catches the light
    ellipse(p, QRectF(l - 2, cy + 0.8, r.width() + 4, r.height()), sagged, 0);
    ellipse(p, QRectF(l + 2.5, t + 2.2, r.width() - 5, r.height() * 0.32), lit, 0);
    // creases pulled in from the ears toward the middle
    for (const QPointF &ear : {QPointF(l + 0.8, t + 0.8), QPointF(rt - 0.8, t + 1.0), QPointF(rt - 0.8, b - 0.8),
                               QPointF(l + 1.0, b - 0.8)})
        line(p, ear, ear + (QPointF(cx, cy) - ear) * 0.42, stitch, 0.7);
    p.restore();
    // the seam stitched down the side that meets the panel
    p.setPen(QPen(stitch, 0.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(seamX, t + 3), QPointF(seamX, b - 3));
    path(p, bag, Qt::transparent, 1.0); // the outline again over the shading
}

Drawing sandbag()
{
    return drawing(28, 18, [](QPainter &p) {
        const QColor panel{150, 142, 92}, webbing{78, 84, 52}, webbingLit{128, 134, 90};
        // the flat panel between the pockets, lying over the stand's leg
        box(p, QRectF(9, 4.5, 10, 9), panel, 0, 0.9);
        sandPocket(p, QRectF(0.8, 0.8, 11, 16.4), 9.3, 0.4);
        sandPocket(p, QRectF(16.2, 1.2, 11, 16), 18.7, 2.1);
        // the carry loop, a flat band of webbing sewn down across the panel
        box(p, QRectF(11, 6.5, 6, 5), webbing, 0, 0.8);
        flat(p, QRectF(12.5, 8, 3, 2), panel.darker(135)); // the panel showing through the loop
        line(p, {11.8, 7.2}, {16.2, 7.2}, webbingLit, 0.5);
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
