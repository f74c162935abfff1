// Single drums and hand percussion, seen from above, front (audience) at the bottom.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor copper{190, 116, 70}, clay{184, 104, 70}, clayDark{120, 62, 40}, pan{200, 202, 206},
    rope{226, 214, 180}, tomWrap{150, 54, 48}, hide{222, 200, 150}, leather{176, 126, 76},
    leatherDark{96, 60, 36}, barrelPaint{52, 92, 150};

// A drum seen from above and a little in front: the head as an ellipse with its hoop, and
// below it as much of the shell as the drum is deep, so a shallow snare and a deep surdo never
// read alike. Lugs are short tabs half-way down the shell; long rods run hoop to hoop.
enum class Hardware { Lugs, LongRods, Plain };
struct Shell {
    double r;     // head radius
    double depth; // shell showing below the head
    QColor shell;
    Hardware hardware = Hardware::Lugs;
    int rods = 5;       // rods or lugs across the visible front
    bool stand = false; // legs (a snare's basket stand, a floor tom's legs)
    QColor hoop = colour::metalLight;
    // What hangs on the shell: a snare's throw-off lever and butt plate with the wires' ends
    // between them. A hung drum tilts like a rack tom, its mount drawn by its own picture.
    enum Fitting { NoFitting, SnareStrainer, Hung } fitting = NoFitting;
};

// A drum's side seen from above and in front: straight down from the rim's ends at `c` to the
// `bottom`, round under an arc of the half-height `ry`.
QPainterPath cylinderSide(QPointF c, double r, double bottom, double ry) {
    QPainterPath side;
    side.moveTo(c.x() - r, c.y());
    side.lineTo(c.x() - r, bottom);
    side.arcTo(QRectF(c.x() - r, bottom - ry, 2 * r, 2 * ry), 180, 180);
    side.lineTo(c.x() + r, c.y());
    side.closeSubpath();
    return side;
}

// How much of the head shows: a rack tom hangs tilted toward the player, so its head is seen
// nearly round, where a level drum on legs or a stand shows a flat oval.
double headHalfHeight(const Shell &d) {
    return d.r * (d.fitting == Shell::Hung ? 0.8 : 0.58);
}

void shellDrum(QPainter &p, QPointF c, const Shell &d) {
    const double r = d.r, ry = headHalfHeight(d), bottom = c.y() + d.depth;
    if (d.stand && d.fitting == Shell::NoFitting) {
        // a floor tom's three legs: out of their brackets on the shell's sides, bent, splayed
        // well clear of it to their rubber feet; hanging under the drum they would read as a
        // carried drum's hooks
        for (double side : {-1.0, 1.0}) {
            const QPointF bracket(c.x() + side * r, c.y() + d.depth * 0.3),
                knee(c.x() + side * (r + 3.5), c.y() + d.depth * 0.45),
                foot(c.x() + side * (r + 4.5), bottom + ry * 0.6);
            rod(p, bracket, knee, 1.4, colour::metalLight);
            rod(p, knee, foot, 1.4, colour::metalLight);
            disc(p, foot, 1.4, colour::outline, 0);
        }
    } else if (d.stand) {
        // chrome legs splayed well past the shell with dark rubber feet, so a stand reads at 1x
        const QPointF hub(c.x(), c.y() + d.depth * 0.5);
        for (double a : {160.0, 20.0, 90.0}) { // feet down on the floor, not handles at the rim
            const QPointF foot = polar(hub, r + 2.8, a);
            rod(p, hub, foot, 1.4, colour::metalLight);
            disc(p, foot, 1.3, colour::outline, 0);
        }
    }
    const QPainterPath b = cylinderSide(c, r, bottom, ry);
    path(p, b, d.shell);
    p.save();
    p.setClipPath(b);
    flat(p, QRectF(c.x() + r * 0.5, c.y(), r, d.depth + ry + 1), d.shell.darker(122)); // shade on the right
    flat(p, QRectF(c.x() - r * 0.62, c.y(), std::max(1.0, r * 0.16), d.depth + ry + 1), d.shell.lighter(118));
    // the bottom hoop
    p.setPen(ink(std::min(1.4, d.depth * 0.25 + 0.4), colour::outline));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r, bottom - ry - 1, 2 * r, 2 * ry), 180 * 16, 180 * 16);
    for (int i = 0; i < d.rods && d.hardware != Hardware::Plain; ++i) {
        const double a = M_PI * (i + 0.5) / d.rods;
        const double x = c.x() - r * std::cos(a), dy = ry * std::sin(a);
        if (d.hardware == Hardware::LongRods)
            line(p, {x, c.y() + dy + 0.5}, {x, bottom + dy - 0.8}, colour::metalDark,
                 std::max(0.6, r * 0.06));
        else
            box(p, QRectF(x - 0.9, c.y() + dy + d.depth * 0.25, 1.8, std::max(1.6, d.depth * 0.45)),
                colour::metalLight, 0.5, 0.4);
    }
    if (d.fitting == Shell::SnareStrainer) { // the wires show as a silver band striped dark under the shell
        flat(p, QRectF(c.x() - r * 0.6, bottom + ry - 2.6, r * 1.2, 2.6), colour::metalLight);
        // whole-pixel stripes two pixels apart, so the comb of wires survives at 1x
        for (double x = std::floor(c.x() - r * 0.5) + 0.5; x <= c.x() + r * 0.5; x += 2)
            line(p, {x, bottom + ry - 2.6}, {x, bottom + ry}, colour::outline, 1.0);
    }
    p.restore();
    if (d.fitting == Shell::SnareStrainer) {
        // the butt plate on the right (the throw-off on the left goes over the hoop)
        const double y = c.y() + d.depth * 0.55;
        box(p, QRectF(c.x() + r - 1.5, y - 1.3, 3, 2.6), colour::metalLight, 0.5, 0.5);
    }
    ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), d.hoop);
    // a snare's head is coated, a cooler white than a skin or a tom's clear head
    const QColor head = d.fitting == Shell::SnareStrainer ? QColor(248, 247, 242) : colour::drumHead;
    ellipse(p, QRectF(c.x() - r + 1.2, c.y() - ry + 1, 2 * r - 2.4, 2 * ry - 2), head, 0.5);
    if (d.fitting == Shell::SnareStrainer) {
        // the tension rods' heads all round the hoop, the basket stand's rubber-tipped arms
        // gripping it at the sides, and the throw-off's black lever thrown up beside the hoop
        for (int i = 0; i < 10; ++i) {
            const double a = qDegreesToRadians(i * 36.0); // none at the very back, on the edge
            disc(p, {c.x() + (r - 0.6) * std::cos(a), c.y() + (ry - 0.5) * std::sin(a)}, 0.8,
                 colour::metalDark, 0);
        }
        for (double a : {160.0, 20.0}) {
            const double rad = qDegreesToRadians(a);
            const QPointF at(c.x() + (r - 0.3) * std::cos(rad), c.y() + (ry - 0.3) * std::sin(rad));
            disc(p, at, 1.3, QColor(30, 30, 34), 0.4);
        }
        const double y = c.y() + d.depth * 0.55;
        box(p, QRectF(c.x() - r - 1.5, y - 2, 3.4, 4), colour::metalLight, 0.5, 0.6);
        rod(p, {c.x() - r - 0.2, y - 1.2}, {c.x() - r - 1.6, y - 5.4}, 1.2, QColor(30, 30, 34));
    }
}

Drawing shellDrumAlone(const Shell &d) {
    const double ry = headHalfHeight(d), m = d.stand && d.fitting == Shell::NoFitting       ? 6
                                             : d.stand || d.fitting == Shell::SnareStrainer ? 2.5
                                                                                            : 0;
    return drawing(2 * (d.r + m), 2 * ry + d.depth + m, [=](QPainter &p) { shellDrum(p, {d.r + m, ry}, d); });
}

// A rack tom on its own: a short shell hung tilted toward the player, no legs and no
// feet. The chrome bracket sits high on the shell's side, and from it the holder's L-arm runs
// out and turns in under the drum to the holder's clamp, one arm ending in one clamp where a
// floor tom stands on three legs splayed to rubber feet. Drawn as a deep shell with the arm
// running straight down its side to the clamp, a rack tom reads as a floor tom. `drop` is how
// far below the shell's foot the holder's clamp hangs.
Drawing rackTomAlone(double r, double depth, QSizeF size, double drop) {
    const Shell d{r, depth, tomWrap, Hardware::Lugs, 4, false, colour::metalLight, Shell::Hung};
    const double ry = headHalfHeight(d);
    return drawing(size.width(), size.height(), [=](QPainter &p) {
        const QPointF c(d.r + 0.6, ry + 0.6);
        const QPointF bracket(c.x() + d.r + 0.6, c.y() + d.depth * 0.4),
            elbow(bracket.x() + 1.6, bracket.y() + 4.6), clamp(c.x() + 0.6, c.y() + d.depth + ry + drop);
        // the arm first, so the drum hangs in front of where it turns in
        rod(p, bracket, elbow, 2.0, colour::metalLight);
        rod(p, elbow, clamp, 2.0, colour::metalLight);
        disc(p, elbow + (clamp - elbow) * 0.45, 1.4, colour::metalDark, 0.6); // the memory lock
        p.save();
        p.translate(c);
        p.rotate(-6); // hanging a little askew on its arm
        shellDrum(p, {0, 0}, d);
        p.restore();
        box(p, QRectF(bracket.x() - 2.2, bracket.y() - 2.6, 3.4, 5.2), colour::metalDark, 0.6,
            0.7);                                                         // the bracket
        disc(p, bracket + QPointF(0.6, 0), 0.9, colour::metalLight, 0.4); // its wing bolt
        // the holder's clamp, a dark block with its chrome T-screw, where the arm ends in the air
        box(p, QRectF(clamp.x() - 2.8, clamp.y() - 1.8, 5.6, 3.6), colour::metalDark, 0.8, 0.7);
        rod(p, clamp + QPointF(2.6, 0), clamp + QPointF(3.8, 0), 1.0, colour::metalLight);
        rod(p, clamp + QPointF(3.9, -2.0), clamp + QPointF(3.9, 0.4), 1.2, colour::metalLight);
    });
}

