// Mallet and bar percussion: keyboards of tuned bars, tubes and chimes, seen from above.
// The low end is on the picture's left, as the player (upstage) sees it mirrored.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor rosewood{150, 84, 56}, rosewoodLight{176, 106, 70}, resonator{120, 122, 128};

// A trapezoid frame of graduated bars: two rows (naturals in front, accidentals behind).
Drawing bars(double w, double h, QColor bar, bool resonators) {
    return drawing(w, h, [=](QPainter &p) {
        const double taper = h * 0.22;
        poly(p, QPolygonF({{0, 0}, {w, taper}, {w, h - taper}, {0, h}}), colour::woodDeep);
        const int n = int(w / 5.2);
        for (int i = 0; i < n; ++i) {
            const double x = 2 + i * (w - 4) / n, bw = (w - 4) / n - 1;
            const double t = double(i) / n, shrink = taper * t;
            const double front = h * 0.52 + shrink * 0.1, backTop = 2 + shrink;
            box(p, QRectF(x, front, bw, h - 2 - shrink - front), bar, 0, 0.6);
            if (i % 7 != 2 && i % 7 != 6)
                box(p, QRectF(x + bw / 2, backTop, bw, front - backTop - 1.5), bar, 0, 0.6);
        }
        if (resonators)
            for (double y : {h * 0.5, h - 1.5})
                line(p, {1, y}, {w - 1, y - (y > h / 2 + 1 ? taper : taper * 0.05)}, resonator, 0.8);
    });
}

// A glockenspiel in its open case: short, bright steel bars laid out like a piano keyboard, the
// naturals in a row along the front and the sharps and flats in a row behind them, in groups of
// two and three with a gap where a piano has no black key (after E and after B). That grouping
// and the silver of the bars tell it from a marimba's long wooden bars at a glance; it has no
// resonators, no frame or legs, and its black case with its wine-red velvet lining stands open, the lid
// upright behind the bars. What no keyboard has tells it from a red combo organ: every bar is a separate
// plate held by a pin at each end with felt between them, the bars shorten plainly toward the
// high end, and the two small brass-headed mallets lie across the bars where the player put them down.
Drawing glockenspiel(double w, double h) {
    const QColor caseBlack{44, 42, 46}, felt{112, 30, 40}, feltDark{140, 44, 54}, steel{182, 188, 200},
        steelEdge{92, 96, 106}, shine{242, 244, 248}, handle{226, 196, 140}, headBrass{214, 170, 62};
    return drawing(w, h, [=](QPainter &p) {
        const double lidH = 4; // the lid standing open behind the case, seen from above edge-on
        box(p, QRectF(0, 0, w, lidH + 0.5), caseBlack, 0.8, 1.0);
        flat(p, QRectF(1.5, 1, w - 3, lidH - 1.5), feltDark); // the lid's lining, leaning back
        const QRectF body(0, lidH, w, h - lidH);
        box(p, body, caseBlack, 0.8, 1.0);
        const QRectF well = body.adjusted(1.5, 1.5, -1.5, -1.5);
        flat(p, well, felt);

        // fourteen naturals, two octaves from the low C, low on the left; each bar a little
        // shorter than the one below it, so the rows taper toward the high end. Every bar sits on
        // whole pixels, two wide with a pixel of felt between, so at 1x the rows stay a comb of
        // separate bright plates and never blur into one grey band like a marimba's bar field.
        const int naturals = 14;
        const double pitch = 3, barW = 2,
                     x0 = std::floor(well.left()) + 0.5 + (well.width() - naturals * pitch + 1) / 2;
        const double frontTop = std::round(well.top() + well.height() * 0.46),
                     frontBottom = std::floor(well.bottom());
        const double backTop = std::ceil(well.top() + 0.5), backBottom = frontTop - 1;
        auto bar = [&](double x, double top, double bottom, double t) {
            // the bar shortens from both ends toward the high end, its ends on whole pixels
            const double cut = std::floor((bottom - top) * 0.16 * t);
            const QRectF r(std::round(x), top + cut, barW, bottom - top - 2 * cut);
            flat(p, r, steel);
            flat(p, QRectF(r.left(), r.top(), 1, std::min(2.0, r.height())), shine); // the glint at its end
            flat(p, QRectF(r.left(), r.bottom() - 1, barW, 1), steelEdge.lighter(160)); // its shadowed end
            if (atPrintScale(p)) // the pins the bar hangs on
                for (double y : {r.top() + 0.7, r.bottom() - 0.7})
                    disc(p, {r.center().x(), y}, 0.35, steelEdge, 0);
        };
        for (int i = 0; i < naturals; ++i)
            bar(x0 + i * pitch, frontTop, frontBottom, double(i) / (naturals - 1));
        // the sharps sit between the naturals, missing after E and after B (the 2 + 3 grouping)
        for (int i = 0; i + 1 < naturals; ++i) {
            if (i % 7 == 2 || i % 7 == 6)
                continue;
            bar(x0 + i * pitch + 2, backTop, backBottom, double(i) / (naturals - 1));
        }
        // the case's two catches on its front edge, bright against the black, and its carrying
        // handle between them, a loop out from the front as a suitcase's: a keyboard of bars on a
        // frame (a xylophone, a marimba) has no handle to carry it by
        for (const double x : {std::round(w * 0.12), std::round(w * 0.88) - 3})
            box(p, QRectF(x, h - 2, 3, 2), colour::metalLight, 0, 0.5);
        box(p, QRectF(std::round(w / 2) - 6, h - 0.5, 12, 2), caseBlack, 0.8, 0.8);
        flat(p, QRectF(std::round(w / 2) - 4, h + 0.3, 8, 0.6), QColor(96, 94, 100));
        // the lid's two hinges along the case's back edge
        for (const double x : {std::round(w * 0.25), std::round(w * 0.75) - 3})
            flat(p, QRectF(x, lidH - 0.5, 3, 1), colour::metalLight);
        // the two mallets laid down across the bars: pale sticks, round brass heads that glint
        // like the bars, where a vibraphone's or marimba's mallets wear dark yarn
        for (int k = 0; k < 2; ++k) {
            const QPointF head(w * (0.3 + 0.2 * k), well.top() + well.height() * (0.3 + 0.1 * k));
            const QPointF grip(head.x() + w * 0.22, well.bottom() + 1.5);
            rod(p, head, grip, 0.9, handle);
            disc(p, head, 1.7, headBrass, 0.6);
            disc(p, head - QPointF(0.5, 0.5), 0.6, shine, 0);
        }
    });
}

