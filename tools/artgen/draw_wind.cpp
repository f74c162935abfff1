// Wind and brass instruments, lying flat with the mouthpiece upstage and the bell
// towards the audience; players hold them the same way. The euphonium and the tuba show their
// side, bell up, since that outline is what tells them apart.
#include "draw_instruments.h"

#include <QHash>
#include <QtMath>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace art::inst {

namespace {

using namespace colour;

const QColor blackwood{46, 42, 42}, silver = metalLight;

void keysAlong(QPainter &p, double from, double to, double x, int n) {
    for (int i = 0; i < n; ++i) {
        const double y = from + (to - from) * (i + 0.5) / n;
        outlined(p, ellipse({x, y}, 0.9, 0.9), silver, 0.4);
    }
}

// A straight tube with a flared or bulbed bell.
void tube(QPainter &p, double length, double width, double bell, const QColor &c, int keys,
          bool bulb = false) {
    QPainterPath body;
    body.moveTo(-width / 2, 0);
    body.lineTo(width / 2, 0);
    body.lineTo(width / 2, length - bell * 1.5);
    body.quadTo(width / 2, length, bell, length);
    body.lineTo(-bell, length);
    body.quadTo(-width / 2, length, -width / 2, length - bell * 1.5);
    body.closeSubpath();
    outlined(p, body, c);
    if (bulb)
        outlined(p, ellipse({0, length - bell}, bell, bell * 1.2), c);
    keysAlong(p, length * 0.2, length * 0.8, 0, keys);
}

// A shape symmetric about the instrument's axis (x = 0): across the top at half-width `a`,
// down the right by a curve through `control` to half-width `b` at `bottom`, across, and back
// up the mirrored curve (a bell's flare, a conical bore, a recorder's beak).
QPainterPath mirroredFlare(double a, double top, QPointF control, double b, double bottom) {
    QPainterPath path;
    path.moveTo(-a, top);
    path.lineTo(a, top);
    path.quadTo(control, QPointF(b, bottom));
    path.lineTo(-b, bottom);
    path.quadTo(QPointF(-control.x(), control.y()), QPointF(-a, top));
    path.closeSubpath();
    return path;
}

// A pipe bent along a path: a black rim and the fill colour (a sax's crook, a bocal, a U-bend).
void bentTube(QPainter &p, const QPainterPath &path, double width, const QColor &c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::outline, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A pipe bent along a path that narrows from `from` to `to` wide, as a sax's neck tapers
// toward the cork: every slice's black rim first, then every slice's metal, so no seams show.
void taperedTube(QPainter &p, const QPainterPath &path, double from, double to, const QColor &c) {
    constexpr int slices = 24;
    p.setBrush(Qt::NoBrush);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < slices; ++i) {
            const double t0 = double(i) / slices, t1 = double(i + 1) / slices;
            const double w = from + (to - from) * (t0 + t1) / 2;
            p.setPen(QPen(pass == 0 ? QColor(colour::outline) : c, pass == 0 ? w + 2 : w, Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(path.pointAtPercent(t0), path.pointAtPercent(t1));
        }
}

// The baritone saxophone, about 3.6 ft with its crook: not a big alto. Its body is a long
// straight cone, narrow for its length, and its bell, turned up beside it from a deep bow, is
// big against that body. What names it is the crook: the tube climbs out of the body's top and
// curls right round in a tight, thick ring standing over it, open in the middle, before it runs
// out across itself to the mouthpiece.
void baritoneSax(QPainter &p) {
    // the crook: up out of the body to the ring's side, over the top and right round it, then
    // out across its own rise to the mouthpiece, this second pass drawn over the first so the
    // crossing shows the tube looping over itself
    const QPointF ring(4.6, -4.8);
    const double r = 4.5, bore = 3.0;
    QPainterPath rise(QPointF(5.4, 7));
    rise.quadTo(ring.x() + r, 2.0, ring.x() + r, ring.y());
    rise.arcTo(QRectF(ring.x() - r, ring.y() - r, 2 * r, 2 * r), 0, 270);
    bentTube(p, rise, bore, brass);
    QPainterPath out(QPointF(ring.x(), ring.y() + r));
    out.quadTo(8.6, ring.y() + r, 9.5, 2.4);
    bentTube(p, out, bore * 0.85, brass);
    p.save(); // the mouthpiece, carrying on down from the crook's end
    p.translate(9.5, 2.4);
    p.rotate(-5);
    outlined(p, rect(-1.1, -0.2, 2.2, 3.6, 0.6), blackwood, 0.5);
    p.restore();
    // the long body, the deep bow and the bell tube climbing beside it to the big bell
    QPainterPath body;
    body.moveTo(2.8, 6);
    body.lineTo(7.4, 6);
    body.lineTo(8.2, 42);
    body.quadTo(8.2, 49.5, 0, 49.5);
    body.quadTo(-8.0, 49.5, -8.0, 42);
    body.lineTo(-16.4, 24);
    body.lineTo(-2.6, 24);
    body.lineTo(-2.2, 40);
    body.quadTo(-2.2, 43, 0, 43);
    body.quadTo(2.2, 43, 2.2, 40);
    body.closeSubpath();
    outlined(p, body, brass);
    outlined(p, ellipse({-9.55, 24}, 7.35, 2.6), brassDark);          // the bell's mouth
    p.fillPath(ellipse({-9.55, 24.3}, 5.0, 1.2), QColor(96, 70, 28)); // dark inside it
    keysAlong(p, 11, 39, 5.2, 8);
    // the low-A extension: a short tube with its own small cap below the bow
    outlined(p, rect(-1.96, 47.4, 3.92, 5.1, 0.6), brassDark, 0.6);
}

// The saxophones, lying on their side: one family outline, told apart by the crook and the
// bore. The alto's neck is short and plain, angled up out of the body. The tenor's is a long
// swan-neck: it leaves the body's top, rises in one smooth wide bow well above it and comes
// down forward to a mouthpiece pointing down along the curve, narrowing all the way; its body
// is longer for its width, its bottom bow deeper and its bell larger. The soprano is straight;
// the baritone, drawn above, loops right round over its body.
enum class Sax { Alto, Tenor, Soprano };
void saxophone(QPainter &p, double size, Sax kind) {
    if (kind == Sax::Soprano) {
        tube(p, 34 * size, 2.2, 4.5, brass, 5);
        outlined(p, rect(-1, -3, 2, 3.5), blackwood, 0.5);
        return;
    }
    const double s = size;
    const bool tenor = kind == Sax::Tenor;
    // how far the bell flares past the bow: the tenor's wider
    const double bell = tenor ? 1.45 : 1.0;
    // the tenor's bore: a fuller bow under keys that stay the same size
    const double bore = tenor ? 1.12 : 1.0;
    // the tenor's body runs longer for its width, and its bow hangs deeper under the bell
    const double stretch = tenor ? 1.12 : 1.0, deep = tenor ? 2.0 : 0.0;
    const auto Y = [&](double y) { return (5 + (y - 5) * stretch) * s; };
    QPainterPath crook(QPointF(0, 0));
    if (tenor) {
        // the swan-neck: up out of the body's top, over in one long gentle bow and down forward
        QPainterPath swan(QPointF(3.0 * s, 6 * s));
        swan.cubicTo(5.6 * s, -3.5 * s, 10.6 * s, -9.6 * s, 13.8 * s, -2.0 * s);
        taperedTube(p, swan, 2.4 * s, 1.4 * s, brass);
        // the octave key's ring on top of the neck
        outlined(p, ellipse(swan.pointAtPercent(0.45), 0.9, 0.9), silver, 0.4);
        p.save(); // the mouthpiece, carrying on down the neck's curve
        p.translate(13.8 * s, -2.0 * s);
        p.rotate(-18);
        outlined(p, rect(-1.1, -0.3, 2.2, 4.0, 0.6), blackwood, 0.5);
        p.restore();
    } else {
        crook.lineTo(3.2 * s, 5 * s);
    }
    if (!tenor) {
        bentTube(p, crook, 1.8 * s, brass);
        outlined(p, rect(-1, -3, 2, 3.5), blackwood, 0.5); // mouthpiece
    }
    const double w = 7 * bore * size;
    QPainterPath body;
    body.moveTo(1.5 * size, 5 * size);
    body.lineTo(5 * size, 5 * size);
    body.lineTo(w, Y(28));
    body.quadTo(w, Y(35) + deep * s, 0, Y(35) + deep * s);
    body.quadTo(-w, Y(35) + deep * s, -w, Y(28));
    body.lineTo(-8.5 * bell * size, Y(16));
    body.lineTo(-1.5 * size, Y(16));
    body.lineTo(-1.5 * size, Y(26));
    body.quadTo(-1.5 * size, Y(29), 0, Y(29));
    body.quadTo(1.5 * size, Y(29), 1.5 * size, Y(26));
    body.closeSubpath();
    outlined(p, body, brass);
    const double mouth = 4.2 * bell * size; // the bell's mouth
    outlined(p, ellipse({-1.5 * size - mouth * 0.8, Y(16)}, mouth, 1.6 * bell * size), brassDark);
    keysAlong(p, Y(9), Y(26), 3.5 * size, tenor ? 6 : 5);
}

// A concert flute lying along the picture, about 2.2 ft: a bright silver tube too thin on its
// own to read as anything but a rod, so it carries what a crew knows it by, drawn broad enough
// for a screen's pixels. The head end is closed by the crown; just below it the lip plate stands
// out either side of the tube round its dark blow hole; down the body the round key cups sit on
// the tube in two groups of three, with no rod beside them.
void flute(QPainter &p) {
    const QColor bright(224, 226, 232);
    outlined(p, rect(-1.7, 0.6, 3.4, 37.6, 0.8), bright); // the tube
    // the cups on the tube in two groups of three, a little wider than it: a dark ring round a
    // bright face, a raised key and never an open hole
    for (int i = 0; i < 6; ++i)
        outlined(p, ellipse({0, 16.0 + i * 3.6 + (i >= 3 ? 2.4 : 0)}, 2.0, 1.4), metalLight, 0.5);
    outlined(p, ellipse({0, 0.8}, 1.9, 1.2), metalDark, 0.6); // the crown's dome
    outlined(p, rect(-2.0, 9.0, 4.0, 1.3), metalDark, 0.5);   // head joint ring
    outlined(p, rect(-2.0, 33.6, 4.0, 1.3), metalDark, 0.5);  // foot joint ring
    outlined(p, ellipse({0.6, 4.8}, 4.6, 2.7), bright, 0.9);  // the lip plate
    outlined(p, ellipse({0.6, 4.8}, 1.6, 1.0), blackwood, 0); // its blow hole
}

// Whether pixels drawn now line up with the picture's own: at screen size and not turned part way.
bool onPixelGrid(const QPainter &p) {
    const QTransform t = p.worldTransform();
    return !atPrintScale(p) && t.m12() == 0 && t.m21() == 0;
}

// Paints a small picture pixel by pixel from rows of characters, the drawing's origin on the
// top left pixel; '.' is left empty. For the smallest pictures, where smoothed edges blur every
// detail into the next: on screen facing the audience each character is one of the picture's
// pixels; at print scale or turned part way, the same blocks are drawn through the painter, so
// every view shows the same drawing.
void pixelMapAt(QPainter &p, QPoint at, const std::vector<const char *> &rows,
                const QHash<char, QColor> &colours, bool grid) {
    p.save();
    if (grid)
        p.resetTransform();
    p.setPen(Qt::NoPen);
    for (int y = 0; y < int(rows.size()); ++y) {
        const char *row = rows[size_t(y)];
        for (int x = 0; row[x];) {
            int run = 1; // a run of one colour as one box, so no seams show when turned
            while (row[x + run] == row[x])
                ++run;
            if (row[x] != '.') {
                if (grid)
                    p.fillRect(QRect(at.x() + x, at.y() + y, run, 1), colours.value(row[x]));
                else
                    p.fillRect(QRectF(x, y, run, 1), colours.value(row[x]));
            }
            x += run;
        }
    }
    p.restore();
}

void pixelMap(QPainter &p, const std::vector<const char *> &rows, const QHash<char, QColor> &colours) {
    const bool grid = onPixelGrid(p);
    pixelMapAt(p, p.worldTransform().map(QPointF(0, 0)).toPoint(), rows, colours, grid);
}

// A wind's screen picture drawn pixel by pixel at `offset`, over the smoothed drawing that print
// and the turned views use.
void pixelMapOver(QPainter &p, QPoint offset, const std::vector<const char *> &rows,
                  const QHash<char, QColor> &colours) {
    p.save();
    p.translate(offset);
    pixelMap(p, rows, colours);
    p.restore();
}

// At screen size, turned an eighth of a turn: 1 clockwise, -1 anticlockwise, 0 for any other
// painter. There a small picture drawn by its front map through the painter smears into grey,
// so it carries maps of its own already turned.
int eighthTurn(const QPainter &p) {
    const QTransform t = p.worldTransform();
    const double h = M_SQRT1_2;
    if (atPrintScale(p) || std::abs(t.m11() - h) > 1e-6 || std::abs(t.m22() - h) > 1e-6 ||
        std::abs(std::abs(t.m12()) - h) > 1e-6)
        return 0;
    return t.m12() > 0 ? 1 : -1;
}

// Paints the map of a picture turned an eighth, centred where the front map's centre lands.
void turnedPixelMap(QPainter &p, QSizeF front, const std::vector<const char *> &rows,
                    const QHash<char, QColor> &colours) {
    const QPointF centre = p.worldTransform().map(QPointF(front.width() / 2, front.height() / 2));
    const int w = int(std::strlen(rows.front())), h = int(rows.size());
    pixelMapAt(p, QPoint(int(std::lround(centre.x() - w / 2.0)), int(std::lround(centre.y() - h / 2.0))),
               rows, colours, true);
}

// A pixel map turned an eighth, clockwise for `direction` 1 and anticlockwise for -1, for a
// picture too small to turn smoothly: each turned pixel takes the map's character under it,
// looked at in nine places, and the outline wins wherever it covers a third of them, so the
// outline stays closed along the slant.
std::vector<std::string> mapTurnedAnEighth(const std::vector<const char *> &rows, int direction) {
    const int w = int(std::strlen(rows.front())), h = int(rows.size());
    const double c = M_SQRT1_2, sn = direction * M_SQRT1_2;
    const int side = int(std::ceil((w + h) * M_SQRT1_2));
    const QPointF centre(w / 2.0, h / 2.0), turnedCentre(side / 2.0, side / 2.0);
    std::vector<std::string> out(size_t(side), std::string(size_t(side), '.'));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            std::map<char, int> votes; // in a fixed order, so a tie always goes the same way
            for (int i = 0; i < 9; ++i) {
                const QPointF q = QPointF(x + (i % 3 + 0.5) / 3, y + (i / 3 + 0.5) / 3) - turnedCentre;
                // back through the turn to the front map
                const QPointF f = centre + QPointF(c * q.x() + sn * q.y(), -sn * q.x() + c * q.y());
                const int fx = int(std::floor(f.x())), fy = int(std::floor(f.y()));
                votes[fx >= 0 && fy >= 0 && fx < w && fy < h ? rows[size_t(fy)][fx] : '.'] += 1;
            }
            char best = '.';
            for (const auto &[key, count] : votes)
                if (key != '.' && count > (best == '.' ? 0 : votes[best]))
                    best = key;
            if (votes['#'] >= 3)
                best = '#';
            else if (votes['.'] >= 5)
                best = '.';
            out[size_t(y)][size_t(x)] = best;
        }
    return out;
}

std::vector<const char *> rowPointers(const std::vector<std::string> &rows) {
    std::vector<const char *> pointers;
    for (const std::string &row : rows)
        pointers.push_back(row.c_str());
    return pointers;
}

// A small picture's pixel map in every view: the front map as drawn, and the same map turned an
// eighth each way, worked out once, for the 45-degree views a smooth turn would blur.
class PixelMapViews {
  public:
    PixelMapViews(const std::vector<const char *> &front, QSizeF size)
        : front_(front), size_(size), clockwise_(mapTurnedAnEighth(front, 1)),
          anticlockwise_(mapTurnedAnEighth(front, -1)), clockwiseRows_(rowPointers(clockwise_)),
          anticlockwiseRows_(rowPointers(anticlockwise_)) {}

    void paint(QPainter &p, const QHash<char, QColor> &colours) const {
        if (const int turn = eighthTurn(p))
            turnedPixelMap(p, size_, turn > 0 ? clockwiseRows_ : anticlockwiseRows_, colours);
        else
            pixelMap(p, front_, colours);
    }

  private:
    const std::vector<const char *> &front_;
    QSizeF size_;
    std::vector<std::string> clockwise_, anticlockwise_;
    std::vector<const char *> clockwiseRows_, anticlockwiseRows_;
};

// A piccolo, about 13 in: the flute's little sister, all silver, in the same coordinates as its
// pixel map below (one unit a pixel, the crown on top). One slim tube of even width from the
// crown to the foot, so nothing at either end swells into the round head of a microphone; the
// head closed by its darker crown cap, and just below it the lip plate, an oval raised off the
// tube and jutting out to one side, never a band right across it, with its dark blow hole over
// the tube. Down the body the keys are round bright cups, each shaded on its lower side, joined
// by the dark rod running along the tube's edge inside its outline; never dark pads in a row,
// which are a whistle's finger holes.
void piccolo(QPainter &p) {
    const QColor bright(224, 227, 233), plate(246, 247, 250), cup(252, 252, 253), rim(150, 154, 164),
        rod(92, 94, 104);
    outlined(p, rect(2.5, 0.5, 4.0, 22.0, 0.6), bright, 1.0);   // the tube
    outlined(p, rect(2.5, 0.5, 4.0, 2.0, 0.4), metalDark, 1.0); // the crown cap
    outlined(p, rect(2.5, 10.0, 4.0, 1.0), metalDark, 0);       // the head joint's ring
    outlined(p, ellipse({6.0, 6.0}, 3.3, 2.3), plate, 1.0);     // the lip plate, out to one side
    outlined(p, ellipse({5.0, 6.0}, 1.1, 1.0), blackwood, 0);   // its blow hole
    p.fillRect(QRectF(2.6, 11.0, 0.9, 10.5), rod);              // the key rod
    for (int i = 0; i < 3; ++i) {
        const double y = 12.0 + i * 4.0;
        outlined(p, ellipse({5.1, y + 1.2}, 1.2, 1.1), rim, 0); // the cup's shaded side
        outlined(p, ellipse({4.8, y + 0.9}, 1.1, 1.0), cup, 0); // its bright face
    }
}

// On screen the piccolo is drawn pixel by pixel: at its size smoothed edges blur the tube, the
// plate and the keys into one grey rod. It is a side-blown flute, never an end-blown whistle or
// recorder: a slim silver tube of even width closed at the head by its dark crown cap, and just
// below the cap the lip plate, a bright oval raised off the tube and jutting out to one side,
// with the dark blow hole in it over the tube; a ring at the head joint, then the keys: round
// cups, each a grey rim round a bright face, joined by the dark rod running down the body beside
// them. Nothing on the body is a plain dark hole, since a row of those is a whistle's or a
// recorder's. `#` outline, `c` the crown cap's and the ring's grey, `s`, `m` and `l` the
// silver's lit, middle and shaded sides, `p` the lip plate, `h` the blow hole, `r` the key rod,
// `k` a key cup's rim and `o` its face.
const QHash<char, QColor> &piccoloColours() {
    static const QHash<char, QColor> colours = {{'#', outline},
                                                {'c', metalDark},
                                                {'s', QColor(232, 234, 240)},
                                                {'m', QColor(212, 215, 222)},
                                                {'l', QColor(180, 184, 192)},
                                                {'p', QColor(246, 247, 250)},
                                                {'h', blackwood},
                                                {'r', QColor(92, 94, 104)},
                                                {'k', QColor(150, 154, 164)},
                                                {'o', QColor(252, 252, 253)}};
    return colours;
}

const std::vector<const char *> piccoloFront = {
    "..####.....", //
    ".#cccc#....", //
    ".#cccc#....", //
    ".#smml#....", //
    ".#smppp##..", //
    ".#sphhppp#.", //
    ".#sphhppp#.", //
    ".#smpppp##.", //
    ".#smml##...", //
    ".#smml#....", //
    ".#cccc#....", //
    ".#rmml#....", //
    ".#rook#....", //
    ".#rook#....", //
    ".#rkkl#....", //
    ".#rmml#....", //
    ".#rook#....", //
    ".#rook#....", //
    ".#rkkl#....", //
    ".#rmml#....", //
    ".#rook#....", //
    ".#rook#....", //
    "..####.....", //
};

// Whether a picture with a smoothed drawing for print and turned views draws its pixel map
// instead: on screen facing the audience, but not while its footprint is taken, which stays the
// smoothed drawing's so the turned views keep their frame.
bool pixelsInstead(const QPainter &p) {
    return onPixelGrid(p) && p.device()->devType() != QInternal::Picture;
}

// A wind drawn by its pixel map where `pixelsInstead` says so, else by its smooth drawing.
std::function<void(QPainter &)> pixelsOnScreen(void (*pixels)(QPainter &),
                                               std::function<void(QPainter &)> smooth) {
    return [pixels, smooth](QPainter &q) {
        if (pixelsInstead(q))
            pixels(q);
        else
            smooth(q);
    };
}

// On screen, facing the audience, the flute too is drawn pixel by pixel, bright silver from
// end to end so it never darkens into a clarinet. It lies across the picture's diagonal, head
// up and to the left, so it is never an upright pole, and it keeps one width from end to end:
// nothing widens at either end into a stand's base or a plug. The head end is closed by its
// crown; a little below it the lip plate juts out to one side with the dark blow hole on the
// tube, and a ring parts the head joint from the body. Down the body a long row of key cups,
// each a lit face over its dark rim, in two hands of four, sit inside the tube's outline.
// `#` outline, `s`, `m` and `l` the silver's lit, middle and shaded sides, `c` the crown and the
// joint's ring, `p` the lip plate, `h` the blow hole, `o` and `k` a key cup's face and rim.
const std::vector<const char *> fluteFront = {
    ".####...........", //
    "#cccc#..........", //
    ".#smml#.........", //
    ".#smml##........", //
    ".#shhlpp#.......", //
    ".#shhlpp#.......", //
    "..#smml##.......", //
    "..#smml#........", //
    "..#smml#........", //
    "..#smml#........", //
    "...#cccc#.......", //
    "...#smml#.......", //
    "...#smml#.......", //
    "...#sool#.......", //
    "....#skkl#......", //
    "....#smml#......", //
    "....#sool#......", //
    "....#skkl#......", //
    ".....#smml#.....", //
    ".....#sool#.....", //
    ".....#skkl#.....", //
    ".....#smml#.....", //
    "......#sool#....", //
    "......#skkl#....", //
    "......#smml#....", //
    "......#smml#....", //
    ".......#sool#...", //
    ".......#skkl#...", //
    ".......#smml#...", //
    ".......#sool#...", //
    "........#skkl#..", //
    "........#smml#..", //
    "........#sool#..", //
    "........#skkl#..", //
    ".........#smml#.", //
    ".........#sool#.", //
    ".........#skkl#.", //
    ".........#smml#.", //
    "..........#smml#", //
    "...........####.", //
};

void flutePixels(QPainter &p) {
    static const QHash<char, QColor> colours = {{'#', outline},
                                                {'s', QColor(236, 238, 243)},
                                                {'m', QColor(218, 221, 228)},
                                                {'l', QColor(186, 190, 198)},
                                                {'c', QColor(160, 164, 172)},
                                                {'p', QColor(228, 230, 236)},
                                                {'h', blackwood},
                                                {'o', QColor(250, 250, 252)},
                                                {'k', QColor(34, 34, 40)}};
    pixelMapOver(p, QPoint(-7, -1), fluteFront, colours);
}

// The soprano saxophone on screen, pixel by pixel, all lacquered brass: the black mouthpiece
// in its silver ligature, the short neck with the octave key's cup on its side, then the slim
// straight cone widening to a small flared bell with its dark mouth. What tells it from a plain
// tube with a flare, which reads as a shawm, is the keywork running its whole length: a ladder of
// small pad cups, each one bright face, close against one side on the rod that hinges them,
// the pearl touches on the tube, the rod down the other side with its touch pieces, and the wire
// guard bowed round the lowest cups. A few big cups standing out of the tube in a column read
// as a trumpet's valves. `#` outline, `k` the mouthpiece, `g` the ligature, `y`, `b` and `d` the
// brass lit, middle and shaded, `c` a touch piece, `p` a cup's face or a pearl, `r` a rod, `w`
// the guard, `h` the bell's mouth.
const std::vector<const char *> sopranoFront = {
    "....###.........", //
    "....#k#.........", //
    "....#k#.........", //
    "...#ggg#........", //
    "....#k#.........", //
    "....#y##........", //
    "....#y#p#.......", //
    "....#y##........", //
    "...##y##........", //
    "..r#ybd#........", //
    "..r#ypd##.......", //
    "..r#ybd#p#......", //
    "..r#ypd##.r.....", //
    "..r#ybd##.r.....", //
    ".cr#ypd#p#r.....", //
    "..r#ybd##.r.....", //
    "..r#ybd##.r.....", //
    "..r#ypd#p#r.....", //
    "..r#ybd##.r.....", //
    "..r#ypd##.r.....", //
    ".cr#yypd#p#r....", //
    "..r#yybd##.r....", //
    "..r#yypd##.r....", //
    "..r#yybd#p#r....", //
    "..r#yybd##.r....", //
    "..r#yybd##.r....", //
    ".cr#yybd#p#r..w.", //
    "..r#yybd##.r...w", //
    "..r#yybd##.r...w", //
    "..r#yybd#p#r...w", //
    "..r#yybd##.r...w", //
    "..r#yybd##.r...w", //
    "..r#yybbd#....w.", //
    "...#yybbd#......", //
    "..#yyybbd#......", //
    ".#yyybbbbd#.....", //
    ".#hhhhhhhh#.....", //
    ".#dhhhhhhd#.....", //
    "..########......", //
};

void sopranoPixels(QPainter &p) {
    static const QHash<char, QColor> colours = {{'#', outline},
                                                {'k', blackwood},
                                                {'g', QColor(214, 218, 226)},
                                                {'y', brassLight},
                                                {'b', brass},
                                                {'d', brassDark},
                                                {'c', brass},
                                                {'p', QColor(246, 232, 176)},
                                                {'r', brassDark},
                                                {'w', brassDark},
                                                {'h', QColor(96, 70, 30)}};
    pixelMapOver(p, QPoint(-7, -4), sopranoFront, colours);
}

// The oboe on screen, pixel by pixel, told from the clarinet by what a crew sees first: no
// mouthpiece at the top but the thin tan double reed standing straight out of it on its red
// thread, no wider than the slim top joint; a cone that widens joint by joint from that slim top
// (the clarinet is one bore from barrel to bell) to a bell only a lip wider than the joint above,
// never a long wide block, which reads as a clarinet's bell; and silver keys crowding both
// sides of the wood its whole length, where a clarinet shows black between its rings. `#` outline,
// `r` the reed, `t` its thread, `b` and `g` the wood and its light, `s` the silver, `m` a key.
const std::vector<const char *> oboeFront = {
    "...####...", //
    "...#rr#...", //
    "...#rr#...", //
    "...#rr#...", //
    "...#rr#...", //
    "...#tt#...", //
    "...#tt#...", //
    "..#ssss#..", //
    "...#gb#m..", //
    "..m#sb#m..", //
    "..m#gb#m..", //
    "..m#gs#m..", //
    "..m#gb#s..", //
    "..s#sb#m..", //
    "..m#gb#m..", //
    "..m#gs#m..", //
    "..m#gb#s..", //
    "..s#sb#m..", //
    "..m#gb#m..", //
    "..m#gs#m..", //
    "..#ssss#..", //
    ".m#gbb#m..", //
    ".m#gsb#s..", //
    ".s#gbs#m..", //
    ".m#gbb#m..", //
    ".m#gsb#m..", //
    ".m#gbs#s..", //
    ".s#gbb#m..", //
    ".m#gsb#m..", //
    "..#gbbb#m.", //
    "..#gsbb#m.", //
    "..#gbsb#s.", //
    "..#gbbb#m.", //
    "..#sssss#.", //
    "..#gbbb#..", //
    "..#gbbb#..", //
    "..#gbbb#..", //
    "..#gbbb#..", //
    "..#gbbb#..", //
    "..#gbbb#..", //
    ".#gbbbbb#.", //
    ".#ssssss#.", //
    "..######..", //
};

// The black-wood winds' colours (the oboe's and the clarinet's, and the English horn's but for its
// wood): black wood, its light, silver and key rods, with the colours of `more`.
QHash<char, QColor> blackwoodColours(std::initializer_list<std::pair<const char, QColor>> more) {
    QHash<char, QColor> colours = {{'#', outline},
                                   {'b', blackwood},
                                   {'g', QColor(98, 90, 88)},
                                   {'s', QColor(232, 235, 241)},
                                   {'m', QColor(150, 156, 168)}};
    for (const auto &[key, colour] : more)
        colours.insert(key, colour);
    return colours;
}

// The double-reed family's colours: the reed and its thread on the black wood.
const QHash<char, QColor> &doubleReedColours() {
    static const QHash<char, QColor> colours =
        blackwoodColours({{'r', QColor(226, 198, 130)}, {'t', QColor(168, 62, 50)}});
    return colours;
}

void oboePixels(QPainter &p) {
    pixelMapOver(p, QPoint(-5, -7), oboeFront, doubleReedColours());
}

// The clarinet on screen, pixel by pixel. A straight black tube with evenly spaced pale marks
// reads as a column speaker's grille, so nothing along it repeats: the black beaked mouthpiece
// with its silver ligature at the top, the barrel swelling between two rings, silver rings only at
// the joints, a few keys in uneven clusters (the big one low on the lower joint), and a plainly
// flared black bell with a silver rim at the foot. `#` outline, `k` the mouthpiece, `b` and `g`
// the wood and its light, `s` the silver, `m` the ligature's screws and the levers standing out
// beside the tube.
const std::vector<const char *> clarinetFront = {
    "....###....", //
    "...#kkk#...", //
    "...#kkk#...", //
    "...#gkk#...", //
    "..#sssss#..", //
    "..#smsms#..", //
    "...#gkk#...", //
    "..#sssss#..", //
    "..#gbbbb#..", //
    "..#gbbbb#..", //
    "..#gbbbb#..", //
    "..#sssss#..", //
    "...#gbb#...", //
    "...#gbs#m..", //
    "...#gbs#m..", //
    "...#gsb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "..m#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "..#sssss#..", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gsb#...", //
    "...#gbb#...", //
    "..m#ssb#...", //
    "..m#gss#m..", //
    "..m#ssb#m..", //
    "...#gss#m..", //
    "...#gbb#...", //
    "..#sssss#..", //
    "...#gbb#...", //
    "...#gbb#...", //
    "..#gbbbb#..", //
    "..#gbbbb#..", //
    ".#gbbbbbb#.", //
    "#gbbbbbbbb#", //
    "#gbbbbbbbb#", //
    "#sssssssss#", //
    ".#########.", //
};

void clarinetPixels(QPainter &p) {
    static const QHash<char, QColor> colours = blackwoodColours({{'k', QColor(22, 20, 20)}});
    pixelMapOver(p, QPoint(-5, -5), clarinetFront, colours);
}

// The English horn on screen, pixel by pixel: an oboe's shape in a warm brown wood, never the
// clarinet's or the oboe's black, with silver rings and keys; at the top, where the oboe's reed
// stands straight, the silver crook rises and bends off to one side, its small reed standing up
// from the bend; and the foot swells into a pear-shaped bulb that narrows again to a small
// rimmed mouth, never a flare. Nothing runs along it but the key rods, so it never reads as a
// bowed neck. A crook curled over in a hook, its reed hanging back down, read with the bulb as a
// sitar's scroll and gourd.
const std::vector<const char *> englishHornFront = {
    ".#r#.......", //
    ".#r#.......", //
    ".#t#.......", //
    ".#sss#.....", //
    "...#ss#....", //
    "....#s#....", //
    "....#s#....", //
    "..#sssss#..", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gsb#m..", //
    "...#gbb#m..", //
    "...#gsb#m..", //
    "...#gbb#m..", //
    "...#gsb#m..", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "..#sssss#..", //
    "...#gbb#...", //
    "...#gbb#...", //
    "..m#gsb#...", //
    "..m#gbb#...", //
    "..m#gsb#...", //
    "..m#gbb#...", //
    "..m#gsb#...", //
    "...#gbb#...", //
    "...#gbb#m..", //
    "...#gsb#m..", //
    "...#gbb#m..", //
    "...#gsb#m..", //
    "...#gbb#m..", //
    "...#gbb#...", //
    "...#gbb#...", //
    "..#sssss#..", //
    "...#gbb#...", //
    "...#gsb#...", //
    "...#gbb#...", //
    "...#gsb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "...#gbb#...", //
    "..#gbbbb#..", //
    ".#gbbbbbb#.", //
    "#ggbbbbbbb#", //
    "#gbbbbbbbb#", //
    "#gbbbbbbbb#", //
    "#gbbbbbbbb#", //
    ".#gbbbbbb#.", //
    "..#gbbbb#..", //
    "...#sss#...", //
    "....###....", //
};

// The English horn's warm brown wood and its light.
const QColor hornWood{92, 52, 34}, hornWoodLight{150, 98, 66};

void englishHornPixels(QPainter &p) {
    // the double reed's colours, on the brown wood
    static const QHash<char, QColor> colours = [] {
        QHash<char, QColor> c = doubleReedColours();
        c.insert('b', hornWood);
        c.insert('g', hornWoodLight);
        return c;
    }();
    pixelMapOver(p, QPoint(-5, -8), englishHornFront, colours);
}

// The kaval on screen, pixel by pixel: a long, slender tube of dark reddish-brown wood, longer
// and thinner than a recorder and the same width from end to end, made of three pieces. Its
// top is the open rim cut off on a slant, the bare wood of the bevel showing pale under the cut,
// with no beak and no window, and nothing dark near it that could pass for a side-blown flute's
// blow hole; two carved rings under it. The two joints are ferrules of bright brass flush with
// the wood, which at a glance tell it from a one-piece whistle or a recorder's pale turned
// joint. The middle piece carries the seven finger holes, each a dark round hole plainly
// bigger than a speck; the foot piece its four small holes, one pixel each, above a last carved
// ring. `#` outline, `l`, `w` and `d` the wood lit, middle and shaded, `b` the bevel's bare
// wood, `g` a carved ring, `j` and `k` a brass ferrule lit and shaded, `h` a hole.
const std::vector<const char *> kavalFront = {
    "....##", //
    "...#b#", //
    ".#bbb#", //
    "#bbwd#", //
    "#gggg#", //
    "#lwwd#", //
    "#gggg#", //
    "#lwwd#", //
    "#lwwd#", //
    "#lwwd#", //
    "#jjjk#", //
    "#jjjk#", //
    "#lwwd#", //
    "#lwwd#", //
    "#lwwd#", //
    "#lwwd#", //
    "#lhhd#", //
    "#lhhd#", //
    "#lwwd#", //
    "#lhhd#", //
    "#lhhd#", //
    "#lwwd#", //
    "#lhhd#", //
    "#lhhd#", //
    "#lwwd#", //
    "#lhhd#", //
    "#lhhd#", //
    "#lwwd#", //
    "#lhhd#", //
    "#lhhd#", //
    "#lwwd#", //
    "#lhhd#", //
    "#lhhd#", //
    "#lwwd#", //
    "#lhhd#", //
    "#lhhd#", //
    "#lwwd#", //
    "#jjjk#", //
    "#jjjk#", //
    "#lhwd#", //
    "#lwwd#", //
    "#lhwd#", //
    "#lwwd#", //
    "#lhwd#", //
    "#lwwd#", //
    "#lhwd#", //
    "#gggg#", //
    ".####.", //
};

void kavalPixels(QPainter &p) {
    static const QHash<char, QColor> colours = {{'#', outline},
                                                {'l', QColor(178, 112, 66)},
                                                {'w', QColor(156, 96, 54)},
                                                {'d', QColor(120, 70, 38)},
                                                {'b', QColor(236, 200, 150)},
                                                {'g', QColor(96, 56, 30)},
                                                {'j', QColor(232, 196, 112)},
                                                {'k', QColor(188, 146, 62)},
                                                {'h', QColor(30, 18, 10)}};
    pixelMapOver(p, QPoint(-3, -2), kavalFront, colours);
}

// Facing the audience, the piccolo lies across the picture's diagonal as the flute does, the
// same crown, plate and keys as the upright map slanted along it, the head at the top.
const std::vector<const char *> piccoloAcross = {
    ".####..........", //
    "#cccc#.........", //
    "#cccc#.........", //
    ".#smml#........", //
    ".#smppp##......", //
    ".#sphhppp#.....", //
    "..#phhppp#.....", //
    "..#spppp##.....", //
    "..#smml##......", //
    "...#smml#......", //
    "...#cccc#......", //
    "....#rmml#.....", //
    "....#rook#.....", //
    "....#rook#.....", //
    ".....#rkkl#....", //
    "......#rmml#...", //
    "......#rook#...", //
    "......#rook#...", //
    ".......#rkkl#..", //
    "........#rmml#.", //
    "........#rook#.", //
    "........#rook#.", //
    ".........####..", //
};

// Turned an eighth, the piccolo is its upright map turned, so it lies across those views too.
void piccoloPixels(QPainter &p) {
    static const PixelMapViews views(piccoloFront, QSizeF(11, 23));
    if (eighthTurn(p))
        views.paint(p, piccoloColours());
    else
        pixelMap(p, piccoloAcross, piccoloColours());
}

// A soprano recorder, about 13 in: plump pale maple, widest at the head. The head is the beak a
// crew knows it by: rounded and tapering to the lip, with the dark window and its edge cut in
// below it; then a thin joint ring, the body with its line of finger holes standing apart, and
// the foot joint flaring out to a wide rim. No keys and no dark wood: those make an oboe or a
// bassoon of it.
void recorder(QPainter &p) {
    const QColor pale(236, 204, 150), ring(196, 150, 96), hole(40, 26, 18);
    // the body and foot, one turned piece
    const QPainterPath body = flaredTube(2.1, 9.0, {1.8, 23.0}, {1.9, 26.5}, {3.2, 28.0});
    outlined(p, body, pale);
    QPainterPath head; // the beak: narrow at the lip, swelling to the head's full width
    head.moveTo(-1.1, 0.0);
    head.lineTo(1.1, 0.0);
    head.quadTo(2.9, 1.4, 2.9, 4.5);
    head.lineTo(2.9, 9.8);
    head.lineTo(-2.9, 9.8);
    head.lineTo(-2.9, 4.5);
    head.quadTo(-2.9, 1.4, -1.1, 0.0);
    head.closeSubpath();
    outlined(p, head, pale);
    outlined(p, rect(-2.9, 8.8, 5.8, 1.0), ring, 0.4);            // the head joint's ring
    outlined(p, rect(-1.4, 4.4, 2.8, 2.2), hole, 0);              // the window
    line(p, {-1.4, 6.6}, {1.4, 6.6}, QColor(252, 244, 226), 0.6); // its sharp edge
    outlined(p, rect(-3.2, 27.2, 6.4, 1.0), ring, 0.4);           // the foot's rim
    const std::vector<QPointF> holes{{0, 11.0}, {0, 13.0}, {0, 15.0},  {0, 17.5},
                                     {0, 19.5}, {0, 21.5}, {0.6, 24.5}};
    if (atPrintScale(p)) {
        for (QPointF h : holes)
            outlined(p, ellipse(h, 0.75, 0.65), hole, 0);
        return;
    }
    // on screen each hole is one whole dark pixel with pale wood round it, so the line of holes
    // never runs together into a dark stripe
    const QTransform t = p.worldTransform();
    p.save();
    p.resetTransform();
    for (QPointF h : holes) {
        const QPointF d = t.map(h);
        p.fillRect(QRect(int(std::floor(d.x())), int(std::floor(d.y())), 1, 1), hole);
    }
    p.restore();
}

void trumpet(QPainter &p, double length, double bell) {
    outlined(p, rect(-1.2, -1, 2.4, 3), silver, 0.5); // mouthpiece
    limb(p, {0, 2}, {0, length * 0.45}, 1.6, brass);
    outlined(p, rect(-4.5, length * 0.22, 9, length * 0.3, 2), brass); // the wraps round the valves
    for (int i = 0; i < 3; ++i)
        outlined(p, ellipse({0, length * 0.27 + i * length * 0.09}, 1.6, 1.6), brassLight, 0.6);
    outlined(p, mirroredFlare(1.5, length * 0.5, {1.5, length - 2}, bell, length), brass);
}

// Wide tubing wound into a loop: a black rim with the metal inside.
void loop(QPainter &p, const QRectF &r, double radius, double width, const QColor &c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::outline, width + 2));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(c, width));
    p.drawRoundedRect(r, radius, radius);
}

