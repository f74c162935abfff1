// Microphones and their stands. A boom reaches from the stand toward the performer (up the
// picture), to the left or right of the picture when the item says so; the mic sits at its end,
// pointing up at the performer or the instrument.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor micBlack{44, 44, 48}, grilleGrey{128, 130, 136};
// The instrument mic's own greys: a mid-grey body that stands apart from the dark boom tube,
// and a near-black grille, so the mic reads as a separate thing at the boom's tip.
const QColor bodyGrey{112, 114, 122}, bodyShine{168, 170, 178}, grilleBlack{22, 22, 24};

enum class Mic { None, Vocal, Instrument, Condenser, Pencil, U87 };

// A mic's rounded head pointing up (toward y = 0): straight sides from `base` up to
// `shoulder`, half-width `half`, closed by a curve that bulges up to about y = 0.
QPainterPath dome(double half, double base, double shoulder) {
    QPainterPath head;
    head.moveTo(-half, base);
    head.lineTo(-half, shoulder);
    head.cubicTo(-half, -0.6, half, -0.6, half, shoulder);
    head.lineTo(half, base);
    head.closeSubpath();
    return head;
}

// Paints a mic whose tip is at the origin and whose body runs down (+y), in a turned painter.
void micBody(QPainter &p, Mic m) {
    switch (m) {
    case Mic::None:
        break;
    case Mic::Vocal: {
        // a handheld vocal mic: the big round ball grille on a handle that tapers to its tail,
        // where the XLR plug's silver barrel shows; the ball is what a crew knows it by
        const QPainterPath handle = taper(2.2, 4.2, 1.1, 10.4);
        path(p, handle, micBlack, 0.8);
        line(p, {-0.9, 5.2}, {-0.5, 9.6}, QColor(104, 104, 112), 0.5);          // the sheen along it
        box(p, QRectF(-1.25, 10.0, 2.5, 3.4), QColor(214, 216, 220), 0.4, 0.4); // the XLR barrel
        disc(p, {0, 3}, 3.8, grilleGrey, 0.9);
        disc(p, {-1.1, 1.9}, 1.1, QColor(168, 170, 176), 0); // the light on the ball's crown
        if (atPrintScale(p)) {
            ring(p, {0, 3}, 2.3, QColor(96, 98, 104), 0.25); // the mesh
            line(p, {-3.4, 3}, {3.4, 3}, QColor(96, 98, 104), 0.25);
            line(p, {0, -0.4}, {0, 6.4}, QColor(96, 98, 104), 0.25);
        }
        break;
    }
    case Mic::Instrument: {
        // a dynamic instrument mic: a small slim grey body, thicker than the boom tube, its
        // black grille cut square across the front (no ball: that is a vocal mic), the
        // connector's silver ring at the tail
        box(p, QRectF(-1.9, 3.4, 3.8, 7.2), bodyGrey, 1.0, 0.9);
        flat(p, QRectF(-1.1, 4.4, 0.8, 5.2), bodyShine);
        box(p, QRectF(-1.6, 10.2, 3.2, 1.6), colour::metalLight, 0.5, 0.6); // the connector
        box(p, QRectF(-1.7, 0, 3.4, 3.8), grilleBlack, 0.3, 0.9);           // the flat-fronted grille
        if (atPrintScale(p))
            for (double y = 0.9; y < 3.4; y += 0.9)
                line(p, {-1.2, y}, {1.2, y}, QColor(70, 70, 74), 0.2); // the mesh
        break;
    }
    case Mic::Condenser: {
        // a large-diaphragm studio condenser: a fat black cylinder with a big round mesh head,
        // hung in its shock mount's ring by crossed elastic, the ring's arm back to the boom
        const QRectF ring(-6, 1.5, 12, 10);
        p.setPen(ink(2.0, colour::outline));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring);
        p.setPen(ink(1.0, colour::metal));
        p.drawEllipse(ring);
        for (double s : {-1.0, 1.0}) // the elastic cradle, crossing to the body
            line(p, {s * 5.3, 4}, {-s * 3.4, 9}, QColor(196, 70, 60), 0.6);
        box(p, QRectF(-3.5, 0, 7, 13), micBlack, 3.2, 0.9);
        box(p, QRectF(-3.5, 0, 7, 6), grilleGrey, 3.4, 0.9);
        if (atPrintScale(p))
            for (double y = 1.2; y < 5.5; y += 0.9)
                line(p, {-3, y}, {3, y}, QColor(96, 98, 104), 0.2);
        line(p, {-3.5, 6.2}, {3.5, 6.2}, colour::metalLight, 0.7); // the band under the head
        disc(p, {0, 8.2}, 0.7, colour::brass, 0);                  // the badge on its front
        break;
    }
    case Mic::Pencil: {
        // a small-diaphragm condenser: a slim bright silver tube, far lighter than the black
        // boom, its grille a darker band at the tip and the connector's ring at the tail
        const QColor nickel(222, 224, 228);
        box(p, QRectF(-1.8, 0, 3.6, 12), nickel, 1.7, 0.7);
        flat(p, QRectF(-1.3, 0.6, 2.6, 2.4), grilleGrey);
        flat(p, QRectF(-0.9, 4, 0.8, 6.5), QColor(246, 246, 248)); // the shine along the tube
        line(p, {-1.6, 10.6}, {1.6, 10.6}, colour::metalDark, 0.6);
        break;
    }
    case Mic::U87: {
        // the large studio condenser: a fat nickel body under a big rounded mesh head, held in
        // the round spider shock mount whose elastic spokes run in to the body; twice the vocal
        // mic's girth so the two never read alike
        const QPointF hub(0, 8.5);
        for (double a : {45.0, 135.0, 225.0, 315.0}) // the spider's elastic spokes
            line(p, polar(hub, 7.2, a), polar(hub, 3.6, a), QColor(60, 60, 64), 0.7);
        p.setPen(ink(2.2, colour::outline));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(hub, 7.2, 7.2);
        p.setPen(ink(1.0, colour::metalLight));
        p.drawEllipse(hub, 7.2, 7.2);
        const QColor nickel(206, 208, 210), mesh(164, 166, 170);
        box(p, QRectF(-3.8, 5, 7.6, 12), nickel, 1.4, 0.9);
        path(p, dome(3.8, 6, 3.6), mesh, 0.9); // the mesh head over the body's top
        line(p, {-3, 3.2}, {3, 3.2}, QColor(120, 122, 128), 0.5);
        line(p, {-3.6, 6}, {3.6, 6}, colour::metalDark, 0.8); // the seam under the head
        disc(p, {0, 9}, 0.8, colour::outline, 0);             // the badge
        break;
    }
    }
}

