// Guitar, bass and keyboard amplifiers and speaker cabinets, seen from above: control panel
// at the back (toward the player), carry handle, grille band at the front.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor cream{222, 206, 160}, oxblood{122, 72, 54}, silver{176, 178, 176}, voxBrown{108, 78, 56},
    gold{214, 186, 110};

struct Amp {
    double w, h;
    QColor tolex = colour::amp, grille = colour::grille, panel = colour::ampLight;
    int knobs = 6;
    bool corners = false;
    bool head = false;   // a head amp sits on the cabinet's back half
    bool stacked = false; // a second cabinet shows at the front
};

void corners(QPainter &p, QRectF r)
{
    for (QPointF c : {r.topLeft(), r.topRight() - QPointF(3, 0), r.bottomLeft() - QPointF(0, 3),
                      r.bottomRight() - QPointF(3, 3)})
        box(p, QRectF(c, QSizeF(3, 3)), colour::metalLight, 0, 0.6);
}

void headAmp(QPainter &p, QRectF r)
{
    box(p, r, colour::amp, 1);
    flat(p, QRectF(r.left() + 2, r.bottom() - 4, r.width() - 4, 2.5), gold); // gold front panel
    knobs(p, r.left() + 5, r.bottom() - 2.8, (r.width() - 10) / 6, 7, 0.8, colour::outline);
    box(p, QRectF(r.center().x() - 5, r.top() + 2, 10, 3), QColor(30, 30, 32), 1.5, 0.8);
}

Drawing amp(Amp a)
{
    return drawing(a.w, a.h, [=](QPainter &p) {
        const QRectF r(0, 0, a.w, a.h);
        box(p, r, a.tolex, 1.5);
        if (a.stacked) {
            flat(p, QRectF(1, a.h - 5, a.w - 2, 4), colour::ampLight);
            line(p, {1, a.h - 5.5}, {a.w - 1, a.h - 5.5}, colour::outline, 0.8);
        }
        const double gb = a.stacked ? a.h - 9 : a.h - 5;
        flat(p, QRectF(1.5, gb, a.w - 3, 3.5), a.grille); // grille cloth over the front edge
        line(p, {1, gb - 0.5}, {a.w - 1, gb - 0.5}, colour::outline, 0.6);
        if (a.corners)
            corners(p, r);
        if (a.head) {
            headAmp(p, QRectF(2, 2, a.w - 4, a.h * 0.48));
            return;
        }
        // A combo: drawn as crews know it, a chrome control strip along the top with its knobs
        // and the woven grille cloth filling the rest, the carry handle on top.
        box(p, QRectF(2, 2, a.w - 4, 5), a.panel, 0, 0.6);
        knobs(p, 5, 4.5, (a.w - 10) / std::max(1, a.knobs - 1), a.knobs, 0.9, QColor(30, 30, 32));
        const QRectF cloth(2.5, 8, a.w - 5, a.h - 10);
        box(p, cloth, a.grille, 0, 0.6);
        p.save();
        p.setClipRect(cloth.adjusted(0.5, 0.5, -0.5, -0.5));
        const QColor weave = a.grille.darker(135);
        for (double x = cloth.left() - cloth.height(); x < cloth.right(); x += 2.5) {
            line(p, {x, cloth.top()}, {x + cloth.height(), cloth.bottom()}, weave, 0.5);
            line(p, {x + cloth.height(), cloth.top()}, {x, cloth.bottom()}, weave, 0.5);
        }
        p.restore();
        box(p, QRectF(a.w / 2 - 5, a.h - 5, 10, 2.5), QColor(230, 226, 214), 0.5, 0.5); // logo plate
    });
}

Drawing leslie()
{
    // The rotating-speaker cabinet: a tall wooden cabinet with darker trim, the horn rotor's
    // louvred slots across the top, the drum rotor's slots lower down.
    return drawing(38, 34, [](QPainter &p) {
        box(p, QRectF(0, 0, 38, 34), colour::woodMid, 1.5);
        box(p, QRectF(1, 1, 36, 3), colour::woodDark, 0, 0.6); // top trim
        for (const QRectF &r : {QRectF(4, 6, 30, 10), QRectF(4, 20, 30, 10)}) {
            box(p, r, colour::woodDeep, 1, 0.8);
            for (double x = r.left() + 2.5; x < r.right() - 1; x += 3)
                flat(p, QRectF(x, r.top() + 1.5, 1.4, r.height() - 3), QColor(34, 26, 20)); // slots
        }
        line(p, {2, 18}, {36, 18}, colour::woodDark, 1.0);
        box(p, QRectF(0, 31, 38, 3), colour::woodDark, 0, 0.6); // plinth
    });
}

const std::map<QString, Routine> table = {
    {"FenderAmp", [](const Item &) { return amp({40, 18, colour::amp, silver, silver}); }},
    {"BlondeBassman", [](const Item &) { return amp({40, 20, cream, oxblood, colour::woodMid, 6}); }},
    {"Vox", [](const Item &) { return amp({38, 18, colour::amp, voxBrown, gold, 6}); }},
    {"Nashville", [](const Item &) { return amp({38, 20, colour::amp, colour::grille, silver, 8}); }},
    {"KeyAmp", [](const Item &) { return amp({30, 20, colour::amp, colour::grille, colour::ampLight, 5}); }},
    {"BassAmp", [](const Item &) { return amp({36, 26, colour::amp, colour::grille, colour::ampLight, 5, true}); }},
    {"FourTens", [](const Item &) { return amp({36, 24, colour::amp, colour::grille, colour::ampLight, 5, true}); }},
    {"EightTens",
     [](const Item &) { return amp({36, 27, colour::amp, colour::grille, colour::ampLight, 6, true, true}); }},
    {"Ampeg", [](const Item &) { return amp({62, 27, colour::amp, colour::grille, colour::ampLight, 6, true, true}); }},
    {"Marshall412A", [](const Item &) { return amp({45, 22, colour::amp, colour::grille, colour::ampLight, 0, true}); }},
    {"Marshall", [](const Item &) { return amp({45, 27, colour::amp, colour::grille, colour::ampLight, 6, true, true}); }},
    {"MarshallCabs",
     [](const Item &) { return amp({45, 26, colour::amp, colour::grille, colour::ampLight, 0, true, false, true}); }},
    {"Marshallw/head",
     [](const Item &) { return amp({45, 30, colour::amp, colour::grille, colour::ampLight, 6, true, true, true}); }},
    {"Leslie", [](const Item &) { return leslie(); }},
};

const Registrar reg("amplifier/cabinet", byLabel(table, [](const Item &) { return amp({36, 18}); }));

} // namespace
} // namespace art
