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

// A glockenspiel: one row of bright steel bars graded in length, long at the low end and short
// at the high end, so the case narrows to a trapezoid; the bars rest on two red felt rails and
// each carries a shine so it reads as polished steel. Its two mallets, sticks with round heads,
// lie across the short end.
Drawing glockenspiel(double w, double h)
{
    const QColor felt{176, 36, 40}, steel{202, 206, 214}, shine{246, 248, 252}, headDark{44, 40, 40};
    return drawing(w, h, [=](QPainter &p) {
        const double taper = h * 0.26; // how much shorter the high end is, top and bottom
        poly(p, QPolygonF({{0, 0}, {w, taper}, {w, h - taper}, {0, h}}), colour::woodDark, 1.0);
        auto edge = [&](double x, double inset, bool top) { // a point on the case's slanted edge
            const double t = x / w;
            return QPointF(x, top ? inset + taper * t : h - inset - taper * t);
        };
        for (bool top : {true, false}) // the felt rails, following the case's slant
            line(p, edge(2, 4, top), edge(w - 2, 4, top), felt, 1.3);
        const int n = 13;
        const double pitch = (w - 4) / n;
        for (int i = 0; i < n; ++i) {
            const double x = 2.5 + i * pitch, t = (x + pitch / 2) / w;
            const double top = 2 + taper * t, bottom = h - 2 - taper * t;
            box(p, QRectF(x, top, pitch - 0.8, bottom - top), steel, 0, 0.6);
            line(p, {x + pitch * 0.35, top + 1.2}, {x + pitch * 0.35, bottom - 1.2}, shine, 0.7);
        }
        for (int k = 0; k < 2; ++k) { // the mallets lying across the short bars
            const QPointF head(w - 9 + k * 3.2, taper + 3.5 + k * 1.5), end(w - 19 + k * 3.2, h - 2 - k * 0.5);
            rod(p, end, head, 0.9, QColor(226, 196, 140));
            disc(p, head, 1.9, headDark, 0.6);
        }
    });
}

// Tubular bells from the front, as the chimes are: a tall frame on casters, a row of long chrome
// tubes hanging from the top rail and graded from long to short, each with its cap and a shine,
// the damper bar across them and the damper pedal at the foot of the frame. Chrome and many
// long tubes in a broad frame tell them from the chimes' short brass row.
Drawing tubes(double w, double h, int n)
{
    const QColor chrome{214, 218, 224}, chromeShade{168, 172, 180}, shine{248, 250, 252};
    return drawing(w, h, [=](QPainter &p) {
        for (double x : {2.5, w - 2.5}) {
            rod(p, {x, 2}, {x, h - 4}, 2.0, colour::metalDark); // uprights
            rod(p, {x - 2.5, h - 3}, {x + 2.5, h - 3}, 1.6, colour::metalDark); // feet
            disc(p, {x - 2, h - 1.3}, 1.3, colour::outline, 0); // casters
            disc(p, {x + 2, h - 1.3}, 1.3, colour::outline, 0);
        }
        rod(p, {2, 3}, {w - 2, 3}, 2.4, colour::metalDark); // top rail
        for (int i = 0; i < n; ++i) {
            const double x = 7 + i * (w - 14) / (n - 1);
            const double len = (h - 13) * (1.0 - 0.4 * i / (n - 1));
            box(p, QRectF(x - 1.6, 5, 3.2, len), chromeShade, 0, 0.7);
            flat(p, QRectF(x - 0.9, 6, 1.0, len - 2), shine);
            box(p, QRectF(x - 2, 4.5, 4, 2), chrome, 0, 0.6); // the cap
        }
        rod(p, {5, 12}, {w - 5, 12}, 1.0, colour::metal); // the damper bar
        rod(p, {2.5, h - 6}, {w - 2.5, h - 6}, 1.2, colour::metalDark); // the frame's cross bar
        box(p, QRectF(w / 2 - 5, h - 7.5, 10, 3.2), QColor(40, 40, 44), 0.8, 0.6); // damper pedal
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
    {"TubularBells", [](const Item &) { return tubes(90, 36, 18); }},
    {"Chimes", [](const Item &) { return chimes(60, 34, 12); }},
};

const Registrar reg("mallet/bar percussion", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return bars(90, 36, rosewoodLight, true); }));

} // namespace
} // namespace art