// Rubber caps on a tripod's feet: a bare stand still reads as a stand at 16 px.
void feet(QPainter &p, QPointF c, double legs, double firstDeg, double r = 1.5) {
    for (int i = 0; i < 3; ++i)
        disc(p, polar(c, legs - 1.2, firstDeg + i * 120), r, micBlack, 0);
}

// A boom stand's tripod: three dark legs of full length from the hub under the pivot clamp out
// to their rubber feet. Grey legs thinned to a pixel vanish at 1x and leave only the boom and its
// mic, which then reads as a clip on a drum; the dark legs and feet are what stand it on the floor.
void standLegs(QPainter &p, QPointF c, double legs, double firstDeg) {
    for (int i = 0; i < 3; ++i)
        line(p, c, polar(c, legs - 1.2, firstDeg + i * 120), QColor(50, 50, 56), 1.8);
    feet(p, c, legs, firstDeg, 1.8);
    disc(p, c, 2.4, colour::metalDark, 0.8); // the hub
}

// The clutch on a boom stand's upright, turned with the boom: a bright clamp round the tube with
// its round knob standing out to the side on a short screw, plain at 1x against the black boom
// and the hub under it; `k` sizes it to the stand.
void pivotClamp(QPainter &p, QPointF at, double deg, double k, double bolt) {
    p.save();
    p.translate(at);
    p.rotate(deg);
    p.scale(k, k);
    line(p, {2.2, 0}, {4.0, 0}, colour::outline, 1.6 / k);  // the knob's screw
    disc(p, {5.0, 0}, 1.9, QColor(226, 228, 232), 1.1 / k); // the clutch knob
    disc(p, {5.0, 0}, 0.7, colour::outline, 0);
    box(p, QRectF(-3, -3.2, 6, 6.4), colour::metalLight, 0.8, 1.0 / k); // the clamp
    disc(p, {0, 0}, bolt, colour::outline, 0);                          // its pivot bolt
    p.restore();
}

// Seen from above, the way a boom at `deg` from straight up points (negative: to the left).
QPointF boomDirection(double deg) {
    const double a = qDegreesToRadians(deg);
    return {std::sin(a), -std::cos(a)};
}

// A mic clipped to a boom's tip hangs angled down at its source, so seen from above it carries
// on past the tip with a plain bend at the clip, turned toward the performer: the bend tells
// the mic from more boom.
struct Clip {
    QPointF at;  // the clip on the boom's tip
    double deg;  // the mic's own direction
    QPointF tip; // the mic's far end
};
Clip clipAt(QPointF boomEnd, double boomDeg) {
    const double deg = boomDeg - (boomDeg < 0 ? -35 : 35), micLength = 12;
    return {boomEnd, deg, boomEnd + boomDirection(deg) * micLength};
}

