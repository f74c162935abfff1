// Furniture seen from above: seats have their backrest at the back (up the picture).
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor cushion{44, 44, 48}, fabric{110, 98, 140}, fabricDark{84, 74, 110}, chrome{176, 178, 182};

// A chair alone on a plot: the stage chair the big-band stand's player sits on too, so a crew
// knows the one chair wherever it shows.
Drawing chair() {
    return drawing(16, 18, [](QPainter &p) { stageChair(p, 0, 0); });
}

// A low wooden stool seen from the front: a round seat with its top's grain showing above a thick
// edge, on four straight legs down to the floor, tied by the rungs of its footrest. Seen from
// above its round grained top with crossing legs read as a frame drum's head. Wood all through,
// four straight legs and rungs: nothing of a drum throne's black cushion, post and tripod.
Drawing stool() {
    const QColor top{222, 162, 100}, edge{150, 92, 50}, rung{120, 76, 46};
    return drawing(20, 20, [=](QPainter &p) {
        // the back legs and the back rung, further away and so darker, between the front legs
        for (double x : {7.4, 12.6})
            box(p, QRectF(x - 0.8, 6.0, 1.6, 12.2), colour::woodDeep, 0, 0.5);
        line(p, {7.4, 12.4}, {12.6, 12.4}, colour::woodDeep, 1.0);
        // the front legs, straight down to the floor, and the front rung of the footrest
        for (double x : {3.6, 16.4}) { // splayed a little, for a stool that stands firm
            const double out = x < 10 ? -1.9 : 1.9;
            poly(p, QPolygonF({{x - 1.1, 6.0}, {x + 1.1, 6.0}, {x + 1.1 + out, 19.3}, {x - 1.1 + out, 19.3}}),
                 colour::woodDark, 0.7);
        }
        box(p, QRectF(4.6, 13.2, 10.8, 1.6), rung, 0, 0.6);
        // the seat's thick edge, then its top with the grain across it
        box(p, QRectF(0.5, 3.0, 19.0, 4.6), edge, 1.0, 0.9);
        ellipse(p, QRectF(0.5, 0.6, 19.0, 5.0), top, 0.9);
        p.setPen(QPen(colour::woodMid, 0.6));
        p.setBrush(Qt::NoBrush);
        for (const QLineF grain : {QLineF(4.0, 2.4, 14.0, 2.0), QLineF(3.4, 3.8, 16.2, 3.4)})
            p.drawLine(grain);
    });
}

