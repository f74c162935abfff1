// Cymbals and the gong on their stands, seen from above.
#include "Shapes.h"
#include "core_font.h"

#include <functional>

namespace art {
namespace {
using namespace shapes;

// A cymbal flat on a straight stand, filling a picture 2r across; `over` adds what lies on it.
Drawing cymbalOnStand(double r, std::function<void(QPainter &, QPointF)> over = {}) {
    const double s = 2 * r;
    return drawing(s, s, [=](QPainter &p) {
        const QPointF c(r, r);
        tripod(p, c, r, 90, colour::metal, 1.2); // feet peek out under the rim
        cymbalTop(p, c, r - 2);
        if (over)
            over(p, c);
    });
}

// A thin bronze disc as it leaves the lathe: fine grooves ringing the bow from the thin edge to
// the raised bell, a dome at its middle lit on its near side and shaded on its far one, which is
// what tells a cymbal from a drum's plain head, a steel pan's dented notes or a gong's flat face
// in its turned-in rim. On screen the grooves are a few rings apart, each a pixel of its own,
// where many fine ones would blur into one flat plate.
void latheDisc(QPainter &p, QPointF c, double r, double bell) {
    disc(p, c, r, colour::brass, 0.8);
    const QColor groove(176, 136, 54), sheen(234, 204, 124);
    if (atPrintScale(p)) {
        int i = 0;
        for (double k = r - 1.0; k > bell + 1.2; k -= 0.6, ++i)
            ring(p, c, k, i % 2 ? sheen : groove, 0.25);
    } else {
        for (double k = bell + 2.5; k < r - 0.8; k += 2.0)
            ring(p, c, k, groove, 0.5);
    }
    disc(p, c, bell + 0.9, QColor(190, 150, 62), 0); // the bell's foot rising from the bow
    disc(p, c, bell, colour::brassLight, 0.7);       // the bell, a dome
    p.setPen(ink(0.8, colour::brassDark));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - bell + 0.7, c.y() - bell + 0.7, 2 * bell - 1.4, 2 * bell - 1.4), -100 * 16,
              150 * 16);
    disc(p, c + QPointF(-bell * 0.35, -bell * 0.35), bell * 0.35, QColor(252, 242, 206), 0); // its shine
    disc(p, c, 0.8, colour::outline, 0); // the stand's thread through it
}

// A stand's three legs, reaching out past the cymbal's rim to rubber feet.
void standLegs(QPainter &p, QPointF c, double r, double firstDeg) {
    tripod(p, c, r - 1, firstDeg, colour::metal, 1.1);
    for (int i = 0; i < 3; ++i)
        disc(p, polar(c, r - 1.2, firstDeg + i * 120), 1.2, QColor(44, 44, 48), 0);
}

// The percussion section's cymbal: one thin cymbal flat on a straight stand whose tripod legs
// reach out past its rim, played with a pair of slim yarn mallets lying side by side at its
// edge with their handles toward the player.
Drawing suspendedCymbal(double r) {
    const double s = 2 * r;
    return drawing(s, s, [r](QPainter &p) {
        const QPointF c(r, r);
        standLegs(p, c, r, 90);
        latheDisc(p, c, r - 4, 3.2);
        const QColor handle(214, 180, 128), yarn(58, 66, 112);
        for (double off : {0.0, 2.6}) {
            const QPointF head(c.x() + r * 0.38 + off, c.y() + r * 0.3 - off);
            const QPointF grip(2 * r - 1.2, 2 * r - 4 - off * 1.4);
            rod(p, head, grip, 0.6, handle);
            disc(p, head, 1.7, yarn, 0.5);
        }
    });
}