// A stage dynamic on an instrument boom, aimed down at a cab or a drum: a short dark cylinder,
// wider than the boom, its dark steel mesh grille at the front end toward the source, a black
// band between, and the connector's silver at the tail. Tip at the origin, body down (+y).
// All dark and short: a pale round head is a studio condenser's.
void dynamicAimedDown(QPainter &p) {
    box(p, QRectF(-1.9, 3.4, 3.8, 7.2), QColor(64, 66, 72), 0.8, 0.9);
    flat(p, QRectF(-1.2, 4.6, 0.8, 4.4), QColor(112, 114, 122));        // the sheen along it
    box(p, QRectF(-1.6, 10.2, 3.2, 1.6), colour::metalLight, 0.5, 0.6); // the connector
    box(p, QRectF(-1.9, 0, 3.8, 4.0), QColor(104, 106, 112), 0.8, 0.9); // the mesh grille
    line(p, {-1.7, 3.6}, {1.7, 3.6}, grilleBlack, 0.7);                 // the band under it
    if (atPrintScale(p))
        for (double y = 0.9; y < 3.2; y += 0.8)
            line(p, {-1.4, y}, {1.4, y}, QColor(70, 72, 78), 0.2); // the mesh
}

void micInClip(QPainter &p, const Clip &clip, Mic mic, double micScale = 1.0, bool aimedDown = false) {
    disc(p, clip.at, 1.8, colour::metalDark, 0.7);
    p.save();
    p.translate(clip.tip);
    p.rotate(clip.deg);
    p.translate(0, micScale - 1); // a larger mic sits back along itself, its tip where it was
    if (aimedDown) // nudged in toward the stand, so its picture keeps the size every view has had
        p.translate(clip.deg < 0 ? QPointF(0.6, -0.6) : QPointF(-0.3, 0.15));
    p.scale(micScale, micScale);
    if (aimedDown)
        dynamicAimedDown(p);
    else
        micBody(p, mic);
    p.restore();
}

// A boom stand: tripod, boom at `deg` from straight up (negative: to the picture's left). A
// short boom's mic is drawn `micScale` up, since on a short boom the mic, in line with it,
// is lost against the tube and the stand reads as empty. An instrument boom's mic can be drawn
// `aimedDown` at its source, a short dark dynamic broader than the tube.
Drawing boomStand(double boom, double deg, Mic mic, double legs = 9, double micScale = 1.0,
                  bool aimedDown = false) {
    const QPointF dir = boomDirection(deg);
    // Every boom pivots in a clamp on top of the tripod and runs both ways from it: the long
    // front end out to the mic, a short back end with its counterweight out past the legs,
    // opposite the mic. Seen from above that weight beyond the tripod is what tells a boom from a
    // pole standing in a tripod. A singer's weight sits further out than an instrument boom's
    // small one, just clear of the feet. (Overheads have their own drawing below.)
    const bool instrument = mic == Mic::Instrument;
    const double reachBack = legs + (instrument ? 3.5 : 5);
    const QPointF t(0, 0), end = t + dir * boom, weight = t - dir * reachBack;
    // A mic stand's legs are turned so the weight hangs out between two of them, well clear of
    // both and of the leg under the front of the boom: a weight at a leg's tip reads as its foot.
    const double legDeg = 90 + deg + 30;
    const bool clipped = instrument; // instrument mics hang from a clip
    const Clip clip = clipAt(end, deg);
    // the mic's lead, taped along the boom in loose loops, down the upright and off to the floor
    const QPointF side(-dir.y(), dir.x());
    const QPointF floorEnd = t + QPointF(deg < 0 ? -legs - 3 : legs + 3, legs + 2);
    // bounds of everything in the local frame
    QRectF b(t - QPointF(legs, legs), QSizeF(2 * legs, 2 * legs));
    const double weightHalf = instrument ? 3.3 : 4.2;
    b = b.united(QRectF(weight - QPointF(weightHalf, weightHalf), QSizeF(2 * weightHalf, 2 * weightHalf)));
    const double half = mic == Mic::U87 ? 8.5 : mic == Mic::Condenser ? 7 : 6;
    if (clipped) {
        b = b.united(QRectF(end - QPointF(4, 4), QSizeF(8, 8)));
        b = b.united(QRectF(clip.tip - QPointF(4, 4), QSizeF(8, 8)));
    } else {
        b = b.united(QRectF(end - QPointF(half, 15), QSizeF(2 * half, 23)));
    }
    if (mic != Mic::None)
        b = b.united(QRectF(floorEnd - QPointF(2, 2), QSizeF(4, 4)));
    const double w = std::ceil(b.width()) + 1, h = std::ceil(b.height()) + 1;
    const QPointF o(std::floor(-b.left()) + 0.5, std::floor(-b.top()) + 0.5); // stand on a pixel centre
    return drawing(w, h, [=](QPainter &p) {
        p.translate(o);
        standLegs(p, t, legs, legDeg);
        // the pivot clamp on the tripod's top with its T-handle standing out to the side; an
        // instrument boom's is a size smaller
        bar(p, weight, end, QColor(70, 70, 76)); // one tube through the clamp
        // the counterweight on the boom's short back end: a heavy iron block squared to the tube,
        // as big as the space beyond the clutch allows, the light along its edges; square, so it
        // never reads as a second mic's ball
        p.save();
        p.translate(weight);
        p.rotate(deg);
        const double ww = weightHalf * 1.52, wl = weightHalf * 1.2;
        box(p, QRectF(-ww / 2, -wl / 2, ww, wl), micBlack, 1.0, 0.9);
        line(p, {-ww / 2 + 1.1, -wl / 2 + 1.2}, {ww / 2 - 1.1, -wl / 2 + 1.2}, QColor(128, 130, 138), 0.8);
        line(p, {-ww / 2 + 1.1, wl / 2 - 1.2}, {ww / 2 - 1.1, wl / 2 - 1.2}, QColor(128, 130, 138), 0.8);
        p.restore();
        if (mic != Mic::None) {
            // Every mic on a boom has its lead: it is what tells a mic at the boom's end from the
            // boom's own end, and a boom from a straight stand seen from above.
            QPainterPath lead;
            lead.moveTo(end);
            lead.quadTo(end - dir * (boom * 0.35) + side * 2.6, end - dir * (boom * 0.55));
            lead.quadTo(t + dir * (boom * 0.2) - side * 2.4, t);
            lead.quadTo(t + QPointF(0, legs * 0.8), floorEnd);
            p.setPen(ink(0.9, grilleBlack));
            p.setBrush(Qt::NoBrush);
            p.drawPath(lead);
        }
        pivotClamp(p, t, deg, instrument ? 0.9 : 1.05, 0.8); // over the lead where it drops down the upright
        if (clipped) {
            micInClip(p, clip, mic, micScale, aimedDown);
            return;
        }
        p.save();
        p.translate(end);
        if (mic == Mic::Vocal) {
            // held in its clip with the handle standing clear of the boom, the ball grille a
            // size up at its tip: a ball sat on the boom's end reads as a kick drum mic
            disc(p, {0, 0}, 2.0, colour::metalDark, 0.7); // the clip
            p.translate(0, -13.4);
            p.scale(1.2, 1.2);
        } else {
            p.translate(0, -10); // the capsule faces the performer
        }
        micBody(p, mic);
        p.restore();
    });
}