// A cornet, about 1.2 ft against the trumpet's 1.6, lying on its side as it is laid down,
// mouthpiece upstage and bell toward the audience, so it reads as the trumpet's short, more
// wrapped cousin and never as an upright stand or lamp. Seen so, the three valve caps stand out
// in a row to one side of the block, and on the other side its tubing is wound twice, two open
// loops one over the other where a trumpet has one long wrap. The upper loop is the shepherd's
// crook: the mouthpiece sits on top of it, its lead pipe bending straight round and back into
// the valves, where a trumpet's mouthpiece tops a straight pipe running down to its bell. Below
// them the bell is a short cone widening steadily to a small mouth, its dark inside showing,
// where a trumpet's narrow pipe flares all at once into a wide rim that reads as a foot it
// stands on. Small as it is, it is drawn pixel by pixel. `#` outline, `b` brass, `l` the
// bell's lit rim, `d` its dark inside, `o` silver.
const QHash<char, QColor> &cornetColours() {
    static const QHash<char, QColor> colours = {{'#', outline},
                                                {'b', brass},
                                                {'d', QColor(82, 56, 22)},
                                                {'o', QColor(206, 208, 214)},
                                                {'l', QColor(226, 192, 110)}};
    return colours;
}

const std::vector<const char *> cornetFront = {
    "........###.....", //
    ".......#ooo#....", //
    "........#o#.....", //
    "....#####b#####.", //
    "....#bbb#bbbbbb#", //
    "....#bbb######b#", //
    "..###bbb#....#b#", //
    ".#oo#bbb#....#b#", //
    ".#oo#bbb#....#b#", //
    "..###bbb#...#b#.", //
    ".#oo#bbbb###b#..", //
    ".#oo#bbbbbbbbb#.", //
    "..###bbb#####b#.", //
    ".#oo#bbb#....#b#", //
    ".#oo#bbb#....#b#", //
    "..###bbb#...#b#.", //
    "....#bbbb###b#..", //
    "....#bbbbbbbb#..", //
    "....#bbb#####...", //
    "....#bbb#.......", //
    "...#bbbbb#......", //
    "..#lllllll#.....", //
    "..#ddddddd#.....", //
    "...#######......", //
};

