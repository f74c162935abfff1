// Stage monitors: wedges lie with the wide, sloped baffle toward the performer (up the
// picture); the back panel with its handle slot faces the audience. In-ear and personal
// systems are drawn as the gear the performer handles.
#include "Shapes.h"
#include "core_font.h"

namespace art {
namespace {
using namespace shapes;

const QColor cabinet{48, 48, 52}, baffle{84, 84, 90}, pack{70, 80, 96}, cord{30, 30, 32};

Drawing wedge(double w, double h, bool horn) {
    return drawing(w, h, [=](QPainter &p) {
        const double inset = w * 0.14, backY = h * 0.72;
        poly(p, QPolygonF({{0, 0}, {w, 0}, {w - inset, h}, {inset, h}}), cabinet);
        // sloped baffle: perforated, with the woofer and the horn
        poly(p, QPolygonF({{2, 2}, {w - 2, 2}, {w - inset * 0.85 - 1, backY}, {inset * 0.85 + 1, backY}}),
             baffle, 0.6);
        for (double y = 4; y < backY - 1; y += 2)
            for (double x = inset * 0.6 + 3 + (int(y) % 4 ? 1 : 0); x < w - inset * 0.6 - 3; x += 2)
                p.fillRect(QRectF(x, y, 0.6, 0.6), QColor(60, 60, 64));
        const double cr = std::min(h * 0.28, w * 0.18);
        cone(p, {w * 0.36, backY * 0.52 + 1}, cr);
        if (horn)
            box(p, QRectF(w * 0.62, backY * 0.52 + 1 - cr * 0.55, w * 0.2, cr * 1.1), cord, 1, 0.6);
        box(p, QRectF(w / 2 - 5, backY + (h - backY) / 2 - 1.5, 10, 3), cord, 1.5, 0.6); // handle slot
    });
}

// A floor wedge seen from above and a little to its side, so its shape names it: the baffle lies
// back, foreshortened, from its low lip toward the performer (up the picture) to the tall back,
// its woofer squashed to an oval and its horn a slot beside it; down one side the cheek shows as
// a pale triangle, nothing at the lip and tall at the back; along the bottom the back panel with
// its handle, on the floor. Drawn face-on, as an upright box with a woofer and a horn, it read
// as a PA speaker.
Drawing floorWedge(double w, double h) {
    return drawing(w, h, [=](QPainter &p) {
        const double skew = 12, backH = 7;               // how far the top leans over; the back's height
        const QPointF lip(2, 0), lipFoot(0, 3.5);        // the lip's top and its foot on the floor
        const QPointF back(skew, h - backH), foot(0, h); // the back's top and foot, on the cheek side
        const double across = w - skew;
        const QColor cheek{168, 168, 174}, backPanel{40, 40, 44};
        p.setPen(Qt::NoPen); // its shadow on the floor beside the back
        p.setBrush(QColor(206, 206, 210));
        p.drawPolygon(
            QPolygonF({foot + QPointF(across, 0), back + QPointF(across, 0), {w, h - backH + 1}, {w, h}}));
        poly(p, QPolygonF({lipFoot, lip, back, foot}), cheek, 0.9); // the cheek
        poly(p, QPolygonF({foot, back, back + QPointF(across, 0), foot + QPointF(across, 0)}), backPanel,
             0.9);
        const QPointF down = back - lip; // the baffle, from the lip down to the back's top edge
        poly(p, QPolygonF({lip, lip + QPointF(across, 0), back + QPointF(across, 0), back}), baffle, 0.9);
        // on the baffle, in its own lengths: `across` wide and `slope` long, seen foreshortened
        const double slope = 36;
        p.save();
        p.setTransform(QTransform(1, 0, down.x() / slope, down.y() / slope, lip.x(), lip.y()), true);
        for (double v = 3; v < slope - 2; v += 2.5) // the grille's perforation
            for (double u = 2 + (int(v) % 2); u < across - 1.5; u += 2)
                p.fillRect(QRectF(u, v, 0.7, 0.7), QColor(60, 60, 64));
        cone(p, {across * 0.38, slope * 0.56}, 8);
        box(p, QRectF(across * 0.72, slope * 0.4, across * 0.2, slope * 0.32), cord, 1, 0.7); // the horn
        p.restore();
        box(p, QRectF(skew + across / 2 - 5, h - backH / 2 - 1.5, 10, 3), cord, 1.5, 0.6); // handle slot
    });
}

// A side fill: a monitor stack at the side of the stage facing across it, seen from above and a
// little in front. A sub lies on the floor with one big cone and its ports on the face, and the
// "SIDE FILL" plate across its top the way a guitar cabinet carries its "4x12": "FILL" alone left
// a reader free to take it for a front fill of the PA or a drum fill. The plate sits near the
// middle of the stack, so the upright name stays whole inside the picture in the quarter-turned
// views too. On the sub a full-range top, narrower, its wide horn over the woofer, toed in
// toward the stage. Nothing of an amp: no control panel, no knobs, no handle strip.
Drawing sideFill() {
    constexpr double w = 44, h = 40, faceTop = 18;
    const QRectF plate(2.5, faceTop + 1.5, w - 5, 5);
    return drawing(
        w, h,
        [plate](QPainter &p) {
            box(p, QRectF(0, 0, w, h), cabinet, 1);
            line(p, {1, faceTop}, {w - 1, faceTop}, colour::outline, 0.8);
            box(p, QRectF(1.5, faceTop + 1, w - 3, h - faceTop - 2.5), QColor(66, 66, 72), 0, 0.5);
            box(p, plate, QColor(22, 22, 24), 0.5, 0.5);
            cone(p, {w / 2, h - 8}, 5.5);
            for (double x : {6.0, w - 6}) // the sub's reflex ports either side of its cone
                box(p, QRectF(x - 2, h - 12.5, 4, 9), QColor(24, 24, 26), 1, 0.5);
            p.save();
            p.translate(w / 2, 9.0);
            p.rotate(-7); // toed in toward the stage
            // the top: a trapezoid cabinet, wider at its face, the horn's flare over the woofer
            poly(p, QPolygonF({{-11, -9}, {11, -9}, {13.5, -6.5}, {-13.5, -6.5}}), QColor(66, 66, 72), 0.8);
            poly(p, QPolygonF({{-13.5, -6.5}, {13.5, -6.5}, {13.5, 8}, {-13.5, 8}}), QColor(92, 92, 98), 1.0);
            poly(p, QPolygonF({{-12, -5.2}, {12, -5.2}, {4.5, 0.2}, {-4.5, 0.2}}), QColor(24, 24, 26), 0.7);
            line(p, {-3, -1.8}, {3, -1.8}, colour::metal, 0.8); // the horn's throat
            cone(p, {0, 4.2}, 3.4);
            p.restore();
        },
        {{plate.center(), "SIDE FILL", 3.5, QColor(210, 212, 216)}});
}

void earbuds(QPainter &p, QPointF a, QPointF b, QPointF join) {
    p.setPen(ink(0.9, cord));
    p.setBrush(Qt::NoBrush);
    QPainterPath c;
    c.moveTo(a);
    c.quadTo(QPointF(a.x(), join.y()), join);
    c.quadTo(QPointF(b.x(), join.y()), b);
    p.drawPath(c);
    disc(p, a, 2.6, colour::metalDark, 0.8);
    disc(p, b, 2.6, colour::metalDark, 0.8);
}

// In-ear monitors: the two ear moulds on their cord and the belt pack they plug into, "IEM" on
// the pack. What a crew must tell apart is how the pack gets its mix: the wireless receiver
// stands a tall, thick antenna up off its top, clear of the ear moulds; the wired pack has no
// antenna, and its thick cable leaves its foot and loops round to the jack that plugs into the
// desk's feed.
Drawing iem(bool wireless) {
    if (wireless)
        return drawing(20, 26,
                       [](QPainter &p) {
                           earbuds(p, {3, 3}, {10.6, 3}, {6.8, 11});
                           rod(p, {6.8, 11}, {6.8, 13}, 0.9, cord);
                           rod(p, {16, 13}, {16, 2.6}, 1.8, cord); // the antenna
                           disc(p, {16, 2.4}, 2.0, cord, 0.5);     // its tip
                           box(p, QRectF(0.5, 12, 19, 14), pack, 1.5);
                           knobs(p, 6, 23.5, 8, 2, 1, colour::metalLight);
                       },
                       {{{10, 17.5}, "IEM", 5, QColor(226, 232, 240)}});
    return drawing(20, 26,
                   [](QPainter &p) {
                       earbuds(p, {3, 3}, {14, 3}, {8.5, 10});
                       rod(p, {8.5, 10}, {8.5, 12}, 0.9, cord);
                       // the cable out of the pack's foot, round and up to its jack
                       QPainterPath cable(QPointF(6, 20));
                       cable.cubicTo(QPointF(6, 26.2), QPointF(17.6, 26.2), QPointF(17.6, 19));
                       outlinedPath(p, cable, 2.8, cord, 1.4);
                       box(p, QRectF(15.6, 12.5, 4, 7), colour::metalLight, 0.8, 0.8); // the jack's body
                       rod(p, {17.6, 12.5}, {17.6, 10.5}, 0.8, colour::metal);         // and its tip
                       box(p, QRectF(0.5, 11, 15, 10), pack, 1.5);
                   },
                   {{{8, 16}, "IEM", 5, QColor(226, 232, 240)}});
}

// A personal monitor mixer clamped to the top of its mic stand, the small desk a musician sets
// their own monitor mix on. Its face carries what names it: "MON" over the square of sixteen
// channel keys, a few of them lit, and beside them the big master volume knob; no display, which
// makes a recorder of it. Beside it, as big as the space allows, the headphones hanging off the
// hook on its side: a thick padded headband arching over two tall light ear cups, their dark
// cushions facing each other, and the cord looping back to the mixer's phones jack. Lettered
// "MIX", with small dark headphones, it read as a small mixer rather than something to hear
// oneself with.
Drawing personal() {
    return drawing(30, 25, [](QPainter &p) {
        const QColor cup{40, 40, 44}, lit{120, 210, 120};
        // the stand: its pole under the clamp and three legs splayed on the floor
        rod(p, {9.5, 20}, {9.5, 23}, 1.4, colour::metal);
        for (double x : {3.0, 9.5, 16.0})
            rod(p, {9.5, 22.5}, {x, 23.8}, 1.3, colour::metal);
        // the headphones' cord, from the left cup round under it and up to the phones jack
        QPainterPath lead;
        lead.moveTo(21, 19.5);
        lead.cubicTo(21, 23.8, 17.5, 23.8, 17.5, 20.0);
        outlinedPath(p, lead, 1.8, colour::metalDark, 0.8);
        box(p, QRectF(0, 0, 20, 21), colour::amp, 1.2);
        box(p, QRectF(16.3, 19.3, 2.4, 2.4), colour::metalLight, 0, 0.6); // the phones plug
        paintPixelText(p, {10, 4}, QStringLiteral("MON"), QColor(226, 232, 240));
        // the sixteen channel keys, four by four on whole pixels so the rows stay crisp at 1x
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                flat(p, QRectF(2 + 3 * c, 8 + 3 * r, 2, 2), (r * 4 + c) % 5 == 1 ? lit : colour::metalLight);
        // the master volume knob, bigger than anything else on the face, its pointer up
        disc(p, {16, 13}, 2.6, colour::metalLight, 0.6);
        disc(p, {16, 13}, 1.6, cup, 0);
        flat(p, QRectF(15.5, 10.5, 1, 1.5), colour::metalLight);
        rod(p, {19, 3}, {24.5, 3}, 1.2, colour::metalDark); // the hook the headphones hang on
        // the padded headband arching from cup to cup over the hook, the inside of its crown on
        // a whole pixel row so the ground shows crisp under it
        QPainterPath band;
        band.moveTo(21, 10.5);
        band.cubicTo(21, 2.2, 28, 2.2, 28, 10.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(ink(2.8));
        p.drawPath(band);
        p.setPen(ink(1.2, colour::metal));
        p.drawPath(band);
        for (const double x : {19.0, 26.0}) // the tall ear cups, the left one in front of the mixer's edge
            box(p, QRectF(x, 9.5, 4, 10.5), colour::metalLight, 1.4, 1.0);
        flat(p, QRectF(21, 11, 2, 7.5), cup); // the ear cushions facing each other
        flat(p, QRectF(26, 11, 2, 7.5), cup);
    });
}

const std::map<QString, Routine> table = {
    {"Wedge", [](const Item &) { return floorWedge(36, 26); }},
    {"LowProfile", [](const Item &) { return wedge(44, 20, true); }},
    {"SideFill", [](const Item &) { return sideFill(); }},
    {"IEM", [](const Item &) { return iem(true); }},
    {"IEMwired", [](const Item &) { return iem(false); }},
    {"Personal_Sys", [](const Item &) { return personal(); }},
};

const Registrar reg("monitor", Viewpoint::AboveFrontFace,
                    byLabel(table, [](const Item &) { return wedge(36, 26, true); }));

} // namespace
} // namespace art