// A boom stand waiting for its mic, drawn as the overhead booms are: the boom crosses the
// upright's clutch at a plain slant, a steel counterweight on its short end and, at its long
// end, the empty clip, a ring open at its side with the ground showing inside. The tripod stays small round
// the hub, its legs clear of the boom and the weight: a wide tripod under a pole reads as a
// guitar stand's cradle, a long dark tube alone as a wind instrument.
Drawing emptyBoomStand() {
    const double deg = 27, boom = 25, arm = 8.6, weightR = 3.6;
    const QPointF dir = boomDirection(deg);
    const QPointF t(10.5, 25.5), end = t + dir * boom, weight = t - dir * arm;
    return drawing(26, 39, [=](QPainter &p) {
        standLegs(p, t, 10.5, deg);              // small, each leg clear of the boom and of the weight's arm
        disc(p, t, 2.6, colour::metalDark, 0.8); // the clutch at the upright's top
        rod(p, weight, t, 2.2, QColor(70, 70, 76)); // the boom's short end, out to the weight
        rod(p, t, end, 1.2, QColor(84, 84, 92));    // and its long thin end, out to the clip
        // the counterweight: a grey steel drum slid onto the boom, seen from above as a block;
        // a round black weight on the boom's end reads as the mic itself
        p.save();
        p.translate(weight);
        p.rotate(deg);
        box(p, QRectF(-weightR * 0.75, -2.4, weightR * 1.5, 4.8), QColor(128, 130, 138), 0.6, 1.0);
        flat(p, QRectF(-weightR * 0.75 + 0.5, -2.4 + 0.7, weightR * 1.5 - 1.0, 1.0), QColor(176, 178, 184));
        p.restore();
        pivotClamp(p, t, deg, 0.75, 0.7);
        // the empty clip on the boom's thread: a small ring open at its side, so the boom's end
        // does not fork like a guitar stand's yoke
        p.save();
        p.translate(end + dir * 1.2);
        p.rotate(deg);
        QPainterPath jaws; // wide enough that the bare ground shows inside: nothing sits in it
        jaws.arcMoveTo(QRectF(-2.6, -2.6, 5.2, 5.2), 20);
        jaws.arcTo(QRectF(-2.6, -2.6, 5.2, 5.2), 20, 320);
        QPen o(colour::outline, 1.8);
        o.setCapStyle(Qt::FlatCap);
        p.setPen(o);
        p.setBrush(Qt::NoBrush);
        p.drawPath(jaws);
        QPen f(colour::metalLight, 0.7);
        f.setCapStyle(Qt::FlatCap);
        p.setPen(f);
        p.drawPath(jaws);
        p.restore();
        disc(p, end - dir * 1.2, 1.1, colour::metal, 0.6); // the clip's swivel on the thread
    });
}

