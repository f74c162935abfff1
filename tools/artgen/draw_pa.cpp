// PA loudspeakers seen from above and a little in front: the top with its handle recess, and\n// the face
// turned to the audience along the bottom with what names the box (horn, woofers).
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor cabinet{48, 48, 52}, cabinetLight{66, 66, 72}, mesh{96, 96, 100};

// An upright box seen from the front, the light catching the edge of its top.
void cabinetFront(QPainter &p, QRectF r) {
    box(p, r, cabinet, 1.5);
    flat(p, QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 1.5), cabinetLight); // the top's edge
}

// A small full-range main seen from the front, like the other PA boxes: an upright cabinet,
// taller than wide, with its carry handle on top, a rectangular horn flaring across the head of
// the baffle and one big woofer behind a grey perforated grille below. Square and upright, so it
// never reads as a wedge's trapezoid lying on the floor; taller than a floor box, and its grey
// mesh against the floor box's black grille keeps the two apart.
Drawing mains(double w, double h) {
    return drawing(w, h, [=](QPainter &p) {
        const double top = 2; // the handle stands proud of the cabinet's top
        box(p, QRectF(w / 2 - 5, 0, 10, 3), cabinetLight, 0.8, 1); // the carry handle
        cabinetFront(p, QRectF(0, top, w, h - top));
        // the horn: a rectangular mouth whose walls narrow to the slot of its throat
        const QRectF mouth(2, top + 3, w - 4, std::round(h * 0.28));
        box(p, mouth, QColor(76, 76, 82), 0, 1);
        const QRectF throat(mouth.center().x() - mouth.width() * 0.2, mouth.center().y() - 0.8,
                            mouth.width() * 0.4, 1.6);
        for (const auto &[a, b] :
             {std::pair{mouth.topLeft(), throat.topLeft()}, std::pair{mouth.topRight(), throat.topRight()},
              std::pair{mouth.bottomLeft(), throat.bottomLeft()},
              std::pair{mouth.bottomRight(), throat.bottomRight()}})
            line(p, a + QPointF(a.x() < mouth.center().x() ? 1 : -1, a.y() < mouth.center().y() ? 1 : -1), b,
                 QColor(40, 40, 44), 0.5);
        flat(p, throat, QColor(12, 12, 14));
        // the woofer behind its perforated steel grille
        const QRectF grille(2, mouth.bottom() + 1.5, w - 4, h - 3.5 - mouth.bottom());
        box(p, grille, QColor(88, 88, 94), 0.6, 1);
        const double wr = std::min(grille.width(), grille.height()) / 2 - 1;
        cone(p, grille.center(), wr);
        p.setPen(QPen(QColor(120, 120, 126, 150), 0.3)); // the mesh over it
        for (double y = grille.top() + 1.5; y < grille.bottom() - 0.5; y += 1.5)
            p.drawLine(QPointF(grille.left() + 1, y), QPointF(grille.right() - 1, y));
    });
}

// A floor-standing loudspeaker seen from the front: an upright cabinet on its feet, taller than
// wide, the black grille carrying the horn above one big woofer; no sloped face, so it never
// reads as a wedge.
Drawing floorBox(double w, double h) {
    return drawing(w, h, [=](QPainter &p) {
        cabinetFront(p, QRectF(0, 0, w, h - 1.5));
        for (double x : {2.0, w - 5}) // the feet
            flat(p, QRectF(x, h - 1.5, 3, 1.5), colour::outline);
        const QRectF grille(1.5, 3, w - 3, h - 6);
        box(p, grille, QColor(30, 30, 32), 0.5, 0.6);
        const double cx = w / 2, hw = w * 0.32, hy = grille.top() + 1.5, hh = h * 0.2;
        poly(p,
             QPolygonF({{cx - hw, hy}, {cx + hw, hy}, {cx + hw * 0.35, hy + hh}, {cx - hw * 0.35, hy + hh}}),
             QColor(70, 70, 76), 0.7);                                                    // the horn's flare
        flat(p, QRectF(cx - hw * 0.3, hy + hh - 1.6, hw * 0.6, 1.2), QColor(16, 16, 18)); // its throat
        const double wr = std::min(w * 0.42, (grille.bottom() - hy - hh) / 2 - 0.5);
        cone(p, {cx, grille.bottom() - wr - 1.5}, wr);
    });
}

// A subwoofer: one big cone and nothing else on its face.
Drawing sub(double w, double h) {
    return drawing(w, h,
                   [=](QPainter &p) {
                       speakerBox(p, QRectF(0, 0, w, h), {std::round(h * 0.62), 1, SpeakerFace::NoHorn});
                   },
                   {{{w / 2, h * 0.2}, "SUB", 5, QColor(220, 220, 220)}});
}

// A full-range top seen from the front for a pole: a big horn flaring across the top of its
// grille over the woofer, so the top box on its pole is never taken for more sub.
void poleTop(QPainter &p, QRectF r) {
    cabinetFront(p, r);
    box(p, QRectF(r.center().x() - 3, r.top() + 1.2, 6, 1.6), colour::outline, 0.5, 0); // the handle slot
    const QRectF grille = r.adjusted(1.5, 4, -1.5, -1.5);
    box(p, grille, QColor(30, 30, 32), 0.5, 0.6);
    const double cx = grille.center().x(), hw = grille.width() * 0.42, hy = grille.top() + 1,
                 hh = grille.height() * 0.32;
    poly(p, QPolygonF({{cx - hw, hy}, {cx + hw, hy}, {cx + hw * 0.3, hy + hh}, {cx - hw * 0.3, hy + hh}}),
         QColor(84, 84, 90), 0.7);                                                      // the horn's flare
    flat(p, QRectF(cx - hw * 0.26, hy + hh - 1.6, hw * 0.52, 1.2), QColor(12, 12, 14)); // its throat
    const double wr = std::min(grille.width() * 0.4, (grille.bottom() - hy - hh) / 2 - 0.6);
    cone(p, {cx, grille.bottom() - wr - 1}, wr);
}