// A drum throne seen from the front, as a drummer knows it: a thick round cushion of black vinyl,
// wide, low and puffy, the widest thing in the picture, with the light on its top and a pale
// seam round its side; under it one short chrome post with its height clamp, over a tripod of
// three splayed legs on rubber feet along the floor. Seen from above its dark round top on legs
// read as a microphone's grille on a stand; from the front nothing of it is round mesh.
Drawing throne() {
    const QColor vinyl{36, 36, 40}, seam{150, 150, 158}, shine{120, 120, 128}, rubber{24, 24, 26};
    return drawing(20, 19, [=](QPainter &p) {
        // the tripod: two legs splayed out to the sides, the third toward us, each braced
        const QPointF hub(10, 12.4);
        for (const QPointF foot : {QPointF(2.2, 17.2), QPointF(17.8, 17.2), QPointF(10, 17.4)}) {
            rod(p, hub, foot, 1.1, colour::metalLight);
            box(p, QRectF(foot.x() - 1.2, foot.y() - 0.6, 2.4, 1.2), rubber, 0.5, 0.4); // the rubber foot
        }
        rod(p, {10, 14.6}, {5.0, 16.4}, 0.8, colour::metal); // the braces
        rod(p, {10, 14.6}, {15.0, 16.4}, 0.8, colour::metal);
        // the post, and the clamp that sets the height, its wing screw out to one side
        rod(p, {10, 7.0}, {10, 13.0}, 1.6, colour::metalLight);
        box(p, QRectF(8.2, 10.0, 3.6, 2.0), colour::metalDark, 0.4, 0.6);
        rod(p, {11.8, 11.0}, {13.6, 11.0}, 0.9, colour::metalDark);
        // the cushion: a puffy round seat, its top bulging and its side rounded
        QPainterPath seat;
        seat.moveTo(1.0, 3.4);
        seat.cubicTo(2.0, 0.4, 18.0, 0.4, 19.0, 3.4);
        seat.cubicTo(19.9, 5.6, 19.4, 7.6, 17.4, 8.0);
        seat.lineTo(2.6, 8.0);
        seat.cubicTo(0.6, 7.6, 0.1, 5.6, 1.0, 3.4);
        path(p, seat, vinyl, 1.0);
        line(p, {1.6, 4.6}, {18.4, 4.6}, seam, 0.7); // the seam round the side
        // the light on the top's curve
        QPainterPath light(QPointF(4.0, 2.4));
        light.quadTo(10, 1.2, 15.0, 2.2);
        p.setPen(QPen(shine, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(light);
    });
}

// A bar stool from above is named by what a drum throne or a chair lacks: height. Its four long
// legs splay far out past a small round seat, the thin foot ring shows big and plain between seat
// and feet, and the feet stand at the corners. The seat is small, plain light wood (a throne is
// black padding) with only the shine of its varnish: a big disc with grain reads as a drum's head.
Drawing barStool() {
    const QColor seatWood{208, 152, 94}, shine{238, 200, 152}, foot{48, 44, 42};
    return drawing(30, 30, [=](QPainter &p) {
        const QPointF c(15, 15);
        const double reach = 18.8;    // centre to the leg's foot, out in the picture's corner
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
Drawing tableTop(double w, double h, bool round) {
    const double m = round ? 16 : 0; // room for the chairs round a round table
    const double W = w + 2 * m, H = h + 2 * m;
    return drawing(
        W, H,
        [=](QPainter &p) {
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
        },
        {{{W / 2, round ? H / 2 + 8 : H / 2}, "TABLE", 5, QColor(70, 40, 20)}});
}

Drawing sofa() {
    return drawing(108, 54, [](QPainter &p) {
        box(p, QRectF(0, 0, 108, 54), fabricDark, 6);
        box(p, QRectF(0, 0, 108, 14), fabric, 5); // backrest
        box(p, QRectF(0, 6, 12, 48), fabric, 5);  // arms
        box(p, QRectF(96, 6, 12, 48), fabric, 5);
        for (int i = 0; i < 3; ++i)
            box(p, QRectF(12 + i * 28, 14, 28, 38), fabric, 3); // seat cushions
    });
}

// A lectern seen from its side: what names it is its reading desk, a thick board sloping down
// from the audience's side (left) to the speaker's (right), with the lip along its low edge that
// holds the notes, a sheet lying on it. The desk overhangs a plain wooden body with the word on
// it, standing on a broad plinth. Seen from the front, a light desk across the top over dark
// panels read as an upright piano's keys and lower doors.
Drawing podium(bool mic) {
    const QColor stainDeep{64, 34, 20}, deskWood{150, 92, 50}, paper{246, 244, 236}, neck{58, 58, 62};
    std::vector<Caption> caps;
    if (!mic) // on the body, near the middle so it stays on when turned
        caps.push_back({{18, 16.8}, "PODIUM", 5, QColor(70, 40, 20)});
    // the desk's top and underside fall evenly from the audience's side to the speaker's
    const auto deskTop = [](double x) { return 3.8 + x * 0.22; };
    const auto deskUnder = [&](double x) { return deskTop(x) + 3.4; };
    return drawing(
        36, 32,
        [=](QPainter &p) {
            // the plinth, bevelled along its top
            poly(p, QPolygonF({{3.0, 28.2}, {33.0, 28.2}, {36.0, 31.6}, {0, 31.6}}), stainDeep, 0.8);
            // the body: plain wood, a little narrower at its foot, its top under the desk's slope
            poly(p, QPolygonF({{3.6, deskUnder(3.6)}, {32.4, deskUnder(32.4)}, {27.4, 28.4}, {8.6, 28.4}}),
                 colour::wood, 0.9);
            // the desk: one thick board along the slope, overhanging the body at both ends
            poly(p, QPolygonF({{0, deskTop(0)}, {36, deskTop(36)}, {36, deskUnder(36)}, {0, deskUnder(0)}}),
                 deskWood);
            // its lit top edge
            line(p, {1.4, deskTop(1.4) + 1.0}, {34.2, deskTop(34.2) + 1.0}, colour::wood, 0.6);
            // the lip standing up along the desk's low edge
            box(p, QRectF(33.4, deskTop(33.4) - 2.6, 2.6, 3.0), stainDeep, 0, 0.8);
            // a sheet of notes lying on the slope, its foot against the lip
            poly(p,
                 QPolygonF({{14.0, deskTop(14.0) - 1.3},
                            {33.0, deskTop(33.0) - 1.3},
                            {33.0, deskTop(33.0)},
                            {14.0, deskTop(14.0)}}),
                 paper, 0.6);
            if (mic) {
                // the gooseneck rising from the desk's high end and bending over toward the speaker,
                // its black foam head aimed down at where the speaker stands
                disc(p, {6.0, deskTop(6.0) - 0.4}, 1.5, neck, 0.6);
                QPainterPath g(QPointF(6.0, deskTop(6.0) - 0.6));
                g.cubicTo(5.6, 0.6, 10.4, 0.2, 13.2, 1.6);
                outlinedPath(p, g, 2.4, colour::metalLight, 1.1);
                p.save();
                p.translate(15.6, 2.8);
                p.rotate(28);
                ellipse(p, QRectF(-3.0, -1.7, 6.2, 3.4), QColor(30, 30, 32), 0.6);
                disc(p, {-0.6, -0.6}, 0.7, colour::grille, 0); // the light on its foam
                p.restore();
            }
        },
        caps);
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
         return drawing(46, 22,
                        [](QPainter &p) {
                            for (QPointF c : {QPointF(0, 0), QPointF(42, 0), QPointF(0, 18), QPointF(42, 18)})
                                box(p, QRectF(c, QSizeF(4, 4)), colour::woodDeep, 0, 0.6);
                            box(p, QRectF(1, 1, 44, 20), colour::woodDark, 1.5);
                            box(p, QRectF(3, 3, 40, 16), QColor(120, 84, 60), 2, 0.6);
                            for (double x : {8.0, 38.0})
                                for (double y : {7.0, 15.0})
                                    disc(p, {x, y}, 0.8, QColor(70, 46, 30), 0);
                        },
                        {{{23, 11}, "BENCH", 5, QColor(236, 220, 190)}});
     }},
    {"DrumMat",
     [](const Item &) {
         // A rug laid flat on the floor, not a platform: a deep red field with a patterned border
         // in its dark binding, a medallion in the middle and the pile's nap, and a fringe of
         // loose threads along both ends. A riser shows a light deck in a wooden edge and
         // stands on legs; a rug has no height, no edge of boards and no legs.
         return drawing(108, 90, [](QPainter &p) {
             const QColor field(150, 44, 42), border(40, 52, 92), binding(34, 30, 34), motif(226, 196, 120),
                 fringe(236, 226, 196), nap(132, 38, 36);
             const double top = 6, bottom = 84; // the woven part, the fringe above and below it
             // the fringe: threads out of both ends, each a pale strand with a dark edge
             for (double x = 4.5; x <= 104; x += 4) // on pixel centres, so each stays a pale thread at 1x
                 for (const auto &[from, to] : {std::pair{top, 1.5}, std::pair{bottom, 88.5}}) {
                     line(p, {x, from}, {x, to}, colour::outline, 2.4);
                     line(p, {x, from}, {x, to}, fringe, 1.0);
                 }
             box(p, QRectF(0, top, 108, bottom - top), binding, 0, 1.0);
             box(p, QRectF(2, top + 2, 104, bottom - top - 4), border, 0, 0.6);
             // the border's pattern: a row of diamonds all round between two pale lines
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(motif, 0.8));
             p.drawRect(QRectF(3.5, top + 3.5, 101, bottom - top - 7));
             p.drawRect(QRectF(10.5, top + 10.5, 87, bottom - top - 21));
             const auto diamond = [&](QPointF at) {
                 poly(p,
                      QPolygonF({at + QPointF(0, -2.4), at + QPointF(2.4, 0), at + QPointF(0, 2.4),
                                 at + QPointF(-2.4, 0)}),
                      motif, 0);
             };
             for (double x = 11; x <= 97; x += 8) {
                 diamond({x, top + 7});
                 diamond({x, bottom - 7});
             }
             for (double y = top + 15; y <= bottom - 15; y += 8) {
                 diamond({7, y});
                 diamond({101, y});
             }
             box(p, QRectF(11, top + 11, 86, bottom - top - 22), field, 0, 0.6);
             if (atPrintScale(p)) // the pile's nap
                 for (double y = top + 13; y < bottom - 12; y += 2.5)
                     line(p, {12.5, y}, {95.5, y}, nap, 0.3);
             // the medallion: a lozenge in the middle with its ring and heart, the corners' quarters
             const QPointF mid(54, (top + bottom) / 2);
             poly(p,
                  QPolygonF({mid + QPointF(0, -20), mid + QPointF(24, 0), mid + QPointF(0, 20),
                             mid + QPointF(-24, 0)}),
                  border, 0.8);
             poly(p,
                  QPolygonF({mid + QPointF(0, -14), mid + QPointF(17, 0), mid + QPointF(0, 14),
                             mid + QPointF(-17, 0)}),
                  motif, 0.6);
             disc(p, mid, 6, field, 0.6);
             disc(p, mid, 2.4, border, 0);
             for (const QPointF corner : {QPointF(11, top + 11), QPointF(97, top + 11),
                                          QPointF(11, bottom - 11), QPointF(97, bottom - 11)}) {
                 const QPointF in(corner.x() < 54 ? 1 : -1, corner.y() < mid.y() ? 1 : -1);
                 poly(p,
                      QPolygonF({corner, corner + QPointF(in.x() * 12, 0), corner + QPointF(0, in.y() * 12)}),
                      border, 0.6);
             }
         });
     }},
};

const Registrar reg("furniture", Viewpoint::Above, byLabel(table, [](const Item &) { return chair(); }));

} // namespace
} // namespace art