// An overhead boom seen from above. The stand's upright is only a hub at the middle of its
// tripod star; the boom crosses over that hub at a plain slant, its long front end out over the
// kit to the pencil condenser in its clip, and its counterweight arm, a third of the boom, out
// the other way to a big round weight. With the hub well inside the picture and the boom slanted,
// nothing can read as a pole standing in its tripod seen from the side.
Drawing overheadBoom(double boom, double deg, double legs) {
    const QPointF dir = boomDirection(deg), side(-dir.y(), dir.x());
    const double arm = boom * 0.36, weightR = 4.8;
    const QPointF t(0, 0), end = t + dir * boom, weight = t - dir * arm;
    // legs 120 degrees apart, each 30 degrees clear of the boom and of the weight's arm, so no
    // leg hides under either and the star shows whole round the hub
    const double legDeg = deg;
    const Clip clip = clipAt(end, deg); // the pencil hangs from it, angled down at the cymbals
    const QPointF floorEnd = polar(t, legs + 2, legDeg + 180); // the lead runs off between two legs
    QRectF b(t - QPointF(legs, legs), QSizeF(2 * legs, 2 * legs));
    b = b.united(
        QRectF(weight - QPointF(weightR + 1, weightR + 1), QSizeF(2 * weightR + 2, 2 * weightR + 2)));
    b = b.united(QRectF(end - QPointF(4, 4), QSizeF(8, 8)));
    b = b.united(QRectF(clip.tip - QPointF(4, 4), QSizeF(8, 8)));
    b = b.united(QRectF(floorEnd - QPointF(2, 2), QSizeF(4, 4)));
    const double w = std::ceil(b.width()) + 1, h = std::ceil(b.height()) + 1;
    const QPointF o(std::floor(-b.left()) + 0.5, std::floor(-b.top()) + 0.5); // hub on a pixel centre
    // An overhead alone is one more boom stand to a reader; on stage the crew flags it with a
    // strip of console tape marked "OH", as the input list names it. The flag hangs off the
    // boom's long end on the side away from the tripod, its middle on a pixel centre so the
    // upright letters sit crisp on it, and it is wide enough to hold them in every view.
    const QPointF onBoom = t + dir * (boom * 0.6);
    const QPointF away = side * (deg < 0 ? 1.0 : -1.0);
    const QPointF flag(std::floor(onBoom.x() + away.x() * 7.0) + 0.5,
                       std::floor(onBoom.y() + away.y() * 7.0) + 0.5);
    const QColor tape(236, 232, 218);
    return drawing(w, h,
                   [=](QPainter &p) {
                       p.translate(o);
                       standLegs(p, t, legs, legDeg);           // the tripod star, as every boom stand's
                       disc(p, t, 3.0, colour::metalDark, 0.8); // the upright's collar, seen end on
                       // the lead from the floor up the upright to the hub
                       QPainterPath drop;
                       drop.moveTo(floorEnd);
                       drop.quadTo(polar(t, legs * 0.5, legDeg + 160), t);
                       p.setPen(ink(0.9, grilleBlack));
                       p.setBrush(Qt::NoBrush);
                       p.drawPath(drop);
                       // the heavy inner tube from the weight through the clamp, the slimmer outer tube
                       // telescoped out of it to the clip
                       const QPointF collar = t + dir * (boom * 0.45);
                       rod(p, weight, collar, 2.2, QColor(70, 70, 76));
                       bar(p, collar, end, QColor(70, 70, 76));
                       disc(p, collar, 1.5, colour::metalDark, 0.7); // the tube's locking collar
                       // the counterweight: a heavy round iron weight, far bigger than the tube or a foot,
                       // with the light on its domed top and the bolt that holds it
                       disc(p, weight, weightR, micBlack, 1.2);
                       ring(p, weight, weightR - 1.6, QColor(92, 94, 100), 0.6);
                       disc(p, weight - side * 1.3 - dir * 1.1, 1.1, QColor(128, 130, 138), 0);
                       disc(p, weight, 0.8, colour::metalLight, 0);
                       // the lead taped along the boom in loose loops, from the clip back to the hub
                       QPainterPath lead;
                       lead.moveTo(end);
                       lead.quadTo(end - dir * (boom * 0.3) + side * 2.4, end - dir * (boom * 0.5));
                       lead.quadTo(t + dir * (boom * 0.25) - side * 2.2, t);
                       p.setPen(ink(0.9, grilleBlack));
                       p.setBrush(Qt::NoBrush);
                       p.drawPath(lead);
                       pivotClamp(p, t, deg, 1.0, 1.0);
                       micInClip(p, clip, Mic::Pencil);
                       // the crew's tape flag on the boom, marked for the input list
                       line(p, onBoom, flag, colour::outline, 0.8);
                       box(p, QRectF(flag - QPointF(6.5, 4.5), QSizeF(13, 9)), tape, 2.0, 0.8);
                   },
                   {{flag + o, QStringLiteral("OH"), 5, QColor(36, 36, 40)}});
}