// Tubular bells from the front: a tall frame on casters with the damper pedal at its foot and
// the player's hammer hung on it. A long row of evenly spaced tubes under a rail reads as a
// vibraphone's bars, so the bells hang as the real frame hangs them: the naturals in front,
// chrome tubes with a gap of frame between each, their crowned caps under the rail, and the
// sharps behind them in groups of two and three, in shadow, hung a little higher.
Drawing tubularBells(double w, double h) {
    const QColor front{214, 218, 224}, frontShade{176, 180, 188}, shine{248, 250, 252}, back{128, 132, 140},
        crown{236, 238, 242};
    return drawing(w, h, [=](QPainter &p) {
        for (double x : {2.5, w - 2.5}) {
            rod(p, {x, 1}, {x, h - 4}, 2.0, colour::metalDark);                 // uprights, up past the rail
            rod(p, {x - 2.5, h - 3}, {x + 2.5, h - 3}, 1.6, colour::metalDark); // feet
            disc(p, {x - 2, h - 1.3}, 1.3, colour::outline, 0);                 // casters
            disc(p, {x + 2, h - 1.3}, 1.3, colour::outline, 0);
        }
        rod(p, {1, 3}, {w - 1, 3}, 2.4, colour::metalDark); // top rail
        const int naturals = 11;
        const double pitch = (w - 14) / (naturals - 1), full = h - 12;
        auto lengthAt = [&](double x) { return full * (1.0 - 0.42 * (x - 7) / (w - 14)); };
        // the sharps first, behind: between the naturals, none after E and after B
        for (int i = 0; i + 1 < naturals; ++i) {
            if (i % 7 == 2 || i % 7 == 6)
                continue;
            // on whole pixels, so at 1x each stays a shaded bar of its own between the naturals
            const QRectF r(std::round(7 + (i + 0.5) * pitch) - 1, 4, 2,
                           std::round(lengthAt(7 + (i + 0.5) * pitch) - 4));
            flat(p, r, back);
            if (atPrintScale(p))
                box(p, r, back, 0, 0.4);
        }
        for (int i = 0; i < naturals; ++i) {
            const double x = std::round(7 + i * pitch), len = lengthAt(x);
            // a round tube, not a flat bar: shaded at both edges, lit down one side of its middle,
            // its open foot a dark lip, under a broad crowned cap
            box(p, QRectF(x - 2, 5, 4, len), frontShade, 0, 0.7);
            flat(p, QRectF(x - 1.2, 6, 1.6, len - 2), front);
            flat(p, QRectF(x - 1.0, 6, 0.8, len - 2), shine);
            flat(p, QRectF(x - 1.4, 5 + len - 1.4, 2.8, 0.8), colour::metalDark);
            box(p, QRectF(x - 2.7, 4.2, 5.4, 2.6), crown, 0.8, 0.6); // the crowned cap
            line(p, {x - 2.3, 6.6}, {x + 2.3, 6.6}, colour::metalDark, 0.5);
            line(p, {x, 3}, {x, 4.2}, colour::outline, 0.6); // the cord to its peg
        }
        rod(p, {2.5, h - 6}, {w - 2.5, h - 6}, 1.2, colour::metalDark);            // the frame's cross bar
        box(p, QRectF(w / 2 - 5, h - 7.5, 10, 3.2), QColor(40, 40, 44), 0.8, 0.6); // damper pedal
        // the rawhide hammer hung by its loop on the right upright, under the short tubes: the
        // handle slants down and in, the two-faced barrel head across its end; it is the tell
        // against a vibraphone, whose mallets have round yarn heads
        const QPointF hook(w - 3.5, 16), head(w - 16, 25);
        line(p, hook, hook + QPointF(-1.8, 1.8), colour::outline, 0.8);
        rod(p, hook + QPointF(-1.8, 1.8), head, 1.2, colour::woodDark);
        p.save();
        p.translate(head);
        p.rotate(-56);
        box(p, QRectF(-4, -1.9, 8, 3.8), QColor(222, 196, 150), 1.2, 0.8); // the rawhide faces
        flat(p, QRectF(-1.2, -1.9, 2.4, 3.8), colour::woodDark);           // the core between
        p.restore();
    });
}

