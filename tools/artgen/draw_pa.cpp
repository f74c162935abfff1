// PA loudspeakers seen from above and a little in front: the top with its handle recess, and\n// the face turned to the audience along the bottom with what names the box (horn, woofers).
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor cabinet{48, 48, 52}, cabinetLight{66, 66, 72}, mesh{96, 96, 100};

// A full-range box: the horn over the woofer on its face.
Drawing mains(double w, double h)
{
    return drawing(w, h, [=](QPainter &p) { speakerBox(p, QRectF(0, 0, w, h), {std::round(h * 0.62)}); });
}

// A floor-standing loudspeaker seen from the front: an upright cabinet on its feet, taller than
// wide, the black grille carrying the horn above one big woofer; no sloped face, so it never
// reads as a wedge.
Drawing floorBox(double w, double h)
{
    return drawing(w, h, [=](QPainter &p) {
        box(p, QRectF(0, 0, w, h - 1.5), cabinet, 1.5);
        flat(p, QRectF(1, 1, w - 2, 1.5), cabinetLight); // the top's edge
        for (double x : {2.0, w - 5}) // the feet
            flat(p, QRectF(x, h - 1.5, 3, 1.5), colour::outline);
        const QRectF grille(1.5, 3, w - 3, h - 6);
        box(p, grille, QColor(30, 30, 32), 0.5, 0.6);
        const double cx = w / 2, hw = w * 0.32, hy = grille.top() + 1.5, hh = h * 0.2;
        poly(p, QPolygonF({{cx - hw, hy}, {cx + hw, hy}, {cx + hw * 0.35, hy + hh}, {cx - hw * 0.35, hy + hh}}),
             QColor(70, 70, 76), 0.7); // the horn's flare
        flat(p, QRectF(cx - hw * 0.3, hy + hh - 1.6, hw * 0.6, 1.2), QColor(16, 16, 18)); // its throat
        const double wr = std::min(w * 0.42, (grille.bottom() - hy - hh) / 2 - 0.5);
        cone(p, {cx, grille.bottom() - wr - 1.5}, wr);
    });
}

// A subwoofer: one big cone and nothing else on its face.
Drawing sub(double w, double h)
{
    return drawing(w, h, [=](QPainter &p) {
        speakerBox(p, QRectF(0, 0, w, h), {std::round(h * 0.62), 1, SpeakerFace::NoHorn});
    }, {{{w / 2, h * 0.2}, "SUB", 5, QColor(220, 220, 220)}});
}

// A speaker on a tripod stand: the legs reach well beyond the box. With a sub, the box stands on
// the sub's pole, so its face shows above the sub's.
Drawing onStand(bool withSub)
{
    const double w = withSub ? 38 : 40, h = withSub ? 42 : 38;
    std::vector<Caption> caps;
    if (withSub)
        caps.push_back({{w / 2, h - 7}, "SUB", 5, QColor(220, 220, 220)});
    return drawing(w, h, [=](QPainter &p) {
        if (withSub) {
            speakerBox(p, QRectF(0, 0, w, h), {16, 1, SpeakerFace::NoHorn});
            rod(p, {w / 2, 18}, {w / 2, 26}, 2, colour::metalDark); // the pole
            speakerBox(p, QRectF(w / 2 - 10, 1, 20, 22), {13});
        } else {
            tripod(p, {w / 2, h / 2 - 2}, 19, 90, colour::metal, 1.4);
            speakerBox(p, QRectF(w / 2 - 10, h / 2 - 12, 20, 21), {13});
        }
    }, caps);
}

// A column array on its power stand: the slim column of small drivers stands on the base.
Drawing column()
{
    return drawing(22, 40, [](QPainter &p) {
        box(p, QRectF(0, 26, 22, 14), cabinet, 2); // the power stand base
        flat(p, QRectF(2, 37, 18, 1.5), mesh);
        box(p, QRectF(7, 0, 8, 30), cabinetLight, 2, 0.8); // the column
        for (double y = 3; y < 28; y += 3.2)
            disc(p, {11, y}, 1.4, QColor(24, 24, 26), 0.5);
    }, {{{11, 33}, "L1", 5, QColor(220, 220, 220)}});
}

// A flown line array: the boxes below splay toward the audience, so each shows a step further front.
Drawing lineArray()
{
    return drawing(60, 40, [](QPainter &p) {
        for (int i = 5; i >= 0; --i) {
            const double y = 4 + i * 4, inset = 4 + i * 0.8;
            poly(p, QPolygonF({{inset + 3, y}, {60 - inset - 3, y}, {60 - inset, y + 12}, {inset, y + 12}}),
                 i % 2 ? cabinet : cabinetLight, 0.8);
            flat(p, QRectF(inset + 1, y + 9.5, 60 - 2 * inset - 2, 1.5), mesh);
        }
        rod(p, {8, 3}, {52, 3}, 2.5, colour::metalDark); // the flying frame
        disc(p, {30, 3}, 2.2, colour::metal, 0.8);
    }, {{{30, 20}, "LINE ARRAY", 5, QColor(225, 225, 225)}});
}

const std::map<QString, Routine> table = {
    {"BoseL1", [](const Item &) { return column(); }},
    {"BoseB2", [](const Item &) { return sub(22, 30); }},
    {"FloorBox", [](const Item &) { return floorBox(20, 30); }},
    {"SmallerMains", [](const Item &) { return mains(30, 30); }},
    {"Subwoofer", [](const Item &) { return sub(36, 40); }},
    {"LineArray", [](const Item &) { return lineArray(); }},
    {"SpeakeronStand", [](const Item &) { return onStand(false); }},
    {"SpeakeronStand_w/Sub", [](const Item &) { return onStand(true); }},
};

const Registrar reg("PA speaker", Viewpoint::AboveFrontFace, byLabel(table, [](const Item &) { return mains(28, 28); }));

} // namespace
} // namespace art
