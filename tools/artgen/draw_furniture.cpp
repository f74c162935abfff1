// Furniture seen from above: seats have their backrest at the back (up the picture).
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor cushion{44, 44, 48}, fabric{110, 98, 140}, fabricDark{84, 74, 110},
    chrome{176, 178, 182};

// A chair alone on a plot must not read as a box (a cajon is a plain wooden square): its four
// legs stand out dark past the seat's four corners to their feet, and the backrest is a bar of
// its own behind the seat, held on two posts with the floor showing between.
Drawing chair()
{
    return drawing(16, 18, [](QPainter &p) {
        const QColor leg{62, 40, 24};
        for (QPointF foot : {QPointF(-0.6, 4.8), QPointF(16.6, 4.8), QPointF(-0.6, 17.4), QPointF(16.6, 17.4)}) {
            const QPointF corner(foot.x() < 8 ? 4.6 : 11.4, foot.y() < 10 ? 8.2 : 14.0);
            rod(p, corner, foot, 1.8, leg); // each leg, splayed out from under a corner
            disc(p, foot, 1.0, leg.darker(150), 0.4);
        }
        QPainterPath seat; // square at the back, rounded at the front
        seat.moveTo(3.4, 7.0);
        seat.lineTo(12.6, 7.0);
        seat.lineTo(12.6, 13.2);
        seat.quadTo(12.6, 15.8, 10.0, 15.8);
        seat.lineTo(6.0, 15.8);
        seat.quadTo(3.4, 15.8, 3.4, 13.2);
        seat.closeSubpath();
        p.setPen(ink(1.0));
        p.setBrush(colour::wood);
        p.drawPath(seat);
        line(p, {4.6, 14.4}, {11.4, 14.4}, colour::wood.lighter(118), 0.8); // the light on its front edge
        // the backrest's two posts rising from the seat's back corners, the floor between them
        for (double px : {4.4, 11.6})
            box(p, QRectF(px - 0.9, 2.6, 1.8, 4.6), colour::woodDeep, 0, 0.5);
        QPainterPath rail(QPointF(2.8, 3.4));
        rail.quadTo(8, -0.4, 13.2, 3.4);
        outlinedPath(p, rail, 3.4, colour::woodDark, 1.8);
    });
}

