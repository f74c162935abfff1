// Stage structure seen from above: barriers, drum shields, sandbags, stairs and truss.
#include "Shapes.h"
#include "core_font.h"

#include <tuple>

namespace art {
namespace {
using namespace shapes;

const QColor perspexEdge{96, 146, 186}, tread{214, 204, 180}, treadEdge{170, 156, 126}, alu{186, 188, 192};

// A crowd barrier seen from above and in front: an open steel frame, a round top rail over a
// row of thin upright bars and a bottom rail, the floor showing between the bars, and the flat
// foot plate lying on the floor in front with its braces up to the frame.
Drawing barricade() {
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
        rod(p, {1.5, 2}, {70.5, 2}, 2.2, alu);                        // the top rail
        line(p, {2.5, 1.5}, {69.5, 1.5}, QColor(236, 238, 240), 0.6); // its shine
    });
}

// A drum shield seen from above and in front, as the barrier is: tall panels of clear acrylic
// standing on the floor, each a light blue-grey pane the white shows through, a bright edge
// along its top and sides, glare streaks slanting across it; where two panels meet, a dark
// hinge post with its knuckles. Several panels stand in an arc round the kit's place, the end
// ones turned back toward it, so the row reads as a screen round something and not as a flat
// bar or a stage edge. The single panel stands on its own two feet.
Drawing drumShield(int panels) {
    const double w = panels == 1 ? 39 : panels == 2 ? 66 : 94, h = panels == 1 ? 16 : panels == 2 ? 31 : 40;
    return drawing(w, h, [=](QPainter &p) {
        const QColor pane{206, 226, 238}, paneShade{178, 204, 222}, edgeLit{250, 252, 255}, hinge{70, 78, 88};
        // the panels' feet on the floor, front (bottom) to back, and how tall a panel stands
        const double floor = panels == 1 ? h - 1.5 : h - 0.5, back = panels == 1   ? floor
                                                                     : panels == 2 ? floor - 8
                                                                                   : floor - 15;
        const double tall = panels == 1 ? 12.5 : back - 0.5;
        std::vector<QPointF> feet;
        if (panels == 1)
            feet = {{0.5, floor}, {w - 0.5, floor}};
        else if (panels == 2)
            feet = {{0.5, back}, {w / 2, floor}, {w - 0.5, back}};
        else
            feet = {{0.5, back},
                    {std::round(w * 0.33) + 0.5, floor},
                    {std::round(w * 0.67) + 0.5, floor},
                    {w - 0.5, back}};
        const QPointF up(0, -tall);
        p.setClipRect(QRectF(0, 0, w, h)); // the sloping edges' corners stay inside the picture
        for (size_t i = 0; i + 1 < feet.size(); ++i) {
            const QPointF a = feet[i], b = feet[i + 1];
            const bool turned = std::abs(a.y() - b.y()) > 0.1; // an end panel turned back to the kit
            const QPolygonF pl({a + up, b + up, b, a});
            poly(p, pl, turned ? paneShade : pane, 0);
            // glare: two streaks slanting across the pane, one broad, one thin
            p.save();
            QPainterPath clip;
            clip.addPolygon(pl);
            p.setClipPath(clip, Qt::IntersectClip);
            for (const auto &[t, width] : {std::pair{0.3, 2.2}, std::pair{0.55, 1.0}}) {
                const QPointF foot = a + (b - a) * t;
                line(p, foot + QPointF(-tall * 0.3, 0), foot + QPointF(tall * 0.3, -tall), edgeLit, width);
            }
            p.restore();
            // the frame: a blue-grey rim round the pane, lit bright along its top edge
            p.setPen(QPen(perspexEdge, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(pl);
            line(p, a + up + QPointF(0, 1), b + up + QPointF(0, 1), edgeLit, 0.8);
            line(p, a, b, colour::metalDark, 1.0); // the bottom edge standing on the floor
        }
        if (panels == 1) {
            for (const QPointF &f : feet) { // the panel's two feet, flat on the floor, and the
                                            // hinge leaves on its sides that the next panel clips to
                const double in = f.x() < w / 2 ? 1 : -1;
                line(p, f + QPointF(in * 0.5, 0), f + QPointF(in * 4.5, 0), colour::outline, 1.4);
                for (double y : {4.0, 9.0})
                    box(p, QRectF(f.x() < w / 2 ? 0 : w - 3, y, 3, 3), QColor(150, 158, 168), 0, 0.8);
            }
            return;
        }
        // a hinge post where two panels meet, its knuckles along it; the outer ends have plain posts
        for (size_t i = 0; i < feet.size(); ++i) {
            const QPointF f = feet[i];
            const bool joint = i > 0 && i + 1 < feet.size();
            p.setPen(QPen(joint ? hinge : perspexEdge, joint ? 2.0 : 1.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(f + QPointF(0, -0.5), f + up + QPointF(0, 0.5));
            if (joint)
                for (int k = 0; k < 3; ++k) {
                    const double y = f.y() - tall * (0.2 + 0.3 * k);
                    box(p, QRectF(std::floor(f.x()) - 1, std::floor(y) - 1, 3, 3), QColor(150, 158, 168), 0,
                        0.8);
                }
        }
    });
}

// Stairs seen from above: treads one behind the other, each lower and darker than the one
// behind it, a nosing line along each tread's front edge, and the plan's stair mark: a line up
// the middle from "UP" at the foot to an arrowhead at the top, which no riser carries. Stage
// steps are one person wide with a round handrail on its posts down both sides.
Drawing stairs(bool rails, double w, double h, int steps) {
    return drawing(
        w, h,
        [=](QPainter &p) {
            const double inset = rails ? 4 : 0;
            const double step = h / steps;
            for (int i = 0; i < steps; ++i) {
                const QColor c =
                    QColor::fromHsvF(tread.hsvHueF(), tread.hsvSaturationF(),
                                     tread.valueF() - (rails ? 0.09 : 0.05) * i); // lower treads darker
                box(p, QRectF(inset, i * step, w - 2 * inset, step + 1), c, 0);
                const double nose = i * step + step - 1.5;
                line(p, {inset + 1, nose}, {w - inset - 1, nose}, treadEdge, 0.6);
                if (rails) { // the nosing: a light edge strip over the riser's shadow
                    line(p, {inset + 0.8, nose - 1.1}, {w - inset - 0.8, nose - 1.1}, tread.lighter(108),
                         0.8);
                    line(p, {inset + 0.5, nose + 0.9}, {w - inset - 0.5, nose + 0.9}, colour::outline, 0.7);
                }
            }
            if (rails)
                for (double x : {2.0, w - 2}) {
                    rod(p, {x, 1.5}, {x, h - 1.5}, 1.6, colour::metal); // the handrail
                    for (int i = 0; i <= steps; ++i)                    // its posts, one per tread
                        disc(p, {x, 1.5 + i * (h - 3) / steps}, 1.3, colour::metalDark, 0.5);
                }
            const double foot = h - h / steps * 0.75, tip = 2.5;
            line(p, {w / 2, foot - 3}, {w / 2, tip + 3}, colour::outline, 1.0);
            poly(p,
                 QPolygonF(
                     {QPointF(w / 2, tip), QPointF(w / 2 - 3, tip + 4.5), QPointF(w / 2 + 3, tip + 4.5)}),
                 colour::outline, 0);
        },
        {{QPointF(w / 2, h - h / steps * 0.5), QStringLiteral("UP"), 4, colour::outline}});
}

Drawing truss(double len, bool square) {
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

// One whole screen pixel (or a run of them) of detail, crisp at 1x.
void dot(QPainter &p, double x, double y, const QColor &c, double w = 1, double h = 1) {
    p.fillRect(QRectF(x, y, w, h), c);
}

// A stand weight as crews lay it over a stand's or a truss's foot: a saddle bag of black vinyl,
// one strip of it folded into a pocket of sand at each end, the flat middle left empty so the
// bag drapes over a leg, and the carry handle, grey webbing, sewn across that middle. Each pocket
// is plump, the vinyl's sheen on its crown and its sides bulging out past the flat middle, so the
// bag is two filled ends on a strap; its outline is soft at every corner, where a square bag
// read as a box. The maker stencils it white, and the word stays upright in every view.
// A tan canvas sack read as a cushion, two round pouches as bongos, a stiff slab with a word
// as sand blocks.
QPainterPath pocket(double left, double right, double top, double bottom) {
    const double mx = (left + right) / 2, my = (top + bottom) / 2;
    QPainterPath pp(QPointF(mx, top));
    // each side swells a little at its middle, the sand's weight pushing the vinyl out
    pp.cubicTo(right - 1.0, top - 0.2, right + 0.2, top + 1.0, right + 0.4, my);
    pp.cubicTo(right + 0.2, bottom - 1.0, right - 1.0, bottom + 0.2, mx, bottom);
    pp.cubicTo(left + 1.0, bottom + 0.2, left - 0.2, bottom - 1.0, left - 0.4, my);
    pp.cubicTo(left - 0.2, top + 1.0, left + 1.0, top - 0.2, mx, top);
    pp.closeSubpath();
    return pp;
}

Drawing sandbag() {
    const QColor vinyl{34, 34, 37}, sheen{112, 114, 122}, webbing{96, 96, 102}, thread{150, 150, 156},
        stencil{236, 236, 232};
    const auto paint = [=](QPainter &p) {
        const QPainterPath left = pocket(1.0, 11.5, 0.6, 17.4), right = pocket(16.5, 27.0, 0.6, 17.4);
        QPainterPath strap; // the flat middle, a little narrower than the filled pockets
        strap.addRect(QRectF(10.0, 1.8, 8.0, 14.4));
        path(p, strap, vinyl);
        // the handle: webbing sewn across the strap from edge to edge, a box stitch at each end
        flat(p, QRectF(12.5, 2.3, 3, 13.4), webbing);
        for (const double y : {3.0, 14.0})
            dot(p, 13, y, thread, 2, 1);
        for (const QPainterPath &bag : {left, right}) {
            path(p, bag, vinyl);
            // the sheen on the pocket's crown, lit from the upper left and dying into the black
            // toward its edges: a filled pocket, not a flat pad
            const QRectF r = bag.boundingRect();
            const QPointF top(r.center().x() - 1.2, r.top() + 5.0);
            QRadialGradient crown(top, 6.5);
            crown.setColorAt(0, sheen);
            crown.setColorAt(1, QColor(vinyl.red(), vinyl.green(), vinyl.blue(), 0));
            p.save();
            p.setClipPath(bag);
            p.setPen(Qt::NoPen);
            p.setBrush(crown);
            p.drawEllipse(top, 6.5, 6.5);
            p.restore();
            path(p, bag, Qt::transparent);
        }
    };
    // the stencil sits across the bag's middle and no wider than the bag is across, so it stays
    // on the bag when the view turns it
    return drawing(28, 18, paint, {{{14, 9}, QStringLiteral("SAND"), 3.5, stencil}});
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

const Registrar reg("riser/stair/truss/barrier", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return truss(144, false); }));

} // namespace
} // namespace art