void cornet(QPainter &p) {
    static const PixelMapViews views(cornetFront, QSizeF(16, 24));
    views.paint(p, cornetColours());
}

// A bell flare from the narrow end a to the mouth at b, half-widths w0 and w1; the mouth's
// rim is drawn as a dark ellipse seen edge-on.
void flareTo(QPainter &p, QPointF a, QPointF b, double w0, double w1, const QColor &c,
             const QColor &rim = brassDark) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    QPainterPath f;
    f.moveTo(a + n * w0);
    f.quadTo(a + u * len * 0.75 + n * w0 * 1.2, b + n * w1);
    f.lineTo(b - n * w1);
    f.quadTo(a + u * len * 0.75 - n * w0 * 1.2, a - n * w0);
    f.closeSubpath();
    outlined(p, f, c);
    p.save();
    p.translate(b);
    p.rotate(qRadiansToDegrees(std::atan2(n.y(), n.x())));
    outlined(p, ellipse({0, 0}, w1, std::max(1.2, w1 * 0.28)), rim, 0.7);
    p.restore();
}

void trombone(QPainter &p) {
    outlined(p, rect(-1.2, -1, 2.4, 3), silver, 0.5);
    // The long slide runs far forward; the bell section sits beside it on the player's left,
    // its big flare about a third of the way down, its tuning loop behind the mouthpiece.
    limb(p, {-1.5, 2}, {-1.5, 46}, 1.2, brass);
    limb(p, {1.5, 2}, {1.5, 46}, 1.2, brass);
    p.setPen(QPen(colour::outline, 3.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-1.5, 44.5, 3, 3), 180 * 16, 180 * 16);
    p.setPen(QPen(brass, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(-1.5, 44.5, 3, 3), 180 * 16, 180 * 16);
    limb(p, {-1.5, 30}, {1.5, 30}, 1.4, brassLight); // the slide's hand brace
    limb(p, {1.5, -4}, {1.5, 2}, 1.2, brass);        // tuning loop behind the mouthpiece
    limb(p, {1.5, -4}, {7, -4}, 1.2, brass);
    limb(p, {7, -4}, {7, 10}, 1.4, brass);
    limb(p, {1.5, 7}, {7, 7}, 1.0, brassLight); // brace between the sections
    flareTo(p, {7, 9}, {7, 24}, 1.2, 7.5, brass);
}

// A French horn: round coils of tubing with the rotary valves inside, the lead pipe from the
// mouthpiece, and the wide bell flaring out of the coil.
void frenchHorn(QPainter &p) {
    outlined(p, rect(-1.2, -1, 2.4, 3), silver, 0.5);
    limb(p, {0, 2}, {-5, 6}, 1.0, brass);
    const QPointF c(0, 13);
    for (double r : {10.0, 6.5}) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::outline, 3.6));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(brass, 1.6));
        p.drawEllipse(c, r, r);
    }
    for (int i = 0; i < 3; ++i)
        outlined(p, ellipse({-2.6 + i * 2.6, 13}, 1.3, 1.3), silver, 0.5); // rotary valves
    limb(p, {-2.6, 13}, {2.6, 13}, 0.4, silver);
    flareTo(p, {7, 18}, {12, 29}, 1.4, 7.5, brass);
}

