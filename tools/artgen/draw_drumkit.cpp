// Drum kits without the drummer: throne at the top (upstage), kick and toms in the middle,
// cymbals over the drums at the front. The drummer's right hand is the picture's left.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor padGrey{70, 72, 78}, padFace{104, 106, 112};

void throne(QPainter &p, QPointF c) {
    tripod(p, c, 9, 30, colour::metal, 1.2);
    disc(p, c, 7, colour::amp);
}

void kick(QPainter &p, double cx, double top, double w = 34, double d = 26) {
    box(p, QRectF(cx - 3, top - 8, 6, 9), colour::metalDark, 1);
    box(p, QRectF(cx - w / 2, top, w, d), colour::wood);
    flat(p, QRectF(cx - w / 2 + 1, top + 1, w - 2, 2.5), colour::drumHead);
    flat(p, QRectF(cx - w / 2 + 1, top + d - 3.5, w - 2, 2.5), colour::drumHead);
    line(p, {cx - w / 2 + 1, top + 3.5}, {cx + w / 2 - 1, top + 3.5}, colour::outline, 0.6);
    line(p, {cx - w / 2 + 1, top + d - 3.5}, {cx + w / 2 - 1, top + d - 3.5}, colour::outline, 0.6);
}

void cymbal(QPainter &p, QPointF c, double r) {
    tripod(p, c, r + 2, 60, colour::metal, 1.1);
    cymbalTop(p, c, r);
}

void hihat(QPainter &p, QPointF c) {
    box(p, QRectF(c.x() - 3, c.y() - 14, 6, 8), colour::metalDark, 1);
    cymbal(p, c, 9.5);
    ring(p, c, 7.5, colour::brassDark, 0.5);
}

struct Kit {
    int rackToms = 2, floorToms = 1, kicks = 1;
};

Drawing kit(Kit k) {
    const double w = k.floorToms > 1 ? 118 : 110, h = 96, cx = w / 2;
    return drawing(w, h, [=](QPainter &p) {
        throne(p, {cx, 10});
        if (k.kicks == 2) {
            kick(p, cx - 16, 46, 30, 24);
            kick(p, cx + 16, 46, 30, 24);
        } else {
            kick(p, cx, 46);
        }
        disc(p, {cx + 10, 30}, 2, colour::metalDark, 0.6); // snare stand
        drumTop(p, {cx + 11, 30}, 10, colour::metalLight);
        drumTop(p, {cx - 29, 34}, 12, colour::wood);
        if (k.floorToms > 1)
            drumTop(p, {cx - 44, 54}, 12, colour::wood);
        if (k.rackToms == 1) {
            drumTop(p, {cx, 50}, 9, colour::wood);
        } else {
            const double span = (k.rackToms - 1) * 17.0;
            for (int i = 0; i < k.rackToms; ++i)
                drumTop(p, {cx - span / 2 + i * 17.0, 50.0 + (i % 2) * 1.0}, 8.5, colour::wood);
        }
        hihat(p, {w - 18, 28});
        cymbal(p, {w - 17, h - 17}, 14);
        cymbal(p, {17, h - 17}, 15.5);
    });
}

Drawing edrums() {
    return drawing(96, 80, [](QPainter &p) {
        throne(p, {48, 10});
        rod(p, {10, 44}, {86, 44}, 2.5, colour::metalDark); // the rack's bar
        rod(p, {16, 30}, {16, 70}, 2.5, colour::metalDark);
        rod(p, {80, 30}, {80, 70}, 2.5, colour::metalDark);
        box(p, QRectF(38, 38, 20, 18), padGrey, 2); // kick tower
        box(p, QRectF(42, 28, 12, 10), colour::metalDark, 1);
        auto pad = [&](QPointF c, double r) {
            disc(p, c, r, padGrey);
            disc(p, c, r - 2, padFace, 0.5);
        };
        pad({60, 28}, 8); // snare
        pad({38, 58}, 7); // toms
        pad({58, 58}, 7);
        pad({22, 36}, 9); // floor tom
        pad({78, 24}, 8); // hi-hat
        box(p, QRectF(76, 6, 6, 7), colour::metalDark, 1);
        pad({16, 68}, 11); // ride and crash pads
        pad({82, 68}, 10);
        box(p, QRectF(40, 66, 16, 10), colour::amp, 1); // the module
        flat(p, QRectF(42, 68, 7, 3), colour::steelBlue);
    });
}

Drawing rototoms() {
    // Roto-toms have no shell: a chrome rim round a bare head, each on its own threaded spindle
    // off a horizontal bar on a stand, so the mounts and the bar show between them.
    return drawing(92, 62, [](QPainter &p) {
        throne(p, {46, 10});
        tripod(p, {10, 40}, 8, 60, colour::metal, 1.1);
        tripod(p, {82, 40}, 8, 120, colour::metal, 1.1);
        rod(p, {6, 40}, {86, 40}, 2.2, colour::metalDark);
        const double r[] = {8, 9, 10, 9, 8};
        for (int i = 0; i < 5; ++i) {
            const QPointF c(13 + i * 16.5, 42 + (i % 2 ? 9 : 0));
            rod(p, {c.x(), 40}, c, 1.2, colour::metal); // the spindle arm
            disc(p, c, r[i], colour::metalLight, 1.0);  // chrome rim
            ring(p, c, r[i] - 1.2, colour::metalDark, 0.5);
            disc(p, c, r[i] - 2.2, colour::drumHead, 0.5); // bare head
            for (int j = 0; j < 6; ++j)
                disc(p, polar(c, r[i] - 0.8, j * 60 + 30), 0.8, colour::metalDark, 0);
            disc(p, c, 1.5, colour::metalDark, 0.5); // the spindle's centre nut
        }
    });
}

Drawing timpaniSet() {
    return drawing(190, 86, [](QPainter &p) {
        const double r[] = {24, 22, 19.5, 17};
        const double x[] = {29, 78, 124, 164};
        const double y[] = {58, 46, 42, 50};
        box(p, QRectF(88, 0, 16, 12), colour::amp, 3); // the player's stool
        for (int i = 0; i < 4; ++i)
            kettle(p, {x[i], y[i]}, r[i]);
    });
}

const std::map<QString, Routine> table = {
    {"TwoToms",
     [](const Item &) {
         return kit({1, 1, 1});
     }},
    {"ThreeToms",
     [](const Item &) {
         return kit({2, 1, 1});
     }},
    {"FourToms",
     [](const Item &) {
         return kit({2, 2, 1});
     }},
    {"DoubleKick",
     [](const Item &) {
         return kit({2, 1, 2});
     }},
    {"Edrums", [](const Item &) { return edrums(); }},
    {"RotoTomSet", [](const Item &) { return rototoms(); }},
    {"TimpaniSet", [](const Item &) { return timpaniSet(); }},
};

const Registrar reg("drum kit", Viewpoint::Above, byLabel(table, [](const Item &) { return kit({}); }));

} // namespace
} // namespace art