// A straight stand: tripod with the mic on top, tipped toward the performer.
Drawing straightStand(double legs, Mic mic) {
    const double w = 2 * legs, h = 2 * legs + (mic == Mic::None ? 0 : 5);
    return drawing(w, h, [=](QPainter &p) {
        const QPointF c(legs + 0.5, h - legs - 0.5);
        tripod(p, c, legs, 90, colour::metal, 1.3);
        if (mic == Mic::None) { // seen end on: the clutch and the empty tube with its thread
            feet(p, c, legs, 90);
            disc(p, c, 3.4, micBlack, 0.8);
            disc(p, c, 1.9, colour::metalLight, 0.6);
            disc(p, c, 0.8, colour::outline, 0);
            return;
        }
        p.translate(c.x(), c.y() - (mic == Mic::Vocal ? 12 : 11) + 2);
        micBody(p, mic);
    });
}

Drawing handheld(bool wireless) {
    return drawing(16, wireless ? 26 : 32, [=](QPainter &p) {
        if (wireless) {
            // one long handle, no lead: the transmitter's body runs on from the grip with its
            // little display, then the bright coloured ID band a crew matches to its receiver,
            // the battery cap, and the stub antenna sticking out of the end where a wired mic's
            // lead would be
            box(p, QRectF(6.2, 12, 3.6, 10.5), micBlack, 1, 0.8);
            box(p, QRectF(6.9, 13.6, 2.2, 2.2), QColor(96, 150, 170), 0, 0.4);
            box(p, QRectF(5.4, 16.8, 5.2, 3.2), QColor(240, 120, 30), 0.4, 0.8);
            box(p, QRectF(6.6, 21.6, 2.8, 2.0), colour::metalDark, 0.6, 0.6);
            box(p, QRectF(7.0, 23.2, 2.0, 3.2), QColor(30, 30, 32), 0.9, 0.5);
        } else {
            // Put down on the floor: the mic lies on its side, slanted, and its lead runs off the
            // tail in a loose S and on off the picture's foot, to wherever the snake is. Upright
            // over a round coil it read as a mic standing on a round-based stand, and with a plug
            // lying at the lead's end as a gooseneck standing on its base.
            const QPointF tail(11.1, 18.2);
            QPainterPath cable(tail);
            cable.cubicTo(tail + QPointF(1.6, 3.5), {14.6, 22.5}, {11.5, 24.6});
            cable.cubicTo({7.0, 27.6}, {1.0, 27.0}, {1.2, 33.0});
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colour::outline, 1.5, Qt::SolidLine, Qt::FlatCap));
            p.drawPath(cable);
            p.translate(3.6, 1.5);
            p.rotate(-25);
            p.scale(1.35, 1.35);
            micBody(p, Mic::Vocal);
            return;
        }
        p.translate(8, 1);
        p.scale(1.25, 1.25);
        micBody(p, Mic::Vocal);
    });
}