// A speaker on a tripod stand, standing on the floor: a small box seen from above, its horn
// and woofer facing the audience, on the pole whose collar shows just in front of the box's
// face. From the collar the three legs spread wide on the floor, two back past the box's sides
// and one toward the audience, each ending in a black rubber foot. The feet and the collar set
// it on the floor; bare thin legs reaching out from behind the box read as a flown box's rigging.
// With a sub, the top rides the sub's pole instead: the sub's face with its one cone at the
// bottom, the bare pole rising from the cup on its top, and the full-range top with its horn and
// woofer standing clear above, the floor showing either side of the pole so the two boxes never
// merge into one.
Drawing onStand(bool withSub) {
    const double w = withSub ? 36 : 40, h = withSub ? 62 : 38;
    std::vector<Caption> caps;
    if (withSub)
        caps.push_back({{w / 2, 39.6}, "SUB", 5, QColor(220, 220, 220)}); // under the pole's cup
    return drawing(
        w, h,
        [=](QPainter &p) {
            if (withSub) {
                const double subTop = 32, poleX = w / 2; // the sub as deep as the lone subwoofer's face
                speakerBox(p, QRectF(0, subTop, w, h - subTop), {19, 1, SpeakerFace::NoHorn});
                rod(p, {poleX, subTop + 2}, {poleX, 23}, 2.2, colour::metal); // the pole
                disc(p, {poleX, subTop + 2.4}, 2.0, colour::metalDark, 0.8);  // its cup in the sub's top
                poleTop(p, QRectF(poleX - 11, 0, 22, 24));
            } else {
                const QPointF hub(w / 2, 24);
                const double foot = 2.2;
                const QColor rubber{22, 22, 24};
                for (const QPointF tip :
                     {QPointF(hub.x(), 34.5), QPointF(hub.x() - 15.8, 8), QPointF(hub.x() + 15.8, 8)}) {
                    rod(p, hub, tip, 1.8, colour::metal);
                    disc(p, tip, foot, rubber, 0.8);
                }
                rod(p, {hub.x(), hub.y() - 6}, hub, 2.6, colour::metalDark); // the pole under the box
                disc(p, hub, 2.2, colour::metalDark, 0.8);                   // the legs' collar on it
                speakerBox(p, QRectF(w / 2 - 9, 5, 18, 16), {8});
            }
        },
        caps);
}

// A column array on its power stand: the slim column of small drivers stands on the base.
Drawing column() {
    return drawing(22, 40,
                   [](QPainter &p) {
                       box(p, QRectF(0, 26, 22, 14), cabinet, 2); // the power stand base
                       flat(p, QRectF(2, 37, 18, 1.5), mesh);
                       box(p, QRectF(7, 0, 8, 30), cabinetLight, 2, 0.8); // the column
                       for (double y = 3; y < 28; y += 3.2)
                           disc(p, {11, y}, 1.4, QColor(24, 24, 26), 0.5);
                   },
                   {{{11, 33}, "L1", 5, QColor(220, 220, 220)}});
}

// A flown line array: the boxes below splay toward the audience, so each shows a step further front.
Drawing lineArray() {
    return drawing(
        60, 40,
        [](QPainter &p) {
            for (int i = 5; i >= 0; --i) {
                const double y = 4 + i * 4, inset = 4 + i * 0.8;
                poly(p,
                     QPolygonF({{inset + 3, y}, {60 - inset - 3, y}, {60 - inset, y + 12}, {inset, y + 12}}),
                     i % 2 ? cabinet : cabinetLight, 0.8);
                flat(p, QRectF(inset + 1, y + 9.5, 60 - 2 * inset - 2, 1.5), mesh);
            }
            rod(p, {8, 3}, {52, 3}, 2.5, colour::metalDark); // the flying frame
            disc(p, {30, 3}, 2.2, colour::metal, 0.8);
        },
        {{{30, 20}, "LINE ARRAY", 5, QColor(225, 225, 225)}});
}

const std::map<QString, Routine> table = {
    {"BoseL1", [](const Item &) { return column(); }},
    {"BoseB2", [](const Item &) { return sub(22, 30); }},
    {"FloorBox", [](const Item &) { return floorBox(20, 30); }},
    {"SmallerMains", [](const Item &) { return mains(24, 40); }},
    {"Subwoofer", [](const Item &) { return sub(36, 40); }},
    {"LineArray", [](const Item &) { return lineArray(); }},
    {"SpeakeronStand", [](const Item &) { return onStand(false); }},
    {"SpeakeronStand_w/Sub", [](const Item &) { return onStand(true); }},
};

const Registrar reg("PA speaker", Viewpoint::AboveFrontFace,
                    byLabel(table, [](const Item &) { return mains(28, 28); }));

} // namespace
} // namespace art