// A crash (16-17 in, thin, small bell) hangs on a boom arm tilted steeply toward the player, so
// from above it is foreshortened into a wide ellipse; the arm runs out from under it to the
// stand's hub among its tripod legs. The tilt and the arm are what a crew tells it by from a ride.
Drawing crashOnBoom() {
    const double rx = 12.5, ry = 7.5; // 16.5 in across, tipped some 55 degrees
    const QPointF c(rx + 0.5, ry + 0.5), hub(c.x() + 12, c.y() + 15);
    const double legs = 9;
    return drawing(std::ceil(hub.x() + legs) + 1, std::ceil(hub.y() + legs) + 1, [=](QPainter &p) {
        tripod(p, hub, legs, 30, colour::metal, 1.2);
        const QPointF dir = towards(hub, c);
        rod(p, hub - dir * 4, c, 1.4, colour::metalDark); // the boom arm through its clamp
        box(p, QRectF(hub.x() - 2, hub.y() - 2, 4, 4), colour::metalDark, 0.6, 0.8); // the clamp
        disc(p, hub - dir * 4.5, 1.6, QColor(44, 44, 48), 0.6);                      // the arm's end weight
        // the thin cymbal: the near (player's) half sloping away and a shade darker
        const QRectF face(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
        ellipse(p, face, colour::brass, 0.8);
        p.save();
        p.setClipRect(QRectF(face.left(), face.top(), face.width(), ry));
        ellipse(p, face.adjusted(1, 1, -1, -1), QColor(198, 158, 66), 0);
        p.restore();
        p.setPen(ink(0.5, colour::brassDark));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, rx * 0.66, ry * 0.66); // a tone ring
        // the maker prints the model on the bow, and a crew reads "crash" off it where the
        // cymbal's size alone cannot tell it from a ride or a splash
        paintPixelText(p, QPoint(12, 11), QStringLiteral("CRASH"), QColor(74, 50, 18));
        // the tilter's ratchet knuckle where the arm meets the cymbal's raised front edge
        const double edge = 1 / std::hypot(dir.x() / rx, dir.y() / ry);
        const QPointF knuckle = c - dir * (edge + 1.2);
        disc(p, knuckle, 1.9, colour::metalLight, 0.7);
        line(p, knuckle - dir * 1.0, knuckle + dir * 1.0, colour::outline, 0.5);
        // the small bell, with the felt and the tilter's wing nut on top
        ellipse(p, QRectF(c.x() - 2.4, c.y() - 1.6, 4.8, 3.2), colour::brassLight, 0.6);
        line(p, c - QPointF(1.6, 0), c + QPointF(1.6, 0), colour::outline, 0.9);
        disc(p, c, 0.7, colour::metalLight, 0);
    });
}

// A ride (21-22 in) is heavy and sits nearly flat on its stand, a full circle from above: a big
// bell a quarter of its width with its own shine, and the fine lathe rings across its bow.
Drawing rideOnStand() {
    const double r = 16, legs = r + 2;
    return drawing(2 * legs, 2 * legs, [=](QPainter &p) {
        const QPointF c(legs, legs);
        tripod(p, c, legs, 90, colour::metal, 1.2); // feet peek out under the rim
        disc(p, c, r, colour::brass, 1.2);          // a heavy cast edge
        ring(p, c, r - 1.4, colour::brassDark, 0.6);
        const QColor lathe(170, 132, 52, 110);
        if (atPrintScale(p))
            for (double k = 5.6; k < r - 2; k += 0.8)
                ring(p, c, k, lathe, 0.18);
        else
            for (double k : {7.5, 10.5, 13.0})
                ring(p, c, k, lathe, 0.5);
        // the big bell: a dome, shaded on its far side, lit on its near one
        const double bell = 4.3;
        disc(p, c, bell + 0.8, QColor(190, 150, 62), 0); // its foot rising from the bow
        disc(p, c, bell, colour::brassLight, 0.8);
        p.setPen(ink(0.9, colour::brassDark));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - bell + 0.8, c.y() - bell + 0.8, 2 * bell - 1.6, 2 * bell - 1.6), -100 * 16,
                  150 * 16);
        disc(p, c + QPointF(-1.6, -1.6), 1.2, QColor(250, 238, 196), 0); // the bell's shine
        disc(p, c, 0.9, colour::outline, 0);                             // the stand's thread
        // the model printed on the bow below the bell: seen alone, a flat disc on a stand is
        // as much a crash as a ride to anyone who cannot judge its size
        paintPixelText(p, QPoint(int(c.x()), int(c.y()) + 9), QStringLiteral("RIDE"), QColor(74, 50, 18));
    });
}