// A euphonium standing upright, at its real size: about 26 in tall, compact and far below the
// tuba. Silver-plated, as most are, which keeps it apart from the brass tuba beside it. Its wide
// tubing wraps in one oval standing on end; the bell branch climbs the back of that oval and
// opens up and forward, leaning away from the player, into a bell about 11 in across, plainly
// narrower than the body is tall (the tuba's huge bell stands straight up, wider than everything
// under it). Four valves: three pistons stand upright in a row on the front of the wrap, their
// pearl buttons on top, and the fourth lies on its side below them with its button sticking out
// sideways. The lead pipe is long: from the mouthpiece out at the front it runs down past the
// pistons to the foot of the valve block.
void euphonium(QPainter &p) {
    const QColor plate(206, 208, 212), plateDark(118, 120, 128), pearl(238, 232, 218);
    loop(p, QRectF(-8, 17, 15, 21), 6, 2.4, plate);    // the main wrap, standing on end
    loop(p, QRectF(-4.5, 21, 8, 13), 3.5, 1.6, plate); // the inner turn
    // the bell branch up the back of the wrap, leaning forward as it opens
    flareTo(p, {-3, 34}, {-10, 4}, 2.2, 6.6, plate, plateDark);
    QPainterPath shine; // the light down the bell's near side
    shine.moveTo(-14.0, 7);
    shine.quadTo(-11.2, 12.5, -9.0, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 242, 246), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shine);
    QPainterPath lead(QPointF(14.2, 15.2)); // the long lead pipe down to the foot of the valves
    lead.cubicTo(12.6, 18, 13.2, 23, 12.8, 34);
    bentTube(p, lead, 1.2, plate);
    outlined(p, rect(13.2, 12.8, 3.0, 3.0, 1), plateDark, 0.5); // the mouthpiece
    for (int i = 0; i < 3; ++i) {
        outlined(p, rect(2.7 + i * 3.2, 20, 2.3, 10), plate, 0.7);     // the three upright pistons
        outlined(p, rect(2.55 + i * 3.2, 17.2, 2.6, 2.8), pearl, 0.5); // their pearl buttons on top
    }
    outlined(p, rect(3.0, 31, 8.8, 2.6), plate, 0.6);    // the fourth valve, lying on its side
    outlined(p, rect(11.8, 30.4, 2.4, 3.6), pearl, 0.5); // its button, out at the side
}

