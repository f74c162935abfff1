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

// Hanging tubes in a frame (tubular bells) or a bar of chimes: a row of small round ends.
Drawing tubes(double w, double h, int n, double r)
{
    return drawing(w, h, [=](QPainter &p) {
        box(p, QRectF(0, 0, 3, h), colour::metalDark);
        box(p, QRectF(w - 3, 0, 3, h), colour::metalDark);
        rod(p, {2, h / 2}, {w - 2, h / 2}, 2, colour::metalDark);
        for (int i = 0; i < n; ++i) {
            const double x = 5 + r + i * (w - 10 - 2 * r) / (n - 1);
            const double y = h / 2 + ((i % 2) ? -r * 0.9 : r * 0.9) * (h > 4 * r ? 1 : 0);
            disc(p, {x, y}, r, colour::brassLight, 0.7);
            disc(p, {x, y}, r * 0.45, colour::brassDark, 0);
        }
    });
}

// Orchestral chimes: a row of graduated tubes hanging from a top rail in a frame on feet,
// drawn a little from the front so the tubes' lengths show, with the damper bar across.
Drawing chimes(double w, double h, int n)
{
    return drawing(w, h, [=](QPainter &p) {
        for (double x : {2.5, w - 2.5}) {
            rod(p, {x, 2}, {x, h - 3}, 1.6, colour::metalDark); // uprights
            rod(p, {x - 2, h - 2}, {x + 2, h - 2}, 1.6, colour::metalDark); // feet
        }
        rod(p, {2, 3}, {w - 2, 3}, 2.2, colour::metalDark); // top rail
        for (int i = 0; i < n; ++i) {
            const double x = 7 + i * (w - 14) / (n - 1);
            const double len = (h - 10) * (1.0 - 0.45 * i / (n - 1));
            line(p, {x, 3}, {x, 5.5}, colour::outline, 0.6); // the cord
            box(p, QRectF(x - 1.5, 5, 3, len), colour::brassLight, 0, 0.8);
            flat(p, QRectF(x - 0.5, 6, 1, len - 2), colour::brass);
            box(p, QRectF(x - 1.8, 5, 3.6, 2), colour::brassDark, 0, 0.6); // the cap
        }
        rod(p, {5, h - 6}, {w - 5, h - 6}, 1.0, colour::metal); // damper bar
    });
}

const std::map<QString, Routine> table = {
    {"Marimba", [](const Item &) { return bars(144, 48, rosewood, true); }},
    {"Glockenspiel", [](const Item &) { return bars(46, 22, colour::metalLight, false); }},
    {"TubularBells", [](const Item &) { return tubes(90, 30, 18, 3.2); }},
    {"Chimes", [](const Item &) { return chimes(60, 34, 12); }},
};

const Registrar reg("mallet/bar percussion", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return bars(90, 36, rosewoodLight, true); }));

} // namespace
} // namespace art