const std::map<QString, Routine> table = {
    {"CrashCymbal", [](const Item &) { return crashOnBoom(); }},
    {"Cymbal", [](const Item &) { return suspendedCymbal(14); }},
    {"RideCymbal", [](const Item &) { return rideOnStand(); }},
    {"Hi-Hat",
     [](const Item &) {
         // Two cymbals face to face on one rod, seen from above and a little in front like the
         // drums, so the pair shows as a pair: the top cymbal held up off the bottom one by the
         // clutch, a dark gap under its front edge and the bottom cymbal's own bronze rim as a
         // broad crescent below it. The stand's three legs reach out past the rims to their
         // feet, and the pedal's footboard runs out between the two back legs toward the drummer.
         // One flat disc would be a crash or a ride.
         return drawing(22, 30, [](QPainter &p) {
             const QPointF hub(11, 15);
             for (const QPointF foot : {QPointF(1.6, 9.6), QPointF(20.4, 9.6), QPointF(11, 27.2)}) {
                 rod(p, hub, foot, 1.3, colour::metal);
                 disc(p, foot, 1.3, QColor(44, 44, 48), 0);
             }
             // the footboard: a chrome plate with grip ridges, its heel hinged at the stand
             poly(p, QPolygonF({{7.6, 0.4}, {14.4, 0.4}, {13.2, 11}, {8.8, 11}}), colour::metalLight, 0.8);
             for (double y = 2.5; y < 9; y += 2)
                 line(p, {8.9 + y * 0.06, y}, {13.1 - y * 0.06, y}, colour::metalDark, 0.7);
             box(p, QRectF(8.6, 8.8, 4.8, 2.2), colour::metalDark, 0.4, 0.6);
             // the bottom cymbal, its near rim low in front
             const QRectF low(0.4, 13.4, 21.2, 12.4), high(1.6, 10.2, 18.8, 11);
             ellipse(p, low, colour::brass, 0.9);
             p.setPen(ink(0.6, QColor(234, 204, 124)));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(low.adjusted(1.2, 1.1, -1.2, -1.1));
             // the gap between them, dark, where the top cymbal's edge overhangs the bottom one
             ellipse(p, high.translated(0, 1.4).adjusted(-0.4, 0, 0.4, 0.2), QColor(52, 40, 20), 0);
             // the top cymbal, its lathe rings round a small lit bell
             ellipse(p, high, colour::brass, 0.9);
             int i = 0;
             for (double k = 1.1; k < 6; k += 1.1, ++i) {
                 p.setPen(ink(0.5, i % 2 ? QColor(234, 204, 124) : QColor(176, 136, 54)));
                 p.drawEllipse(high.adjusted(k, k * 0.58, -k, -k * 0.58));
             }
             const QPointF bell = high.center();
             ellipse(p, QRectF(bell.x() - 2.7, bell.y() - 1.8, 5.4, 3.6), colour::brassLight, 0.7);
             // the rod up through the bell, and the clutch on it with its wing nut
             rod(p, bell, {bell.x(), bell.y() - 5}, 1.0, colour::metalDark);
             box(p, QRectF(bell.x() - 1.3, bell.y() - 3.4, 2.6, 2.6), QColor(44, 44, 48), 0.5, 0.5);
             line(p, {bell.x() - 2.6, bell.y() - 2.1}, {bell.x() + 2.6, bell.y() - 2.1}, colour::metalDark,
                  1.0);
         });
     }},
    {"Gong",
     [](const Item &) {
         return drawing(64, 22, [](QPainter &p) {
             // The gong hangs in its frame, drawn tipped a little so its face shows: the frame's
             // two posts stand on long feet at the ends, the crossbar runs over the gong's top
             // edge, and two cords hang it from the bar. Its face has the turned-down rim and the
             // raised boss at the centre that a cymbal, which has a bell and no frame, lacks.
             for (double x : {0.5, 58.5}) {
                 box(p, QRectF(x, 0.2, 5, 21.6), colour::woodDark, 1);          // the feet
                 box(p, QRectF(x + 0.8, 2.5, 3.4, 3.4), colour::woodDeep, 0.5); // the post
             }
             ellipse(p, QRectF(9, 3, 46, 19), colour::brassDark);         // the rim
             ellipse(p, QRectF(11.5, 4.6, 41, 15.8), colour::brass, 0.6); // the face
             p.setPen(ink(0.5, colour::brassDark));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(18, 7.4, 28, 10.4));                       // a hammered ring
             ellipse(p, QRectF(27.5, 9.4, 9, 6.4), colour::brassLight, 0.8); // the boss
             for (double x : {22.0, 42.0})
                 line(p, {x, 4.2}, {x, 6.8}, QColor(150, 40, 36), 1.0);   // the cords
             box(p, QRectF(2, 2.6, 60, 2.4), colour::woodDeep, 0.6, 0.8); // the crossbar
         });
     }},
};

const Registrar reg("cymbal/gong", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return cymbalOnStand(14); }));

} // namespace
} // namespace art