// A tuba on its side: about 3 ft tall, brass, four pistons in a row on the front of the main
// branch, and its huge bell (about 20 in) standing straight up over the body, wider than
// everything under it. Two small ovals under a tall bell are a euphonium's build, so the tuba's
// wide tubing winds three times round in tall ovals rising up behind the bell's throat.
void tuba(QPainter &p) {
    loop(p, QRectF(-11, 18, 20, 36), 7, 2.6, brass);
    loop(p, QRectF(-8, 23, 14, 27), 5, 2.2, brass);
    loop(p, QRectF(-5, 28, 8, 18), 3, 1.8, brass);
    flareTo(p, {-4, 46}, {-3, 4}, 3.2, 15, brass); // the bell branch up the back to the top
    limb(p, {19, 23}, {10, 30}, 1.3, brass);       // lead pipe from the mouthpiece
    outlined(p, rect(18, 20.5, 3, 3.5, 1), silver, 0.5);
    for (int i = 0; i < 4; ++i) {
        outlined(p, rect(1.5 + i * 2.8, 31, 2.4, 12), brassLight, 0.6); // pistons
        outlined(p, rect(1.2 + i * 2.8, 29.2, 3, 2), silver, 0.5);      // finger buttons
    }
}

// The Scottish pipes: a bag in its tartan cover, the check plain even at screen size, and out
// of its top three drones fanned wide apart like the fingers of a hand, each dark pipe ringed by
// two pale mounts and capped by a broad flat cup, tied together by the bright cord swinging
// across them; no neck and no strings go anywhere near three diverging ringed pipes. The chanter
// hangs down in front with its finger holes and its pale sole, and the blowpipe points aside.
void pipes(QPainter &p, const QColor &bag, int drones) {
    const QColor mount(236, 226, 200), stripe(30, 52, 40), thread(214, 176, 80), ebony(44, 38, 36);
    const QColor cordColour(214, 60, 50);
    const struct {
        QPointF stock, top;
    } fan[] = {{{-3.5, 7}, {-10, -11}}, {{0.5, 5.5}, {1.0, -14}}, {{4.5, 7}, {11, -10}}};
    QPointF mid[3];
    for (int i = 0; i < drones && i < 3; ++i) {
        const QPointF a = fan[i].stock, b = fan[i].top, u = towards(a, b), n(-u.y(), u.x());
        limb(p, a, b, 1.8, ebony);
        for (double t : {0.38, 0.72}) { // the ring mounts at the joints
            const QPointF m = a + (b - a) * t;
            limb(p, m - u * 0.5, m + u * 0.5, 3.0, mount);
        }
        mid[i] = a + (b - a) * 0.55;
        QPainterPath cup; // the flat flared cup on top
        cup.moveTo(b - u * 1.2 + n * 1.0);
        cup.lineTo(b + n * 2.4);
        cup.lineTo(b - n * 2.4);
        cup.lineTo(b - u * 1.2 - n * 1.0);
        cup.closeSubpath();
        outlined(p, cup, mount, 0.7);
    }
    if (drones >= 3) { // the drone cord swinging across the fan
        QPainterPath swag(mid[0]);
        swag.quadTo(mid[0] + QPointF(3, 4), mid[1]);
        swag.quadTo(mid[1] + QPointF(3, 4), mid[2]);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::outline, 1.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swag);
        p.setPen(QPen(cordColour, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swag);
    }
    const QPainterPath cover = ellipse({0.5, 15}, 9, 10);
    outlined(p, cover, bag);
    p.save();
    p.setClipPath(cover);
    for (double v = -8; v <= 9; v += 4) { // the sett: broad dark bands both ways, a fine gold line
        p.fillRect(QRectF(v, 4, 1.6, 24), stripe);
        p.fillRect(QRectF(-9, v + 14, 19, 1.6), stripe);
        line(p, {v + 2.6, 4}, {v + 2.6, 28}, thread, 0.35);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::outline, 1.0));
    p.drawPath(cover);
    limb(p, {3, 23}, {5, 36}, 1.8, woodDeep); // chanter
    for (int i = 0; i < 4; ++i)
        outlined(p, ellipse({3.5 + i * 0.45, 26.0 + i * 2.6}, 0.5, 0.5), mount, 0.2);
    flareTo(p, {4.7, 34.5}, {5.2, 38}, 1.1, 2.3, mount, woodDark); // its sole
    limb(p, {8, 11}, {12.4, 7.4}, 0.9, woodDeep);                  // blowpipe
    outlined(p, ellipse({12.4, 7.4}, 1.1, 1.1), mount, 0.5);
}