// Orchestral chimes: one row of long brass tubes hung by their cords from the top bar of a frame,
// graded from long at the low end to short at the high end, each a round tube with its capped
// top, the frame's two uprights standing on their feet, and the rawhide hammer leaning on the
// right upright. A curtain of many thin rods under one bar read as bar chimes, a mark tree; a
// few broad tubes with a gap between each are what an orchestra's chimes show.
Drawing barChimes(double w, double h) {
    const QColor tube{214, 176, 80}, tubeShade{170, 132, 52}, tubeShine{240, 216, 146}, cap{236, 238, 242};
    return drawing(w, h, [=](QPainter &p) {
        for (double x : {3.0, w - 3.6}) {
            rod(p, {x, 2}, {x, h - 1}, 1.8, colour::metalDark);                     // the uprights
            rod(p, {x - 1.6, h - 0.6}, {x + 1.6, h - 0.6}, 1.4, colour::metalDark); // their feet
        }
        box(p, QRectF(1.4, 1.5, w - 3.4, 3), colour::metalDark, 0.8, 0.8); // the top bar
        const int n = 8;
        const double x0 = 8.5, span = w - 22;
        for (int i = 0; i < n; ++i) {
            const double x = std::round(x0 + i * span / (n - 1)) + 0.5;
            const double len = std::round((h - 10) * (1.0 - 0.45 * i / (n - 1)));
            line(p, {x, 3}, {x, 5.5}, colour::outline, 0.6); // its cord
            box(p, QRectF(x - 2, 5.5, 4, len), tubeShade, 0, 0.7);
            flat(p, QRectF(x - 1.3, 6.2, 2.0, len - 1.4), tube);
            flat(p, QRectF(x - 1.0, 6.2, 0.8, len - 1.4), tubeShine);
            box(p, QRectF(x - 2.6, 5, 5.2, 2.4), cap, 0.6, 0.6); // the capped top
        }
        // the rawhide hammer leaning on the right upright, its two-faced barrel head up
        const QPointF foot(w - 7, h - 3), head(w - 9, 12);
        rod(p, foot, head, 1.2, colour::woodDark);
        p.save();
        p.translate(head);
        p.rotate(-8);
        box(p, QRectF(-3.5, -1.8, 7, 3.6), QColor(222, 196, 150), 1.2, 0.8);
        flat(p, QRectF(-1.0, -1.8, 2.0, 3.6), colour::woodDark);
        p.restore();
    });
}

const std::map<QString, Routine> table = {
    {"Marimba", [](const Item &) { return bars(144, 48, rosewood, true); }},
    {"Glockenspiel", [](const Item &) { return glockenspiel(46, 20); }},
    {"TubularBells", [](const Item &) { return tubularBells(90, 36); }},
    {"Chimes", [](const Item &) { return barChimes(58.4, 34); }},
};

const Registrar reg("mallet/bar percussion", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return bars(90, 36, rosewoodLight, true); }));

} // namespace
} // namespace art
