// Mallet and bar percussion: keyboards of tuned bars, tubes and chimes, seen from above.
// The low end is on the picture's left, as the player (upstage) sees it mirrored.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor rosewood{150, 84, 56}, rosewoodLight{176, 106, 70}, resonator{120, 122, 128};

// A trapezoid frame of graduated bars: two rows (naturals in front, accidentals behind).
Drawing bars(double w, double h, QColor bar, bool resonators)
{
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
// resonators, no frame or legs, and its black case with its wine-red velvet lining stands open, the lid upright behind
// the bars. What no keyboard has tells it from a red combo organ: every bar is a separate
// plate held by a pin at each end with felt between them, the bars shorten plainly toward the
// high end, and the two small brass-headed mallets lie across the bars where the player put them down.
Drawing glockenspiel(double w, double h)
{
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
        const double pitch = 3, barW = 2, x0 = std::floor(well.left()) + 0.5 + (well.width() - naturals * pitch + 1) / 2;
        const double frontTop = std::round(well.top() + well.height() * 0.46), frontBottom = std::floor(well.bottom());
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
        // the case's two catches on its front edge, bright against the black
        for (const double x : {std::round(w * 0.12), std::round(w * 0.88) - 3})
            box(p, QRectF(x, h - 2, 3, 2), colour::metalLight, 0, 0.5);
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

// Tubular bells from the front: a tall frame on casters, a row of long tubes hanging from the top
// rail and graded from long to short, each with its cap and a shine, the damper bar across them
// and the damper pedal at the foot of the frame. The frame on casters, the caps and the pedal are
// what tell the orchestral instrument from a mark tree's thin rods on a bar; the tubes' metal
// tells the chrome bells from the brass chimes.
struct TubeMetal {
    QColor tube, shade, shine;
};
const TubeMetal chrome{{214, 218, 224}, {168, 172, 180}, {248, 250, 252}};
const TubeMetal brassTubes{colour::brassLight, colour::brassDark, {246, 232, 180}};

// `hammer` hangs the player's rawhide hammer on the frame: its barrel head on a short handle is
// the tell against a vibraphone, whose long bars look alike in a row from the front.
Drawing tubes(double w, double h, int n, TubeMetal metal, bool hammer = false)
{
    return drawing(w, h, [=](QPainter &p) {
        for (double x : {2.5, w - 2.5}) {
            rod(p, {x, 2}, {x, h - 4}, 2.0, colour::metalDark); // uprights
            rod(p, {x - 2.5, h - 3}, {x + 2.5, h - 3}, 1.6, colour::metalDark); // feet
            disc(p, {x - 2, h - 1.3}, 1.3, colour::outline, 0); // casters
            disc(p, {x + 2, h - 1.3}, 1.3, colour::outline, 0);
        }
        rod(p, {1, 3}, {w - 1, 3}, 2.4, colour::metalDark); // top rail
        for (int i = 0; i < n; ++i) {
            const double x = 7 + i * (w - 14) / (n - 1);
            const double len = (h - 13) * (1.0 - 0.4 * i / (n - 1));
            box(p, QRectF(x - 1.6, 5, 3.2, len), metal.shade, 0, 0.7);
            flat(p, QRectF(x - 0.9, 6, 1.0, len - 2), metal.shine);
            box(p, QRectF(x - 2, 4.5, 4, 2), metal.tube, 0, 0.6); // the cap
        }
        rod(p, {5, 12}, {w - 5, 12}, 1.0, colour::metal); // the damper bar
        rod(p, {2.5, h - 6}, {w - 2.5, h - 6}, 1.2, colour::metalDark); // the frame's cross bar
        box(p, QRectF(w / 2 - 5, h - 7.5, 10, 3.2), QColor(40, 40, 44), 0.8, 0.6); // damper pedal
        if (hammer) {
            // hung by its loop on the right upright, under the short tubes: the handle slants
            // down and in, the two-faced barrel head across its end
            const QPointF hook(w - 3.5, 16), head(w - 16, 25);
            line(p, hook, hook + QPointF(-1.8, 1.8), colour::outline, 0.8);
            rod(p, hook + QPointF(-1.8, 1.8), head, 1.2, colour::woodDark);
            p.save();
            p.translate(head);
            p.rotate(-56);
            box(p, QRectF(-4, -1.9, 8, 3.8), QColor(222, 196, 150), 1.2, 0.8); // the rawhide faces
            flat(p, QRectF(-1.2, -1.9, 2.4, 3.8), colour::woodDark);           // the core between
            p.restore();
        }
    });
}

const std::map<QString, Routine> table = {
    {"Marimba", [](const Item &) { return bars(144, 48, rosewood, true); }},
    {"Glockenspiel", [](const Item &) { return glockenspiel(46, 20); }},
    {"TubularBells", [](const Item &) { return tubes(90, 36, 18, chrome, true); }},
    {"Chimes", [](const Item &) { return tubes(58.4, 34, 10, brassTubes); }},
};

const Registrar reg("mallet/bar percussion", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return bars(90, 36, rosewoodLight, true); }));

} // namespace
} // namespace art