// A kaval, the shepherd's end-blown flute: about 2.5 ft of dark reddish-brown wood, longer
// than a concert flute and half as thick as a recorder, the same slim tube from end to end, as
// on screen. Nothing is at the top but the tube cut off on a slant and sharpened, its bevel a
// sliver of bare wood with nothing dark near it: no lip plate and no blow hole in the side, no
// beak, no window, no keys, no reed. Two carved rings sit under the mouth and one at the foot;
// the three pieces meet at two bright brass ferrules; the middle piece carries the seven
// finger holes and the foot piece its four small holes.
void kaval(QPainter &p) {
    const QColor wood(156, 96, 54), lit(178, 112, 66), bare(236, 200, 150), band(96, 56, 30),
        ferrule(232, 196, 112), hole(30, 18, 10);
    // a little broad, so the holes show on screen
    constexpr double len = 45, half = 1.6, slant = 1.4;
    QPainterPath tube; // the top cut on a slant: high on the right, low on the left
    tube.moveTo(-half, slant);
    tube.lineTo(half, -slant);
    tube.lineTo(half, len);
    tube.lineTo(-half, len);
    tube.closeSubpath();
    outlined(p, tube, wood);
    p.fillRect(QRectF(-1.2, 4.0, 0.6, len - 6.0), lit); // the light catching the round of the tube
    QPainterPath cut; // the sharpened rim: a wedge of bare wood under the slanted edge
    cut.moveTo(-half, slant);
    cut.lineTo(half, -slant);
    cut.lineTo(half, -slant + 1.8);
    cut.lineTo(-half, slant + 1.2);
    cut.closeSubpath();
    outlined(p, cut, bare, 0.4);
    for (double y : {2.0, 4.0, len - 1.0}) // the carved rings
        p.fillRect(QRectF(-half, y, 2 * half, 1.0), band);
    for (double y : {8.0, 35.0}) // the joints' brass ferrules, flush with the wood
        p.fillRect(QRectF(-half, y, 2 * half, 2.0), ferrule);
    for (int i = 0; i < 7; ++i) // the finger holes down the middle piece
        outlined(p, ellipse({0, 15.0 + i * 3.0}, 0.8, 0.8), hole, 0);
    for (int i = 0; i < 4; ++i) // the foot piece's small holes
        outlined(p, ellipse({-0.5, 37.5 + i * 2.0}, 0.45, 0.45), hole, 0);
}