// A low wooden stool from above: a round seat with its grain and a thin darker rim, smaller than
// its footprint, so the four thin legs splay out past the seat to their feet, tied by a round
// footrest ring between seat and feet. Nothing square: a square top reads as a box drum's.
Drawing stool()
{
    return drawing(18, 18, [](QPainter &p) {
        const QPointF c(9, 9);
        for (int i = 0; i < 4; ++i) {
            const double a = 45 + i * 90;
            rod(p, polar(c, 3, a), polar(c, 11.4, a), 1.2, colour::woodDeep);
            disc(p, polar(c, 11.4, a), 1.1, QColor(48, 44, 42), 0.4);
        }
        ring(p, c, 8.0, colour::woodDeep, 1.1); // the footrest ring, over the legs it is fixed to
        disc(p, c, 6.2, colour::woodDark, 0.9); // the seat's thin rim
        disc(p, c, 5.3, QColor(222, 162, 100), 0);
        p.save();
        QPainterPath top;
        top.addEllipse(c, 5.2, 5.2);
        p.setClipPath(top);
        for (double dy : {-3.0, -0.6, 1.8, 3.8}) { // the grain running across the top
            QPainterPath grain(QPointF(c.x() - 5, c.y() + dy));
            grain.cubicTo(c.x() - 1.6, c.y() + dy - 1.2, c.x() + 1.6, c.y() + dy + 1.0, c.x() + 5, c.y() + dy - 0.4);
            p.setPen(QPen(colour::woodMid, 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
        p.restore();
    });
}

// A drum throne from above must not read as a drum, nor as a kick with its pedal: no round
// head, no ring of light, and nothing standing out at its back like a pedal's footboard, so it
// has no backrest. Its seat is a saddle of matte black upholstery, broad and rounded at the back
// where the player sits and narrowing to a nose toward the drums, split down its middle by a
// seam and stitched round inside its edge, with a dull sheen on one of its wings. The thin chrome
// legs splay out from under it to their feet at the corners.
Drawing throne()
{
    const QColor pad{40, 40, 44}, seam{128, 128, 136}, sheen{76, 76, 84}, foot{30, 30, 34};
    return drawing(20, 19, [=](QPainter &p) {
        const QPointF c(10, 9);
        for (const QPointF end :
             {QPointF(1.6, 2.4), QPointF(18.4, 2.4), QPointF(1.6, 17.4), QPointF(18.4, 17.4)}) {
            rod(p, c, end, 1.0, colour::metalLight); // a leg, out past the seat
            disc(p, end, 1.1, foot, 0.4);
        }
        QPainterPath seat(QPointF(3.4, 3.8)); // broad at the back, a blunt nose at the front
        seat.quadTo(3.4, 0.5, 7.0, 0.5);
        seat.lineTo(13.0, 0.5);
        seat.quadTo(16.6, 0.5, 16.6, 3.8);
        seat.cubicTo(16.6, 8.2, 13.4, 9.6, 12.8, 12.8);
        seat.quadTo(12.4, 15.6, 10.0, 15.6);
        seat.quadTo(7.6, 15.6, 7.2, 12.8);
        seat.cubicTo(6.6, 9.6, 3.4, 8.2, 3.4, 3.8);
        path(p, seat, pad, 1.0);
        QPainterPath wing(QPointF(5.2, 5.6)); // the sheen on the left wing
        wing.quadTo(5.0, 2.4, 8.0, 2.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(sheen, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wing);
        line(p, {10, 2.4}, {10, 12.4}, QColor(22, 22, 24), 0.9); // the seam down its middle
        const QPainterPath stitch =
            QTransform().translate(10, 7.2).scale(0.76, 0.74).translate(-10, -7.2).map(seat);
        p.setPen(QPen(seam, 0.6, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stitch);
    });
}

// A bar stool from above is named by what a drum throne or a chair lacks: height. Its four long
// legs splay far out past a small round seat, the thin foot ring shows big and plain between seat
// and feet, and the feet stand at the corners. The seat is small, plain light wood (a throne is
// black padding) with only the shine of its varnish: a big disc with grain reads as a drum's head.
Drawing barStool()
{
    const QColor seatWood{208, 152, 94}, shine{238, 200, 152}, foot{48, 44, 42};
    return drawing(30, 30, [=](QPainter &p) {
        const QPointF c(15, 15);
        const double reach = 18.8; // centre to the leg's foot, out in the picture's corner
        for (int i = 0; i < 4; ++i) { // the legs, out from under the seat to the floor
            const double a = 45 + i * 90;
            rod(p, polar(c, 4, a), polar(c, reach, a), 1.8, colour::woodDark);
            disc(p, polar(c, reach, a), 1.3, foot, 0.5); // the rubber foot cap
        }
        // the foot ring, halfway down the legs and welded to them, so drawn over them
        ring(p, c, 12.2, colour::outline, 2.2);
        ring(p, c, 12.2, chrome, 1.0);
        // the seat, with the light on its rounded edge
        disc(p, c, 6.4, seatWood, 1.0);
        p.setPen(QPen(shine, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c - QPointF(4.4, 4.4), QSizeF(8.8, 8.8)), 100 * 16, 70 * 16);
    });
}

// A table: planked wooden top with its legs at the corners, the word on it (a plain
// rectangle reads as a riser). Round tables get chairs around them.
Drawing tableTop(double w, double h, bool round)
{
    const double m = round ? 16 : 0; // room for the chairs round a round table
    const double W = w + 2 * m, H = h + 2 * m;
    return drawing(W, H, [=](QPainter &p) {
        if (round) {
            const QPointF c(W / 2, H / 2);
            for (int i = 0; i < 4; ++i) {
                p.save();
                p.translate(c);
                p.rotate(i * 90);
                p.translate(-8, -(h / 2 + m)); // backrest outward
                chairAt(p, 0, 0);
                p.restore();
            }
            ellipse(p, QRectF(m, m, w, h), colour::wood);
            ellipse(p, QRectF(m + 3, m + 3, w - 6, h - 6), colour::wood, 0.5);
            disc(p, c, 3, colour::woodMid, 0.5);
        } else {
            box(p, QRectF(0, 0, w, h), colour::wood, 1);
            for (double y = 9; y < h - 3; y += 9)
                line(p, {2, y}, {w - 2, y}, colour::woodMid, 0.8); // the planks
            for (QPointF c : {QPointF(2, 2), QPointF(w - 7, 2), QPointF(2, h - 7), QPointF(w - 7, h - 7)})
                box(p, QRectF(c, QSizeF(5, 5)), colour::woodDark, 0, 0.6); // legs under the top's corners
        }
    }, {{{W / 2, round ? H / 2 + 8 : H / 2}, "TABLE", 5, QColor(70, 40, 20)}});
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

// A lectern seen from above and a little from the audience. A plain wooden square with a dark
// band reads as a box drum, so the lectern is named by its outline and its desk: the wide
// reading desk overhangs a narrower, panelled stand on a broader plinth; the desk's top is a
// light board sloping up toward the audience, with the ledge along its lower (upstage) edge
// where the sheet of notes rests, text lines on the sheet. The gooseneck rises from the desk's
// upstage corner and bends back over the ledge, its small black head aimed at the speaker.
Drawing podium(bool mic)
{
    const QColor stain{96, 52, 30}, stainDeep{64, 34, 20}, panel{122, 70, 40}, deskTop{226, 178, 118},
        deskEdge{150, 92, 50}, paper{250, 248, 240}, text{96, 96, 104}, neck{58, 58, 62};
    std::vector<Caption> caps;
    if (!mic) // on the desk below the notes, near the middle so it stays on when turned
        caps.push_back({{18, 15.6}, "PODIUM", 5, QColor(70, 40, 20)});
    return drawing(36, 32, [=](QPainter &p) {
        // the plinth the stand rises from, as broad as the desk at its foot
        poly(p, QPolygonF({{3.5, 28.4}, {32.5, 28.4}, {36, 32}, {0, 32}}), stainDeep, 0.8);
        line(p, {4.4, 29.4}, {31.6, 29.4}, panel, 0.6); // the light on its bevel
        // the stand's front, narrowing a little toward its foot, with two sunk panels
        poly(p, QPolygonF({{5.5, 20}, {30.5, 20}, {29, 29}, {7, 29}}), stain);
        for (double x : {8.6, 18.6}) {
            box(p, QRectF(x, 21.6, 8.8, 5.8), panel, 0, 0.6);
            line(p, {x + 0.8, 22.4}, {x + 8.0, 22.4}, stainDeep, 0.6); // the shadow under the panel's top
        }
        // the desk board's thick front edge, overhanging the stand on both sides
        poly(p, QPolygonF({{0, 17.6}, {36, 17.6}, {35.4, 20.6}, {0.6, 20.6}}), deskEdge);
        // the sloped desk top, a little narrower at its far (upstage) edge
        poly(p, QPolygonF({{1.8, 4}, {34.2, 4}, {36, 17.8}, {0, 17.8}}), deskTop);
        // the ledge along the desk's lower edge
        poly(p, QPolygonF({{1.8, 4}, {34.2, 4}, {34.5, 6.6}, {1.5, 6.6}}), deskEdge, 0.8);
        line(p, {2.6, 5.9}, {33.4, 5.9}, stainDeep, 0.6); // the groove the sheet stands in
        // the sheet of notes standing on the ledge, a second sheet showing under it
        const double sheetBottom = mic ? 16.4 : 12.6;
        box(p, QRectF(11.6, 6.4, 15.0, sheetBottom - 6.4), paper.darker(108), 0, 0.6);
        box(p, QRectF(9.6, 6.4, 15.0, sheetBottom - 5.6), paper, 0, 0.7);
        for (double y = 8.6; y < sheetBottom - 0.6; y += 1.8)
            line(p, {11.2, y}, {y > sheetBottom - 3 ? 18.6 : 23.0, y}, text, 0.7);
        if (mic) {
            // the base's flange on the desk's side, then the chrome gooseneck rising past the
            // desk's upstage corner and bending back over the ledge toward the speaker, and the
            // black foam head at its end, aimed down at where the speaker stands
            disc(p, {31.6, 14.4}, 1.9, neck, 0.6);
            QPainterPath g(QPointF(31.6, 14.4));
            g.cubicTo(32.4, 10.0, 30.8, 6.8, 27.8, 4.8);
            outlinedPath(p, g, 2.4, colour::metalLight, 1.1);
            p.save();
            p.translate(24.8, 2.7);
            p.rotate(36);
            ellipse(p, QRectF(-3.8, -2.0, 7.2, 4.0), QColor(30, 30, 32), 0.6);
            line(p, {2.2, -1.4}, {2.2, 1.4}, colour::metalDark, 0.6); // the ring that holds the foam
            disc(p, {-1.6, -0.6}, 0.8, colour::grille, 0);             // the light on its mesh
            p.restore();
        }
    }, caps);
}

const std::map<QString, Routine> table = {
    {"Chair", [](const Item &) { return chair(); }},
    {"Stool", [](const Item &) { return stool(); }},
    {"Barstool", [](const Item &) { return barStool(); }},
    {"DrumThrone", [](const Item &) { return throne(); }},
    {"Table", [](const Item &) { return tableTop(54, 54, false); }},
    {"rectable", [](const Item &) { return tableTop(108, 45, false); }},
    {"RoundTable", [](const Item &) { return tableTop(72, 72, true); }},
    {"Sofa", [](const Item &) { return sofa(); }},
    {"Podium", [](const Item &) { return podium(false); }},
    {"Podium_w/mic", [](const Item &) { return podium(true); }},
    {"PianoBench",
     [](const Item &) {
         // A padded bench on four legs; the word because from above it is only a box.
         return drawing(46, 22, [](QPainter &p) {
             for (QPointF c : {QPointF(0, 0), QPointF(42, 0), QPointF(0, 18), QPointF(42, 18)})
                 box(p, QRectF(c, QSizeF(4, 4)), colour::woodDeep, 0, 0.6);
             box(p, QRectF(1, 1, 44, 20), colour::woodDark, 1.5);
             box(p, QRectF(3, 3, 40, 16), QColor(120, 84, 60), 2, 0.6);
             for (double x : {8.0, 38.0})
                 for (double y : {7.0, 15.0})
                     disc(p, {x, y}, 0.8, QColor(70, 46, 30), 0);
         }, {{{23, 11}, "BENCH", 5, QColor(236, 220, 190)}});
     }},
    {"DrumMat",
     [](const Item &) {
         // A soft rug laid flat on the floor, not a platform: charcoal pile in a black binding
         // with rounded corners and its stitching, the kit's places printed on it in pale
         // outlines (the throne at the back, the bass drum at the front with the rubber stop
         // that keeps it from creeping, the snare, the hi-hat and the floor tom), as drum rugs
         // are marked. A riser shows a light deck in a wooden edge.
         return drawing(108, 90, [](QPainter &p) {
             const QColor pile(70, 70, 76), binding(34, 34, 38), stitch(150, 150, 158), mark(176, 176, 184);
             box(p, QRectF(0, 0, 108, 90), binding, 6, 1.0);
             box(p, QRectF(3, 3, 102, 84), pile, 4, 0.6);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(stitch, atPrintScale(p) ? 0.35 : 1.0, Qt::DashLine));
             p.drawRoundedRect(QRectF(1.5, 1.5, 105, 87), 5, 5); // the stitching along the binding
             if (atPrintScale(p)) // the pile's nap
                 for (double y = 6; y < 85; y += 2.5)
                     line(p, {5, y}, {103, y}, QColor(78, 78, 84), 0.3);
             p.setPen(QPen(mark, 1.0, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(54, 22), 8, 8);       // the throne
             p.drawRect(QRectF(42, 50, 24, 22));         // the bass drum, lying on its side
             p.drawEllipse(QPointF(44, 38), 8, 8);       // the snare
             p.drawEllipse(QPointF(24, 34), 9, 9);       // the hi-hat
             p.drawEllipse(QPointF(80, 32), 10, 10);     // the floor tom
             // the rubber kick stop at the front, ribbed across
             box(p, QRectF(38, 74, 32, 7), QColor(24, 24, 26), 1, 0.8);
             for (double x = 41; x < 68; x += 3)
                 line(p, {x, 75.5}, {x, 79.5}, QColor(84, 84, 90), 0.8);
         });
     }},
};

const Registrar reg("furniture", Viewpoint::Above, byLabel(table, [](const Item &) { return chair(); }));

} // namespace
} // namespace art