// A steel pan: a chromed bowl whose hammered note fields are petals of falling size running
// round the rim toward the middle, and a pair of pan sticks with red rubber tips lying across
// it. A row of equal round fields reads as the LEDs of a light, not as a pan.
void steelPan(QPainter &p, QPointF c, double r) {
    disc(p, c, r, colour::metalLight);
    ring(p, c, r - 1.2, colour::metalDark, 0.5);
    const int notes = r > 12 ? 9 : 6;
    for (int i = 0; i < notes; ++i) {
        const double a = i * 360.0 / notes, size = 1.0 - 0.35 * i / notes; // the low notes are big
        p.save();
        p.translate(polar(c, r * 0.6, a));
        p.rotate(a);
        ellipse(p, QRectF(-r * 0.3 * size, -r * 0.17 * size, r * 0.6 * size, r * 0.34 * size), pan, 0.4);
        p.restore();
    }
    ellipse(p, QRectF(c.x() - r * 0.22, c.y() - r * 0.14, r * 0.44, r * 0.28), pan, 0.4);
    for (double dx : {-r * 0.25, r * 0.25}) { // the sticks, tips toward the middle
        const QPointF tail = c + QPointF(dx * 1.6, r * 0.95), tip = c + QPointF(dx * 0.5, -r * 0.1);
        line(p, tail, tip, colour::woodDark, 1.0);
        disc(p, tip, r * 0.12, QColor(196, 52, 44), 0.5);
    }
}

// A tenor pan seen from above: a shallow polished steel dish inside a rolled chrome rim, the
// rim lit on the upper left and the dish's inside lit on the lower right, as light falls into a
// bowl. The notes are hammered into the dish as domed patches of clearly different sizes, each
// ringed by its dark groove: a ring of big low notes round the rim, their size falling round
// the ring, a ring of small ones inside and the smallest just off the middle, with bare steel
// between them, so nothing reads as a hub, spokes or evenly spaced holes. The pair of short
// sticks with round red rubber tips rests on the dish.
Drawing tenorPan() {
    return drawing(30, 29, [](QPainter &p) {
        const QPointF c(15, 14.5);
        const double r = 14.0;
        // the rolled rim: convex, so lit where the light comes from
        QLinearGradient rim(c + QPointF(-r, -r), c + QPointF(r, r));
        rim.setColorAt(0, QColor(246, 247, 250));
        rim.setColorAt(1, QColor(140, 144, 154));
        p.setPen(ink(1.0));
        p.setBrush(rim);
        p.drawEllipse(c, r + 0.3, r);
        // the dish: concave, so dark under the near wall and bright on the far one
        const double d = r - 1.8;
        QLinearGradient dish(c + QPointF(-d, -d), c + QPointF(d, d));
        dish.setColorAt(0, QColor(108, 112, 124));
        dish.setColorAt(0.5, QColor(192, 196, 204));
        dish.setColorAt(1, QColor(238, 240, 244));
        p.setPen(ink(0.6, QColor(70, 72, 80)));
        p.setBrush(dish);
        p.drawEllipse(c, d, d);
        const QColor groove(64, 66, 76);
        // a note: a dome raised out of the dish in its groove, taking the dish's tone where it
        // lies, bright on its upper left and shaded on its lower right, so it reads as a bump in
        // the steel and never as a hole through it
        auto note = [&](QPointF at, double along, double across, double deg) {
            const double t = std::clamp(0.5 + (at.x() - c.x() + at.y() - c.y()) / (4 * d), 0.0, 1.0);
            const QColor base = QColor::fromRgbF(0.48 + 0.44 * t, 0.50 + 0.44 * t, 0.54 + 0.42 * t);
            p.save();
            p.translate(at);
            QRadialGradient dome(QPointF(-along * 0.18, -across * 0.18), std::max(along, across) * 0.6);
            dome.setColorAt(0, base.lighter(125));
            dome.setColorAt(1, base.darker(108));
            p.rotate(deg);
            p.setPen(ink(0.75, groove));
            p.setBrush(dome);
            p.drawEllipse(QPointF(0, 0), along / 2, across / 2);
            p.restore();
        };
        // a ring of notes, each given its share of the ring by its width, with a strip of bare
        // dish between neighbours (notes that meet groove to groove read as spokes); sizes are
        // {along the ring, across it}
        auto ringOf = [&](double rad, double startDeg,
                          std::initializer_list<std::pair<double, double>> sizes) {
            double total = 0;
            const double gap = 1.4;
            for (const auto &s : sizes)
                total += s.first + gap;
            double run = 0;
            for (const auto &s : sizes) {
                const double deg = startDeg + 360.0 * (run + s.first / 2) / total;
                note(polar(c, rad, deg), s.first - 0.4, s.second, deg + 90);
                run += s.first + gap;
            }
        };
        // the outer ring: the big low notes on the left, falling in size round the ring
        ringOf(8.8, 150,
               {{8.6, 6.0}, {7.4, 5.4}, {6.2, 4.8}, {5.2, 4.2}, {4.4, 3.6}, {3.8, 3.2}, {7.0, 5.0}});
        // the inner ring, much smaller, and the top note just off the middle
        ringOf(3.4, 190, {{3.6, 2.5}, {3.1, 2.2}, {2.7, 2.0}, {2.3, 1.8}});
        note(c + QPointF(-0.5, 0.3), 1.8, 1.5, 0);
        // the pair of sticks resting on the dish, round red rubber tips toward the middle
        for (double dy : {0.0, 3.0}) {
            const QPointF tail(c.x() + 10.4, c.y() + 5.2 + dy), tip(c.x() + 2.6, c.y() + 2.2 + dy);
            rod(p, tail, tip, 1.0, colour::wood);
            disc(p, tip, 1.9, QColor(204, 48, 40), 0.7);
            disc(p, tip + QPointF(-0.6, -0.6), 0.6, QColor(240, 140, 130), 0);
        }
    });
}

// A darbuka (doumbek) of spun aluminium, seen from above and a little in front like the djembe
// but nothing like it: a small head (about 9 in) inside a thin, sharp metal edge, a round metal
// bowl pinching to a slim neck and flaring to the foot, and no rope at all. The metal shows as
// a bright sheen down the left and shade down the right, and the engraved bands that run round
// the bowl and the foot show as dark bands dotted with light. A clay one is the same goblet in
// its glaze, its bands painted on.
struct DarbukaMetal {
    QColor body, shade, engraved, inlay, sheen;
};
const DarbukaMetal aluminium{
    colour::metalLight, colour::metal, {64, 68, 78}, {230, 232, 236}, {246, 247, 250}};
// a glazed clay one: deep blue glaze with painted gold bands dotted in red, never the brown of
// a wooden goblet
const DarbukaMetal glazedClay{{44, 96, 156}, {30, 66, 112}, {226, 184, 80}, {170, 44, 36}, {150, 196, 236}};

Drawing darbuka(const DarbukaMetal &m) {
    const double w = 16, r = 7, ry = r * 0.7;
    return drawing(w, 27, [=](QPainter &p) {
        const QPointF c(w / 2, ry + 0.5);
        QPainterPath b;
        b.moveTo(c.x() - r, c.y());
        // one smooth goblet: the bowl rounding in to a broad neck that flares straight on into
        // a wide open foot, with no step between them, so it never reads as a drum on a pole
        b.cubicTo(c.x() - r - 0.8, c.y() + 7, c.x() - 2.8, c.y() + 9, c.x() - 2.6, c.y() + 13);
        b.cubicTo(c.x() - 2.6, c.y() + 16, c.x() - 6, c.y() + 18, c.x() - 6, c.y() + 20);
        b.quadTo(c.x(), c.y() + 21.6, c.x() + 6, c.y() + 20);
        b.cubicTo(c.x() + 6, c.y() + 18, c.x() + 2.6, c.y() + 16, c.x() + 2.6, c.y() + 13);
        b.cubicTo(c.x() + 2.8, c.y() + 9, c.x() + r + 0.8, c.y() + 7, c.x() + r, c.y());
        b.closeSubpath();
        path(p, b, m.body);
        p.save();
        p.setClipPath(b);
        flat(p, QRectF(c.x() + 2.5, c.y(), r, 22), m.shade); // shade down the right
        // the engraved bands, on whole pixels so their beading survives at 1x: round the bowl
        // just under the head, and round the foot; a zig-zag there would read as a djembe's rope
        flat(p, QRectF(0, 10, w, 3), m.engraved);
        flat(p, QRectF(0, 23, w, 2), m.engraved);
        for (int x = 0; x < int(w); x += 2) {
            flat(p, QRectF(x, 11, 1, 1), m.inlay);
            flat(p, QRectF(x + 1, 23, 1, 1), m.inlay);
        }
        line(p, {0, 17.5}, {w, 17.5}, m.engraved, 1.0); // rings turned on the neck
        line(p, {0, 19.5}, {w, 19.5}, m.engraved, 1.0);
        // the spun metal's highlight, down the bowl, the neck and the foot
        flat(p, QRectF(4, 13, 1, 2), m.sheen);
        flat(p, QRectF(7, 15, 1, 2), m.sheen);
        flat(p, QRectF(7, 18, 1, 1), m.sheen);
        flat(p, QRectF(6, 20, 1, 3), m.sheen);
        p.restore();
        // the head inside its thin sharp metal edge, a glint along the edge's far side
        ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), m.body);
        p.setPen(ink(0.7, m.sheen));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - r + 0.8, c.y() - ry + 0.7, 2 * r - 1.6, 2 * ry - 1.4), 40 * 16, 110 * 16);
        ellipse(p, QRectF(c.x() - r + 1.5, c.y() - ry + 1.3, 2 * r - 3, 2 * ry - 2.6), colour::drumHead, 0.5);
    });
}