// A gajda: the bag is a whole goat's skin turned hair out, and from above it keeps the animal's
// lumpy shape: a broad hide, bulging at haunches and shoulders, with all four legs sticking out
// at its corners, each tied off with cord at a knotted end, and a piebald shaggy coat. Nothing
// runs through it: the one long drone lies along the hide's flank, wide stock in the foreleg and
// a horn end by the rump, pale mounts ringing it; the chanter leaves the tied neck short, a
// carved stock, a finger-holed pipe and a cow-horn bell; a short blowpipe rises from the back.
void gajda(QPainter &p) {
    const QColor hair(222, 214, 196), hairDark(86, 70, 58), patchBrown(110, 74, 48), horn(214, 190, 140);
    const QColor cord(150, 40, 34), mount(238, 226, 196), carved(164, 112, 66), skin(236, 206, 170);

    // the four legs, drawn first so the hide covers their roots: broad stubs out of the corners,
    // each with its bare skin end and a red cord tied round above it
    const struct {
        QPointF root, end;
    } legs[] = {{{-8, 9}, {-15.5, 3}}, {{8, 9}, {15.5, 3}}, {{-8, 44}, {-15.5, 51}}, {{8, 44}, {15.5, 51}}};
    for (const auto &leg : legs) {
        limb(p, leg.root, leg.end, 4.2, hair);
        const QPointF d = towards(leg.root, leg.end);
        const QPointF across(-d.y(), d.x());
        outlined(p, ellipse(leg.end + d * 0.6, 1.8, 1.8), skin, 0.8); // the tied-off end
        const QPointF tie = leg.end - d * 1.6;
        line(p, tie + across * 3.0, tie - across * 3.0, cord, 1.4);
    }

    // the hide: rump at the top, haunches, a waist, shoulders, and the neck tied at the bottom
    QPainterPath body(QPointF(0, 3));
    body.cubicTo(5, 2.5, 11, 3, 12, 9);   // over the rump to the right haunch
    body.cubicTo(13, 15, 9, 18, 8.5, 22); // the haunch, and in at the waist
    body.cubicTo(8, 27, 13, 32, 12, 40);  // out over the belly
    body.cubicTo(11.5, 45, 7, 46, 4, 49); // the shoulder
    body.lineTo(-4, 49);                  // the neck, tied round
    body.cubicTo(-7, 47, -11.5, 46, -12, 41);
    body.cubicTo(-12.5, 34, -8.5, 28, -9, 23);
    body.cubicTo(-9.5, 18, -13, 15, -11.5, 9);
    body.cubicTo(-10.5, 3, -5, 2.5, 0, 3);
    body.closeSubpath();
    // hair out: tufts of differing length all round the edge, under the hide's own outline
    const QPointF middle(0, 25);
    for (int i = 0; i < 64; ++i) {
        const QPointF q = body.pointAtPercent((i + 0.5) / 64);
        const QPointF out = towards(middle, q);
        const double len = i % 3 == 0 ? 2.2 : i % 3 == 1 ? 1.2 : 1.7;
        if (q.y() < 48)
            line(p, q, q + out * len + QPointF(out.y(), -out.x()) * 0.7, hairDark, 0.9);
    }
    outlined(p, body, hair);
    // the piebald coat: broad dark patches, one across the haunch, one over the shoulder
    QPainterPath rump(QPointF(1, 4));
    rump.cubicTo(6, 3, 10.5, 6, 10.5, 11);
    rump.cubicTo(10, 16, 5, 17, 2, 14);
    rump.cubicTo(0, 12, -1, 6, 1, 4);
    p.fillPath(rump, patchBrown);
    QPainterPath shoulder(QPointF(-9, 29));
    shoulder.cubicTo(-5, 26, 0, 30, -0.5, 35);
    shoulder.cubicTo(-1, 41, -6, 43, -9.5, 40);
    shoulder.cubicTo(-11, 36, -10, 32, -9, 29);
    shoulder.closeSubpath();
    p.fillPath(shoulder, patchBrown);
    p.fillPath(ellipse({6.5, 36}, 2.6, 3.4), patchBrown);
    for (int i = 0; i < 10; ++i) { // pale locks lying back along the coat
        const QPointF q(i % 2 ? 2.5 + (i * 7 % 4) : -2.0 - (i * 5 % 4), 16 + i * 2.2);
        line(p, q, q + QPointF(q.x() > 0 ? 0.6 : -0.6, -2.0), QColor(246, 240, 226), 0.6);
    }
    line(p, {-4.6, 48.6}, {4.6, 48.6}, cord, 1.6); // the neck tied round the stock

    // the one drone, lying along the left flank from the foreleg up to the rump: a wide stock
    // where it is tied in, three joints ringed by pale mounts, and the flared horn end
    const QPointF droneFoot(-12.5, 47), droneEnd(-15, 0.5);
    const auto along = [&](double t) { return droneFoot + (droneEnd - droneFoot) * t; };
    limb(p, droneFoot, droneEnd, 2.2, woodDeep);
    limb(p, along(0.0), along(0.1), 3.4, woodDark); // the stock
    for (double t : {0.3, 0.52, 0.74})
        limb(p, along(t), along(t + 0.04), 3.6, mount);
    flareTo(p, along(0.9), along(1.04), 2.0, 3.8, horn, colour::outline);
    // the blowpipe, short, up from the rump on the right, with its horn mouthpiece
    limb(p, {5, 6}, {8.5, -1.5}, 1.5, woodDeep);
    limb(p, {7.8, 0}, {8.9, -2.3}, 2.2, mount);

    // the chanter out of the neck: the carved stock, the pipe with its finger holes, the bell
    outlined(p, rect(-2.6, 49, 5.2, 5, 1.2), carved, 0.8);
    line(p, {-2.4, 51.5}, {2.4, 51.5}, woodDeep, 0.6);
    limb(p, {0, 54}, {0, 65}, 1.6, woodDark);
    for (int i = 0; i < 5; ++i)
        outlined(p, ellipse({0, 55.6 + i * 1.9}, 0.5, 0.5), mount, 0.2);
    flareTo(p, {0, 64}, {0, 70}, 1.0, 3.0, horn, QColor(120, 96, 60));
}

} // namespace

