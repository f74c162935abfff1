// Instrument and music stands, empty or loaded, seen from above; the player stands upstage.
#include "Shapes.h"
#include "draw_instruments.h"

#include <tuple>

namespace art {
namespace {
using namespace shapes;

const QColor tube{60, 60, 64}, paper{244, 240, 228}, lamp{236, 200, 96}, panel{44, 52, 78},
    rubber{34, 34, 36};

// A guitar resting in a stand at its real size, tail in the cradle at `tail`, neck straight up
// the picture: a crew sees a 40-inch acoustic on a stand, not something the size of a ukulele.
struct Rested {
    inst::Strung s;
    double centreY; // the body's centre
    double yokeY;   // where the yoke closes round the neck, just below the head
};

Rested restedGuitar(const QString &label, QColor fill, double tail) {
    inst::Strung s = inst::strungFor(label);
    s.fill = fill;
    const double centreY = tail - s.length / 2;
    return {s, centreY, centreY - (inst::nutAt(s) - 2.5)};
}

void paintRested(QPainter &p, double cx, const Rested &g) {
    p.save();
    p.translate(cx, g.centreY);
    p.rotate(-90);
    inst::paintStrung(p, g.s);
    p.restore();
}

// An empty guitar stand, drawn as crews know it: the splayed legs at the foot, the wide
// rubber-lined cradle that takes the body, and the tall neck post with its yoke at the top.
void emptyStand(QPainter &p, double cx, double h) {
    const QColor steel = colour::metalDark;
    const QPointF hub(cx, h - 8);
    rod(p, hub, {cx - 8, h - 1.5}, 1.0, steel); // legs
    rod(p, hub, {cx + 8, h - 1.5}, 1.0, steel);
    for (double s : {-1.0, 1.0})
        disc(p, {cx + s * 8, h - 1.5}, 1.3, rubber, 0.4);
    rod(p, hub, {cx, 6}, 1.0, steel); // neck post
    QPainterPath cradle;
    cradle.moveTo(cx - 8, h - 16);
    cradle.cubicTo(cx - 8, h - 8, cx + 8, h - 8, cx + 8, h - 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::outline, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cradle);
    p.setPen(QPen(steel.lighter(130), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cradle);
    for (double s : {-1.0, 1.0})
        box(p, QRectF(cx + s * 8 - 1.5, h - 19, 3, 4), rubber, 1, 0.5); // rubber tips
    QPainterPath yoke;
    yoke.moveTo(cx - 3.5, 1);
    yoke.cubicTo(cx - 3.5, 7, cx + 3.5, 7, cx + 3.5, 1);
    p.setPen(QPen(colour::outline, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(yoke);
    p.setPen(QPen(rubber.lighter(260), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(yoke);
}

// An empty gun-style guitar rack as crews set it behind the backline, seen from the front, drawn
// in the same dark tube as the single stands: along its top bar a row of black rubber-lined
// yokes standing up on short posts, one for each neck; well below, the low cradle bar with a
// lined U-cup for each body; at each end a capped post whose legs splay out to the floor. Red
// foam tips along the top read as a row of lamps, and a dark slab notched along the back as a
// floor ramp's cable channels.
Drawing guitarRack(int n, double pitch) {
    const double w = n * pitch + 4, h = 22, barY = 8, cradleY = 17;
    return drawing(w, h, [=](QPainter &p) {
        const QColor steel = colour::metalDark;
        for (const double s : {1.0, -1.0}) { // the end posts, capped, their legs splayed to the floor
            const double x = s > 0 ? 2 : w - 2;
            const QPointF hub(x + s, h - 7);
            rod(p, {x, 1}, hub, 1.2, steel);
            rod(p, hub, {x, h - 1.5}, 1.0, steel);
            rod(p, hub, {x + s * 6, h - 1.5}, 1.0, steel);
            box(p, QRectF(x - 2, 0, 4, 2), rubber, 0, 0.8);     // the post's cap
            box(p, QRectF(x - 2, h - 2, 4, 2), rubber, 0, 0.8); // the outer foot
            disc(p, {x + s * 6, h - 1.5}, 1.2, rubber, 0.4);    // and the inner one
        }
        rod(p, {2, barY}, {w - 2, barY}, 1.2, steel);       // the top bar
        rod(p, {3, cradleY}, {w - 3, cradleY}, 1.2, steel); // the low cradle bar
        const auto lined = [&](const QPainterPath &path, QColor core) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colour::outline, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
            p.setPen(QPen(core, 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
        };
        for (int i = 0; i < n; ++i) {
            const double cx = 2 + pitch / 2 + i * pitch;
            rod(p, {cx, barY}, {cx, 5}, 1.0, steel); // the yoke's post off the top bar
            QPainterPath yoke;
            yoke.moveTo(cx - 3.2, 1);
            yoke.cubicTo(cx - 3.2, 6.5, cx + 3.2, 6.5, cx + 3.2, 1);
            lined(yoke, rubber.lighter(260));
            QPainterPath cup; // the cradle's cup, open to the floor above it
            cup.moveTo(cx - 4.5, cradleY - 4);
            cup.cubicTo(cx - 4.5, cradleY + 1.5, cx + 4.5, cradleY + 1.5, cx + 4.5, cradleY - 4);
            lined(cup, steel.lighter(130));
            for (const double s : {-1.0, 1.0}) // rubber-tipped
                box(p, QRectF(cx + s * 4.5 - 1.2, cradleY - 5.5, 2.4, 3), rubber, 0.6, 0.5);
        }
    });
}

Drawing emptyStands(int n) {
    const double pitch = 20, w = n * pitch, h = 28;
    return drawing(w, h, [=](QPainter &p) {
        if (n > 1)
            rod(p, {pitch / 2, h - 8}, {w - pitch / 2, h - 8}, 1.2, colour::metalDark); // the shared frame
        for (int i = 0; i < n; ++i)
            emptyStand(p, pitch / 2 + i * pitch, h);
    });
}

// An empty A-frame cradle for one guitar.
void cradle(QPainter &p, double cx, double y) {
    rod(p, {cx - 5, y + 12}, {cx, y + 2}, 1.2, tube); // legs
    rod(p, {cx + 5, y + 12}, {cx, y + 2}, 1.2, tube);
    p.setPen(ink(2.6, rubber));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - 5, y + 8, 10, 8), 180 * 16, 180 * 16); // the rubber-lined cradle
    rod(p, {cx, y}, {cx, y + 4}, 1.8, tube);                     // neck rest post
}

// A stand or rack loaded with guitars is filed and fetched as a stand, so the stand is what the
// eye takes first: its steel drawn bold and in front, the guitars it holds paler behind it. The
// splayed legs reach out past the body, the neck post rises through the body to the yoke, and
// the rubber-tipped cradle arms hold the lower bout from below.
const QColor standSteel{48, 48, 52}, standChrome{200, 202, 208};

void standLegs(QPainter &p, double cx, double bottom, double spread, double postTop) {
    const QPointF hub(cx, bottom - 10);
    for (double s : {-1.0, 1.0}) {
        rod(p, hub, {cx + s * spread, bottom - 1.5}, 1.6, standSteel);
        disc(p, {cx + s * spread, bottom - 1.5}, 1.3, rubber, 0.4);
    }
    rod(p, hub, {cx, postTop}, 1.8, standSteel); // the neck post
    disc(p, hub, 2.0, standChrome, 0.8);         // the hub clamp
}

void standCradle(QPainter &p, double cx, double bottom, double reach, double yokeY) {
    QPainterPath arms; // the cradle's arms hold the lower bout from below
    arms.moveTo(cx - reach, bottom - 9);
    arms.cubicTo(cx - reach, bottom + 2.5, cx + reach, bottom + 2.5, cx + reach, bottom - 9);
    outlinedPath(p, arms, 3.8, standChrome, 1.8);
    for (double s : {-1.0, 1.0})
        box(p, QRectF(cx + s * reach - 2, bottom - 12.5, 4, 4.5), rubber, 1, 0.6);
    QPainterPath yoke; // round the neck below the head, its latch across the top
    yoke.moveTo(cx - 4, yokeY - 3);
    yoke.cubicTo(cx - 4, yokeY + 2.5, cx + 4, yokeY + 2.5, cx + 4, yokeY - 3);
    outlinedPath(p, yoke, 3.6, standChrome, 1.6);
    line(p, {cx - 4, yokeY - 3}, {cx + 4, yokeY - 3}, standSteel, 1.0);
}

// The guitar a stand holds, paler than the steel in front of it.
void paintHeld(QPainter &p, double cx, const Rested &g) {
    p.save();
    p.setOpacity(0.55);
    paintRested(p, cx, g);
    p.restore();
}

// One guitar resting in its stand. The stand is drawn plain round and under the guitar so the
// picture is filed as a stand: its dark steel legs splay out in front of the body's foot to
// rubber feet past its sides, the bold rubber-tipped cradle arms hold the lower bout from below,
// and the padded yoke closes round the neck under the head. The guitar keeps its colours; over
// a thin stand hidden behind it, it read as a guitar alone.
Drawing guitarOnStand() {
    const double pitch = 25, tail = 61, h = tail + 3, cx = pitch / 2;
    return drawing(pitch, h, [=](QPainter &p) {
        const Rested g = restedGuitar("AcousticGuitar", colour::wood, tail);
        rod(p, {cx, h - 10}, {cx, g.yokeY}, 1.4, standSteel); // the neck post behind the guitar
        paintRested(p, cx, g);
        const QPointF hub(cx, h - 12);
        for (double s : {-1.0, 1.0}) { // the legs, in front of the body's foot
            rod(p, hub, {cx + s * 10.0, h - 1.5}, 1.6, standSteel);
            disc(p, {cx + s * 10.0, h - 1.5}, 1.3, rubber, 0.4);
        }
        disc(p, hub, 1.8, standChrome, 0.8); // the hub clamp
        standCradle(p, cx, tail, g.s.width * 0.42, g.yokeY);
    });
}

// Empty cradles at `pitch`, or loaded stands: each guitar at its real size, so the stand is as
// wide as the widest body it holds (an acoustic's 15 in) and as deep as a guitar is long. Five
// guitars stand in a rack: its end frames, top rail and bottom rail run the rack's length.
Drawing guitarStands(int n, bool loaded) {
    const double pitch = loaded ? 25 : 18;
    const double tail = 61; // the guitars' tails rest in their cradles along one line
    const double w = n * pitch, h = loaded ? tail + 3 : 18;
    // acoustics and electrics in turn, in the finishes a crew would find on a stand
    const QString kinds[] = {"AcousticGuitar", "ElectricGuitar", "ElectricGuitar", "AcousticGuitar",
                             "ElectricGuitar"};
    const QColor bodies[] = {colour::wood, colour::bassRed, QColor(60, 62, 70), colour::woodMid,
                             colour::wood};
    return drawing(w, h, [=](QPainter &p) {
        if (!loaded) {
            for (int i = 0; i < n; ++i)
                cradle(p, pitch / 2 + i * pitch, h - 18);
            return;
        }
        std::vector<Rested> held;
        for (int i = 0; i < n; ++i)
            held.push_back(restedGuitar(kinds[i % 5], bodies[i % 5], tail));
        const bool rack = n > 3;
        const double railY = held[0].yokeY;
        for (int i = 0; i < n; ++i) {
            const double cx = pitch / 2 + i * pitch;
            if (!rack)
                standLegs(p, cx, h, std::min(10.0, pitch / 2 - 0.5), held[size_t(i)].yokeY);
        }
        if (n > 1 && !rack)
            rod(p, {pitch / 2, h - 10}, {w - pitch / 2, h - 10}, 1.6, standSteel); // the shared frame
        for (int i = 0; i < n; ++i)
            paintHeld(p, pitch / 2 + i * pitch, held[size_t(i)]);
        if (rack) {
            // the end frames lean in from their feet to the top rail that carries the yokes
            rod(p, {10, railY}, {w - 10, railY}, 1.8, standSteel);
            rod(p, {2, h - 4}, {w - 2, h - 4}, 2.0, standSteel); // the bottom rail with the cradles
            for (const double s : {1.0, -1.0}) {
                const double x = s > 0 ? 3.0 : w - 3;
                rod(p, {x, h - 4}, {x + s * 7, railY}, 2.2, standSteel);
                disc(p, {x - s * 0.5, h - 1.5}, 1.3, rubber, 0.4);
            }
        }
        for (int i = 0; i < n; ++i) {
            const Rested &g = held[size_t(i)];
            standCradle(p, pitch / 2 + i * pitch, tail, std::min(g.s.width * 0.4, pitch / 2 - 1.5), g.yokeY);
        }
    });
}

// A keyboard stand: two arms front to back, joined by the cross tube; `tiers` 2 adds a back tier.
Drawing keyStand(int tiers) {
    const double w = 72, h = tiers == 2 ? 34 : 22;
    return drawing(w, h, [=](QPainter &p) {
        rod(p, {6, 4}, {w - 6, h - 4}, 1.4, colour::metal); // legs of the X
        rod(p, {6, h - 4}, {w - 6, 4}, 1.4, colour::metal);
        for (int t = 0; t < tiers; ++t) {
            const double y0 = t == 0 ? h - 20 : 1, y1 = t == 0 ? h - 1 : 15;
            for (double x : {8.0, w - 8}) {
                rod(p, {x, y0 + 1}, {x, y1 - 1}, 2.2, t == 0 ? tube : QColor(84, 84, 90));
                disc(p, {x, y1 - 1.5}, 1.6, rubber, 0.6);
            }
        }
        if (tiers == 2) {
            // the upper tier's own arms, set in from the lower ones and joined by their cross
            // bar: lined up over the lower arms they would hide, and the stand read as a plain X
            const QColor upper(118, 118, 126);
            const double inset = 18;
            rod(p, {inset, 5}, {w - inset, 5}, 1.8, upper);
            for (double x : {inset, w - inset}) {
                rod(p, {x < w / 2 ? 8.0 : w - 8, 12}, {x, 12}, 1.0, colour::metalDark); // its bracket
                rod(p, {x, 2}, {x, 16}, 2.2, upper);
                disc(p, {x, 15.5}, 1.6, rubber, 0.6);
                disc(p, {x, 5}, 1.5, colour::metalDark, 0.6); // its clamp on the bar
            }
        }
        disc(p, {w / 2, h / 2}, 2.2, colour::metalDark, 0.8);
    });
}

// A column stand: one upright on a heavy base, and two tiers of arms, a pair each, reaching
// back to the player at a keyboard's width, each arm padded at both ends. The back tier stands
// higher up the column, lighter in the light, so from above the two pairs sit at two depths:
// that second tier, and arms spread as wide as a keyboard rather than a Y, are what tell it
// from a guitar stand.
Drawing apexStand() {
    const double w = 44, h = 36, cx = w / 2;
    const QColor upper(96, 96, 104);
    return drawing(w, h, [=](QPainter &p) {
        box(p, QRectF(cx - 8, h - 8.6, 16, 8.2), QColor(40, 40, 44), 2, 1.2); // the heavy base plate
        rod(p, {cx, h - 5}, {cx, 5}, 3.4, tube);                              // the column, leaning back
        struct Tier {
            double y, half, from, to;
            QColor c;
        };
        for (const Tier &t : {Tier{8, 19.5, 1.5, 15, upper}, Tier{23, 19.5, 17.5, 34.5, tube}}) {
            rod(p, {cx - t.half, t.y}, {cx + t.half, t.y}, 2.0, t.c); // the tier's cross bar
            for (double s : {-1.0, 1.0}) {
                const double x = cx + s * t.half;
                rod(p, {x, t.from + 1}, {x, t.to - 1}, 2.4, t.c);
                for (double y : {t.from + 1.2, t.to - 1.2}) // the pads at both ends
                    box(p, QRectF(x - 2, y - 1.2, 4, 2.4), rubber, 0.8, 0.6);
            }
            disc(p, {cx, t.y}, 2.4, colour::metalDark, 0.8); // its clamp on the column
        }
    });
}

// A plain music stand: the desk with its open part on a tripod.
Drawing musicStand() {
    return drawing(30, 24, [=](QPainter &p) {
        tripod(p, {15, 16}, 8, 90, colour::metal, 1.2);
        box(p, QRectF(0, 4, 30, 7), tube, 0.5);
        flat(p, QRectF(2, 5, 12, 5), paper);
        flat(p, QRectF(16, 5, 12, 5), paper);
        for (double y : {6.5, 8.5})
            for (double x : {3.0, 17.0})
                line(p, {x, y}, {x + 10, y}, QColor(110, 110, 110), 0.5);
        line(p, {15, 5}, {15, 10}, colour::outline, 0.6);
    });
}

// A music stand with one clip lamp. A desk washed yellow with rows of dots reads as a plug's
// pins, so the pages are white with a few staves and notes, as the plain stand's are, and the
// light shows only as a faint fan and a small warm pool at their top, under the small shade on
// its gooseneck from the desk's corner.
Drawing musicStandWithLamp() {
    const QColor head(40, 40, 44), staff(110, 110, 110), beam(255, 240, 170, 90), pool(252, 226, 120);
    return drawing(30, 24, [=](QPainter &p) {
        tripod(p, {15, 19.5}, 4.5, 90, colour::metal, 1.2);
        rod(p, {15, 15}, {15, 19}, 1.4, colour::metal); // the upright under the desk
        box(p, QRectF(0, 6, 30, 10), tube, 0.5);
        for (double x : {1.5, 15.5}) {
            flat(p, QRectF(x, 7, 13, 7.5), paper);
            for (double y : {9.0, 12.0}) // the staves, with a note or two on each
                line(p, {x + 1, y}, {x + 12, y}, staff, 0.5);
            for (QPointF n : {QPointF(x + 3.5, 9.0), QPointF(x + 9.0, 12.0)})
                disc(p, n, 0.8, colour::outline, 0);
        }
        { // the small warm pool where the beam lands, at the pages' top either side of the fold
            QRadialGradient g(QPointF(15, 8.6), 6.0);
            g.setColorAt(0, pool);
            g.setColorAt(0.6, pool);
            g.setColorAt(1, QColor(pool.red(), pool.green(), pool.blue(), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRect(QRectF(9, 7, 12, 3));
        }
        line(p, {15, 7}, {15, 14.5}, colour::outline, 0.6); // the fold between the pages
        box(p, QRectF(0.5, 14.5, 29, 2), tube, 0, 0.5);     // the ledge the music stands on
        const QPointF foot(2, 6.5), top(4.5, 0.5), tip(15, 3);
        QPainterPath neck(foot); // the gooseneck from the desk's corner over to the middle
        neck.cubicTo(top + QPointF(0, 2), top, (top + tip) / 2 - QPointF(0, 0.8));
        neck.lineTo(tip);
        outlinedPath(p, neck, 1.6, colour::metalLight, 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(beam); // the faint fan of light from the head down onto the music
        p.drawPolygon(QPolygonF({tip + QPointF(-1, 1), tip + QPointF(1, 1), {21, 9.5}, {9, 9.5}}));
        p.save();
        p.translate(tip);
        p.rotate(30);
        poly(p, QPolygonF({{-1.4, -1.8}, {1.4, -1.8}, {2.3, 1.3}, {-2.3, 1.3}}), head, 0.6); // the small head
        flat(p, QRectF(-1.9, 0.6, 3.8, 0.9), QColor(254, 244, 200));                         // its lit mouth
        p.restore();
        box(p, QRectF(foot.x() - 1.2, 5.2, 2.4, 2.2), colour::metalDark, 0, 0.5); // the clip on the desk
    });
}

// A music stand with two clip lamps, the one-lamp stand's sibling: the same desk of white
// pages with a few staves and notes over its ledge, on the same tripod, and a small lamp on a
// short gooseneck from each of the desk's top corners, bent in over its own page with a faint
// fan and pool of light. A tall desk of pages crowded with notes in rows, the lamps shrunk to
// dots on its top edge, read as an LED panel on a stand.
Drawing musicStandWithLamps(int lamps) {
    const QColor head(40, 40, 44), staff(110, 110, 110), beam(255, 240, 170, 90), pool(252, 226, 120);
    return drawing(30, 24, [=](QPainter &p) {
        tripod(p, {15, 19.5}, 4.5, 90, colour::metal, 1.2);
        rod(p, {15, 15}, {15, 19}, 1.4, colour::metal); // the upright under the desk
        box(p, QRectF(0, 6, 30, 10), tube, 0.5);
        for (double x : {1.5, 15.5}) {
            flat(p, QRectF(x, 7, 13, 7.5), paper);
            for (double y : {9.5, 12.5}) // the staves, with a note on each
                line(p, {x + 1, y}, {x + 12, y}, staff, 0.5);
            for (QPointF n : {QPointF(x + 4, 12.5), QPointF(x + 10, 9.5)}) {
                disc(p, n, 0.9, colour::outline, 0);
                line(p, n + QPointF(0.7, 0), n + QPointF(0.7, -2.2), colour::outline, 0.5); // its stem
            }
        }
        for (int i = 0; i < lamps; ++i) {
            const double side = i ? 1.0 : -1.0, page = 15 + side * 7;
            { // the small warm pool where the beam lands, at the top of its own page
                QRadialGradient g(QPointF(page, 8), 2.5);
                g.setColorAt(0, pool);
                g.setColorAt(0.5, pool);
                g.setColorAt(1, QColor(pool.red(), pool.green(), pool.blue(), 0));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawRect(QRectF(page - 2.5, 7, 5, 2));
            }
        }
        line(p, {15, 7}, {15, 14.5}, colour::outline, 0.6); // the fold between the pages
        box(p, QRectF(0.5, 14.5, 29, 2), tube, 0, 0.5);     // the ledge the music stands on
        for (int i = 0; i < lamps; ++i) {
            const double side = i ? 1.0 : -1.0;
            const QPointF foot(15 + side * 13, 6.5), top(15 + side * 11.5, 1.6), tip(15 + side * 7.5, 2.6);
            QPainterPath neck(foot); // the short gooseneck from the desk's corner in over the page
            neck.cubicTo(top + QPointF(0, 2), top, (top + tip) / 2 - QPointF(0, 0.6));
            neck.lineTo(tip);
            outlinedPath(p, neck, 1.6, colour::metalLight, 0.6);
            p.setPen(Qt::NoPen);
            p.setBrush(beam); // the faint fan of light from the head down onto its page
            p.drawPolygon(QPolygonF(
                {tip + QPointF(-1, 1), tip + QPointF(1, 1), {tip.x() + 2, 7.5}, {tip.x() - 2, 7.5}}));
            p.save();
            p.translate(tip);
            p.rotate(-side * 20);
            poly(p, QPolygonF({{-1.3, -1.6}, {1.3, -1.6}, {2.1, 1.2}, {-2.1, 1.2}}), head,
                 0.6);                                                   // the small head
            flat(p, QRectF(-1.7, 0.5, 3.4, 0.9), QColor(254, 244, 200)); // its lit mouth
            p.restore();
            box(p, QRectF(foot.x() - 1.2, 5.2, 2.4, 2.2), colour::metalDark, 0, 0.5); // the clip on the desk
        }
    });
}

// A big-band stand with its chair: the folding front board toward the audience (with the
// band's brass trim), the music desk behind it carrying open parts with their staves toward
// the player, and the player's chair whole behind it, the same black stage chair as on its
// own: a brown seat showing over the desk read as the head and shoulders of someone sitting at
// a desk.
Drawing bigBandWithChair() {
    const double top = 20; // the stand's back edge, the chair behind it
    return drawing(32, 40, [=](QPainter &p) {
        stageChair(p, 8, 1); // the player's empty chair right behind the stand, backrest upstage
        poly(p, QPolygonF({{1, top}, {31, top}, {32, top + 20}, {0, top + 20}}), panel); // desk and board
        for (double x0 : {3.0, 17.0}) {
            flat(p, QRectF(x0, top + 2, 12, 9), paper); // the parts
            for (double y = top + 3.5; y < top + 10.5; y += 2)
                line(p, {x0 + 1, y}, {x0 + 11, y}, QColor(90, 90, 96), 0.5); // staves
        }
        line(p, {16, top + 2}, {16, top + 11}, colour::outline, 0.6);
        box(p, QRectF(0, top + 13, 32, 7), QColor(58, 68, 100), 0, 0.8); // front board
        flat(p, QRectF(4, top + 16, 24, 1.2), colour::brass);
    });
}

// A big-band stand on its own: the folding cardboard front that hides the player's legs, its
// top edge a thick black bar along the audience side over its printed face, the band's red
// with a row of big white notes on it, and behind it, between the short side wings folding
// back, the music shelf with the open parts on it. A desk of parts over a thin board read as a
// music stand or a lectern with its sheets.
Drawing bigBandAlone() {
    return drawing(32, 20, [](QPainter &p) {
        const QColor face(178, 34, 40), shelf(70, 56, 44);
        box(p, QRectF(1.2, -0.2, 29.6, 12.2), shelf, 0, 0.6); // the shelf, between the wings
        for (double x0 : {3.0, 16.6}) {                       // the parts on it, open toward the player
            flat(p, QRectF(x0, 2.0, 12.4, 8.2), paper);
            for (double y = 3.4; y < 9.6; y += 2)
                line(p, {x0 + 1, y}, {x0 + 11.4, y}, QColor(70, 70, 76), 0.5); // staves
        }
        line(p, {16, 2}, {16, 10.2}, colour::outline, 0.6);
        for (double x : {1.0, 31.0}) // the side wings, folded back from the front's ends
            line(p, {x, -0.2}, {x, 12.5}, colour::outline, 1.6);
        box(p, QRectF(0.2, 14.0, 31.6, 6.2), face, 0, 0.8);                 // the printed face
        box(p, QRectF(0.0, 11.4, 32.0, 2.8), QColor(24, 24, 28), 0.4, 0.6); // its thick top edge
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const double x : {5.6, 21.4}) { // the band's logo: beamed notes printed big in white
            for (const double dx : {0.0, 5.0}) {
                p.drawEllipse(QPointF(x + dx, 18.4), 1.5, 1.1);
                p.drawRect(QRectF(x + dx + 0.6, 14.8, 0.9, 3.6));
            }
            p.drawPolygon(QPolygonF({{x + 0.6, 14.8}, {x + 6.5, 14.8}, {x + 6.5, 16.2}, {x + 0.6, 16.2}}));
        }
    });
}

const std::map<QString, Routine> table = {
    {"ApexStand", [](const Item &) { return apexStand(); }},
    {"KeyStand", [](const Item &) { return keyStand(1); }},
    {"DoubleKeyStand", [](const Item &) { return keyStand(2); }},
    {"GuitarStand", [](const Item &) { return emptyStands(1); }},
    {"DoubleGuitarStand", [](const Item &) { return emptyStands(2); }},
    {"TripleGuitarStand", [](const Item &) { return emptyStands(3); }},
    {"GuitarOnStand", [](const Item &) { return guitarOnStand(); }},
    {"DoubleGuitarsOnStand", [](const Item &) { return guitarStands(2, true); }},
    {"TripleGuitarsOnStand", [](const Item &) { return guitarStands(3, true); }},
    {"GunRack", [](const Item &) { return guitarRack(5, 14); }},
    {"Waxes", [](const Item &) { return guitarStands(5, true); }},
    {"MusicStand", [](const Item &) { return musicStand(); }},
    {"MusicStand_w/Lamp", [](const Item &) { return musicStandWithLamp(); }},
    {"MusicStand_w/2Lamps", [](const Item &) { return musicStandWithLamps(2); }},
    {"BigBand", [](const Item &) { return bigBandAlone(); }},
    {"BigBand_w", [](const Item &) { return bigBandWithChair(); }},
};

const Registrar reg("instrument/music stand", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return musicStand(); }));

} // namespace
} // namespace art