// A tambora lying on the player's lap: a short barrel, barely longer than it is across, its staves
// swelling a little between the heads. Its near head faces the picture's right as a big pale
// goatskin disc in a thick wooden hoop, a patch of the goat's brown hair left on near its edge; the
// far head shows as a pale sliver in its hoop at the left, and the rope is laced in broad V's from
// hoop to hoop across the short shell. The one stick it is played with (the other hand plays bare)
// lies across the near head, longer than the head is wide, its butt out past the hoop. No rings:
// that is a dholak; no bell and no long straight cylinder: that is a dunun.
Drawing tambora() {
    const double w = 29, h = 25;
    const QColor goatskin{240, 228, 198}, hoop{112, 70, 40}, shell{196, 142, 84}, hair{184, 140, 90},
        stick{214, 168, 110};
    return drawing(w, h, [=](QPainter &p) {
        const double left = 4, right = w - 10, mid = (left + right) / 2;
        QPainterPath barrel; // the short shell, swelling between its hoops
        barrel.moveTo(left, 2);
        barrel.quadTo(mid, -0.6, right, 2);
        barrel.lineTo(right, h - 2);
        barrel.quadTo(mid, h + 0.6, left, h - 2);
        barrel.closeSubpath();
        path(p, barrel, shell);
        p.save();
        p.setClipPath(barrel);
        flat(p, QRectF(left, h - 6, right - left, 6), shell.darker(125));  // the shade under its belly
        flat(p, QRectF(left, 2.5, right - left, 1.5), shell.lighter(115)); // the light along its top
        p.restore();
        ellipse(p, QRectF(1, 1, 7, h - 2), hoop.lighter(115), 1.0); // the far hoop, edge on
        ellipse(p, QRectF(1.8, 2.5, 3.2, h - 5), goatskin, 0.5);    // and its goatskin
        const int vs = 4;                                           // the V lacing
        QPainterPath lace;
        for (int i = 0; i <= vs; ++i) {
            const double y = 3 + i * (h - 6) / vs;
            if (i == 0)
                lace.moveTo(left + 2, y);
            else
                lace.lineTo(left + 2, y);
            if (i < vs)
                lace.lineTo(right - 1, y + (h - 6) / vs / 2);
        }
        p.setPen(ink(1.5, colour::outline));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lace);
        p.setPen(ink(0.8, rope));
        p.drawPath(lace);
        ellipse(p, QRectF(right - 3, 0, 16, h), hoop, 1.0); // the near hoop round the head
        ellipse(p, QRectF(right - 1, 2, 12, h - 4), goatskin, 0.6);
        // the patch of hair left on the skin, low on the head clear of the hoop and the stick
        QPainterPath patch;
        patch.moveTo(right + 4.6, 15);
        patch.cubicTo(right + 5.4, 12.6, right + 8.6, 13.2, right + 8.4, 16);
        patch.cubicTo(right + 8.4, 19, right + 6.4, 20.6, right + 5.2, 19.2);
        patch.cubicTo(right + 4.4, 18.2, right + 4.2, 16.4, right + 4.6, 15);
        path(p, patch, hair, 0);
        // the stick lying across the near head, its butt out past the hoop at the lower left
        rod(p, {right - 4.5, h - 1.6}, {w - 3, 4.5}, 1.8, stick);
        disc(p, {w - 3, 4.5}, 1.3, stick, 0.6);
    });
}

// A dholak on its side: a long bulging wooden barrel, both heads showing as ovals at its ends,
// the rope laced head to head in a zig-zag and, on every strand, a bright steel tuning ring,
// so a row of small silver rings runs along the drum's middle.
Drawing dholak() {
    const double w = 38, h = 18;
    return drawing(w, h, [=](QPainter &p) {
        QPainterPath b;
        b.moveTo(4, 2.5);
        b.cubicTo(12, -1, 26, -1, w - 4, 2.5);
        b.lineTo(w - 4, h - 2.5);
        b.cubicTo(26, h + 1, 12, h + 1, 4, h - 2.5);
        b.closeSubpath();
        path(p, b, colour::woodDark);
        const int strands = 7;
        const double x0 = 6.5, x1 = w - 6.5, pitch = (h - 5) / strands;
        QPainterPath zig;
        zig.moveTo(x0, 2.5);
        for (int i = 0; i < strands; ++i)
            zig.lineTo(i % 2 ? x0 : x1, 2.5 + (i + 1) * pitch);
        p.setPen(ink(0.8, rope));
        p.setBrush(Qt::NoBrush);
        p.drawPath(zig);
        ellipse(p, QRectF(0, 1, 7, h - 2), colour::drumHead);
        disc(p, {3.5, h / 2}, 1.6, QColor(60, 54, 50), 0); // the bass head's dark paste
        ellipse(p, QRectF(w - 7, 1, 7, h - 2), colour::drumHead);
        for (int i = 0; i < 6; ++i) { // the rings, one on each strand
            const QPointF c(10 + i * (w - 20) / 5, h / 2);
            disc(p, c, 1.7, colour::metalLight, 0.6);
            disc(p, c, 0.6, colour::woodDark, 0);
        }
    });
}

// A single timpano carries its pair of mallets on the head, as a timpanist leaves them: long thin
// wooden shafts ending in soft felt balls. Without them the round head over its pedal was taken for
// a bass drum and its kick pedal; no drum kit's piece lies under a pair of felt-ball sticks.
Drawing timpani(double r) {
    const double s = 2 * r + 6;
    return drawing(s, 2 * r + 9, [=](QPainter &p) {
        const QPointF c(s / 2, r + 7);
        kettle(p, c, r);
        const QPointF head(c.x(), c.y() - r * 0.12);
        const double felt = std::max(2.6, r * 0.15);
        for (double side : {-1.0, 1.0}) {
            // side by side, slanting from the head's left half down across the rim to the right,
            // a ball's width apart across their length
            const QPointF offset(side * felt * -0.95, side * felt * 1.1);
            const QPointF ball = head + QPointF(-r * 0.3, -r * 0.1) + offset,
                          grip = head + QPointF(r * 0.55, r * 0.62) + offset;
            rod(p, ball, grip, 1.1, colour::woodDark);
            disc(p, ball, felt, QColor(246, 244, 238), 0.9);
            disc(p, ball + QPointF(felt * 0.3, felt * 0.3), felt * 0.45, QColor(212, 206, 194), 0);
        }
    });
}

// A standing hand drum seen from above and a little from the front, so its tall shell shows
// below the head: conga and atabaque are barrels with metal bands, the djembe a goblet with its
// rope laced in a zig-zag down the bowl.
enum class Hand { Barrel, Goblet };
void handDrum(QPainter &p, QPointF c, double r, double len, QColor shell, Hand kind) {
    const double ry = r * 0.62, bot = c.y() + len;
    QPainterPath b;
    b.moveTo(c.x() - r, c.y());
    if (kind == Hand::Goblet) {
        b.cubicTo(c.x() - r, c.y() + len * 0.35, c.x() - r * 0.35, c.y() + len * 0.45, c.x() - r * 0.35,
                  c.y() + len * 0.62);
        b.cubicTo(c.x() - r * 0.35, c.y() + len * 0.8, c.x() - r * 0.7, bot - 2, c.x() - r * 0.7, bot - 1);
        b.quadTo(c.x(), bot + 2, c.x() + r * 0.7, bot - 1);
        b.cubicTo(c.x() + r * 0.7, bot - 2, c.x() + r * 0.35, c.y() + len * 0.8, c.x() + r * 0.35,
                  c.y() + len * 0.62);
        b.cubicTo(c.x() + r * 0.35, c.y() + len * 0.45, c.x() + r, c.y() + len * 0.35, c.x() + r, c.y());
    } else {
        const double bulge = 1.08, foot = 0.78; // a barrel: fuller than its head, narrower at the foot
        b.cubicTo(c.x() - r * bulge, c.y() + len * 0.4, c.x() - r * foot, c.y() + len * 0.7, c.x() - r * foot,
                  bot - 1.5);
        b.quadTo(c.x(), bot + 1.5, c.x() + r * foot, bot - 1.5);
        b.cubicTo(c.x() + r * foot, c.y() + len * 0.7, c.x() + r * bulge, c.y() + len * 0.4, c.x() + r,
                  c.y());
    }
    b.closeSubpath();
    path(p, b, shell);
    p.save();
    p.setClipPath(b);
    // shading down the right of the shell, a highlight down the left
    flat(p, QRectF(c.x() + r * 0.45, c.y(), r, len + 2), shell.darker(125));
    flat(p, QRectF(c.x() - r * 0.6, c.y(), std::max(1.0, r * 0.18), len + 2), shell.lighter(125));
    if (kind == Hand::Barrel) {
        for (double t : {0.35, 0.75}) // metal bands round the staves
            line(p, {c.x() - r * 1.2, c.y() + len * t}, {c.x() + r * 1.2, c.y() + len * t + 1.2},
                 colour::metalDark, 1.0);
    } else {
        // rope from the head's hoop zig-zagging down to a ring low on the bowl
        const double low = c.y() + len * 0.5;
        QPainterPath zig;
        bool down = true;
        const int n = 8;
        for (int i = 0; i <= n; ++i, down = !down) {
            const double x = c.x() - r + 2 * r * i / n;
            const double u = (x - c.x()) / r;
            const double top = c.y() + ry * std::sqrt(std::max(0.0, 1 - u * u)) + 0.5;
            const QPointF pt(c.x() + (x - c.x()) * (down ? 1.0 : 0.55), down ? top : low);
            if (i == 0)
                zig.moveTo(pt);
            else
                zig.lineTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(ink(1.6, colour::outline));
        p.drawPath(zig);
        p.setPen(ink(0.8, QColor(236, 226, 190)));
        p.drawPath(zig);
        line(p, {c.x() - r, low}, {c.x() + r, low}, colour::outline, 1.0);
    }
    p.restore();
    // the head and its hoop
    ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry),
            kind == Hand::Barrel ? colour::metal : shell.darker(130));
    ellipse(p, QRectF(c.x() - r + 1.3, c.y() - ry + 1.1, 2 * r - 2.6, 2 * ry - 2.2), colour::drumHead, 0.6);
}

Drawing handDrumAlone(double r, double len, QColor shell, Hand kind) {
    const double ry = r * 0.62;
    return drawing(2 * r + 2, ry + len + 3, [=](QPainter &p) {
        handDrum(p, {r + 1, ry + 1}, r, len, shell, kind);
    });
}