void paintWind(QPainter &p, const QString &label) {
    static const QHash<QString, std::function<void(QPainter &)>> table = {
        {"Flute", pixelsOnScreen(flutePixels, flute)},
        {"Piccolo",
         [](QPainter &q) {
             // pixel by pixel on screen, facing the audience or turned an eighth; smoothed at print
             // scale
             if (onPixelGrid(q) || eighthTurn(q)) {
                 piccoloPixels(q);
                 return;
             }
             piccolo(q);
         }},
        {"Recorder", [](QPainter &q) { recorder(q); }},
        {"Kaval", pixelsOnScreen(kavalPixels, kaval)},
        {"Clarinet",
         [](QPainter &q) {
             if (pixelsInstead(q)) {
                 clarinetPixels(q);
                 return;
             }
             // black, with a plainly flared bell at the foot and a beaked mouthpiece at the top
             // held by its silver ligature
             tube(q, 38, 2.4, 4.0, blackwood, 6);
             outlined(q, rect(-1.0, -4.5, 2.0, 5.0, 0.8), blackwood, 0.5);
             outlined(q, rect(-1.5, -2.6, 3.0, 1.4), silver, 0.5); // the ligature
         }},
        {"Oboe",
         [](QPainter &q) {
             if (pixelsInstead(q)) {
                 oboePixels(q);
                 return;
             }
             // a slim dark wooden cone widening only a little to a barely flared foot, silver
             // keys down it, and the thin tan double reed standing out of the top on its thread
             // one cone from a slim top to the foot, with no flare
             const QPainterPath body = taper(0.9, 0, 2.2, 34);
             outlined(q, body, QColor(60, 40, 34));
             for (double side : {-1.0, 1.0}) // the key rods down both sides of the wood
                 line(q, {side * 1.9, 3}, {side * 2.6, 28}, QColor(150, 156, 168), 0.6);
             for (double y : {13.0, 23.0}) // the joints' silver rings
                 outlined(q, rect(-0.9 - y / 26, y, 1.8 + y / 13, 0.9), silver, 0.4);
             keysAlong(q, 5, 30, 0, 6);
             outlined(q, rect(-0.8, -2.2, 1.6, 2.4), QColor(150, 60, 50), 0.4); // the thread on the staple
             // the blade: narrow at the staple, a little wider at its tip
             const QPainterPath reed = taper(0.6, -2.0, 1.6, -7.0);
             outlined(q, reed, QColor(222, 196, 132), 0.5);
         }},
        {"EnglishHorn",
         [](QPainter &q) {
             if (pixelsInstead(q)) {
                 englishHornPixels(q);
                 return;
             }
             // an oboe a fifth lower: longer, with a pear-shaped bulb for a bell and the reed on a
             // bent silver bocal, not straight in the top as the oboe's is
             tube(q, 44, 2.6, 2.6, hornWood, 6);
             for (double y : {13.0, 27.0}) // the joints' silver rings
                 outlined(q, rect(-1.8, y, 3.6, 1.0), silver, 0.4);
             QPainterPath pear; // the bulb: swelling from the bore, round at the foot
             pear.moveTo(-1.3, 36.9);
             pear.lineTo(1.3, 36.9);
             pear.cubicTo(3.8, 39.0, 3.6, 46.1, 0, 46.1);
             pear.cubicTo(-3.6, 46.1, -3.8, 39.0, -1.3, 36.9);
             pear.closeSubpath();
             outlined(q, pear, hornWood);
             q.fillRect(QRectF(-2.2, 40.0, 0.8, 3.6), hornWoodLight); // its light
             outlined(q, ellipse({0, 44.8}, 1.6, 0.8), colour::outline, 0);
             QPainterPath bocal(QPointF(0, 0.5));
             bocal.cubicTo(QPointF(0, -3), QPointF(-1, -5), QPointF(-4, -6.5));
             bentTube(q, bocal, 0.9, silver);
             outlined(q, rect(-6.8, -7.6, 3, 1.6, 0.5), QColor(214, 186, 120), 0.4); // the reed
         }},
        // The bassoons are reddish wood, two joints side by side with a silver bocal standing out
        // to the side; the contrabassoon folds into four with its metal bell pointing down.
        {"Bassoon",
         [](QPainter &q) {
             QPainterPath bocal(QPointF(-6, 2));
             bocal.cubicTo(-2, -1, 2, 2, 1.5, 12);
             bentTube(q, bocal, 0.9, silver);
             outlined(q, rect(-4.5, 8, 4.2, 46, 1.5), woodMid);                    // wing and boot joints
             outlined(q, rect(-0.5, 0, 5.2, 54, 1.5), wood);                       // long joint and bell
             outlined(q, rect(-0.8, -1, 5.8, 3, 0.8), QColor(236, 226, 200), 0.6); // ivory bell ring
             outlined(q, rect(-5, 50, 10.2, 6, 2), woodDark);                      // the boot
             keysAlong(q, 14, 46, -2.4, 5);
         }},
        {"ContraBassoon",
         [](QPainter &q) {
             // folded in four: reddish wooden tubes side by side joined by silver U-bends, a long
             // looping crook at the top, the end pin under the folds and the big metal bell at
             // the foot turned down to the floor; plainly taller and wider than the bassoon
             const QColor contraWood(132, 72, 48);
             const double xs[] = {-8.4, -3.6, 1.2, 6.0};
             for (int i = 0; i < 4; ++i)
                 outlined(q, rect(xs[i] - 1.9, i == 0 ? 4 : 9, 3.8, i == 0 ? 58 : 53, 1.2),
                          i % 2 ? contraWood : woodDark, 0.8);
             for (int i = 0; i < 3; ++i) { // the U-bends: at the foot, the top, the foot again
                 const bool foot = i != 1;
                 const double y = foot ? 61.5 : 9.5, dy = foot ? 4.5 : -4.5;
                 QPainterPath u(QPointF(xs[i], y));
                 u.cubicTo(xs[i], y + dy, xs[i + 1], y + dy, xs[i + 1], y);
                 bentTube(q, u, 1.6, silver);
             }
             line(q, {-6.0, 65}, {-6.0, 74}, metalDark, 1.2); // the end pin
             QPainterPath crook(QPointF(xs[0], 4));
             crook.cubicTo(xs[0] - 1, -4, -18, -6, -15, 3);
             bentTube(q, crook, 0.9, silver);
             // the metal bell: over the last tube's top a silver pipe turns down the outside, and
             // at the foot it flares into the bell, mouth to the floor
             const double bx = xs[3] + 5.4;
             QPainterPath over(QPointF(xs[3], 9.5));
             over.cubicTo(xs[3], 5, bx, 5, bx, 9.5);
             over.lineTo(bx, 58);
             bentTube(q, over, 1.6, silver);
             QPainterPath bell;
             bell.moveTo(bx - 1.3, 57);
             bell.lineTo(bx + 1.3, 57);
             bell.quadTo(bx + 1.8, 67, bx + 5.5, 72);
             bell.lineTo(bx - 5.5, 72);
             bell.quadTo(bx - 1.8, 67, bx - 1.3, 57);
             bell.closeSubpath();
             outlined(q, bell, silver);
             q.fillRect(QRectF(bx - 0.6, 60, 1.0, 10), QColor(236, 238, 240)); // its shine
             outlined(q, ellipse({bx, 72}, 5.5, 1.6), metalDark, 0.7);
         }},
        // The bass clarinet is black with a silver crook at the top and a silver bell that turns
        // up at the bottom. The contra is the metal "paperclip": silver-grey and folded, never
        // the bassoons' brown wood, with a clarinet's black mouthpiece on a black neck.
        {"BassClarinet",
         [](QPainter &q) {
             QPainterPath neck(QPointF(-4, 0));
             neck.cubicTo(-1, -1, 1, 1, 0, 6);
             bentTube(q, neck, 1.0, silver);
             outlined(q, rect(-1.8, 5, 3.6, 42, 1.5), blackwood);
             keysAlong(q, 10, 42, 0, 6);
             QPainterPath bell(QPointF(0, 46));
             bell.cubicTo(0, 52, 6, 53, 7, 47);
             bentTube(q, bell, 2.8, silver);
             outlined(q, ellipse({7.5, 45.5}, 3.2, 1.6), metalDark, 0.6);
         }},
        {"ContraClarinet",
         [](QPainter &q) {
             // One silver-grey tube folded into three long runs side by side, joined by round
             // U-bends (at the foot, then the top); the last run bows round at the foot into a
             // modest bell turned up beside it. The black neck climbs out of the first run and
             // bends over into the black beaked mouthpiece standing up with its bright ligature.
             // Down every run bright key cups, each over its dark pad, hang on a rod. The tubes
             // sit on whole pixels so their rims, light and keys stay sharp at screen size.
             const QColor body(150, 155, 164), lit(214, 218, 224), cup(246, 247, 250), pad(70, 72, 78),
                 rod(104, 108, 116);
             const double bore = 5, bellX = 30.5;
             const struct {
                 double x, top, bottom; // where the run is straight
                 int keys;
             } runs[] = {{3.5, 13, 49, 7}, {12.5, 22, 49, 6}, {21.5, 22, 61, 6}};
             QPainterPath neck(QPointF(runs[0].x, runs[0].top + 1));
             neck.cubicTo(runs[0].x, 6, 11.5, 11, 11.5, 6);
             bentTube(q, neck, 2.4, blackwood);
             QPainterPath beak; // the mouthpiece, narrowing to its tip
             beak.moveTo(10, 7);
             beak.lineTo(13, 7);
             beak.lineTo(12.6, 1);
             beak.lineTo(10.4, 0);
             beak.closeSubpath();
             outlined(q, beak, blackwood);
             outlined(q, rect(9.5, 4.5, 4, 2), cup, 0.8); // its ligature
             QPainterPath clip(QPointF(runs[0].x, runs[0].top));
             for (int i = 0; i < 3; ++i) {
                 const bool down = i % 2 == 0;
                 const double end = down ? runs[i].bottom : runs[i].top;
                 clip.lineTo(runs[i].x, end);
                 const double nextX = i < 2 ? runs[i + 1].x : bellX, bend = down ? 6 : -6;
                 clip.cubicTo(runs[i].x, end + bend, nextX, end + bend, nextX, end);
             }
             bentTube(q, clip, bore, body);
             flareTo(q, {bellX, runs[2].bottom + 1}, {bellX + 2.5, 46}, 2.5, 5.5, body, pad); // the bell
             line(q, {bellX - 1, 58}, {bellX - 1, 49}, lit, 1.0);
             for (int i = 0; i < 3; ++i) {
                 const double x = runs[i].x, from = runs[i].top + 3, to = i == 2 ? 56 : runs[i].bottom - 1;
                 line(q, {x - 2, runs[i].top + 1}, {x - 2, runs[i].bottom}, lit, 1.0); // the light along it
                 q.fillRect(QRectF(x + 1.5, from, 1, to - from), rod);
                 for (int k = 0; k < runs[i].keys; ++k) {
                     const double y = std::round(from + (to - from) * k / (runs[i].keys - 1));
                     q.fillRect(QRectF(x - 1.5, y, 2, 2), cup);
                     q.fillRect(QRectF(x - 1.5, y + 2, 2, 1), pad);
                 }
             }
         }},
        {"Sax", [](QPainter &q) { saxophone(q, 1.0, Sax::Tenor); }},
        {"AltoSax", [](QPainter &q) { saxophone(q, 0.9, Sax::Alto); }}, // about 2.1 ft, neck and all
        {"BaritoneSax", [](QPainter &q) { baritoneSax(q); }},
        {"SopranoSax", pixelsOnScreen(sopranoPixels, [](QPainter &q) { saxophone(q, 1.0, Sax::Soprano); })},
        {"Trumpet", [](QPainter &q) { trumpet(q, 26, 5); }},
        {"Cornet", [](QPainter &q) { cornet(q); }},
        {"Trombone", [](QPainter &q) { trombone(q); }},
        {"FrenchHorn", [](QPainter &q) { frenchHorn(q); }},
        {"Euphonium", [](QPainter &q) { euphonium(q); }},
        {"Tuba", [](QPainter &q) { tuba(q); }},
        {"Harmonica",
         [](QPainter &q) {
             // seen from above and a little in front, as it lies, drawn pixel by pixel so each
             // part stays apart at its size: the top cover plate, bright chrome with a shine
             // along its crown, its rounded ends and their screws; under its lip the comb's face,
             // a band of pale wood with its row of square holes, each one apart from the next so
             // the row reads as holes and never as a vent or a panel; and the lower plate's lip.
             // `#` outline, `c` chrome, `s` its shine, `g` its shade, `m` a screw, `w` the comb's
             // wood, `k` a hole.
             pixelMap(q,
                      {
                          ".###################.", //
                          "##ccccccccccccccccc##", //
                          "#ccssssssssssssssscc#", //
                          "#cmcccccccccccccccmc#", //
                          "#cgggggggggggggggggc#", //
                          "#####################", //
                          "#wwwwwwwwwwwwwwwwwww#", //
                          "#wwkwkwkwkwkwkwkwkww#", //
                          "#wwkwkwkwkwkwkwkwkww#", //
                          "#####################", //
                          "#ggggggggggggggggggg#", //
                          "##ggggggggggggggggg##", //
                          ".###################.", //
                      },
                      {{'#', outline},
                       {'c', QColor(214, 218, 226)},
                       {'s', QColor(246, 247, 250)},
                       {'g', QColor(160, 164, 172)},
                       {'m', metalDark},
                       {'w', QColor(226, 180, 106)},
                       {'k', QColor(36, 30, 26)}});
         }},
        {"Ocarina",
         [](QPainter &q) {
             // The sweet-potato shape lying flat, tail to the right: the mouthpiece stands out of
             // the blunt end as a square stub with its dark wind way, the sound window is cut just
             // behind it with its pale edge, and the finger holes sit in two rows over the body.
             // A shaker has no mouthpiece and no holes.
             const QColor clay(176, 110, 74), glaze(216, 164, 124), hole(50, 30, 20);
             outlined(q, rect(0, -2.6, 5.5, 5.2, 0.8), glaze, 0.8); // the mouthpiece
             line(q, {0.5, 0}, {3.5, 0}, hole, 0.9);                // its wind way
             QPainterPath b;
             b.moveTo(4, -6.2);
             b.cubicTo(9, -10.7, 20, -8.8, 26.2, 0);
             b.cubicTo(20, 8.4, 9, 10.2, 4, 6.2);
             b.cubicTo(2, 3.5, 2, -3.5, 4, -6.2);
             outlined(q, b, clay);
             q.fillPath(ellipse({15, -6.0}, 5, 1.1), glaze);               // the glaze's shine
             outlined(q, rect(6.6, -2.0, 3.2, 4.0, 0.4), hole, 0);         // the window
             line(q, {9.8, -2.0}, {9.8, 2.0}, QColor(240, 220, 196), 0.8); // its sharp edge
             for (const QPointF h : {QPointF(13.5, -3.2), QPointF(17.5, -3.4), QPointF(21.5, -2.2),
                                     QPointF(13.5, 3.4), QPointF(17.5, 3.6)})
                 q.fillPath(ellipse(h, 1.3, 1.3), hole);
         }},
        {"Bagpipes", [](QPainter &q) { pipes(q, QColor(150, 44, 44), 3); }},
        {"Gajda", [](QPainter &q) { gajda(q); }},
    };
    const auto it = table.constFind(label);
    (it != table.constEnd() ? *it : table[QStringLiteral("Clarinet")])(p);
}

namespace {

Drawing drawWind(const Item &item) {
    const QString label = item.label;
    return recorded([label](QPainter &p) { paintWind(p, label); });
}

const Registrar reg("wind/brass instrument", Viewpoint::Above, drawWind);

} // namespace

} // namespace art::inst