// The large studio condenser hung upside down over a choir or a room, as a crew rigs it: its lead
// drops from the rigging to the tail, the long nickel body hangs below, and its big head, a
// mesh grille, is at the bottom, pointing down at the source. Round the body the shock mount's
// two hoops stand out either side on their struts, the elastic cords crossing in from them to
// the body: a cradle, not the yoke of a light.
Drawing hungCondenser() {
    return drawing(20, 30, [](QPainter &p) {
        const QColor nickel(206, 208, 210), shine(232, 233, 235), mesh(206, 208, 212), wire(96, 98, 104),
            elastic(196, 70, 60);
        line(p, {10, 1.0}, {10, 6.5}, colour::outline, 1.4); // the lead from the rigging to the tail
        box(p, QRectF(7.5, 5.5, 5, 2.4), colour::metalDark, 0.6, 0.7); // the connector at the tail
        // the shock mount's back half, behind the body: its struts and the far side of its hoops
        for (double x : {1.2, 18.8})
            line(p, {x, 10}, {x, 17}, colour::outline, 1.3);
        p.setBrush(Qt::NoBrush);
        for (double y : {10.0, 17.0}) {
            p.setPen(ink(1.2, colour::outline));
            p.drawArc(QRectF(1, y - 2, 18, 4), 0, 180 * 16);
        }
        box(p, QRectF(6, 7.5, 8, 12.5), nickel, 1.2, 0.9); // the body
        flat(p, QRectF(7.3, 8.8, 1.2, 10), shine);
        for (double y : {10.0, 17.0}) { // the elastic cords from the hoops in to the body
            line(p, {1.6, y}, {6.2, y - 1.6}, elastic, 0.8);
            line(p, {18.4, y}, {13.8, y - 1.6}, elastic, 0.8);
            line(p, {1.6, y}, {6.2, y + 1.6}, elastic, 0.8);
            line(p, {18.4, y}, {13.8, y + 1.6}, elastic, 0.8);
        }
        for (double y : {10.0, 17.0}) { // and the hoops' near halves, in front
            p.setBrush(Qt::NoBrush);
            p.setPen(ink(1.2, colour::outline));
            p.drawArc(QRectF(1, y - 2, 18, 4), 180 * 16, 180 * 16);
        }
        // the head: a rounded mesh grille, wider than the body, pointing down
        QPainterPath head;
        head.moveTo(5, 19.5);
        head.lineTo(15, 19.5);
        head.lineTo(15, 24);
        head.cubicTo(15, 30.6, 5, 30.6, 5, 24);
        head.closeSubpath();
        path(p, head, mesh, 0.9);
        p.save();
        p.setClipPath(head);
        // the mesh: dark wires a pixel wide on every other pixel, so the grid holds at 1x
        for (double y = 21.5; y < 30; y += 2)
            line(p, {5, y}, {15, y}, wire, 1.0);
        for (double x = 6.5; x < 15; x += 2)
            line(p, {x, 19.5}, {x, 30}, wire, 1.0);
        p.restore();
        line(p, {5.6, 20.2}, {14.4, 20.2}, colour::metalDark, 0.9); // the seam over the head
        disc(p, {10, 14}, 0.8, colour::outline, 0);                 // the badge
    });
}