// The tambor alegre standing, seen from above and a little in front, alone and as big as its
// footprint lets it be: its goat-skin head, plain with no dark patch, in a dark wooden hoop across
// the top, and under it the body of one log, straight-sided and narrowing down to its foot, so it
// never swells like a barrel. Pale cords zig-zag the whole way down from the head's hoop to a
// second hoop low on the body, and under that hoop, at the very foot, a close ring of big light
// wooden wedges is driven in. Squat with its wedges half-way up the cords, it was a tabla.
Drawing tamborAlegre() {
    return drawing(24, 21, [](QPainter &p) {
        p.setClipRect(QRectF(0, 0, 24, 21)); // the hoop's ends and the foot at the picture's edges
        const QPointF c(12, 3.7);
        const double r = 11.8, ry = 3.5, foot = 8.8, bot = 19.4, ringY = 13.6;
        const QColor wedge{246, 224, 172}, cord{248, 240, 214}, body = colour::woodMid;
        // where the body's side is at height `y`
        const auto half = [&](double y) { return r + (foot - r) * (y - c.y()) / (bot - c.y()); };
        // how far below the rim's middle line the front of a ring of half-width `w` comes
        const auto sag = [&](double w, double u) { return ry * w / r * std::sqrt(std::max(0.0, 1 - u * u)); };
        QPainterPath b;
        b.moveTo(c.x() - r, c.y());
        b.lineTo(c.x() - foot, bot);
        b.arcTo(QRectF(c.x() - foot, bot - sag(foot, 0), 2 * foot, 2 * sag(foot, 0)), 180, 180);
        b.lineTo(c.x() + r, c.y());
        b.closeSubpath();
        path(p, b, body);
        p.save();
        p.setClipPath(b, Qt::IntersectClip);
        flat(p, QRectF(c.x() + 5.0, c.y(), r, 20), body.darker(130)); // the shade down its far side
        flat(p, QRectF(c.x() - 8.0, c.y(), 1.5, 20), body.lighter(115));
        // the cords in V's from the head's hoop down to the low hoop and back up, pale on the wood
        // with no dark edging: edged, they ran together into a dark cage
        QPainterPath lacing;
        const int n = 4;
        for (int i = 0; i <= 2 * n; ++i) {
            const double u = -0.92 + 1.84 * i / (2 * n);
            const double y = i % 2 ? ringY : c.y();
            const QPointF at(c.x() + u * half(y), y + sag(half(y), u) - (i % 2 ? 0.2 : 0.0));
            if (i == 0)
                lacing.moveTo(at);
            else
                lacing.lineTo(at);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(cord, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(lacing);
        // the wedges driven in under the low hoop at the foot, broad heads up, narrower as they
        // turn away, with the shade under the hoop between them
        const double w = half(ringY);
        flat(p, QRectF(0, ringY + 1.5, 24, 10), body.darker(175));
        for (int i = 0; i < 6; ++i) {
            const double u = -0.83 + i * 0.332, x = c.x() + u * w;
            const double y = ringY + sag(w, u) - 0.2, hw = 1.1 * std::sqrt(1 - u * u) + 0.45;
            poly(p, QPolygonF({{x - hw, y}, {x + hw, y}, {x + hw * 0.5, y + 5.4}, {x - hw * 0.5, y + 5.4}}),
                 wedge, 0);
        }
        // the low hoop the cords pull down on, over the wedges
        p.setPen(QPen(colour::woodDeep, 1.2, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(c.x() - w, ringY - sag(w, 0), 2 * w, 2 * sag(w, 0)), 180 * 16, 180 * 16);
        p.restore();
        // the head in its wooden hoop
        ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), colour::woodDark);
        ellipse(p, QRectF(c.x() - r + 1.3, c.y() - ry + 0.8, 2 * r - 2.6, 2 * ry - 1.6), hide, 0.6);
    });
}

// The caja vallenata seen from above and a little in front, alone and filling its footprint: a
// player's thighs either side of it read as a person seen from above. A small, squat cone of warm
// wood, its one big pale head in a dark hoop filling the top of the picture, the body narrowing
// straight down to a foot well inside the head, and the cords laced in a bold zig-zag from the head's
// hoop to a ring round the foot. Straight-sided under its head it was a tabla's right-hand drum; a
// waist or a stem under a bowl would make it a djembe, and a tall body a conga.
Drawing cajaVallenata() {
    const double w = 17, h = 18;
    return drawing(w, h, [=](QPainter &p) {
        const double r = 7.9, ry = 3.4, foot = 4.8, bot = 15.4, sagFoot = ry * foot / r;
        const QPointF c(w / 2, ry + 0.5);
        const QPainterPath b = [&] { // the cone under the head
            QPainterPath body;
            body.moveTo(c.x() - r, c.y());
            body.lineTo(c.x() - foot, bot);
            body.arcTo(QRectF(c.x() - foot, bot - sagFoot, 2 * foot, 2 * sagFoot), 180, 180);
            body.lineTo(c.x() + r, c.y());
            body.closeSubpath();
            return body;
        }();
        const QColor shell(164, 80, 36); // warm varnished wood
        path(p, b, shell);
        // where the body's side is at height `y`, and how far the front of a ring there sags
        const auto half = [&](double y) { return r + (foot - r) * (y - c.y()) / (bot - c.y()); };
        const auto sag = [&](double y, double u) {
            return ry * half(y) / r * std::sqrt(std::max(0.0, 1 - u * u));
        };
        p.save();
        p.setClipPath(b);
        flat(p, QRectF(c.x() + 3.6, c.y(), r, h), shell.darker(135)); // the shade down its far side
        flat(p, QRectF(c.x() - 5.6, c.y(), 1.2, h), shell.lighter(120));
        // the zig-zag from the head's hoop down to the ring round the foot and back up, three V's
        // across the front with the wood showing between them
        const double ringY = bot - 1.2;
        QPainterPath lacing;
        for (int i = 0; i <= 6; ++i) {
            const double u = -0.88 + i * 0.88 / 3, y = i % 2 ? ringY : c.y();
            const QPointF at(c.x() + u * half(y), y + sag(y, u) - (i % 2 ? 0.0 : 0.6));
            if (i == 0)
                lacing.moveTo(at);
            else
                lacing.lineTo(at);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rope, 0.9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(lacing);
        p.restore();
        // the cord ring round the foot the lacing pulls down on
        const double rw = half(ringY) + 0.3, rs = sag(ringY, 0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::outline, 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(c.x() - rw, ringY - rs, 2 * rw, 2 * rs), 180 * 16, 180 * 16);
        p.setPen(QPen(rope, 1.2, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(c.x() - rw, ringY - rs, 2 * rw, 2 * rs), 180 * 16, 180 * 16);
        ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), colour::woodDeep);
        ellipse(p, QRectF(c.x() - r + 1.2, c.y() - ry + 0.9, 2 * r - 2.4, 2 * ry - 1.8), hide, 0.5);
    });
}

// An atabaque: a tall, slender drum of staves standing upright in its wooden stand, far taller for
// its head than a conga. What a crew knows it by is drawn boldest: the staves as broad bands of
// light and darker wood down the whole body; the ropes, pale and edged dark, running straight down
// them from where each is tied over the head's wooden hoop to a rope ring low on the body (a rope
// zig-zagging down read as a djembe's), with a ring of big light wooden wedges driven in under it
// like teeth, one under each rope; and the white cloth sash tied round its upper body. Nothing on
// it is metal: light bands round the staves, as a cooper binds a barrel, made it a conga on a stand. The
// stand is a frame of dark wood: a collar round the drum's waist on two legs that come straight down either
// side of it to the floor, tied by a rail low behind it. Legs splayed out from under the drum drew a goblet's
// foot and read as a djembe; a bow with long ends on the sash crossed the staves like a ribbon and hid them.
Drawing atabaque() {
    const double r = 7.5, len = 46, w = 2 * r + 8, ry = r * 0.62;
    const QColor wedge{226, 188, 124}, cloth{246, 244, 236}, clothShade{206, 204, 198};
    return drawing(w, ry + len + 3, [=](QPainter &p) {
        const QPointF c(w / 2, ry + 1);
        const double bot = c.y() + len, collarY = c.y() + len * 0.4, legX = w / 2 - 1.2;
        // the stand's rail low behind the drum, joining its legs
        rod(p, {c.x() - legX, bot - 6}, {c.x() + legX, bot - 6}, 1.2, colour::woodDeep);
        QPainterPath b; // a tall, slender body: a little fuller than the head, then narrowing to its foot
        b.moveTo(c.x() - r, c.y());
        b.cubicTo(c.x() - r * 1.12, c.y() + len * 0.3, c.x() - r * 0.95, c.y() + len * 0.7, c.x() - r * 0.66,
                  bot - 1);
        b.quadTo(c.x(), bot + 1.5, c.x() + r * 0.66, bot - 1);
        b.cubicTo(c.x() + r * 0.95, c.y() + len * 0.7, c.x() + r * 1.12, c.y() + len * 0.3, c.x() + r, c.y());
        b.closeSubpath();
        path(p, b, colour::woodMid);
        const double ringY = c.y() + len * 0.66, sashY = c.y() + len * 0.27;
        p.save();
        p.setClipPath(b);
        // the staves, broad bands of light and darker wood down the whole body, bending in a
        // little toward the foot
        const QColor staveLight = colour::woodMid, staveDark = colour::woodDark;
        for (int i = 0; i < 7; ++i) {
            const double x0 = c.x() - r * 1.2 + i * r * 2.4 / 7, x1 = x0 + r * 2.4 / 7;
            const auto in = [&](double x) { return x * 0.8 + c.x() * 0.2; };
            poly(p, QPolygonF({{x0, c.y()}, {x1, c.y()}, {in(x1), bot + 1}, {in(x0), bot + 1}}),
                 i % 2 ? staveDark : staveLight, 0);
            line(p, {x0, c.y()}, {in(x0), bot + 1}, colour::woodDeep, 0.6);
        }
        // the ropes straight down the staves from the head's hoop, each to its wedge: pale cord
        // edged dark so each shows whole against light and dark staves alike
        const int n = 6;
        const auto xAt = [&](int i) { return c.x() - r * 0.92 + i * r * 1.84 / (n - 1); };
        const auto tiedAt = [&](int i) { // where the rope is tied over the head's near hoop
            const double u = (xAt(i) - c.x()) / r;
            return QPointF(xAt(i), c.y() + ry * std::sqrt(std::max(0.0, 1 - u * u)) - 0.3);
        };
        for (int i = 0; i < n; ++i) {
            const QPointF from = tiedAt(i), to(xAt(i), ringY + 1);
            line(p, from, to, colour::outline, 2.0);
            line(p, from, to, rope, 1.0);
        }
        // the rope ring the ropes pull down on, and the shade under it between the wedges
        flat(p, QRectF(c.x() - r * 1.3, ringY, r * 2.6, 8), colour::woodDeep.darker(130));
        line(p, {c.x() - r * 1.3, ringY}, {c.x() + r * 1.3, ringY}, colour::outline, 2.4);
        line(p, {c.x() - r * 1.3, ringY}, {c.x() + r * 1.3, ringY}, rope, 1.2);
        p.restore();
        // the wedges driven in under the rope ring, one under each rope: big light wooden pegs,
        // broad heads up, the outer ones standing out past the drum's sides as a ring of teeth
        for (int i = 0; i < n; ++i) {
            const double x = xAt(i) + (i == 0 ? -0.8 : i == n - 1 ? 0.8 : 0.0), hw = 1.6;
            poly(p,
                 QPolygonF({{x - hw, ringY + 0.8},
                            {x + hw, ringY + 0.8},
                            {x + hw * 0.35, ringY + 8},
                            {x - hw * 0.35, ringY + 8}}),
                 wedge, 0.6);
        }
        // where each rope is tied over the head's hoop
        for (int i = 0; i < n; ++i)
            disc(p, tiedAt(i), 1.0, rope, 0.5);
        // the cloth sash tied round the upper body, its knot in front
        const double half = r * 1.1;
        box(p, QRectF(c.x() - half - 0.5, sashY, 2 * half + 1, 4.4), cloth, 0.8, 0.7);
        line(p, {c.x() - half, sashY + 3.4}, {c.x() + half, sashY + 3.4}, clothShade, 0.6);
        disc(p, {c.x() + 1.5, sashY + 2.2}, 1.6, cloth, 0.7);
        // the stand: its legs either side down to the floor and the collar round the drum's waist
        for (double s : {-1.0, 1.0})
            rod(p, {c.x() + s * legX, collarY - 1}, {c.x() + s * legX, bot + 1}, 1.6, colour::woodDark);
        // the collar's front curves round the drum as its head's rim does, so it reads as a ring
        // the drum stands in and not a shelf across it
        const double cw = r * 1.06, sag = cw * 0.62 * 0.8;
        QPainterPath collar;
        collar.moveTo(c.x() - legX - 1, collarY);
        collar.lineTo(c.x() - cw, collarY);
        collar.arcTo(QRectF(c.x() - cw, collarY - sag, 2 * cw, 2 * sag), 180, 180);
        collar.lineTo(c.x() + legX + 1, collarY);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::outline, 3.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(collar);
        p.setPen(QPen(colour::woodDark, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(collar);
        ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), colour::woodDark);
        ellipse(p, QRectF(c.x() - r + 1.3, c.y() - ry + 1.1, 2 * r - 2.6, 2 * ry - 2.2), hide, 0.6);
    });
}

// A nagara seen from above and in front: a round kettle of dark hammered iron standing on its
// own short foot ring, a light rim round its plain hide head, the hammer's dents catching the
// light on the bowl. A black spot on the head, or pale straps laced down the shell, made a
// tabla; a shining copper bowl read as a timpano.
void nagara(QPainter &p, QPointF c, double r) {
    const QColor iron{78, 70, 66}, metalLight{132, 124, 118}, metalDark{44, 40, 38}, dent{112, 104, 98};
    const double ry = r * 0.5, depth = r * 0.92; // the bowl's bottom lies `depth` below the rim
    // the foot ring it stands on, under the bowl's round bottom
    const double footW = r * 0.62, footY = c.y() + depth - 1.0;
    box(p, QRectF(c.x() - footW, footY, 2 * footW, std::max(2.4, r * 0.26)), metalDark, 0.6, 0.8);
    line(p, {c.x() - footW + 0.6, footY + 0.9}, {c.x() + footW - 0.6, footY + 0.9}, metalLight, 0.7);
    QPainterPath bowl;
    bowl.moveTo(c.x() - r, c.y());
    bowl.cubicTo(c.x() - r, c.y() + depth * 0.75, c.x() - r * 0.55, c.y() + depth, c.x(), c.y() + depth);
    bowl.cubicTo(c.x() + r * 0.55, c.y() + depth, c.x() + r, c.y() + depth * 0.75, c.x() + r, c.y());
    bowl.closeSubpath();
    path(p, bowl, iron);
    p.save();
    p.setClipPath(bowl);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metalDark, std::max(1.2, r * 0.22)));
    p.drawEllipse(QRectF(c.x() - r * 0.5, c.y() - depth * 0.9, r * 2.2, depth * 1.9)); // shade, right
    flat(p, QRectF(c.x() - r * 0.72, c.y() + 1, std::max(1.0, r * 0.14), depth * 0.6),
         metalLight);                          // the shine
    for (int i = 0; i < (r > 10 ? 5 : 3); ++i) // the hammer's dents, small and scattered
        disc(p, {c.x() - r * 0.3 + i * r * 0.22, c.y() + ry + depth * (i % 2 ? 0.12 : 0.3)}, 0.5, dent, 0);
    p.restore();
    // the light metal lip round the rim, then the plain hide head inside it
    ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), metalLight, 1.0);
    ellipse(p, QRectF(c.x() - r + 1.3, c.y() - ry + 1.0, 2 * r - 2.6, 2 * ry - 2.0), hide, 0.6);
}

