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

// A glockenspiel: short bright steel bars in a small dark case, no resonators, laid out like a
// piano's keys: the naturals in the front row, the sharps behind them in groups of two and
// three. Each bar carries a highlight so it reads as polished steel, not wood.
Drawing glockenspiel(double w, double h)
{
    const QColor caseBlack{38, 38, 44}, felt{150, 40, 44}, steel{206, 210, 218}, shine{246, 248, 252};
    return drawing(w, h, [=](QPainter &p) {
        box(p, QRectF(0, 0, w, h), caseBlack, 1.2);                 // the case
        line(p, {1.5, 1.2}, {w - 1.5, 1.2}, QColor(90, 90, 98), 0.7); // the lid's hinge at the back
        const int naturals = 15;
        const double pitch = (w - 4) / naturals, front = h * 0.46;
        for (double y : {front + 1.2, h - 2.8}) // the felt rails the bars rest on
            line(p, {2, y}, {w - 2, y}, felt, 0.8);
        auto steelBar = [&](double x, double top, double bw, double len) {
            box(p, QRectF(x, top, bw, len), steel, 0, 0.6);
            line(p, {x + bw * 0.35, top + 0.9}, {x + bw * 0.35, top + len - 0.9}, shine, 0.6);
        };
        for (int i = 0; i < naturals; ++i) {
            const double x = 2 + i * pitch, shorter = 2.5 * i / naturals; // bars shorten toward the treble
            steelBar(x + 0.3, front + shorter * 0.5, pitch - 0.6, h - 2 - front - shorter);
        }
        // sharps after C, D (two) and F, G, A (three) of each octave, none after E and B
        for (int i = 0; i < naturals - 1; ++i) {
            const int step = i % 7;
            if (step == 2 || step == 6)
                continue;
            const double x = 2 + (i + 1) * pitch - pitch * 0.4, shorter = 2.5 * i / naturals;
            steelBar(x, 2.5 + shorter * 0.4, pitch * 0.8, front - 3.5 - shorter * 0.6);
        }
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
    {"Glockenspiel", [](const Item &) { return glockenspiel(46, 20); }},
    {"TubularBells", [](const Item &) { return tubes(90, 30, 18, 3.2); }},
    {"Chimes", [](const Item &) { return chimes(60, 34, 12); }},
};

const Registrar reg("mallet/bar percussion", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return bars(90, 36, rosewoodLight, true); }));

} // namespace
} // namespace art