const std::map<QString, Routine> table = {
    // Swung well off the upright: a boom pointing up the picture over its tripod reads as a pole.
    // A singer's boom reaches out its full length to head height; an instrument's is short,
    // down at the amp or drum, so the two stands differ in reach as well as in their mics.
    {"VocalDynamic", [](const Item &) { return boomStand(30, 30, Mic::Vocal); }},
    {"VocalCondenser", [](const Item &) { return boomStand(24, 30, Mic::Condenser); }},
    {"Boom57", [](const Item &) { return boomStand(16, 30, Mic::Instrument); }},
    {"Left_Vocal", [](const Item &) { return boomStand(30, -40, Mic::Vocal); }},
    {"Right_Vocal", [](const Item &) { return boomStand(30, 40, Mic::Vocal); }},
    {"Left_Instrument", [](const Item &) { return boomStand(16, -45, Mic::Instrument, 9, 1.5, true); }},
    {"Right_Instrument", [](const Item &) { return boomStand(16, 45, Mic::Instrument, 9, 1.5, true); }},
    {"BoomLShort", [](const Item &) { return boomStand(13, -45, Mic::Instrument, 10, 1.3); }},
    {"BoomRshort", [](const Item &) { return boomStand(13, 45, Mic::Instrument, 10, 1.3); }},
    // On a boom swung to the side, as a room or choir condenser stands, not upright like a vocal mic.
    {"NeumannU87", [](const Item &) { return boomStand(24, -25, Mic::U87); }},
    // Slanted well off the upright so the long boom never reads as a straight stand from above;
    // a drum overhead's boom is over 3 ft, to reach from beside the kit out over the cymbals,
    // and the instrument overhead's leans the other way.
    {"Overhead", [](const Item &) { return overheadBoom(56, -40, 16); }},
    {"DrumOverhead", [](const Item &) { return overheadBoom(60, 44, 17); }},
    {"Stand-No_Mic", [](const Item &) { return emptyBoomStand(); }},
    {"Straight_Vocal", [](const Item &) { return straightStand(9, Mic::Vocal); }},
    {"Straight_Short", [](const Item &) { return straightStand(8, Mic::Instrument); }},
    {"StraightStand-No_Mic", [](const Item &) { return straightStand(9, Mic::None); }},
    {"Wired_Mic", [](const Item &) { return handheld(false); }},
    {"Wirless_Mic", [](const Item &) { return handheld(true); }},
    {"NeumannU87suspended", [](const Item &) { return hungCondenser(); }},
    {"Clip-On",
     [](const Item &) {
         // A clip-on drum mic on the drum it grips, seen from straight above: the drum's pale
         // head fills the picture inside its chrome hoop, whose curve runs across the top with
         // the shell's red wrap and its tension lugs showing outside it; the small black spring clamp bites
         // the hoop, one jaw either side of it and its thumbscrew on the outside; from the clamp a short
         // steel gooseneck leans in over the head, and the capsule at its end, a small black
         // body with its meshed grille, hangs over the head aimed at its middle. A capsule off
         // the drum at the end of a gooseneck curling up from the hoop read as a loop of cable.
         return drawing(20, 16, [](QPainter &p) {
             p.setClipRect(QRectF(0, 0, 20, 16)); // the drum runs on out of the picture
             const QPointF centre(16, 34);
             const double r = 30;
             const QRectF drum(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
             // the shell's red wrap just showing round the hoop, its lugs on it
             p.setPen(QPen(QColor(150, 54, 48), 2.4));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(drum.adjusted(-1.2, -1.2, 1.2, 1.2));
             p.setPen(Qt::NoPen);
             p.setBrush(colour::drumHead);
             p.drawEllipse(drum);
             for (double deg : {238.0, 277.0}) { // tension lugs on the shell, outside the hoop
                 p.save();
                 p.translate(polar(centre, r + 1.2, deg));
                 p.rotate(deg);
                 box(p, QRectF(-1.0, -1.3, 2.4, 2.6), colour::metalDark, 0.4, 0.6);
                 p.restore();
             }
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(colour::outline, 2.6));
             p.drawEllipse(drum);
             p.setPen(QPen(colour::metalLight, 1.3));
             p.drawEllipse(drum);
             const double along = 258; // from the clamp in toward the head's middle
             const QPointF clamp = polar(centre, r, along);
             // the gooseneck and the capsule, in over the head
             const QPointF neckEnd = clamp + (centre - clamp) * (3.0 / r);
             rod(p, clamp, neckEnd, 1.6, colour::metalLight);
             p.save();
             p.translate(neckEnd);
             p.rotate(along - 180);
             box(p, QRectF(-0.4, -2.0, 5.4, 4.0), micBlack, 0.6, 0.7);
             const QRectF grille(4.6, -2.4, 4.0, 4.8);
             box(p, grille, colour::metalLight, 1.6, 0.7);
             for (double x : {6.0, 7.3})
                 line(p, {x, -1.9}, {x, 1.9}, QColor(70, 72, 78), 0.5);
             p.restore();
             // the clamp, square to the hoop where it bites: a jaw inside it and one outside,
             // joined by the spine over it, with the thumbscrew that closes them outside
             p.save();
             p.translate(clamp);
             p.rotate(along - 90);
             box(p, QRectF(-2.6, -2.8, 1.8, 5.6), micBlack, 0.5, 0.6);
             box(p, QRectF(0.8, -2.8, 1.8, 5.6), micBlack, 0.5, 0.6);
             box(p, QRectF(-2.6, -2.8, 5.2, 1.8), micBlack, 0.4, 0.6);
             disc(p, {0, -3.8}, 1.0, colour::metalLight, 0.5);
             p.restore();
         });
     }},
    {"HeadsetMic",
     [](const Item &) {
         // An earhook headset mic: one small loop hooked round ONE ear at the upper right, a long
         // thin black boom curving from it down and across to the capsule at the mouth, a small
         // foam ball, and a thin lead hanging from the hook. No band over the head and nothing at
         // the other side: a band, or anything at both ears, reads as headphones.
         return drawing(16, 21, [](QPainter &p) {
             const QColor hook(150, 152, 160);
             QPainterPath loop(QPointF(10.6, 7.4)); // the hook, round the back of the ear
             loop.cubicTo(8.4, 4.4, 10.0, 0.8, 12.6, 0.9);
             loop.cubicTo(15.2, 1.0, 15.6, 4.6, 13.8, 7.6);
             loop.cubicTo(13.2, 8.6, 12.4, 9.2, 12.0, 9.6);
             p.setBrush(Qt::NoBrush);
             p.setPen(ink(1.7));
             p.drawPath(loop);
             p.setPen(ink(0.8, hook));
             p.drawPath(loop);
             disc(p, {11.6, 8.6}, 1.0, micBlack, 0.5); // the hinge the boom turns on
             QPainterPath boom(QPointF(11.2, 9.2));    // the boom, down the cheek to the mouth
             boom.cubicTo(9.8, 13.2, 7.0, 16.2, 4.0, 17.2);
             p.setPen(QPen(micBlack, 1.0, Qt::SolidLine, Qt::RoundCap));
             p.drawPath(boom);
             disc(p, {2.8, 17.6}, 1.8, micBlack, 0.7); // the capsule's foam at the mouth
             disc(p, {2.3, 17.1}, 0.5, QColor(96, 96, 104), 0);
             QPainterPath lead(QPointF(12.4, 9.4)); // the thin lead, hanging from the hook
             lead.cubicTo(13.4, 13.0, 14.6, 16.0, 14.4, 20.0);
             p.setPen(QPen(QColor(70, 70, 76), 0.6, Qt::SolidLine, Qt::RoundCap));
             p.drawPath(lead);
         });
     }},
};

const Registrar reg("microphone/stand", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return boomStand(24, 0, Mic::Vocal); }));

} // namespace
} // namespace art