// A nagara's stick (dagga): thin wood bent in one long curve from the grip to its beating end,
// as no drumstick or mallet is; drawn pale-cored in a dark edge so it shows on hide and iron.
void naqqaraStick(QPainter &p, QPointF grip, QPointF bow, QPointF tip) {
    QPainterPath s;
    s.moveTo(grip);
    s.quadTo(bow, tip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::outline, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
    p.setPen(QPen(QColor(150, 96, 56), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
}

// A six-bass: six steel barrels standing in two rows, each a full oil drum with its rolled
// hoops round the painted shell and a few large note fields on the chromed top; the player's
// rubber-tipped mallets lie on a drum. The front row hides the back row's lower shells.
void bassBarrel(QPainter &p, QPointF c, double r, double depth) {
    const double ry = r * 0.58, bottom = c.y() + depth;
    const QPainterPath shell = cylinderSide(c, r, bottom, ry);
    path(p, shell, barrelPaint);
    p.save();
    p.setClipPath(shell);
    flat(p, QRectF(c.x() + r * 0.5, c.y(), r, depth + ry + 1), barrelPaint.darker(130));
    flat(p, QRectF(c.x() - r * 0.7, c.y(), std::max(1.0, r * 0.14), depth + ry + 1),
         barrelPaint.lighter(135));
    p.setBrush(Qt::NoBrush);
    for (double t : {0.36, 0.72}) { // the rolled hoops
        const QRectF band(c.x() - r, c.y() + depth * t - ry, 2 * r, 2 * ry);
        p.setPen(ink(1.8, colour::outline));
        p.drawArc(band, 180 * 16, 180 * 16);
        p.setPen(ink(0.8, colour::metalLight));
        p.drawArc(band, 180 * 16, 180 * 16);
    }
    p.restore();
    ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), colour::metalLight); // the chrome rim
    ellipse(p, QRectF(c.x() - r + 1.3, c.y() - ry + 1, 2 * r - 2.6, 2 * ry - 2), pan, 0.5);
    for (int i = 0; i < 3; ++i) // three big note fields
        ellipse(p,
                QRectF(c.x() - r * 0.62 + i * r * 0.42, c.y() - ry * 0.45 + (i == 1 ? -ry * 0.15 : ry * 0.1),
                       r * 0.4, ry * 0.7),
                colour::metalLight, 0.4);
}

Drawing sixBass() {
    return drawing(102, 68, [](QPainter &p) {
        const double r = 16, ry = r * 0.58;
        for (int i = 0; i < 3; ++i)
            bassBarrel(p, {17 + i * 34.0, ry + 0.5}, r, 26);
        for (int i = 0; i < 3; ++i)
            bassBarrel(p, {17 + i * 34.0, 68 - 24 - ry - 0.5}, r, 24);
        for (double dy : {-1.6, 1.6}) { // the mallets on the middle front drum
            rod(p, {44, 33 + dy}, {60, 37 + dy}, 0.9, colour::woodMid);
            disc(p, {60.5, 37.2 + dy}, 1.8, QColor(60, 56, 52), 0.6);
        }
    });
}

Drawing fallback(const Item &) {
    return shellDrumAlone({10, 7, colour::wood});
}

const std::map<QString, Routine> table = {
    {"Atabaque", [](const Item &) { return atabaque(); }},
    {"Djembe", [](const Item &) { return handDrumAlone(10.5, 26, colour::woodDark, Hand::Goblet); }},
    {"TamborAlegre", [](const Item &) { return tamborAlegre(); }},
    {"CajaVallenata", [](const Item &) { return cajaVallenata(); }},
    {"Conga", [](const Item &) { return handDrumAlone(9.5, 28, colour::woodMid, Hand::Barrel); }},
    {"Conga_Double",
     [](const Item &) {
         // two congas side by side on their stand, the quinto a little smaller
         return drawing(44, 40, [](QPainter &p) {
             rod(p, {4, 37}, {40, 37}, 1.4, colour::metal);
             handDrum(p, {11, 7}, 10, 30, colour::woodMid, Hand::Barrel);
             handDrum(p, {33, 8}, 9.5, 29, colour::wood, Hand::Barrel);
         });
     }},
    {"Bongos",
     [](const Item &) {
         return drawing(30, 16, [](QPainter &p) {
             box(p, QRectF(11, 6, 8, 4), colour::woodDark, 0, 0.8);
             drumTop(p, {7, 8}, 6.5, colour::woodMid);
             drumTop(p, {22, 8}, 7.5, colour::woodMid);
         });
     }},
    {"Timbales",
     [](const Item &) {
         // two shallow chrome shells side by side on one stand, the cowbell between them and the
         // pair of plain sticks lying across: bongos are small wooden cups joined by a block
         return drawing(40, 26, [](QPainter &p) {
             tripod(p, {20, 16}, 10, 90, colour::metal, 1.2);
             box(p, QRectF(16, 1, 8, 7), colour::metalDark, 1); // cowbell between the shells
             shellDrum(p, {9, 9}, {8, 5, colour::metalLight, Hardware::Lugs, 4, false, colour::metalLight});
             shellDrum(p, {31, 9},
                       {8.5, 5, colour::metalLight, Hardware::Lugs, 4, false, colour::metalLight});
             for (double dx : {0.0, 3.0})
                 rod(p, {4 + dx, 21}, {16 + dx, 5}, 0.9, colour::wood);
         });
     }},
    {"Tabla",
     [](const Item &) {
         // an unequal pair on their ring cushions: the big rounded metal bayan with its black
         // spot set off-centre, and the small tall wooden dayan laced with straps and blocks
         return drawing(32, 23, [](QPainter &p) {
             const QColor cushion{150, 40, 48};
             for (const QRectF &r : {QRectF(1.5, 15, 16, 6), QRectF(20, 17, 11, 5)})
                 ellipse(p, r, cushion, 0.8);
             QPainterPath bowl; // the bayan's belly bulges wider than its head
             bowl.moveTo(1.5, 7);
             bowl.cubicTo(-0.5, 13, 3, 18.5, 9.5, 18.5);
             bowl.cubicTo(16, 18.5, 19.5, 13, 17.5, 7);
             bowl.closeSubpath();
             path(p, bowl, copper);
             flat(p, QRectF(4, 9, 1.5, 6), copper.lighter(125));
             ellipse(p, QRectF(1.5, 2.5, 16, 9), leatherDark, 0.8); // the braided rim
             ellipse(p, QRectF(2.7, 3.4, 13.6, 7.2), colour::drumHead, 0.5);
             ellipse(p, QRectF(4.2, 4.6, 6, 3.6), colour::outline, 0); // syahi, off-centre
             QPainterPath shell; // the dayan: narrower at the head, tall
             shell.moveTo(21, 4);
             shell.lineTo(20.2, 17);
             shell.quadTo(25.5, 21, 30.8, 17);
             shell.lineTo(30, 4);
             shell.closeSubpath();
             path(p, shell, colour::woodMid);
             for (double x : {22.0, 24.0, 26.0, 28.0}) // the lacing straps
                 line(p, {x + 0.5, 5.5}, {x + 0.2 * (x - 25), 18.5}, leatherDark, 0.6);
             for (double x : {21.8, 25.5, 29.2}) // the tuning blocks
                 box(p, QRectF(x - 1, 12.5, 2, 3.4), colour::woodDeep, 0.4, 0.4);
             ellipse(p, QRectF(20.5, 1, 10, 6), leatherDark, 0.8);
             ellipse(p, QRectF(21.4, 1.7, 8.2, 4.6), colour::drumHead, 0.5);
             ellipse(p, QRectF(23.8, 2.9, 3.4, 2.2), colour::outline, 0); // syahi, centred
         });
     }},
    {"Nagada",
     [](const Item &) {
         // the pair apart on the floor, the bass far larger on the left, and the two curved
         // sticks the player beats them with, their grips together on the floor between the
         // drums, each bending in one long arc over to its drum's head: sticks lying inside the
         // rims blended into the bowls and the pair read as bongos or a tabla
         return drawing(46, 24, [](QPainter &p) {
             p.setClipRect(QRectF(-2, 0, 50, 21)); // the bass's foot at the picture's edge
             nagara(p, {12.8, 6.6}, 12.2);
             nagara(p, {38.2, 9.8}, 8);
             naqqaraStick(p, {24.6, 19.8}, {24.0, 3.0}, {10.0, 5.4});
             naqqaraStick(p, {27.4, 19.8}, {29.0, 5.0}, {39.6, 8.8});
         });
     }},
    {"Cajon",
     [](const Item &) {
         return drawing(20, 20, [](QPainter &p) {
             box(p, QRectF(0, 0, 20, 20), colour::wood);
             flat(p, QRectF(1, 16, 18, 3), colour::woodDark); // the playing plate at the front
             for (QPointF s : {QPointF(3, 3), QPointF(17, 3)})
                 disc(p, s, 0.8, colour::woodDeep, 0);
             line(p, {1, 16}, {19, 16}, colour::outline, 0.6);
         });
     }},
    {"Matka",
     [](const Item &) {
         // a clay pot, not a drum head: the round belly with its painted band, and the narrow
         // dark mouth on top that the player slaps
         return drawing(26, 26, [](QPainter &p) {
             ellipse(p, QRectF(0, 3, 26, 23), clay);
             p.save();
             QPainterPath belly;
             belly.addEllipse(QRectF(0.5, 3.5, 25, 22));
             p.setClipPath(belly);
             flat(p, QRectF(18, 3, 9, 23), clay.darker(118)); // shade on the right
             p.restore();
             p.setPen(ink(1.6, clayDark));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(1.5, 6, 23, 16), 200 * 16, 140 * 16); // the painted band round the belly
             p.setPen(ink(0.7, QColor(236, 214, 170)));
             for (double x = 5; x < 22; x += 3)
                 p.drawLine(QPointF(x, 19.5), QPointF(x + 1.5, 21));       // the band's painted ticks
             ellipse(p, QRectF(5.5, 6, 15, 8), QColor(210, 130, 92), 0.8); // shoulder highlight
             ellipse(p, QRectF(7.5, 0, 11, 7), clayDark);                  // the rim of the neck
             ellipse(p, QRectF(9.5, 1.5, 7, 4), QColor(40, 22, 16), 0.5);  // the open mouth
         });
     }},
    {"Daf",
     [](const Item &) {
         // a big frame drum, about half a metre across (twice a tambourine): a thin dark wooden
         // hoop with no jingle slots, a wide pale goatskin head with a line of calligraphy in
         // dark ink across it, and what a crew names it by, the small iron rings linked into a
         // chain that hangs round the inside of the hoop, seen through the head near its edge.
         // The chain is drawn as a chain, each open ring joined to the next by a link seen edge
         // on, so it runs unbroken round the hoop: rings standing apart, each a bright loop,
         // read as a tambourine's jingles, and rings packed edge to edge as one grey band, a
         // djembe's rope. It hangs from hooks at uneven places and sags inward between them by
         // uneven amounts, as a loose chain does; no chain at all would be a bodhran.
         return drawing(30, 30, [](QPainter &p) {
             const QPointF c(15, 14.5);
             const QColor goatskin(236, 222, 188), iron(44, 44, 50), steel(176, 178, 186),
                 inkBrown(70, 40, 28);
             ellipse(p, QRectF(0, 1, 30, 29), colour::woodMid); // the hoop's shallow depth at the front
             disc(p, c, 14.5, colour::woodMid);
             disc(p, c, 13.6, goatskin, 0.6); // a wide head inside a thin hoop
             // the calligraphy: tall upright strokes standing on one long swash that sweeps
             // right to left and turns up at its end, with dots beside them, as Persian script
             // runs; the strokes of unequal height so no two marks sit like eyes over a mouth
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(inkBrown, 1.1, Qt::SolidLine, Qt::RoundCap));
             QPainterPath swash(QPointF(17.5, 14));
             swash.cubicTo(QPointF(17, 18.5), QPointF(13, 16), QPointF(11.5, 17.5));
             swash.cubicTo(QPointF(10, 19.5), QPointF(8.5, 19.5), QPointF(7, 17.5));
             p.drawPath(swash);
             for (const auto &[top, foot] : {std::pair{QPointF(21, 9.5), QPointF(20, 17)},
                                             std::pair{QPointF(15.5, 10), QPointF(14.5, 16.5)},
                                             std::pair{QPointF(12.5, 12.5), QPointF(12, 17)}})
                 p.drawLine(top, foot);
             for (QPointF dot : {QPointF(9.5, 14.5), QPointF(17.8, 11.2), QPointF(9, 21)})
                 poly(p,
                      QPolygonF({dot + QPointF(0, -0.8), dot + QPointF(0.8, 0), dot + QPointF(0, 0.8),
                                 dot + QPointF(-0.8, 0)}),
                      inkBrown, 0);
             // where the hooks hold the chain, and how far it sags between one hook and the next
             const double hooks[] = {0, 41, 79, 122, 160, 201, 238, 284, 318, 360};
             const double sags[] = {1.4, 2.8, 0.9, 2.4, 3.1, 1.1, 2.7, 0.9, 2.2};
             QList<QPointF> along;
             for (int h = 0; h < 9; ++h)
                 for (int k = 0; k < 40; ++k) {
                     const double t = k / 40.0, a = hooks[h] + t * (hooks[h + 1] - hooks[h]);
                     along << polar(c, 11.6 - sags[h] * std::sin(M_PI * t), a);
                 }
             // the links, evenly along the chain: open rings, and between them links on edge
             QList<QPointF> links{along.first()};
             for (QPointF at : along)
                 if (QLineF(links.last(), at).length() >= 2.45 && QLineF(along.first(), at).length() >= 2.45)
                     links << at;
             if (links.size() % 2)
                 links.removeLast();
             for (int i = 1; i < links.size(); i += 2) { // the edge-on links, a short bar each
                 const QPointF a = links[i - 1], b = links[(i + 1) % links.size()];
                 line(p, a + (links[i] - a) * 0.45, links[i] + (b - links[i]) * 0.55, iron, 1.1);
                 line(p, a + (links[i] - a) * 0.6, links[i] + (b - links[i]) * 0.4, steel, 0.4);
             }
             for (int i = 0; i < links.size(); i += 2) { // the open rings
                 p.setBrush(Qt::NoBrush);
                 p.setPen(ink(0.95, iron));
                 p.drawEllipse(links[i], 1.75, 1.75);
                 p.setPen(ink(0.4, steel));
                 p.drawEllipse(links[i], 1.75, 1.75);
             }
             for (int h = 0; h < 9; ++h) // the hooks, on the hoop's inside
                 disc(p, polar(c, 13.0, hooks[h]), 0.8, iron, 0);
         });
     }},
    {"Tambourine",
     [](const Item &) {
         // A tambourine is named by its jingles: pairs of bright metal discs, one overlapping
         // the next, in slots cut through the wooden frame, set in three groups of two slots with
         // bare frame between, and a player's hand gripping the bare stretch at the lower left.
         // Slots evenly round the rim read as a drum's lugs; the hand says nothing holds it up.
         return drawing(20, 20, [](QPainter &p) {
             const QPointF c(10, 10);
             const QColor slot(40, 28, 20), jingle(240, 241, 246), jingleEdge(96, 100, 110);
             disc(p, c, 9.6, colour::wood);
             ring(p, c, 9.0, colour::woodMid, 0.4); // the frame's rounded top edge
             disc(p, c, 5.4, colour::drumHead, 0.6);
             for (double group : {215.0, 335.0, 75.0})
                 for (double a : {group - 17.0, group + 17.0}) {
                     p.save();
                     p.translate(polar(c, 7.5, a));
                     p.rotate(a + 90);
                     box(p, QRectF(-2.2, -1.7, 4.4, 3.4), slot, 0.9, 0);
                     for (double dx : {-0.6, 0.6}) { // the pair, the second lying over the first
                         disc(p, {dx, 0}, 1.55, jingleEdge, 0);
                         disc(p, {dx - 0.15, -0.15}, 1.2, jingle, 0);
                     }
                     p.restore();
                 }
             // the hand round the bare frame: the back of it over the rim, the thumb on the head,
             // the arm cut off at the picture's edge
             p.setClipRect(QRectF(0, 0, 20, 20));
             const QPointF wrist = polar(c, 12.0, 140), grip = polar(c, 7.0, 140);
             rod(p, wrist, grip, 5.0, colour::skin);
             rod(p, grip, polar(c, 4.6, 118), 1.8, colour::skin); // the thumb
             const QColor crease(176, 128, 96);
             for (double off : {-1.2, 0.0, 1.2}) // the knuckles of the fingers wrapped under
                 line(p, polar(polar(c, 8.6, 140), off, 50), polar(polar(c, 7.0, 140), off, 50), crease, 0.5);
         });
     }},
    {"Tamborim",
     [](const Item &) {
         // A small drum seen from high above, standing on its own: a nearly round pale head in
         // a bright steel rim over a short steel shell with its dark tension lugs, and one short
         // thin stick lying on the head, wholly inside the rim and clear of its middle. Nothing
         // leaves the drum: a stick running out past the rim read as a banjo's neck, a hand
         // under it as a microphone's handle. No jingles either, which make a tambourine.
         return drawing(17, 26, [](QPainter &p) {
             const QPointF c(8.5, 8.2);
             const double r = 7.9, ry = 7.3, depth = 9.8;
             const QColor steel(206, 210, 218), lug(34, 34, 38), stick(126, 84, 48);
             const QPainterPath shell = cylinderSide(c, r - 0.1, c.y() + depth, ry);
             path(p, shell, steel, 0.9);
             p.save();
             p.setClipPath(shell);
             flat(p, QRectF(c.x() + r * 0.45, c.y(), r, depth + ry + 1), steel.darker(122)); // shade, right
             // the bottom hoop, a second steel band round the shell's foot
             p.setPen(ink(1.6, steel.darker(140)));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(c.x() - r + 0.8, c.y() + depth - ry + 0.8, 2 * r - 1.6, 2 * ry - 2.2), 190 * 16,
                       160 * 16);
             p.restore();
             for (int i = 0; i < 5; ++i) { // the lugs round the shell's front
                 const double u = -0.8 + 0.4 * i, x = c.x() + u * r;
                 const double y = c.y() + ry * std::sqrt(1 - u * u) + depth * 0.5 - 1.2;
                 box(p, QRectF(x - 0.8, y - 1.6, 1.6, 3.2), lug, 0, 0.3);
             }
             ellipse(p, QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry), steel, 0.9); // the rim
             ellipse(p, QRectF(c.x() - r + 1.4, c.y() - ry + 1.3, 2 * r - 2.8, 2 * ry - 2.6),
                     colour::drumHead, 0.6);
             // the stick, lying on the head's lower half, its bead toward the right
             rod(p, {3.6, 11.0}, {12.6, 9.0}, 1.0, stick);
             disc(p, {12.8, 8.95}, 0.9, stick.darker(130), 0.4);
         });
     }},
    {"Triangle",
     [](const Item &) {
         // A triangle of thick polished steel standing on its base, point at the top, its ends
         // stopping well short of each other at the lower left corner. Lit bright down the middle
         // of each bar and edged dark, it is one bent bar, not a stand's legs: nothing leaves it,
         // no string, clip, pole or beater, which all read as a stand's pole or boom.
         return drawing(18, 18, [](QPainter &p) {
             QPainterPath t;
             t.moveTo(7.0, 15.6);
             t.lineTo(16.2, 15.6);
             t.lineTo(9.0, 2.4);
             t.lineTo(2.4, 12.9);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(colour::outline, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawPath(t);
             p.setPen(QPen(QColor(212, 216, 224), 1.9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.drawPath(t);
             p.setPen(QPen(QColor(252, 252, 253), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.drawPath(t); // the polish along each bar
         });
     }},
    {"Cowbell",
     [](const Item &) {
         return drawing(16, 18, [](QPainter &p) {
             rod(p, {8, 0.5}, {8, 4}, 1.5, colour::metal);
             poly(p, QPolygonF({{5, 3}, {11, 3}, {15, 17}, {1, 17}}), colour::metalDark);
             poly(p, QPolygonF({{3.5, 13}, {12.5, 13}, {13.5, 16}, {2.5, 16}}), colour::outline, 0);
         });
     }},
    {"Maracas",
     [](const Item &) {
         return drawing(18, 18, [](QPainter &p) {
             rod(p, {6, 7}, {15, 17}, 1.6, colour::woodDark);
             rod(p, {12, 7}, {3, 17}, 1.6, colour::woodDark);
             ellipse(p, QRectF(0, 0, 9, 9), QColor(200, 60, 48));
             ellipse(p, QRectF(9, 0, 9, 9), QColor(226, 170, 60));
         });
     }},
    {"GuiraDomInicana",
     [](const Item &) {
         // The güira lying on its side: a long tube of bright sheet metal, lit along its round top
         // and shaded under it, its closed end rolled and its open end an oval of the dark
         // inside, the punched bumps in close staggered rows all over it as on a grater, each a
         // dark dent under a bright raised lip, and the handle a loop of steel standing clear over
         // its back on two posts, the floor showing through. Below it lies its scraper, plainly a
         // fork: a round wooden handle, a steel neck that spreads into the fork's head, and the
         // long bare tines running on from it with the floor between them, bright steel and never
         // black, so they read as neither a lead nor a pair of sticks: a tube, not a board (a
         // washboard) or beads (a cabasa).
         return drawing(30, 24, [](QPainter &p) {
             for (double x : {6.5, 21.5}) // the handle's posts
                 rod(p, {x, 4.5}, {x, 2.2}, 1.0, colour::metal);
             p.setBrush(Qt::NoBrush);
             p.setPen(ink(2.6));
             p.drawLine(QPointF(6.5, 1.5), QPointF(21.5, 1.5));
             p.setPen(ink(1.2, colour::metal));
             p.drawLine(QPointF(6.5, 1.5), QPointF(21.5, 1.5));
             const QRectF tube(1, 4, 26, 11);
             box(p, tube, colour::metalLight, 3.5);
             p.save();
             QPainterPath inside;
             inside.addRoundedRect(tube.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
             p.setClipPath(inside);
             flat(p, QRectF(1, 5.5, 26, 1.5), QColor(240, 242, 246)); // the light along its round top
             flat(p, QRectF(1, 11.5, 26, 1.5), colour::metal);        // the shade under it
             flat(p, QRectF(1, 13, 26, 2), colour::metalDark);
             p.restore();
             for (int row = 0; row < 3; ++row) // the punched bumps: a dent under a bright lip
                 for (int x = 5 + row % 2; x < 24; x += 2) {
                     const double y = 6.5 + row * 2.0;
                     p.fillRect(QRectF(x, y, 1, 1), QColor(250, 251, 253));
                     p.fillRect(QRectF(x, y + 1, 1, 1), QColor(72, 74, 82));
                 }
             line(p, {3.2, 4.5}, {3.2, 14.5}, colour::outline, 0.8);         // the rolled closed end
             ellipse(p, QRectF(24.0, 4, 5.2, 11), colour::metalLight, 1.0);  // the open end's rim
             ellipse(p, QRectF(24.9, 5.1, 3.4, 8.8), QColor(58, 60, 66), 0); // and the dark inside
             // the scraper: the wooden handle, the steel neck spreading into the fork's head, and
             // the bright tines with the floor between them, each ending in a point
             rod(p, {1.8, 20}, {7.5, 20}, 2.4, QColor(176, 112, 58));
             poly(p, QPolygonF({{8, 19}, {8, 21}, {12, 23.6}, {12, 16.4}}), colour::metal, 0.6);
             for (double y : {17.0, 19.0, 21.0, 23.0})
                 p.fillRect(QRectF(12, y, y == 17.0 || y == 23.0 ? 14 : 15, 1), colour::metalDark);
         });
     }},
    {"Kalimba",
     [](const Item &) {
         return drawing(18, 16, [](QPainter &p) {
             box(p, QRectF(0, 0, 18, 16), colour::wood, 2);
             disc(p, {9, 11}, 2.2, colour::woodDeep, 0.5);
             line(p, {2, 5}, {16, 5}, colour::metalDark, 1);
             for (int i = 0; i < 7; ++i)
                 line(p, {3.5 + i * 1.8, 1.5}, {3.5 + i * 1.8, 6.5 + (i % 4)}, colour::metalLight, 0.9);
         });
     }},
    {"PercussionPad",
     [](const Item &) {
         // A drummer's pad on its stand: round black rubber drum pads, each in its pale rim, set
         // close in a dark housing with only a thin strip of buttons along the player's edge;
         // under it the stand's clamp on its tripod, and the pair of drumsticks that play it
         // laid across it. Rows of square pads under a screen read as a sampler.
         return drawing(30, 24, [](QPainter &p) {
             const QPointF hub(15, 18.5);
             for (double deg : {35.0, 145.0}) {
                 const QPointF foot = polar(hub, 7, deg);
                 rod(p, hub, foot, 1.1, colour::metal);
                 disc(p, foot, 1.2, QColor(40, 40, 44), 0);
             }
             box(p, QRectF(12.5, 16, 5, 4), colour::metalDark, 0.6, 0.6); // the clamp
             disc(p, {15, 20.2}, 1.2, colour::metalLight, 0.5);           // its wing bolt
             box(p, QRectF(0.5, 0.5, 29, 16), QColor(64, 64, 70), 2, 1.2);
             flat(p, QRectF(4, 1.6, 22, 1.4), QColor(92, 92, 100)); // the button strip
             for (double x : {6.0, 9.0, 12.0})
                 disc(p, {x, 2.3}, 0.6, colour::metalLight, 0);
             disc(p, {24, 2.3}, 0.7, QColor(230, 60, 40), 0); // a LED
             const QColor rubber(22, 22, 24), rim(196, 198, 206);
             for (int i = 0; i < 3; ++i) // the three pads on the back row, the two big ones in front
                 disc(p, {5.5 + i * 9.5, 6.8}, 3.6, rim, 0.5);
             for (int i = 0; i < 2; ++i)
                 disc(p, {10.25 + i * 9.5, 12.2}, 3.9, rim, 0.5);
             for (int i = 0; i < 3; ++i)
                 disc(p, {5.5 + i * 9.5, 6.8}, 2.4, rubber, 0);
             for (int i = 0; i < 2; ++i)
                 disc(p, {10.25 + i * 9.5, 12.2}, 2.7, rubber, 0);
             // the pair of drumsticks laid on it, butts out over the front edge, beaded tips in
             const QColor hickory(222, 186, 128);
             for (const auto &[butt, tip] : {std::pair{QPointF(1.5, 22.5), QPointF(11.5, 10)},
                                             std::pair{QPointF(6.5, 23), QPointF(15, 11)}}) {
                 rod(p, butt, tip, 1.0, hickory);
                 disc(p, tip, 1.0, hickory.lighter(108), 0.5);
             }
         });
     }},
    // spun aluminium, as most are on stage: a wooden-looking goblet reads as a djembe
    {"Dhumbuk", [](const Item &) { return darbuka(aluminium); }},
    // the same goblet in glazed and painted clay, as many are made
    {"Tarabuka", [](const Item &) { return darbuka(glazedClay); }},
    {"Dholak", [](const Item &) { return dholak(); }},
    {"TamboraDomInicana", [](const Item &) { return tambora(); }},
    {"BassDrum",
     [](const Item &) {
         // Concert bass drum on its side in a wheeled frame, turned a little so the near
         // head shows round with its hoop and rods; the far head is the rim at the right.
         return drawing(52, 60, [](QPainter &p) {
             for (double y : {4.5, 55.5}) // frame rails and casters
                 rod(p, {2, y}, {50, y}, 1.6, colour::metal);
             for (QPointF w : {QPointF(3, 4.5), QPointF(49, 4.5), QPointF(3, 55.5), QPointF(49, 55.5)})
                 disc(p, w, 2.2, colour::amp, 0.8);
             QPainterPath shell;
             shell.moveTo(17, 3);
             shell.lineTo(36, 3);
             shell.cubicTo(44, 3, 44, 57, 36, 57);
             shell.lineTo(17, 57);
             shell.closeSubpath();
             path(p, shell, colour::woodMid);
             flat(p, QRectF(20, 4, 16, 3), colour::wood);
             p.setPen(ink(2.0, colour::woodDark)); // far hoop
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(30, 3.5, 12, 53), -90 * 16, 180 * 16);
             for (double y = 9; y < 54; y += 9) // tension rods from hoop to hoop
                 line(p, {18, y}, {37, y}, colour::metalLight, 0.8);
             ellipse(p, QRectF(5, 2, 24, 56), colour::woodDark);      // near hoop
             ellipse(p, QRectF(7, 4, 20, 52), colour::drumHead, 0.8); // near head
             for (int i = 0; i < 10; ++i)
                 disc(p, {17 + 11 * std::cos(i * M_PI / 5), 30 + 27 * std::sin(i * M_PI / 5)}, 1.0,
                      colour::metalLight, 0.4);
             rod(p, {12, 50}, {22, 38}, 1.0, colour::woodDeep); // the beater resting on the head
             disc(p, {23, 36.5}, 2.8, QColor(230, 220, 196), 0.8);
         });
     }},
    {"KickDrum",
     [](const Item &) {
         // A 22" kick lies on its side, so from above it is its long wooden shell, shaded darker
         // toward the two sides where it curves away, with a dark hoop across each end: the
         // batter side toward the drummer (up), the front head toward the audience. Its lugs
         // stand out along both sides, the spurs splay out from the front corners, and the
         // pedal's footboard points at the drummer with its beater reaching the batter hoop.
         return drawing(36, 40, [](QPainter &p) {
             const QColor hoop{54, 46, 40}, felt{226, 214, 188};
             for (double side : {-1.0, 1.0}) { // spurs, under the shell where they are clamped
                 rod(p, {18 + side * 12.5, 32}, {18 + side * 16.4, 38.6}, 1.2, colour::metal);
                 const QPointF tip(18 + side * 16.4, 38.6); // its rubber tip
                 rod(p, {18 + side * 15.8, 37.6}, tip, 1.2, QColor(40, 40, 42));
             }
             // the pedal: two posts clamped to the hoop with the axle between them, and the
             // footboard hinged at a heel plate toward the drummer
             line(p, {13, 7.5}, {23, 7.5}, colour::metalDark, 1.2);
             box(p, QRectF(11, 5, 3, 5), colour::metal, 0, 0.7);
             box(p, QRectF(22, 5, 3, 5), colour::metal, 0, 0.7);
             box(p, QRectF(15, 0, 6, 8), colour::metalDark, 0, 1); // the footboard
             flat(p, QRectF(16, 1, 4, 1.5), QColor(72, 72, 78));   // heel plate
             for (double y : {13.0, 19.5, 26.0}) {                 // lugs, three a side
                 box(p, QRectF(0.5, y, 2.5, 3), colour::metalLight, 0, 0.7);
                 box(p, QRectF(33, y, 2.5, 3), colour::metalLight, 0, 0.7);
             }
             QLinearGradient round(2, 0, 34, 0);
             round.setColorAt(0.0, colour::woodDark);
             round.setColorAt(0.16, colour::woodMid);
             round.setColorAt(0.42, QColor(226, 156, 90));
             round.setColorAt(0.62, colour::wood);
             round.setColorAt(0.86, colour::woodMid);
             round.setColorAt(1.0, colour::woodDark);
             p.setPen(ink(1));
             p.setBrush(round);
             p.drawRect(QRectF(2.5, 9.5, 31, 25));            // the shell
             box(p, QRectF(1, 9, 34, 3), hoop, 0, 1);         // batter hoop
             box(p, QRectF(1, 32, 34, 3), hoop, 0, 1);        // front hoop
             for (double x : {6.0, 12.0, 18.0, 24.0, 30.0}) { // tension rods from the hoops
                 line(p, {x, 12.5}, {x, 14}, colour::metalLight, 0.8);
                 line(p, {x, 30}, {x, 31.5}, colour::metalLight, 0.8);
             }
             rod(p, {18, 7.5}, {18, 9.5}, 1.0, colour::metalDark); // the beater's shaft
             disc(p, {18, 8.2}, 1.8, felt, 0.7);                   // and its felt on the head
         });
     }},
    // shallow chrome snare on its basket stand, toms of growing depth, the deep aluminium surdo
    // with long tension rods from hoop to hoop
    {"SnareDrum",
     [](const Item &) {
         return shellDrumAlone({11, 4.5, colour::metalLight, Hardware::Lugs, 6, true, colour::metalLight,
                                Shell::SnareStrainer});
     }},
    // rack toms, a 10" and a 12", tilted toward the player and hung from the holder's arm at
    // the side bracket; no stand and no strainer. The 10" is the smaller and shallower one.
    {"Tom1",
     [](const Item &) {
         return rackTomAlone(7.2, 5.6, {17.6, 25.5}, 7.6);
     }},
    {"Tom2",
     [](const Item &) {
         return rackTomAlone(8.8, 6.4, {20.6, 29.5}, 7.2);
     }},
    {"FloorTom",
     [](const Item &) {
         return shellDrumAlone({12.5, 15, colour::wood, Hardware::Lugs, 5, true});
     }},
    {"Surdo",
     [](const Item &) {
         // a samba bass drum: a big head over a shell plainly deeper than the snare or any tom,
         // long rods down its shiny aluminium side from hoop to hoop and their tops all round the
         // hoop, the metal's bright streak and dark edge running the shell's whole depth, carried
         // on a strap of broad striped webbing that runs up from the hooks on either side of the
         // shell. Its mallet is what a crew knows it by: a big soft ball of wine-red felt, plainly wider
         // than its short handle is long, lying on the head; a thin stick with a small tip reads as
         // a snare with its drumstick. No stand and no throw-off.
         const Shell d{12.5, 24.3, QColor(206, 210, 218), Hardware::LongRods, 6, false, colour::metalDark};
         const double ry = headHalfHeight(d);
         return drawing(34, 2 * ry + d.depth, [=](QPainter &p) {
             const QPointF c(17, ry);
             shellDrum(p, c, d);
             {
                 // the polished aluminium: a bright streak and a dark edge down the whole shell
                 const QPainterPath side = cylinderSide(c, d.r, c.y() + d.depth, ry);
                 QPainterPath hoop;
                 hoop.addEllipse(QRectF(c.x() - d.r, c.y() - ry, 2 * d.r, 2 * ry));
                 p.save();
                 p.setClipPath(side.subtracted(hoop));
                 flat(p, QRectF(c.x() - d.r * 0.42, c.y(), 2, d.depth + ry + 1), QColor(250, 251, 253));
                 flat(p, QRectF(c.x() + d.r * 0.8, c.y(), d.r, d.depth + ry + 1), QColor(132, 136, 146));
                 p.restore();
                 p.setPen(ink(1.0));
                 p.setBrush(Qt::NoBrush);
                 p.drawPath(side.subtracted(hoop));
             }
             for (int i = 0; i < 12; ++i) { // the rods' tops on the hoop, all the way round
                 const double a = qDegreesToRadians(i * 30.0 + 15);
                 disc(p, {c.x() + (d.r - 0.6) * std::cos(a), c.y() + (ry - 0.5) * std::sin(a)}, 0.9,
                      colour::metalLight, 0.4);
             }
             for (double side : {-1.0, 1.0}) {
                 // the strap, out and up to the player's shoulders, and its woven stripe
                 const QPointF hook(c.x() + side * (d.r + 0.3), c.y() + 5.5),
                     shoulder(c.x() + side * 14.6, 1.2);
                 rod(p, hook, shoulder, 2.0, QColor(30, 92, 60));
                 line(p, hook, shoulder, QColor(236, 196, 52), 0.6);
                 disc(p, hook, 1.3, colour::metalLight, 0.5); // the hook
             }
             // the mallet: a short thick wooden handle, and a big round ball of wine-red felt on the head
             const QPointF ball(c.x() - 3.0, c.y() + 0.2), grip(c.x() + 7.0, c.y() + 2.6);
             rod(p, ball, grip, 2.2, colour::woodDark);
             disc(p, ball, 4.6, QColor(112, 34, 40), 1.0);
             disc(p, ball + QPointF(-1.4, -1.4), 1.6, QColor(150, 66, 70), 0); // the felt's soft sheen
         });
     }},
    {"Timpani1", [](const Item &) { return timpani(24); }},
    {"Timpani2", [](const Item &) { return timpani(22); }},
    {"Timpani3", [](const Item &) { return timpani(19.5); }},
    {"Timpani4", [](const Item &) { return timpani(17); }},
    {"TenorPan", [](const Item &) { return tenorPan(); }},
    {"GuitarPan",
     [](const Item &) {
         return drawing(54, 28, [](QPainter &p) {
             box(p, QRectF(12, 12, 30, 4), colour::metal, 0, 0.8);
             steelPan(p, {13.5, 14}, 13.5);
             steelPan(p, {40.5, 14}, 13.5);
         });
     }},
    {"SixBass", [](const Item &) { return sixBass(); }},
};

const Registrar reg("drum/percussion", Viewpoint::AboveFrontFace, byLabel(table, fallback));

} // namespace

namespace inst {
void paintConga(QPainter &p, QPointF head, double r, double length, const QColor &shell) {
    handDrum(p, head, r, length, shell, Hand::Barrel);
}
} // namespace inst
} // namespace art
