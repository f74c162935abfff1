// String instruments: guitars, basses, the violin family, banjos, lutes, harp, steels.
#include "Shapes.h"
#include "draw_instruments.h"

#include <QHash>
#include <cmath>

namespace art::inst {

namespace {

using namespace colour;

const QColor knobBlack{36, 36, 38};

// Tuners standing out of each side of the head in a comb, one per string: six a side on the
// twelve-string, four on the mandolin. Zero: the head is drawn its own way.
int combPegs(const Strung &s) {
    if (s.mark == Mark::TwelveString)
        return 6;
    if (s.mark == Mark::Mandolin)
        return 4;
    return 0;
}

// Where the i-th tuner post of a comb stands along the head, from its start.
double combPost(int i) {
    return 1 + 2 * i;
}

// A comb of tuners needs a long head: each a pixel wide with a pixel between them.
double headLength(const Strung &s) {
    const int comb = combPegs(s);
    return comb > 0 ? 2.0 * comb + 1 : std::max(5.0, s.neck * 0.2);
}

// Where the neck leaves the body, from the body's centre: a round body's rim meets it sooner.
double neckStart(const Strung &s) {
    return s.body == Body::Round || s.body == Body::Gourd ? s.length * 0.4 : s.length * 0.42;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Single screen pixels at 1x: each local point's pixel, and those `around` it in whole screen
// pixels. Detail such as a ring of little holes is only a pixel wide at 1x and would blur away
// if drawn in the picture's own, scaled and turned, coordinates.
void screenPixels(QPainter &p, const std::vector<QPointF> &at, const QColor &fill,
                  std::initializer_list<QPoint> around = {QPoint(0, 0)}) {
    const QTransform keep = p.worldTransform();
    p.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    for (const QPointF &local : at) {
        const QPointF c = keep.map(local);
        for (const QPoint d : around)
            p.drawRect(QRectF(std::floor(c.x()) + d.x(), std::floor(c.y()) + d.y(), 1, 1));
    }
    p.setWorldTransform(keep);
}

// The outline of several overlapping shapes, as one path.
QPainterPath unite(std::initializer_list<QPainterPath> parts) {
    QPainterPath out;
    for (const QPainterPath &part : parts)
        out = out.united(part);
    return out.simplified();
}

// The black outline drawn again round a shape, over whatever was painted inside its edge.
void rim(QPainter &p, const QPainterPath &path) {
    p.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A bowl back's staves, seen round the edge of the top as stripes of dark and light wood that
// fan out from the neck: `pairs` a side, `spread` apart at the tail and `taper` at the neck (as
// parts of the body's width).
void paintBowlRibs(QPainter &p, const QPainterPath &body, const Strung &s, int pairs, double spread,
                   double taper, QColor light) {
    const double L = s.length, W = s.width;
    p.save();
    p.setClipPath(body);
    for (int i = -pairs; i <= pairs; ++i)
        line(p, {-L * 0.55, i * W * spread}, {L * 0.55, i * W * taper}, i % 2 ? colour::woodDark : light,
             atPrintScale(p) ? 0.6 : 0.8);
    p.restore();
}

} // namespace

QPainterPath bodyPath(const Strung &s) {
    const double L = s.length, W = s.width;
    switch (s.body) {
    case Body::Electric:
        if (s.strings ==
            4) // a bass: an offset body, big lower bout and a long upper horn reaching up the neck
            return unite({ellipse({-L * 0.16, W * 0.04}, L * 0.36, W * 0.48),
                          ellipse({L * 0.24, -W * 0.25}, L * 0.3, W * 0.17),
                          ellipse({L * 0.08, W * 0.26}, L * 0.18, W * 0.18),
                          ellipse({L * 0.04, 0}, L * 0.2, W * 0.3)});
        // A double-cutaway solid body: a round lower bout and two horns either side of the neck.
        return unite(
            {ellipse({-L * 0.12, 0}, L * 0.38, W * 0.5), ellipse({L * 0.22, -W * 0.26}, L * 0.26, W * 0.18),
             ellipse({L * 0.14, W * 0.27}, L * 0.24, W * 0.19), ellipse({L * 0.1, 0}, L * 0.2, W * 0.3)});
    case Body::Violin:
        // one outline for the whole family, so the violin, viola and cello differ only by size:
        // a round lower bout, slightly narrower shoulders and the pinched C-bouts between them
        return unite({ellipse({-L * 0.24, 0}, L * 0.26, W * 0.5), ellipse({L * 0.26, 0}, L * 0.24, W * 0.42),
                      ellipse({0, 0}, L * 0.2, W * 0.29)});
    case Body::Acoustic:
    case Body::Resonator:
        if (s.mark == Mark::TwelveString) // a jumbo: a broad round lower bout and a deep waist
            return unite({ellipse({-L * 0.2, 0}, L * 0.3, W * 0.5),
                          ellipse({L * 0.26, 0}, L * 0.24, W * 0.41),
                          ellipse({L * 0.02, 0}, L * 0.2, W * 0.3)});
        return unite({ellipse({-L * 0.22, 0}, L * 0.28, W * 0.5), ellipse({L * 0.25, 0}, L * 0.25, W * 0.4),
                      ellipse({0, 0}, L * 0.22, W * 0.36)});
    case Body::Round:
    case Body::Gourd:
        return ellipse({0, 0}, L * 0.5, W * 0.5);
    case Body::Teardrop: {
        if (s.mark == Mark::Oud) // a big, nearly round bowl, only a short taper into the neck
            return unite(
                {ellipse({-L * 0.05, 0}, L * 0.45, W * 0.5), ellipse({L * 0.2, 0}, L * 0.3, W * 0.34)});
        if (s.mark == Mark::Lute) {
            // an almond: widest a third of the way up from the round tail, its sides running
            // nearly straight in to a point no wider than the neck where they meet it; longer
            // than wide at a glance, where the oud's bowl is nearly round
            const double h = s.neckWidth * 0.5, wx = -L * 0.16;
            QPainterPath path(QPointF(L * 0.5, -h));
            path.cubicTo(L * 0.3, -W * 0.26, L * 0.1, -W * 0.5, wx, -W * 0.5);
            path.cubicTo(-L * 0.4, -W * 0.5, -L * 0.5, -W * 0.3, -L * 0.5, 0);
            path.cubicTo(-L * 0.5, W * 0.3, -L * 0.4, W * 0.5, wx, W * 0.5);
            path.cubicTo(L * 0.1, W * 0.5, L * 0.3, W * 0.26, L * 0.5, h);
            path.closeSubpath();
            return path;
        }
        if (s.mark == Mark::Mandolin) {
            // the plain A-style: a symmetrical teardrop, the round lower bout narrowing in smooth
            // shoulders to a blunt end at the neck; no scroll, no points, nothing a crew takes for
            // an electric's horns
            const double h = W * 0.17;
            QPainterPath path(QPointF(L * 0.5, -h));
            path.cubicTo(L * 0.32, -W * 0.3, L * 0.18, -W * 0.5, -L * 0.1, -W * 0.5);
            path.cubicTo(-L * 0.36, -W * 0.5, -L * 0.5, -W * 0.3, -L * 0.5, 0);
            path.cubicTo(-L * 0.5, W * 0.3, -L * 0.36, W * 0.5, -L * 0.1, W * 0.5);
            path.cubicTo(L * 0.18, W * 0.5, L * 0.32, W * 0.3, L * 0.5, h);
            path.closeSubpath();
            return path;
        }
        if (s.mark == Mark::Bouzouki) {
            // a pear with no waist at all: a round lower bout whose sides run on in one convex
            // sweep, narrowing straight into the neck; any pinch reads as a small guitar
            const double R = W * 0.5, cx = -L * 0.5 + R, h = W * 0.2;
            QPainterPath path(QPointF(L * 0.5, -h));
            path.cubicTo(L * 0.3, -W * 0.42, cx + R * 0.55, -R, cx, -R);
            path.arcTo(QRectF(cx - R, -R, 2 * R, 2 * R), 90, 180);
            path.cubicTo(cx + R * 0.55, R, L * 0.3, W * 0.42, L * 0.5, h);
            path.closeSubpath();
            return path;
        }
        QPainterPath path(QPointF(L / 2, 0));
        path.cubicTo(L * 0.25, -W * 0.62, -L * 0.5, -W * 0.62, -L * 0.5, 0);
        path.cubicTo(-L * 0.5, W * 0.62, L * 0.25, W * 0.62, L / 2, 0);
        return path;
    }
    case Body::Triangle: {
        QPainterPath path(QPointF(-L / 2, -W / 2));
        path.quadTo(-L * 0.58, 0, -L / 2, W / 2);
        path.lineTo(L / 2, W * 0.06);
        path.lineTo(L / 2, -W * 0.06);
        path.closeSubpath();
        return path;
    }
    case Body::Steel:
    case Body::LapSteel:
    case Body::Harp:
        break;
    }
    return rect(-L / 2, -W / 2, L, W, 2);
}

namespace {

void paintNeck(QPainter &p, const Strung &s, double from) {
    const int comb = combPegs(s);
    const bool combed = comb > 0;
    const double head = headLength(s);
    const double to = from + s.neck - head;
    const double nw = s.neckWidth;
    const bool violin = s.body == Body::Violin;
    if (s.body == Body::Gourd) {
        // the sitar's wide, hollow neck: curved metal frets arched over it, the sympathetic
        // strings' little pegs standing out along its side, and a peg head with big pegs both
        // sides at the top, beyond the smaller gourd behind it
        const double end = from + s.neck;
        outlined(p, rect(from, -nw / 2, s.neck, nw, 0.8), woodMid);
        outlined(p, rect(end - head, -nw * 0.6, head, nw * 1.2, 1), woodDark);
        for (int i = 0; i < 2; ++i)
            for (double side : {-1.0, 1.0})
                outlined(p,
                         rect(end - head + 1.2 + i * (head - 3), side > 0 ? nw * 0.55 : -nw * 0.55 - 2.2, 1.6,
                              2.2, 0.5),
                         woodDeep, 0.4);
        for (int i = 0; i < 7; ++i) // pegs along the neck's side, one per sympathetic string
            outlined(p, rect(from + s.neck * 0.25 + i * s.neck * 0.06, nw / 2 - 0.2, 1.4, 2.4, 0.4), woodDeep,
                     0.5);
        p.setBrush(Qt::NoBrush);
        const double fretStep = atPrintScale(p) ? 1.8 : 3.0;
        for (double x = from + 2; x < end - head - 1; x += fretStep) {
            QPainterPath arc(QPointF(x, -nw / 2 + 0.4));
            arc.quadTo(x + 1.6, 0, x, nw / 2 - 0.4);
            p.setPen(QPen(metalLight, atPrintScale(p) ? 0.35 : 0.6));
            p.drawPath(arc);
        }
        for (double y : {-nw * 0.25, 0.0, nw * 0.25})
            line(p, {-s.length * 0.3, y * 0.8}, {end - head, y}, QColor(225, 222, 210),
                 atPrintScale(p) ? 0.2 : 0.35);
        return;
    }
    // Head: a scroll for the violin family, a peg head for the rest.
    if (violin) {
        // the pegbox in the body's varnish with two black pegs standing out each side, and the
        // scroll curling round at its end
        for (int i = 0; i < 2; ++i)
            for (double side : {-1.0, 1.0})
                outlined(
                    p, rect(to + 0.4 + i * head * 0.3, side > 0 ? nw * 0.3 : -nw * 0.3 - 1.6, 1.0, 1.6, 0.3),
                    QColor(30, 26, 24), 0.3);
        outlined(p, rect(to - 1, -nw * 0.42, head * 0.75, nw * 0.84, 0.6), s.fill);
        const QPointF scroll(to + head * 0.66, 0);
        outlined(p, ellipse(scroll, head * 0.34, nw * 0.52), s.fill);
        if (atPrintScale(p)) { // the volute's turn
            p.setPen(QPen(QColor(40, 20, 14), 0.3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(scroll + QPointF(head * 0.04, 0), head * 0.17, nw * 0.26);
        }
    } else if (s.mark == Mark::Oud) {
        // the pegbox bent sharply back under the neck: from above only a short stubby box turned
        // away past a dark fold, its pegs standing out of both sides
        const double len = head;
        for (int i = 0; i < 3; ++i)
            for (double side : {-1.0, 1.0})
                outlined(p,
                         rect(to + 0.8 + i * (len - 2) / 2 - 0.5, side > 0 ? nw * 0.35 : -nw * 0.35 - 2.4,
                              1.1, 2.4, 0.3),
                         QColor(52, 36, 26), 0.3);
        outlined(
            p,
            polygonPath(
                {{to - 0.5, -nw * 0.6}, {to + len, -nw * 0.42}, {to + len, nw * 0.42}, {to - 0.5, nw * 0.6}}),
            woodDark);
        line(p, {to + 0.4, -nw * 0.55}, {to + 0.4, nw * 0.55}, QColor(30, 22, 18), 0.8);
    } else if (s.mark == Mark::Lute) {
        // the pegbox bent back almost square to the neck: a short box turned sharply aside past
        // a dark fold, a row of pegs standing out of both its sides
        p.save();
        p.translate(to - 0.5, 0);
        p.rotate(78);
        const double len = head * 1.5;
        QPainterPath box;
        box.moveTo(0, -nw * 0.55);
        box.lineTo(len, -nw * 0.4);
        box.lineTo(len, nw * 0.4);
        box.lineTo(0, nw * 0.55);
        box.closeSubpath();
        for (int i = 0; i < 4; ++i) {
            const double x = 1.6 + i * (len - 2.6) / 3;
            for (double side : {-1.0, 1.0})
                outlined(p, rect(x - 0.5, side > 0 ? nw * 0.45 : -nw * 0.45 - 2.0, 1.0, 2.0), woodDeep, 0.3);
        }
        outlined(p, box, woodDark);
        p.restore();
        outlined(p, ellipse({to - 0.3, 0}, nw * 0.55, nw * 0.55), QColor(52, 34, 24), 0.4); // the fold
    } else {
        const QColor headFill = s.body == Body::Electric ? s.fill : woodDark;
        // a combed head's long edges sit on whole pixels so its row of posts stays a comb at 1x
        const double headW = combed                ? 2 * std::round(nw * 0.95) + 1
                             : s.mark == Mark::Saz ? nw * 1.2
                                                   : nw * 1.5;
        if (combed) {
            // the tuners a side: a dark post on every other pixel standing out of each edge
            const double edge = headW / 2 + 0.5;
            const double reach = 2;
            for (int i = 0; i < comb; ++i) {
                const double x = std::floor(to) + combPost(i);
                for (double side : {-1.0, 1.0}) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(58, 58, 62));
                    p.drawRect(QRectF(x, side > 0 ? edge : -edge - reach, 1, reach));
                    if (atPrintScale(p)) // the tuner's silver button at print size
                        outlined(p, ellipse({x + 0.5, side * (edge + reach * 0.65)}, 0.45, reach * 0.3),
                                 metalLight, 0.2);
                }
            }
        }
        outlined(p, rect(to - 0.5, -headW / 2, head, headW, 1.5), headFill);
        if (combed && headW >= 7) {
            // each tuner's string post on the head's face, a bright pixel just inside each edge:
            // two columns of them, as many as the strings, where a six-string's head has three a
            // side. A head too narrow for dark wood between the columns would show pale rungs.
            const double edge = headW / 2 + 0.5;
            p.setPen(Qt::NoPen);
            p.setBrush(metalLight);
            for (int i = 0; i < comb; ++i)
                for (double side : {-1.0, 1.0})
                    p.drawRect(QRectF(std::floor(to) + combPost(i), side > 0 ? edge - 3 : -edge + 2, 1, 1));
        }
        if (s.mark == Mark::Saz) {
            // wooden pegs standing straight out of both sides of the plain head, plain at any size
            for (int i = 0; i < 4; ++i) {
                const double x = to + 0.8 + i * (head - 1.8) / 3;
                const double side = i % 2 ? 1.0 : -1.0;
                outlined(p, rect(x - 0.5, side > 0 ? headW / 2 - 0.2 : -headW / 2 - 2.4, 1.1, 2.6, 0.3),
                         woodDeep, 0.3);
            }
        } else if (s.mark == Mark::Bouzouki) {
            // four pairs of pegs, one pair per course, standing out of the flat head's sides at any size
            for (int i = 0; i < 4; ++i) {
                const double x = to + 1.0 + i * (head - 2.0) / 3;
                for (double side : {-1.0, 1.0})
                    outlined(p, rect(x - 0.6, side > 0 ? headW / 2 - 0.2 : -headW / 2 - 1.6, 1.2, 1.8, 0.4),
                             metalLight, 0.4);
            }
        } else if (s.body == Body::Electric && s.strings == 4) {
            // a bass's four big tuners in one row along the head's upper edge, at any size
            for (int i = 0; i < 4; ++i)
                outlined(p, ellipse({to + 1.4 + i * (head - 2.6) / 3, -headW / 2 - 1.0}, 0.9, 1.3),
                         metalLight, 0.4);
        } else if (atPrintScale(p) && !combed) {
            const int pegs = std::min(s.strings, 12);
            for (int i = 0; i < (pegs + 1) / 2; ++i) {
                const double x = to + 1.5 + i * (head - 2.5) / std::max(1, (pegs + 1) / 2 - 1 + (pegs < 3));
                p.setPen(QPen(outline, 0.3));
                p.setBrush(metalLight);
                p.drawEllipse(QPointF(x, -nw * 0.95), 0.7, 0.7);
                p.drawEllipse(QPointF(x, nw * 0.95), 0.7, 0.7);
            }
        }
    }
    outlined(p, rect(from, -nw / 2, to - from, nw), violin ? QColor(40, 36, 34) : woodDark);
    if (s.mark == Mark::Saz) // the tied gut frets: many thin light bands all down the long neck
        for (double x = from + 1.5; x < to - 0.5; x += atPrintScale(p) ? 1.4 : 2.0)
            line(p, {x, -nw / 2 + 0.2}, {x, nw / 2 - 0.2}, QColor(236, 222, 186),
                 atPrintScale(p) ? 0.3 : 0.45);
    if (s.mark == Mark::Lute) {
        // eight tied gut frets, closer together toward the body as a scale's frets are; at 1x
        // every other one on a whole pixel, so a few pale ticks stay apart on the dark neck
        const double span = to - 0.8 - (s.length * 0.5 + 0.6);
        const double last = 1 - std::pow(2.0, -8.0 / 12);
        const QColor gut(240, 226, 188);
        for (int n = 1; n <= 8; ++n) {
            const double x = to - 0.8 - span * (1 - std::pow(2.0, -n / 12.0)) / last;
            if (atPrintScale(p))
                line(p, {x, -nw / 2 + 0.2}, {x, nw / 2 - 0.2}, gut, 0.4);
            else if (n % 2 == 0)
                line(p, {std::floor(x) + 0.5, -nw / 2 + 0.8}, {std::floor(x) + 0.5, nw / 2 - 0.8}, gut, 1.0);
        }
    }
    if (atPrintScale(p)) {
        if (!violin && s.mark != Mark::Saz && s.mark != Mark::Oud &&
            s.mark != Mark::Lute) // the oud's neck is fretless
            for (double x = from + 2; x < to - 1; x += std::max(1.2, (to - from) / 14))
                line(p, {x, -nw / 2 + 0.3}, {x, nw / 2 - 0.3}, metalLight, 0.25);
        if (comb > 0 || s.mark == Mark::Oud || s.mark == Mark::Lute) {
            // drawn over the top with the body, after it: see paintCourses
        } else {
            const int shown = std::min(s.strings, 6);
            const double gauge =
                s.strings == 4 && s.body == Body::Electric ? 0.5 : 0.25; // a bass's heavy strings
            for (int i = 0; i < shown; ++i) {
                const double y = -nw / 2 + nw * (i + 0.5) / shown;
                line(p, {-s.length * 0.3, y * 0.9}, {to, y}, QColor(225, 222, 210), gauge);
            }
        }
    }
}

// The strings from the bridge to the nut in their courses, over the top. A crew counts the
// courses: the twelve-string's six pairs, a mandolin's four. At print size each string is a
// hairline; at 1x each course is one pale pixel line over the body, two pixels apart so the
// count still reads, left off the narrow neck where it would only smear.
void paintCourses(QPainter &p, const Strung &s, int courses, int perCourse, double bridgeX,
                  double bridgeHalf) {
    const double nw = s.neckWidth;
    const double nut = nutAt(s);
    const QColor pale(246, 242, 228);
    if (!atPrintScale(p)) {
        // straight and snapped to the pixel grid, or the lines run together into one pale smear
        const QTransform t = p.worldTransform();
        p.save();
        p.resetTransform();
        auto snap = [](QPointF q) { return QPointF(std::floor(q.x()) + 0.5, std::floor(q.y()) + 0.5); };
        const QPointF a = t.map(QPointF(bridgeX, 0)), b = t.map(QPointF(s.length * 0.4, 0));
        const QPointF unit = t.map(QPointF(0, 1)) - t.map(QPointF(0, 0));
        for (int i = 0; i < courses; ++i) {
            const QPointF step = unit * ((i - (courses - 1) / 2.0) * 2.0);
            // the twelve-string's fine steel lets its big hole show through; thick nylon or
            // a few heavy courses stay solid
            line(p, snap(a + step), snap(b + step),
                 s.mark == Mark::TwelveString ? QColor(246, 242, 228, 120) : pale, 1.0);
        }
        p.restore();
        return;
    }
    for (int i = 0; i < courses; ++i) {
        const double t = (i + 0.5) / courses - 0.5;
        for (int k = 0; k < perCourse; ++k) {
            const double off = perCourse > 1 ? (k - (perCourse - 1) / 2.0) / perCourse : 0.0;
            const double yB = (t + off * 0.55 / courses) * 2 * bridgeHalf;
            const double yN = (t + off * 0.55 / courses) * 2 * nw * 0.4;
            line(p, {bridgeX, yB}, {nut, yN}, pale, 0.16);
        }
    }
}

// A pedal steel seen from above: a guitar lying flat on legs. A long wooden cabinet carries one
// wide neck: six light strings running its whole length, from the keyhead at the left end with
// its tuning keys in a row along each edge, over a dark fretboard whose fret lines cross them
// ever closer together toward the body, over a black pickup, to the chrome changer at the right
// end. Below, toward the player, the two front legs and the pedal bar between them with its
// pedals, kept in from the cabinet's ends so the turned views keep their size. Drawn on whole
// pixels so strings and frets stay apart at 1x; no coloured marks in rows, which read as a
// mixing desk's knobs.
void paintSteel(QPainter &p, const Strung &s) {
    p.save();
    p.translate(-s.length / 2 - 1, -13); // the 58 x 25 footprint from its top left corner
    const bool print = atPrintScale(p);
    const double thin = print ? 0.4 : 1;
    // the front legs and the pedal bar hung between them, its pedals toward the player
    for (double x : {11.5, 44.5})
        outlined(p, rect(x, 16, 2, 8.5), metalLight, 0.8);
    outlined(p, rect(13.5, 18.5, 31, 1), metalDark, 0.8);
    for (int i = 0; i < 3; ++i)
        outlined(p, rect(19.5 + 6 * i, 20.5, 3, 3), metalLight, 0.6);
    // the cabinet
    outlined(p, rect(0.5, 0.5, 57, 16, 3), woodDark);
    // the keyhead: lighter wood at the left end with its tuning keys in a row along each edge
    const double boardTop = 2, boardH = 13, nut = 13;
    p.fillRect(QRectF(1, 1, nut - 2, 15), wood);
    for (int i = 0; i < 4; ++i)
        for (double y : {1.0, 14.0})
            p.fillRect(QRectF(2 + 3 * i, y, 2, 2), metalLight);
    // the fretboard from the nut, its frets closing up toward the body as a guitar's do
    const QColor board(46, 38, 34), fret(104, 92, 80), string(244, 242, 234), pickupBlack(24, 24, 26);
    p.fillRect(QRectF(nut, boardTop, 31, boardH), board);
    for (int n = 1; n <= 11; ++n) {
        const double x = nut + std::round(62 * (1 - std::pow(2.0, -n / 12.0)));
        p.fillRect(QRectF(x, boardTop, thin, boardH), fret);
    }
    // the pickup the strings cross and the chrome changer they end at
    outlined(p, rect(46.5, 1.5, 2, 14, 0.3), pickupBlack, 0.8);
    outlined(p, rect(51.5, 1.5, 4, 14, 0.4), metalLight, 0.8);
    // six strings the whole length, from the keyhead to the changer
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(2, boardTop + 1 + 2 * i + (print ? 0.3 : 0), 52, thin), string);
    p.restore();
}

// A lap steel: a small flat guitar lying on a table, seen from above down the picture's width:
// the wooden peghead at the left end with three chrome keys standing out each side, a short
// neck, and the honey-brown body with its rounded end. A dark fretboard runs straight from the
// nut on over the body, its painted frets across it, and six strings run parallel and evenly
// apart the whole way from the nut over the pickup to the chrome bridge, with the chrome steel
// bar lying across them; the volume and tone knobs sit on the tail past the bridge. Strings
// that fanned out from the nut read as a drum's tuning ropes, and six strings merged into one
// grey band as a harmonica. Edges sit on whole pixels.
void paintLapSteel(QPainter &p, const Strung &s) {
    const double L = s.length, H = s.width; // 44 long, 14 across with the keys and the bar
    const double left = -L / 2 - 0.5, right = L / 2 + 0.5, top = -H / 2 + 0.5;
    const bool print = atPrintScale(p);
    const double nut = -13, shoulder = -7, bridge = 11, neck = 4.5; // neck: its half width
    const double boardEnd = 3.5, end = 4;                           // end: the body's round
    const QColor honey(204, 154, 96), burst(146, 92, 52), headWood(192, 140, 84);
    const QColor plate(34, 32, 36), fret(236, 228, 200); // frets painted on, as a steel's are
    // the tuner keys, three a side, standing out of the head to the picture's edges: crisp
    // chrome buttons on whole pixels, a blur of grey round the head read as a plug's pins
    for (double x : {left + 0.5, left + 3.5, left + 6.5})
        for (double y : {top - 0.5, -top - 1.5})
            p.fillRect(QRectF(x, y, 2, 2), metal);
    // the head: a wooden peghead as wide as the neck, its far end rounded off as a guitar's is
    // where a square end read as a plug, the tuners' posts on it
    outlined(p, rect(left, -4.5, nut - left + 0.5, 9, 2.5).united(rect(left + 3, -4.5, nut - left - 2.5, 9)),
             headWood);
    for (double x : {left + 2, left + 4.5, left + 7})
        for (double y : {-2.5, 2.5})
            p.fillRect(QRectF(x - 0.5, y - 0.5, 1, 1), metalDark);
    // the body, straight along its sides, its far end rounded, its shoulders curving in to the neck
    QPainterPath body;
    body.moveTo(shoulder + 4, top);
    body.lineTo(right - end, top);
    body.quadTo(right, top, right, top + end);
    body.lineTo(right, -top - end);
    body.quadTo(right, -top, right - end, -top);
    body.lineTo(shoulder + 4, -top);
    body.cubicTo(shoulder + 1, -top, shoulder + 1, neck, shoulder - 2, neck);
    body.lineTo(shoulder - 2, -neck + 1);
    body.cubicTo(shoulder + 1, -neck + 1, shoulder + 1, top, shoulder + 4, top);
    body.closeSubpath();
    outlined(p, body, burst);
    p.save();
    p.setClipPath(body);
    p.fillRect(QRectF(shoulder + 1.5, top + 1.5, right - shoulder - 3, -2 * top - 3), honey);
    p.restore();
    // six strings from the nut to the bridge, parallel and a pixel apart all the way: the three
    // wound ones dark, the three plain ones bright, so the dark board shows between the bright
    // strings and the six never merge into one grey plate like a harmonica's cover
    const auto strings = [&](bool plain) {
        for (int i = plain ? 1 : 0; i < 6; i += 2) {
            const QColor steel = plain ? QColor(222, 224, 228) : QColor(92, 88, 84);
            const double y = 0.5 + (i - 2.5);
            if (print || p.worldTransform().isRotating()) {
                p.setPen(QPen(steel, print ? 0.3 : 0.6));
                p.drawLine(QPointF(nut + 0.5, y), QPointF(bridge + 1, y));
                continue;
            }
            std::vector<QPointF> run;
            for (double x = nut + 0.5; x < bridge + 1.5; x += 1)
                run.push_back({x, y});
            screenPixels(p, run, steel);
        }
    };
    // the pickup the strings cross, standing out past them each side, and the chrome bridge
    // they end at
    const double pickup = bridge - 6;
    outlined(p, rect(pickup, -neck - 0.5, 3, 2 * neck + 2, 0.6), QColor(26, 26, 28), 0.6);
    outlined(p, rect(bridge, -neck, 2, 2 * neck + 1, 0.3), metalLight, 0.6);
    // the volume and tone knobs on the tail past the bridge, black with a cream pointer, where
    // the picking hand's little finger finds them
    for (const double x : {15.5, 19.5}) {
        outlined(p, ellipse({x, 1.5}, 1.3, 1.3), QColor(28, 26, 26), 0.6);
        p.fillRect(QRectF(x - 0.5, 0, 1, 1), fret);
    }
    // the fingerboard: one straight dark strip as wide as the neck, from the nut on over the
    // body, its painted frets across it closing up toward the body as a guitar's do. They are
    // painted over the dark wound strings, so at screen size each fret crosses the whole board
    // as a pale line between the bright strings: a fretted neck, never a plain grey bar
    outlined(p, rect(nut, -neck + 1, boardEnd - nut, 2 * neck - 1), plate, 0.6);
    strings(false);
    for (int k = 1; k <= 11; ++k) {
        const double x = nut + 2 * (boardEnd - nut) * (1 - std::pow(2.0, -k / 12.0));
        if (print)
            line(p, {x, -neck + 1.5}, {x, neck - 0.5}, fret, 0.4);
        else if (k % 2 || k == 11) { // every other one on screen, so they stay apart
            std::vector<QPointF> across;
            for (double y = -neck + 1.5; y < neck; y += 1)
                across.push_back({x, y});
            screenPixels(p, across, fret);
        }
    }
    strings(true);
    line(p, {nut + 0.5, -neck + 1.5}, {nut + 0.5, neck - 0.5}, QColor(236, 228, 206), 1.0); // the nut
    // the steel bar lying across the strings on the board, thick and round-ended, a little past
    // the strings each side, its shine along it and its shadow on the tail side
    const double bar = nut + 10.5;
    if (!print)
        p.fillRect(QRectF(bar + 1.5, -5, 1, 11), QColor(14, 12, 12));
    outlined(p, rect(bar - 1.5, -6, 3, 12, 1.5), QColor(196, 200, 208), 0.8);
    p.fillRect(QRectF(bar - 0.5, -5, 1, 10), QColor(252, 252, 253));
}

void paintHarp(QPainter &p, const Strung &s) {
    // Drawn the way crews know a harp, in profile: the column up the left, the curved neck
    // across the top, the soundbox slanting from the foot up to the neck, strings between.
    const double L = s.length, W = s.width; // L across, W from foot to crown
    const double x0 = -L / 2, y0 = -W / 2, x1 = L / 2, y1 = W / 2;
    outlined(p, rect(x0, y1 - 4, L * 0.8, 4, 1), woodDark); // the base
    QPainterPath box;                                       // soundbox: wide at the foot
    box.moveTo(x0 + L * 0.42, y1 - 3.5);
    box.lineTo(x0 + L * 0.78, y1 - 3.5);
    box.lineTo(x1 - 1, y0 + W * 0.22);
    box.lineTo(x1 - 5, y0 + W * 0.2);
    box.closeSubpath();
    outlined(p, box, woodMid);
    const int strings = 10;
    for (int i = 0; i < strings; ++i) {
        const double t = (i + 0.5) / strings;
        const double x = x0 + 5 + t * (L * 0.6 + 2);
        const double yNeck = y0 + 5 + std::sin(t * M_PI) * W * 0.08 + t * W * 0.1;
        const double yBox = y1 - 3.5 - t * (W * 0.74 - 1);
        line(p, {x, yNeck}, {x, yBox}, i % 7 == 0 ? QColor(190, 60, 50) : QColor(236, 226, 196), 0.7);
    }
    QPainterPath neck; // the harmonic curve from the column's crown to the top of the soundbox
    neck.moveTo(x0 + 1, y0 + 5);
    neck.cubicTo(x0 + L * 0.3, y0 + W * 0.02, x0 + L * 0.5, y0 + W * 0.24, x1 - 1, y0 + W * 0.16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    p.setPen(QPen(wood, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    limb(p, {x0 + 3, y0 + 4}, {x0 + 3, y1 - 4}, 2.6, brassLight); // the column
    outlined(p, ellipse({x0 + 3, y0 + 3}, 3, 2.6), brass, 0.8);   // its crown
}

} // namespace

double nutAt(const Strung &s) {
    return neckStart(s) + s.neck - headLength(s);
}

Strung strungFor(const QString &label) {
    // the violin family's dark red-brown varnish, which no guitar carries
    const QColor violinVarnish(116, 46, 26);
    static const QHash<QString, Strung> table = {
        {"ElectricGuitar", {Body::Electric, 27, 19, 31, 3, wood, 6}},
        {"P_bass", {Body::Electric, 28, 20, 50, 3.4, bassRed, 4, QColor(244, 240, 228)}},
        {"AcousticGuitar", {Body::Acoustic, 30, 23, 30, 3.2, wood, 6}},
        {"TwelveString",
         {Body::Acoustic, 33, 24, 29.16, 4, wood, 12, QColor(44, 30, 24), Mark::TwelveString}},
        {"Azerisaz", {Body::Teardrop, 15, 11, 54, 1.6, woodMid, 7, pickguard, Mark::Saz}},
        {"Balalaika", {Body::Triangle, 24, 24, 26, 2.6, wood, 3}},
        {"Banjo", {Body::Round, 20, 20, 34, 3, drumHead, 5}},
        {"Cello", {Body::Violin, 45, 26, 28, 3.5, violinVarnish, 4}},
        {"Harp", {Body::Harp, 30, 52, 0, 0, wood, 40}},
        {"LapSteel", {Body::LapSteel, 44, 14, 0, 0, QColor(206, 156, 98), 6}},
        {"Lute", {Body::Teardrop, 32, 20, 22, 4, QColor(196, 150, 96), 11, pickguard, Mark::Lute}},
        {"Mandolin", {Body::Teardrop, 21, 15, 21, 2.6, QColor(214, 150, 70), 8, pickguard, Mark::Mandolin}},
        {"National", {Body::Resonator, 28, 20, 30, 3.2, metal, 6}},
        {"Sitar", {Body::Gourd, 22, 22, 56, 5.6, woodMid, 7}},
        {"Steel", {Body::Steel, 56, 16, 0, 0, woodDark, 10}},
        {"StringBass", {Body::Violin, 64, 38, 44, 4.5, woodMid, 4}},
        {"Ukulele", {Body::Acoustic, 16, 12, 17, 2.4, wood, 4}},
        // the viola: a body plainly longer and broader than the violin's on a neck no longer
        {"Viola", {Body::Violin, 28, 15, 14.3, 2.8, violinVarnish, 4, pickguard, Mark::Viola}},
        {"Violin", {Body::Violin, 21, 13, 15, 2.2, violinVarnish, 4}},
        {"Bouzouki", {Body::Teardrop, 22, 17, 42, 2.6, woodMid, 8, pickguard, Mark::Bouzouki}},
        {"Oud", {Body::Teardrop, 28, 27, 14, 3.4, woodMid, 11, pickguard, Mark::Oud}},
        {"Dobro", {Body::Resonator, 28, 20, 30, 3.2, woodMid, 6, pickguard, Mark::Dobro}},
    };
    return table.value(label, table.value(QStringLiteral("AcousticGuitar")));
}

void paintStrung(QPainter &p, const Strung &s) {
    if (s.body == Body::Steel)
        return paintSteel(p, s);
    if (s.body == Body::LapSteel)
        return paintLapSteel(p, s);
    if (s.body == Body::Harp)
        return paintHarp(p, s);
    const double L = s.length, W = s.width;
    const double neckFrom = neckStart(s);
    if (s.body == Body::Gourd) {
        // the sitar's second, smaller gourd behind the neck's top, plainly wider than the neck,
        // in the same amber wood as the big one and ribbed like it
        const QPointF upper(neckFrom + s.neck * 0.72, 0);
        outlined(p, ellipse(upper, 5.6, 6.5), wood);
        line(p, upper + QPointF(-5, -3.2), upper + QPointF(5, -3.2), woodDark, atPrintScale(p) ? 0.3 : 0.6);
        line(p, upper + QPointF(-5, 3.2), upper + QPointF(5, 3.2), woodDark, atPrintScale(p) ? 0.3 : 0.6);
    }
    paintNeck(p, s, neckFrom);
    const QPainterPath body = bodyPath(s);
    outlined(p, body, s.fill);
    switch (s.body) {
    case Body::Electric: {
        if (s.strings == 4) { // the bass's big pickguard round the neck's foot and its one split pickup
            QPainterPath guard = ellipse({L * 0.1, -W * 0.04}, L * 0.26, W * 0.34).intersected(body);
            outlined(p, guard, s.guard, 0.6);
            outlined(p, rect(-L * 0.06, -W * 0.2, 2.4, W * 0.2, 0.6), QColor(36, 36, 38), 0.5);
            outlined(p, rect(-L * 0.02, 0, 2.4, W * 0.2, 0.6), QColor(36, 36, 38), 0.5);
            outlined(p, rect(-L * 0.4, -W * 0.16, 2.2, W * 0.32), metalDark, 0.5); // bridge
            for (int i = 0; i < 4; ++i) { // four heavy strings, plain at any size
                const double y = -s.neckWidth / 2 + s.neckWidth * (i + 0.5) / 4;
                line(p, {-L * 0.4, y * 0.9}, {L * 0.5, y}, QColor(232, 228, 214), 0.45);
            }
            break;
        }
        // a burst: the solid body's edge darkens all round in a flat band, which no acoustic's
        // plain top carries, so the electric reads even where the arms hide its pickups
        p.save();
        p.setClipPath(body);
        p.setPen(QPen(woodDark, W * 0.22));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        p.restore();
        rim(p, body);
        QPainterPath guard = ellipse({-L * 0.08, W * 0.16}, L * 0.2, W * 0.2).intersected(body);
        outlined(p, guard, s.guard, 0.6);
        for (double x : {-L * 0.2, L * 0.1})
            outlined(p, rect(x - 1.2, -W * 0.16, 2.4, W * 0.32, 0.6), QColor(36, 36, 38), 0.5);
        outlined(p, rect(-L * 0.36, -W * 0.14, 1.6, W * 0.28), metalDark, 0.5); // bridge
        break;
    }
    case Body::Acoustic:
        if (s.mark == Mark::TwelveString) { // a steel-string top: the pickguard beside the hole
            QPainterPath guard(QPointF(L * 0.24, W * 0.2));
            guard.cubicTo(L * 0.26, W * 0.36, L * 0.06, W * 0.42, -L * 0.02, W * 0.3);
            guard.cubicTo(L * 0.04, W * 0.26, L * 0.14, W * 0.22, L * 0.24, W * 0.2);
            outlined(p, guard, s.guard, 0.5);
        }
        if (s.mark == Mark::TwelveString) {
            // a big round hole in a pale rosette ring, a full-size guitar's, never hidden by the strings
            const QPointF hole(L * 0.16, 0);
            outlined(p, ellipse(hole, W * 0.25, W * 0.25), QColor(246, 234, 204), 0.5);
            outlined(p, ellipse(hole, W * 0.17, W * 0.17), QColor(30, 22, 18), 0);
        } else {
            outlined(p, ellipse({L * 0.15, 0}, W * 0.16, W * 0.16), QColor(40, 30, 24), 0.6);
        }
        if (s.mark == Mark::TwelveString) { // a pin bridge for the twelve strings
            outlined(p, rect(-L * 0.32, -W * 0.22, 2.6, W * 0.44, 0.6), QColor(40, 32, 28), 0.5);
            if (atPrintScale(p))
                for (int i = 0; i < 12; ++i)
                    p.drawEllipse(QPointF(-L * 0.32 + 1.3, -W * 0.19 + i * W * 0.38 / 11), 0.2, 0.2);
            paintCourses(p, s, 6, 2, -L * 0.32 + 1.3, W * 0.19);
        } else {
            outlined(p, rect(-L * 0.3, -W * 0.2, 2, W * 0.4, 0.5), woodDark, 0.5);
        }
        if (s.strings == 4) {
            // the ukulele's four strings, bright and far apart from the tie bridge over the hole
            // up the short neck: a small guitar with six fine strings lost in its wood is a guitar
            const double from = -L * 0.3 + 1, to = neckStart(s) + s.neck - 1.5;
            for (int i = 0; i < 4; ++i) {
                const double u = -0.75 + 0.5 * i;
                line(p, {from, u * W * 0.36}, {to, u * s.neckWidth * 0.9}, QColor(236, 236, 230),
                     atPrintScale(p) ? 0.3 : 0.6);
            }
        }
        break;
    case Body::Resonator:
        if (s.mark == Mark::Dobro) {
            // The wooden dobro's cover plate is a big chrome "hubcap" filling most of the lower
            // bout, the wooden top still plain round it: its pressed pattern is what names it, the
            // cone's spokes fanning out from the round biscuit in the middle (the bridge across
            // it) to a ring, the sectors between them in light and shade and each with its
            // punched hole, and a glint where the stage light catches it. A plain pale disc is a
            // banjo's head and a plain grey one a guitar's sound hole: the fan of spokes is
            // neither. Two small screened holes on the upper bout, chrome rims round a dark mesh.
            const QPointF plate(-L * 0.21, 0);
            const double r = W * 0.35;
            const bool print = atPrintScale(p);
            const QColor chrome(212, 218, 228), chromeShade(150, 156, 168), holeDark(44, 46, 54);
            auto flat = [&p](const QPainterPath &path, QColor fill) {
                p.setPen(Qt::NoPen);
                p.setBrush(fill);
                p.drawPath(path);
            };
            for (double side : {-1.0, 1.0}) {
                const QPointF screen(L * 0.2, side * W * 0.25);
                outlined(p, ellipse(screen, W * 0.09, W * 0.09), chrome, 0.5);
                flat(ellipse(screen, W * 0.055, W * 0.055), QColor(84, 86, 94));
                if (print) { // the mesh
                    p.save();
                    p.setClipPath(ellipse(screen, W * 0.055, W * 0.055));
                    for (double d = -W * 0.06; d <= W * 0.06; d += 0.5) {
                        line(p, screen + QPointF(d, -W * 0.06), screen + QPointF(d, W * 0.06), chrome, 0.12);
                        line(p, screen + QPointF(-W * 0.06, d), screen + QPointF(W * 0.06, d), chrome, 0.12);
                    }
                    p.restore();
                }
            }
            outlined(p, ellipse(plate, r, r), chrome, 0.7);
            // the cone under the plate, pressed through it: sectors in light and shade between
            // eight spokes, inside a ring a little in from the rim
            p.save();
            p.setClipPath(ellipse(plate, r * 0.84, r * 0.84));
            for (int i = 0; i < 8; i += 2) {
                QPainterPath sector(plate);
                sector.arcTo(QRectF(plate.x() - r, plate.y() - r, 2 * r, 2 * r), i * 45 + 22.5, 45);
                sector.closeSubpath();
                flat(sector, chromeShade.lighter(112));
            }
            p.restore();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(chromeShade, print ? 0.3 : 0.7));
            p.drawEllipse(plate, r * 0.84, r * 0.84);
            for (int i = 0; i < 8; ++i)
                line(p, polar(plate, r * 0.3, i * 45 + 22.5), polar(plate, r * 0.84, i * 45 + 22.5),
                     QColor(96, 100, 112), print ? 0.3 : 0.6);
            if (print) {
                // a punched hole in each sector, and a ring of small ones round the rim
                for (int i = 0; i < 8; ++i)
                    flat(ellipse(polar(plate, r * 0.62, i * 45), 0.4, 0.4), holeDark);
                for (int i = 0; i < 24; ++i)
                    flat(ellipse(polar(plate, r * 0.92, i * 15), 0.2, 0.2), holeDark);
            } else {
                std::vector<QPointF> holes;
                for (int i = 0; i < 8; ++i)
                    holes.push_back(polar(plate, r * 0.62, i * 45));
                screenPixels(p, holes, QColor(64, 68, 78));
            }
            // the glint on the polished steel, a thin bright arc on its upper edge
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(250, 251, 253), print ? 0.45 : 0.8, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(plate.x() - r * 0.84, plate.y() - r * 0.84, r * 1.68, r * 1.68), 100 * 16,
                      50 * 16);
            break;
        }
        outlined(p, ellipse({-L * 0.14, 0}, W * 0.33, W * 0.33), metalLight, 0.6);
        outlined(p, ellipse({-L * 0.14, 0}, W * 0.12, W * 0.12), metalDark, 0.5);
        break;
    case Body::Violin: {
        const double nw = s.neckWidth;
        const QColor ebony(28, 26, 26);
        // the varnish: worn lighter down the middle of the top, a dark purfling line inset round
        // the edge at print size
        p.save();
        p.setClipPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(s.fill.lighter(116));
        p.drawPath(ellipse({-L * 0.04, 0}, L * 0.4, W * 0.3));
        if (atPrintScale(p)) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(36, 16, 10), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(body);
            p.setPen(QPen(s.fill, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(body);
        }
        if (s.mark == Mark::Viola) {
            // the viola's tall ribs, seen past the arched top's edge as a dark band all round it,
            // so its body reads deep as well as big
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(70, 26, 14), atPrintScale(p) ? 2.4 : 2.2, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.drawPath(body);
        }
        p.restore();
        if (s.mark == Mark::Viola)
            rim(p, body);
        // two f-holes either side of the bridge, their upper ends turned in toward the strings
        for (double side : {-1.0, 1.0}) {
            QPainterPath f(QPointF(L * 0.08, side * W * 0.15));
            f.cubicTo(L * 0.0, side * W * 0.26, -L * 0.1, side * W * 0.16, -L * 0.17, side * W * 0.26);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(20, 12, 8), atPrintScale(p) ? 0.5 : 0.9, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(f);
            if (atPrintScale(p))
                for (const QPointF end :
                     {QPointF(L * 0.08, side * W * 0.15), QPointF(-L * 0.17, side * W * 0.26)})
                    outlined(p, ellipse(end, 0.45, 0.45), QColor(20, 12, 8), 0);
        }
        // the black fingerboard from the neck well out over the top, widening toward its end
        outlined(p,
                 polygonPath({{L * 0.5 + 1, -nw / 2},
                              {L * 0.08, -nw * 0.66},
                              {L * 0.08, nw * 0.66},
                              {L * 0.5 + 1, nw / 2}}),
                 ebony, 0.5);
        // the black tailpiece, wide under the strings and narrowing to the tail
        outlined(p,
                 polygonPath({{-L * 0.15, -nw * 0.62},
                              {-L * 0.47, -nw * 0.3},
                              {-L * 0.47, nw * 0.3},
                              {-L * 0.15, nw * 0.62}}),
                 ebony, 0.5);
        if (s.length < 30) // the violin and viola, held under the chin: the chinrest beside it over the tail
            outlined(p, ellipse({-L * 0.41, -W * 0.22}, L * 0.085, W * 0.16), ebony, 0.6);
        if (atPrintScale(p)) // the four strings from the tailpiece over the bridge to the nut
            for (int i = 0; i < 4; ++i) {
                const double t = (i + 0.5) / 4 - 0.5;
                line(p, {-L * 0.16, t * nw * 0.9}, {nutAt(s), t * nw * 0.8}, QColor(226, 220, 200), 0.2);
            }
        // the pale maple bridge standing across the strings between the f-holes' notches
        outlined(p, rect(-L * 0.07, -W * 0.19, 1.0, W * 0.38, 0.3), QColor(224, 196, 144), 0.4);
        break;
    }
    case Body::Round:
        p.setPen(QPen(metalDark, std::max(1.0, W * 0.08)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), L * 0.44, W * 0.44);
        outlined(p, rect(-L * 0.15, -W * 0.15, 1.4, W * 0.3), woodDark, 0.4);
        break;
    case Body::Teardrop:
    case Body::Triangle:
    case Body::Gourd:
        if (s.mark == Mark::Lute) {
            // The bowl's ribs show round the edge of the pale spruce top as a dark and light
            // striped rim; one carved rose in the middle of the top, a low bar bridge near the tail.
            paintBowlRibs(p, body, s, 6, 0.085, 0.02, QColor(214, 168, 110));
            rim(p, body);
            QPainterPathStroker inset;
            inset.setWidth(atPrintScale(p) ? 2.6 : 3.0);
            inset.setJoinStyle(Qt::RoundJoin);
            outlined(p, body.subtracted(inset.createStroke(body)).simplified(), QColor(236, 214, 166), 0.3);
            const QPointF rose(L * 0.06, 0);
            const double r = W * 0.2;
            outlined(p, ellipse(rose, r, r), QColor(64, 44, 30), 0.6);
            p.setPen(QPen(QColor(226, 196, 140), atPrintScale(p) ? 0.35 : 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(rose, r * 0.62, r * 0.62);
            if (atPrintScale(p)) { // the rose's carved knot, a star of interlaced bars
                for (int i = 0; i < 8; ++i)
                    p.drawLine(polar(rose, r * 0.2, i * 45), polar(rose, r * 0.9, i * 45 + 30));
                p.setPen(QPen(QColor(150, 110, 70), 0.3)); // the inlaid ring round the rose
                p.drawEllipse(rose, r * 1.25, r * 1.25);
            }
            outlined(p, rect(-L * 0.33, -W * 0.2, 1.2, W * 0.4, 0.4), woodDark, 0.4); // the bar bridge
            if (atPrintScale(p))
                paintCourses(p, s, 6, 2, -L * 0.33 + 0.6, W * 0.14);
            break;
        }
        if (s.mark == Mark::Oud) {
            // the bowl's ribs show as light and dark stripes round the rim of the pale top; the
            // fretless fingerboard runs onto the top; one big rosette and two small ones below it
            paintBowlRibs(p, body, s, 7, 0.07, 0.035, QColor(206, 160, 104));
            p.setPen(QPen(outline, 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawPath(body);
            const QPainterPath top =
                bodyPath(Strung{s.body, L * 0.86, W * 0.84, 0, 0, s.fill, 11, colour::pickguard, Mark::Oud})
                    .translated(L * 0.02, 0);
            outlined(p, top, QColor(222, 186, 128), 0.4);
            outlined(p, rect(L * 0.24, -s.neckWidth / 2, L * 0.22, s.neckWidth, 0.5), QColor(40, 30, 26),
                     0.4);
            const QColor rose(70, 48, 32);
            outlined(p, ellipse({L * 0.08, 0}, W * 0.15, W * 0.15), rose, 0.6);
            for (double side : {-1.0, 1.0})
                outlined(p, ellipse({-L * 0.14, side * W * 0.24}, W * 0.07, W * 0.07), rose, 0.5);
            if (atPrintScale(p)) { // the carved lattice of the big rose
                p.setPen(QPen(QColor(214, 176, 120), 0.3));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(L * 0.08, 0), W * 0.09, W * 0.09);
                for (int i = 0; i < 6; ++i)
                    p.drawLine(polar({L * 0.08, 0}, W * 0.03, i * 60),
                               polar({L * 0.08, 0}, W * 0.13, i * 60 + 40));
            }
            outlined(p, rect(-L * 0.36, -W * 0.16, 1.6, W * 0.32, 0.4), woodDark, 0.4); // the low bridge
            if (atPrintScale(p))
                paintCourses(p, s, 6, 2, -L * 0.36 + 0.8, W * 0.12);
            break;
        }
        if (s.mark == Mark::Mandolin) {
            // a sunburst: amber in the middle darkening to red-brown and near-black at the edge
            p.save();
            p.setClipPath(body);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(150, 72, 34), W * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(body);
            p.setPen(QPen(QColor(62, 34, 22), W * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(body);
            p.restore();
            rim(p, body);
            // the fingerboard running out over the top, and two f-holes, one either side of the
            // strings along them, where a guitar has its round hole
            outlined(p, rect(L * 0.1, -s.neckWidth / 2, L * 0.42, s.neckWidth, 0.5), QColor(36, 30, 28), 0.4);
            for (double side : {-1.0, 1.0}) {
                QPainterPath f(QPointF(-L * 0.2, side * W * 0.27));
                f.cubicTo(-L * 0.08, side * W * 0.2, L * 0.0, side * W * 0.3, L * 0.12, side * W * 0.22);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(24, 16, 12), atPrintScale(p) ? 0.5 : 0.9, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(f);
                if (atPrintScale(p))
                    for (const QPointF end :
                         {QPointF(-L * 0.2, side * W * 0.27), QPointF(L * 0.12, side * W * 0.22)})
                        outlined(p, ellipse(end, 0.5, 0.5), QColor(24, 16, 12), 0);
            }
            outlined(p, rect(-L * 0.2, -W * 0.18, 1.2, W * 0.36, 0.3), QColor(40, 30, 26), 0.4); // the bridge
            outlined(p, rect(-L * 0.5 + 0.5, -W * 0.1, L * 0.1, W * 0.2, 0.5), metalLight,
                     0.4); // the tailpiece
            if (atPrintScale(p))
                paintCourses(p, s, 4, 2, -L * 0.2 + 0.6, W * 0.12);
            break;
        }
        if (s.mark == Mark::Saz) {
            // carved from one piece: the deep bowl's dark side round a small top, no rosette,
            // only a few small sound holes and a low bridge
            outlined(p, bodyPath(Strung{s.body, L * 0.84, W * 0.78, 0, 0, s.fill, 0}).translated(L * 0.04, 0),
                     s.fill.lighter(118), 0.3);
            for (const QPointF at :
                 {QPointF(L * 0.14, -W * 0.16), QPointF(L * 0.14, W * 0.16), QPointF(L * 0.24, 0)})
                outlined(p, ellipse(at, 0.5, 0.5), QColor(40, 30, 24), 0);
            outlined(p, rect(-L * 0.28, -W * 0.16, 1.0, W * 0.32), woodDark, 0.3);
            break;
        }
        if (s.mark == Mark::Bouzouki) {
            // The deep bowl back of staves shows round the flat top as a striped rim, light maple
            // and dark rosewood ribs in turn, each wide enough to stay a stripe at 1x; the ribs
            // fan out from the neck block, so they cut across the rim all the way round.
            p.save();
            p.setClipPath(body);
            const QPointF block(L * 0.5, 0);
            const int ribs = 13;
            for (int i = 0; i < ribs; ++i) {
                const double a0 = 180 - 80 + 160.0 * i / ribs, a1 = 180 - 80 + 160.0 * (i + 1) / ribs;
                p.setPen(Qt::NoPen);
                p.setBrush(i % 2 ? QColor(64, 38, 26) : QColor(240, 224, 186));
                p.drawPolygon(QPolygonF({block, polar(block, 2 * L, a0), polar(block, 2 * L, a1)}));
            }
            p.restore();
            QPainterPathStroker inset;
            inset.setWidth(atPrintScale(p) ? 3.6 : 5.0);
            inset.setJoinStyle(Qt::RoundJoin);
            const QPainterPath top = body.subtracted(inset.createStroke(body)).simplified();
            outlined(p, top, QColor(206, 146, 82), 0.4); // the varnished top inside the ribs
            rim(p, body);
            const double nw = s.neckWidth;
            // the fingerboard out over the top to the hole, and the tortoise pickguard, a long
            // drop below the hole on the treble side
            outlined(p,
                     polygonPath({{-L * 0.12, W * 0.12},
                                  {-L * 0.02, W * 0.26},
                                  {-L * 0.1, W * 0.3},
                                  {-L * 0.24, W * 0.2}}),
                     QColor(70, 40, 28), 0.5);
            outlined(p, rect(L * 0.2, -nw / 2, L * 0.32, nw, 0.3), QColor(36, 30, 28), 0.4);
            // the big rosette: a wide inlaid ring round the hole, its pale band plain at any size
            const QPointF hole(L * 0.08, 0);
            outlined(p, ellipse(hole, W * 0.25, W * 0.25), QColor(60, 40, 28), 0.5);
            outlined(p, ellipse(hole, W * 0.19, W * 0.19), QColor(240, 226, 190), 0);
            outlined(p, ellipse(hole, W * 0.13, W * 0.13), QColor(30, 22, 18), 0.4);
            outlined(p, rect(-L * 0.36, -W * 0.2, 1.4, W * 0.4), woodDark, 0.4); // the bridge
            outlined(p, rect(-L * 0.5 + 0.4, -W * 0.08, L * 0.07, W * 0.16, 0.4), metalLight,
                     0.4); // the tailpiece
            if (atPrintScale(p))
                paintCourses(p, s, 4, 2, -L * 0.36 + 0.7, W * 0.12);
            break;
        }
        if (s.body == Body::Gourd) {
            // The big gourd is wood all over, a pumpkin's lobes curving round it from the neck
            // to the tail, with no pale disc or metal ring to read as a drum head; the neck's
            // carved foot runs down onto it and the flat bone bridge stands across its middle.
            p.save();
            p.setClipPath(body);
            p.setBrush(Qt::NoBrush);
            for (double k : {0.3, 0.62, 0.9}) {
                p.setPen(QPen(woodDark, atPrintScale(p) ? 0.3 : 0.7));
                p.drawEllipse(QPointF(0, 0), L * 0.5, W * 0.5 * k);
            }
            p.restore();
            rim(p, body);
            const double nw = s.neckWidth;
            outlined(
                p,
                polygonPath(
                    {{L * 0.5, -nw / 2}, {L * 0.18, -nw * 0.35}, {L * 0.18, nw * 0.35}, {L * 0.5, nw / 2}}),
                woodDark, 0.5);
            outlined(p, rect(-L * 0.16, -W * 0.2, 2.4, W * 0.4, 0.4), QColor(222, 208, 176), 0.5);
            for (double y : {-nw * 0.2, 0.0, nw * 0.2}) // the main strings from the bridge up
                line(p, {-L * 0.16, y}, {L * 0.5, y}, QColor(225, 222, 210), atPrintScale(p) ? 0.2 : 0.35);
            break;
        }
        outlined(p, ellipse({s.body == Body::Triangle ? -L * 0.05 : L * 0.1, 0}, W * 0.13, W * 0.13),
                 QColor(40, 30, 24), 0.5);
        if (s.body == Body::Teardrop && atPrintScale(p))
            for (double y = -W * 0.4; y <= W * 0.41; y += W * 0.1) // the staves of a bowl back
                line(p, {-L * 0.46, y * 0.7}, {-L * 0.2, y}, woodDark, 0.25);
        break;
    case Body::Steel:
    case Body::LapSteel:
    case Body::Harp:
        break;
    }
}

void paintBow(QPainter &p, QPointF a, QPointF b) {
    limb(p, a, b, 0.8, woodDeep);
    p.setPen(QPen(QColor(226, 220, 200), 0.5));
    p.drawLine(a + QPointF(0, 0.8), b + QPointF(0, 0.8));
}

namespace {

// The small Latin American guitars, each drawn straight on the picture's pixels with its neck up
// the picture: at their few pixels a crew tells them apart by what carries their strings, so the
// course pattern is drawn pixel by pixel where it would smear if scaled.
Drawing upright(double w, double h, std::function<void(QPainter &)> routine) {
    Drawing d;
    d.size = QSizeF(w, h);
    d.paint = [routine = std::move(routine)](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        routine(p);
    };
    return d;
}

// A small guitar's figure-8 seen from above, centred on x = cx from the neck's join at y0 to the
// tail at y1: the upper bout's half-width, the waist's and the lower bout's.
QPainterPath figureEight(double cx, double y0, double y1, double upper, double waist, double lower) {
    const double h = y1 - y0, yw = y0 + h * 0.42;
    QPainterPath b(QPointF(cx, y0));
    b.cubicTo(cx + upper * 0.8, y0, cx + upper, y0 + h * 0.1, cx + upper, y0 + h * 0.2);
    b.cubicTo(cx + upper, y0 + h * 0.32, cx + waist, yw - h * 0.06, cx + waist, yw);
    b.cubicTo(cx + waist, yw + h * 0.08, cx + lower, yw + h * 0.12, cx + lower, y0 + h * 0.7);
    b.cubicTo(cx + lower, y1 - h * 0.08, cx + lower * 0.6, y1, cx, y1);
    b.cubicTo(cx - lower * 0.6, y1, cx - lower, y1 - h * 0.08, cx - lower, y0 + h * 0.7);
    b.cubicTo(cx - lower, yw + h * 0.12, cx - waist, yw + h * 0.08, cx - waist, yw);
    b.cubicTo(cx - waist, yw - h * 0.06, cx - upper, y0 + h * 0.32, cx - upper, y0 + h * 0.2);
    b.cubicTo(cx - upper, y0 + h * 0.1, cx - upper * 0.8, y0, cx, y0);
    b.closeSubpath();
    return b;
}

// An outline symmetric about x = cx, drawn down one side from (cx, y0) and down the other as its
// mirror. Each step is given for the right-hand side, its points as (offset out from cx, y): one
// point is a straight run to it, three are a cubic's two controls and its end.
QPainterPath mirrored(double cx, double y0, std::initializer_list<std::initializer_list<QPointF>> steps) {
    QPainterPath path(QPointF(cx, y0));
    for (double side : {1.0, -1.0}) {
        if (side < 0)
            path.moveTo(cx, y0);
        const auto at = [cx, side](QPointF q) { return QPointF(cx + side * q.x(), q.y()); };
        for (const auto &step : steps) {
            const QPointF *q = step.begin();
            if (step.size() == 3)
                path.cubicTo(at(q[0]), at(q[1]), at(q[2]));
            else
                path.lineTo(at(q[0]));
        }
    }
    return path;
}

// One whole screen pixel (or a run of them) of detail, crisp at 1x.
void dot(QPainter &p, double x, double y, const QColor &c, double w = 1, double h = 1) {
    p.fillRect(QRectF(x, y, w, h), c);
}

const QColor peg(52, 52, 58), steelString(236, 236, 230), board(48, 32, 26), holeDark(34, 24, 20);

// Tuner pegs standing out of both sides of a head, one pixel tall at each of `rows`.
void pegsAt(QPainter &p, double left, double right, std::initializer_list<double> rows, double reach) {
    for (double y : rows) {
        dot(p, left - reach, y, peg, reach);
        dot(p, right, y, peg, reach);
    }
}

// The charango: a tiny guitar of ten strings in five pairs on a neck long for its body, its back
// the shell of an armadillo. From the front it is one more small guitar, so it lies face down and
// shows what no other guitar has: the shell's dome filling the body, its hard plates at the neck
// and the tail scaled in small tiles, the bands between them running across it dark and pale, and
// a fringe of hair at its edge; the plain back of the long neck up to the small head, with its
// five tuners a side standing out.
Drawing charango() {
    return upright(16, 40, [](QPainter &p) {
        const double cx = 8;
        const bool print = atPrintScale(p);
        const QColor shellLight(222, 196, 146), shellBand(120, 84, 52), scale(150, 112, 70), hair(84, 60, 40);
        // the head from behind: small, in the neck's wood, its five tuners a side
        pegsAt(p, 5, 11, {1, 3, 5, 7, 9}, 2);
        outlined(p, rect(5, 0.5, 6, 10.5, 1), wood);
        for (double y : {1.0, 3.0, 5.0, 7.0, 9.0}) // the tuners' plates on the head's back
            for (double x : {6.0, 9.0})
                dot(p, x, y, metalLight);
        // the back of the long neck, plain wood with its carved heel onto the shell
        outlined(p, rect(5, 10, 6, 16), woodMid, 1.0);
        dot(p, 7, 12, wood, 2, 13); // the light down its rounded back
        // the armadillo shell, the whole of the body
        const QPainterPath shell = figureEight(cx, 23, 39.5, 6.1, 4.8, 7.4);
        outlined(p, shell, shellLight);
        p.save();
        p.setClipPath(shell);
        for (double y : {23.0, 25.0, 36.0, 38.0}) // the hard plates at both ends, tiled in small scales
            for (double x = (int(y) % 4 ? 1.0 : 2.0); x < 16; x += 2)
                dot(p, x, y, scale);
        for (double y = 27; y < 35; y += 2) // the bands across the middle, dark and pale
            dot(p, 0, y, shellBand, 16, print ? 0.6 : 1);
        p.restore();
        outlined(p, shell, Qt::transparent);
        // the hair at the shell's edge, a few bristles along its sides
        for (double y : {28.0, 31.0, 34.0})
            for (double side : {-1.0, 1.0})
                line(p, {cx + side * 5.6, y}, {cx + side * 6.6, y + 1.0}, hair, print ? 0.3 : 0.6);
        outlined(p, rect(6, 22, 4, 3, 1), woodMid, 0.6); // the heel on the shell
    });
}

// The small guitar shared by the tiple and the cuatro, drawn from the neck's join at y0 to the
// tail: a guitar's figure eight taking well over half the picture's length, its lower bout near
// the picture's width, a deep waist, the upper bout plainly smaller; a round hole in its rosette
// just above the waist and a bridge bar across the lower bout. A mandolin's or a bouzouki's
// teardrop has no waist and sits under a neck as long as its body.
QPainterPath smallGuitarTop(QPainter &p, double cx, double y0, const QColor &top, const QColor &rosette) {
    const QPainterPath body = figureEight(cx, y0, 55.5, 5.9, 3.7, 8.45);
    outlined(p, body, top);
    outlined(p, ellipse({cx, 31.5}, 3.6, 3.6), rosette, 0.5);
    outlined(p, ellipse({cx, 31.5}, 2.5, 2.5), holeDark, 0.5);
    outlined(p, rect(3.5, 46, 11, 2, 0.5), woodDeep, 0.6);
    return body;
}

// A guitar's narrow neck up from the body to its head, a plain dark board with its nut: four
// bright strings across a wide board read as a bouzouki's long neck.
void smallGuitarNeck(QPainter &p, double from, double to) {
    outlined(p, rect(6.5, from, 5, to - from), board, 1.0);
    p.fillRect(QRectF(7, from, 4, 1), QColor(236, 228, 206)); // the nut
}

// The tiple: the small guitar with twelve strings in four courses of three. Its body is the
// cuatro's in darker cedar; what sets it apart is the long solid head with six tuners a side
// carrying the twelve strings, and the four courses crossing the top as four thin silver lines,
// paired either side of a wider middle gap; at print size each course shows its three strings.
Drawing tiple() {
    return upright(18, 56, [](QPainter &p) {
        const double cx = 9;
        const bool print = atPrintScale(p);
        pegsAt(p, 5, 13, {1, 3, 5, 7, 9, 11}, 2);
        outlined(p, rect(5, 0.5, 8, 12.5, 1), woodDeep);
        for (double y : {1.0, 3.0, 5.0, 7.0, 9.0, 11.0}) // the tuners' posts through the solid head
            for (double x : {6.0, 11.0})
                dot(p, x, y, metalLight);
        smallGuitarNeck(p, 12.5, 22);
        const QPainterPath body = smallGuitarTop(p, cx, 20.5, QColor(176, 102, 56), woodDeep);
        const QColor course(200, 202, 206);
        for (int i = 0; i < 4; ++i) {
            const double x = i < 2 ? 3 + 3 * i : 5 + 3 * i; // the middle gap wider, as the tuners are paired
            if (print) {
                for (int k = 0; k < 3; ++k)
                    line(p, {x + 0.5 + (k - 1) * 0.3, 34.5}, {x + 0.5 + (k - 1) * 0.3, 46.5},
                         k == 1 ? course : steelString, 0.25);
            } else {
                dot(p, x, 34.5, course, 1, 12);
            }
        }
        if (print) // the courses gather onto the neck over the upper bout; at 1x they would cloud the hole
            for (int i = 0; i < 4; ++i)
                line(p, {7.5 + i, 13.5}, {(i < 2 ? 3.5 + 3 * i : 5.5 + 3 * i), 34.5}, course, 0.4);
        outlined(p, body, Qt::transparent);
    });
}

// The Venezuelan cuatro: the small guitar in amber wood with just four single nylon strings. A
// guitar's short neck under a flat head with two tuners a side, and the four strings running
// bright and far apart over the top from the bridge, gathering onto the neck.
Drawing cuatro() {
    return upright(18, 56, [](QPainter &p) {
        const double cx = 9;
        const bool print = atPrintScale(p);
        pegsAt(p, 5, 13, {1, 4}, 4);
        QPainterPath head(QPointF(7, 9.5)); // a guitar's flat head, flaring to its top
        head.lineTo(5, 1.5);
        head.quadTo(5, 0.5, 6, 0.5);
        head.lineTo(12, 0.5);
        head.quadTo(13, 0.5, 13, 1.5);
        head.lineTo(11, 9.5);
        head.closeSubpath();
        outlined(p, head, QColor(112, 66, 36));
        for (double y : {1.0, 4.0}) // the tuners' posts through the head
            for (double x : {6.0, 11.0})
                dot(p, x, y, metalLight);
        smallGuitarNeck(p, 9, 22);
        const QPainterPath body = smallGuitarTop(p, cx, 20.5, wood, woodMid);
        // four strings, two dark pixels between each over the lower bout; at print size they
        // gather onto the neck, at 1x they would cloud the hole
        for (int i = 0; i < 4; ++i) {
            const double x = 4.5 + 3 * i, nut = 7.5 + i;
            if (print) {
                line(p, {x, 46.5}, {x, 34.5}, steelString, 0.45);
                line(p, {x, 34.5}, {nut, 10}, steelString, 0.45);
            } else {
                dot(p, std::floor(x), 34.5, steelString, 1, 12);
            }
        }
        outlined(p, body, Qt::transparent);
    });
}

// The ukulele: all body under a stub of neck. A small guitar drawn from the shared guitar body
// reads as a parlour guitar, so it is drawn whole: a small rounded figure eight taking most of
// the length, a short wide board with only a few frets, a small head with two tuners a side, and
// the four strings running bright and far apart from the tie bridge up to the nut.
Drawing ukulele() {
    return upright(16, 33, [](QPainter &p) {
        const double cx = 8;
        pegsAt(p, 6.5, 9.5, {3, 5}, 1.2);
        outlined(p, rect(6.5, 1, 3, 6, 1.5), QColor(112, 66, 36)); // the small head
        outlined(p, rect(5.5, 6.5, 5, 8.5), board, 1.0);
        for (double y : {8.0, 10.0, 12.0}) // a few frets on the short board
            dot(p, 6, y, QColor(196, 186, 166), 4, atPrintScale(p) ? 0.35 : 1);
        const QPainterPath body = figureEight(cx, 13.5, 32, 4.5, 3.5, 5.7);
        outlined(p, body, QColor(226, 186, 130));                  // a pale top
        outlined(p, ellipse({cx, 19.5}, 2.6, 2.6), holeDark, 0.5); // the sound hole
        outlined(p, rect(4.5, 27, 7, 1.8, 0.5), woodDeep, 0.6);    // the tie bridge
        // four strings spread from the nut to the bridge, bright and far apart over the top
        for (int i = 0; i < 4; ++i) {
            const double x = 5 + 2 * i, nut = 6.5 + i;
            if (atPrintScale(p))
                line(p, {x + 0.5, 27.5}, {nut + 0.5, 6.5}, steelString, 0.4);
            else
                dot(p, x, 14, steelString, 1, 13.5);
        }
    });
}

// The guitarrón: a very large, deep acoustic bass on a short neck. A neck a third of its length
// makes it a guitar, so the neck is a stub under a small head and the body fills the rest. Seen
// from above its V-shaped back is hidden under the top, so the outline is a big guitar's: broad
// round shoulders, a shallow waist and a wide lower bout rounding off at the tail. A tail drawn
// to a point read as a mandolin's. The top is bound in dark wood all round; a big round hole sits
// in a mosaic rosette of red, green and cream, and the tied bridge low on the lower bout carries
// the curled wings of its moustache. Six thick strings run down the broad fretless neck to a
// small head with three big ivory keys a side standing out wide of it.
Drawing guitarron() {
    return upright(40, 66, [](QPainter &p) {
        const bool print = atPrintScale(p);
        const double cx = 20;
        const QColor ivory(232, 220, 192), bridgeWood(48, 30, 22);
        // the head and its big bass tuners: three ivory keys a side on their steel shafts, each
        // key a square of whole pixels shaded at its foot, white floor between them at 1x
        const double keys[] = {1, 4, 7};
        for (double side : {-1.0, 1.0})
            for (double y : keys) {
                const double x = side < 0 ? 11 : 27;
                dot(p, x, y, ivory, 2);
                dot(p, x, y + 1, ivory.darker(135), 2);
                dot(p, side < 0 ? 13 : 26, y, metalLight, 1, 2);
            }
        QPainterPath head(QPointF(16, 10)); // a solid head, flaring a little to a rounded crown
        head.lineTo(15, 1.8);
        head.quadTo(15, 0.8, 16.5, 0.7);
        head.quadTo(cx, 0.3, 23.5, 0.7);
        head.quadTo(25, 0.8, 25, 1.8);
        head.lineTo(24, 10);
        head.closeSubpath();
        outlined(p, head, woodDark);
        for (double y : keys) // the tuners' posts through the head
            for (double x : {16.0, 23.0})
                dot(p, x, y, metalLight, 1, 2);
        // the short, broad neck
        outlined(p, rect(cx - 5.5, 9, 11, 5), woodMid, 1.0);
        // the top: a big guitar's outline, round-shouldered, a shallow waist and a lower bout
        // rounding off at the tail, bound in dark wood round its edge
        const QPainterPath top = mirrored(cx, 11.5,
                                          {{{11, 11.5}, {16.6, 13.5}, {16.6, 22}},
                                           {{16.6, 28.5}, {14.2, 29.5}, {14.2, 34.5}},
                                           {{14.2, 39.5}, {19.5, 41}, {19.5, 50}},
                                           {{19.5, 60}, {12, 65.5}, {0, 65.5}}})
                                     .simplified();
        outlined(p, top, QColor(212, 156, 86)); // honey spruce, deeper than a ukulele's pale top
        p.save();
        p.setClipPath(top);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(96, 54, 30), print ? 2.2 : 3.0));
        p.drawPath(top);
        p.restore();
        rim(p, top);
        // the dark fretless board from the nut on over the upper bout to the rosette
        outlined(p, polygonPath({{cx - 5.5, 9.5}, {cx + 5.5, 9.5}, {cx + 6, 20.5}, {cx - 6, 20.5}}), board,
                 0.8);
        // the big rosette, its mosaic ring in red, green and cream, and the hole
        const QPointF hole(cx, 29.0);
        outlined(p, ellipse(hole, 8.0, 8.0), QColor(150, 96, 56), 0.5);
        const QColor mosaic[] = {QColor(196, 44, 40), QColor(236, 222, 180), QColor(36, 128, 70)};
        for (int i = 0; i < 12; ++i) {
            p.setPen(QPen(mosaic[i % 3], print ? 0.9 : 1.4, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(hole.x() - 6.6, hole.y() - 6.6, 13.2, 13.2), i * 30 * 16, 30 * 16);
        }
        outlined(p, ellipse(hole, 5.2, 5.2), holeDark, 0.5);
        // the tied bridge: a block the strings are knotted round, its moustache curling out and
        // up either side across the lower bout
        QPainterPath wings;
        for (double side : {-1.0, 1.0}) {
            wings.moveTo(cx + side * 6, 51.5);
            wings.cubicTo(cx + side * 10, 51.0, cx + side * 12, 53.5, cx + side * 14.5, 51.5);
            wings.cubicTo(cx + side * 15.5, 50.5, cx + side * 14.5, 49.0, cx + side * 13.2, 49.8);
            wings.cubicTo(cx + side * 14.0, 50.5, cx + side * 12.5, 51.8, cx + side * 11, 50.8);
            wings.cubicTo(cx + side * 9.5, 49.6, cx + side * 8, 49.5, cx + side * 6, 49.5);
            wings.closeSubpath();
        }
        outlined(p, wings, bridgeWood, 0.5);
        outlined(p, rect(cx - 7, 48.5, 14, 4, 1), bridgeWood, 0.6);
        // six thick strings straight down the broad neck and over the top to the bridge, the three
        // bass strings wound in pale bronze. At screen size they stop at the nut, so the head stays
        // dark wood and never a pale band like a case's lid.
        const QColor nylon(242, 236, 220), bronze(226, 206, 164);
        for (int i = 0; i < 6; ++i) {
            const double x = cx - 6 + 2 * i + (i < 3 ? 0 : 1); // a wider gap mid-neck, so each shows
            const QColor string = i < 3 ? bronze : nylon;
            if (print)
                line(p, {x + 0.5, 10.2}, {x + 0.5, 50.5}, string, 0.7);
            else
                dot(p, x, 10.2, string, 1, 40.3);
        }
        outlined(p, rect(cx - 5.5, 9.2, 11, 1.2), QColor(236, 228, 206), 0.4); // the nut
    });
}

// The electric guitar alone: a double-cutaway solid body in a sunburst, a neck shorter than
// the body is long, and the six-in-line head with its six tuners in a row down one side, which a
// bass's four big tuners never show. Three black pickups lie across the body under the six
// strings, each string its own bright line with a pixel of wood beside it, down to the bridge.
Drawing electricGuitar() {
    return upright(20, 57, [](QPainter &p) {
        const bool print = atPrintScale(p);
        const double cx = 10;
        const Strung s = strungFor(QStringLiteral("ElectricGuitar"));
        // the six tuners in one row down the head's left side, their posts on the head
        for (int i = 0; i < 6; ++i)
            dot(p, 4, 3 + 2 * i, peg, 3, 1);
        QPainterPath head(QPointF(8, 15));
        head.lineTo(7.5, 1.5);
        head.quadTo(7.5, 0.5, 9.5, 0.5);
        head.lineTo(11.5, 0.5);
        head.quadTo(13.5, 0.5, 13, 4);
        head.lineTo(12, 15);
        head.closeSubpath();
        outlined(p, head, s.fill);
        for (int i = 0; i < 6; ++i)
            dot(p, 8.5, 3 + 2 * i, metalDark);
        // the maple neck with dark fret dots, shorter than the body
        outlined(p, rect(7.5, 13.5, 5, 18), QColor(226, 190, 132), 1.0);
        for (double y : {17.0, 21.0, 25.0})
            dot(p, 9.5, y, QColor(40, 30, 24));
        // the body: the double cutaway in a burst, darker all round its edge
        p.save();
        p.translate(cx, 41.5);
        p.rotate(-90);
        const Strung shape{Body::Electric, 30, 18, 0, 0, s.fill, 6};
        const QPainterPath body = bodyPath(shape);
        outlined(p, body, s.fill);
        p.setClipPath(body);
        p.setPen(QPen(woodDark, 4.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        p.setClipping(false);
        rim(p, body);
        outlined(p, ellipse({-30 * 0.06, -19.2 * 0.18}, 30 * 0.22, 19.2 * 0.2).intersected(body), s.guard,
                 0.6);
        p.restore();
        outlined(p, rect(8.5, 28, 3, 5), QColor(226, 190, 132), 0.0); // the neck's heel on the body
        // three pickups across the body, the bridge below them, two knobs by the tail
        for (double y : {35.5, 40.0, 44.5})
            outlined(p, rect(5.5, y, 9, 2, 0.6), QColor(30, 30, 32), 0.6);
        outlined(p, rect(5.5, 49.5, 9, 2), metalLight, 0.6);
        for (const QPointF k : {QPointF(15.5, 48.5), QPointF(14.5, 52.5)})
            outlined(p, ellipse(k, 1.0, 1.0), QColor(244, 240, 228), 0.5);
        // six strings from the bridge up over the pickups to the neck
        const QColor string(238, 236, 228);
        for (int i = 0; i < 6; ++i)
            line(p, {6.9 + i * 1.24, 50.5}, {8.6 + i * 0.56, 14}, string, print ? 0.25 : 0.55);
    });
}

// The tumbi: one string on a long bare bamboo stick that runs down through a small wooden bowl
// at its foot, the bowl's open face covered with skin. A round skin as wide as the picture on a
// neck reads as a banjo, so the bowl is small against the stick, wood all round a small skin,
// and the stick's foot shows below it where it comes through. The one dark string runs from its
// knot at the foot over the little bridge on the skin and up the middle of the pale stick to the
// single long wooden peg through the stick's top, out to one side; a small tuft of deep red wool
// is tied at the very end. The cane shows its rounded side in shade.
Drawing tumbi() {
    return upright(16, 46, [](QPainter &p) {
        const bool print = atPrintScale(p);
        const QColor bamboo(220, 190, 120), bambooShade(176, 138, 78), gut(44, 30, 22);
        const QColor bowlWood(140, 86, 48), bowlShade(96, 58, 34), goatSkin(236, 222, 190);
        const double cx = 6.5;
        // the stick from the tuft's knot down through the bowl to its foot, bare: a bamboo node
        // drawn across it reads as a fret
        outlined(p, rect(4.5, 40, 4, 6.4, 1.8), bambooShade); // its rounded foot in the bowl's shadow
        outlined(p, rect(3.5, 2.6, 6, 38), bamboo);
        p.fillRect(QRectF(4.0, 2.5, 1.0, 38.0), bambooShade); // its rounded side in shade
        // the small bowl near the foot: its wooden side in shade below, the rim round a small skin
        const QPainterPath bowl = ellipse({cx, 38.5}, 5.0, 5.0);
        outlined(p, bowl, bowlShade);
        p.setPen(Qt::NoPen); // the rim and the skin inside it, with no outline to darken them
        p.setBrush(bowlWood);
        p.drawPath(ellipse({cx, 38.0}, 4.2, 4.2));
        p.setBrush(goatSkin);
        p.drawPath(ellipse({cx, 37.7}, 3.0, 3.0));
        rim(p, bowl);
        dot(p, cx - 2.5, 38, woodDeep, 5); // the bridge on the skin
        // the peg: one long wooden peg through the stick near its top, out to one side only,
        // its grip a flat blade no wider than the peg is thick
        outlined(p, rect(9.5, 5.5, 6, 2, 0.6), woodDark, 0.8);
        // the one string down the middle from the peg over the skin and bridge to the foot
        if (print)
            line(p, {cx, 6.5}, {cx, 45.5}, gut, 0.5);
        else
            dot(p, 6, 6, gut, 1, 40);
        // a small tuft of deep red wool tied at the very top; a big tassel read as a mallet's head
        outlined(p, ellipse({cx, 3.0}, 1.4, 1.2), QColor(172, 38, 42), 0.5);
    });
}

// The hurdy-gurdy alone, its pegbox up the picture and its tail towards the audience, the same
// instrument the player holds. A guitar's waisted body with a long pale lidded keybox read as a
// lute or an accordion's keyboard, so the body is a lute's pear of honey wood, round and broad at
// the tail and tapering straight to the pegbox with no waist, and the wheel's dark hood stands
// across its broad end. The keybox is only a narrow dark strip from the hood up the taper, with
// small pale key heads out of its side on whole pixels, the naturals reaching past the sharps;
// a drone string runs beside it to the pegbox. Out of the tail a thin steel crank turns sideways
// to its dark wooden knob: no fiddle, lute or accordion carries one.
Drawing zinfonia() {
    return upright(20, 43, [](QPainter &p) {
        const bool print = atPrintScale(p);
        const double cx = 10, tail = 34, broad = 27.5, neckEnd = 7.5;
        const QColor honey(204, 146, 82), side(132, 80, 44), box(96, 58, 36), hood(82, 50, 32),
            hoodLit(232, 178, 112), keyWood(236, 214, 164), string(240, 234, 218), steel(226, 228, 234),
            knob(60, 36, 24);
        // the pear, mirrored about cx: round at the tail, broadest across the wheel, tapering to
        // the pegbox
        const QPainterPath body = mirrored(cx, tail,
                                           {{{7, tail}, {9, tail - 2}, {9, broad}},
                                            {{9, broad - 8}, {5.5, broad - 15}, {3.5, neckEnd}},
                                            {{0, neckEnd}}});
        // the crank: a steel shaft out of the tail, its arm bent sideways and the dark wooden knob
        // standing on the arm's end
        QPainterPath crank(QPointF(cx, tail - 1));
        crank.lineTo(cx, tail + 3);
        crank.lineTo(cx - 7, tail + 3);
        p.setBrush(Qt::NoBrush);
        for (const auto &[colour, width] : {std::pair{outline, 4.0}, std::pair{steel, 2.0}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(crank);
        }
        limb(p, {cx - 7, tail + 3.5}, {cx - 7, tail + 6.5}, 2.6, knob);
        // the pegbox at the narrow end, its pale pegs out of both sides on whole pixels
        for (double y : {2.0, 5.0}) {
            dot(p, cx - 5, y, keyWood, 2, 1);
            dot(p, cx + 3, y, keyWood, 2, 1);
        }
        outlined(p, rect(cx - 3, 0.5, 6, 8.5, 0.8), box);
        outlined(p, body, honey);
        // the deep bowl's side in shadow down its right edge
        p.save();
        p.setClipPath(body);
        p.fillPath(body.subtracted(body.translated(-1.4, 0)), side);
        p.restore();
        rim(p, body);
        // the strings from the tailpiece over the wheel: the melody strings into the keybox, the
        // drone beside it on the left up to the pegbox
        dot(p, cx - 1.5, tail - 2, outline, 3, 2); // the tailpiece
        for (double x : {cx - 0.5, cx + 1.5})
            line(p, {x, tail - 2}, {x, 24}, string, print ? 0.6 : 1.0);
        line(p, {cx - 3.5, tail - 2}, {cx - 3, neckEnd + 1}, string, print ? 0.6 : 0.8);
        // the keybox: a narrow dark strip from the hood to the pegbox, lit along its left edge,
        // its key heads out of its right side on whole pixels with the body's wood between them
        outlined(p, rect(cx - 2.5, neckEnd + 1, 4.5, broad - neckEnd - 3, 0.6), box);
        line(p, {cx - 1.5, neckEnd + 2}, {cx - 1.5, broad - 3}, side, print ? 0.5 : 1.0);
        for (int i = 0; i < 7; ++i)
            dot(p, cx + 2, 11 + 2 * i, keyWood, i % 2 == 0 ? 3 : 1, 1);
        // the wheel's hood standing across the broad end, lit along its crown
        outlined(p, rect(cx - 7.5, broad - 3, 15, 5, 2.2), hood);
        line(p, {cx - 6, broad - 1}, {cx + 6, broad - 1}, hoodLit, 1.0);
    });
}

// The double bass standing on its endpin, scroll up the picture. Drawn on the violin family's
// outline it reads as a cello, so it shows what only the bass has: sloping shoulders, the top
// running from the neck's foot in one long slope out to the upper bout where a cello's are round;
// metal machine heads standing out of the pegbox's sides under the scroll, each a silver gear
// plate and a key, where a cello has dark wooden pegs; a light honey varnish, never the cello's
// red brown; the pale bridge standing high between the f-holes, and the long steel endpin under
// the tail down to its rubber foot.
Drawing doubleBass() {
    return upright(40, 103, [](QPainter &p) {
        const bool print = atPrintScale(p);
        const double cx = 20;
        const QColor honey(218, 158, 86), honeyLight(236, 190, 120), ebony(28, 26, 26);
        const QPainterPath body = mirrored(cx, 33.5, // the flat-backed viol outline
                                           {{{3.5, 33.5}},
                                            {{6, 40}, {13, 45}, {15.5, 53}},      // the sloping shoulder
                                            {{16, 56.5}, {11.5, 58}, {11.5, 63}}, // into the C-bout
                                            {{11.5, 67}, {19.5, 69}, {19.5, 81}}, // the lower bout
                                            {{19.5, 92}, {11, 97.5}, {0, 97.5}}});
        // the endpin: a steel rod out of the tail to its rubber foot on the floor
        limb(p, {cx, 96}, {cx, 101.5}, 1.2, metalLight);
        outlined(p, ellipse({cx, 102}, 1.2, 1.0), knobBlack, 0.5);
        // the machine heads: a silver gear plate out of each side of the pegbox, and its key
        for (double y : {6.5, 10.5})
            for (double side : {-1.0, 1.0}) {
                outlined(p, rect(side > 0 ? cx + 2 : cx - 6.5, y - 0.9, 4.5, 1.8), metalLight, 0.6);
                outlined(p, ellipse({cx + side * 7.2, y}, 1.3, 1.5), metalLight, 0.6);
            }
        outlined(p, rect(cx - 2.5, 4, 5, 11, 0.6), honey);                // the pegbox
        outlined(p, ellipse({cx, 3.2}, 2.9, 3.0), honey);                 // the scroll
        outlined(p, ellipse({cx, 3.4}, 1.2, 1.3), honey.darker(150), 0);  // its turn
        outlined(p, rect(cx - 2.2, 14, 4.4, 21), honey.darker(112), 0.8); // the neck down to the body
        {
            // the top, worn lighter down its middle
            outlined(p, body, honey);
            p.save();
            p.setClipPath(body);
            p.setPen(Qt::NoPen);
            p.setBrush(honeyLight);
            p.drawPath(ellipse({cx, 74}, 10, 22));
            p.restore();
            rim(p, body);
        }
        for (double side : {-1.0, 1.0}) { // the f-holes either side of the bridge
            QPainterPath f(QPointF(cx + side * 6.5, 64.5));
            f.cubicTo(cx + side * 9.5, 68, cx + side * 6.5, 74, cx + side * 9.5, 79.5);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(40, 22, 12), print ? 0.6 : 1.0, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(f);
        }
        // the black fingerboard from the nut well down over the top, widening toward its end
        outlined(p, polygonPath({{cx - 1.6, 14}, {cx + 1.6, 14}, {cx + 2.6, 64}, {cx - 2.6, 64}}), ebony,
                 0.5);
        // the black tailpiece from under the bridge to the tail
        outlined(p, polygonPath({{cx - 3.5, 76}, {cx + 3.5, 76}, {cx + 1.6, 94}, {cx - 1.6, 94}}), ebony,
                 0.5);
        if (print) // the four strings from the nut over the bridge, a grey smear at 1x
            for (int i = 0; i < 4; ++i) {
                const double t = (i - 1.5) / 1.5;
                line(p, {cx + t * 1.0, 14.5}, {cx + t * 2.4, 76}, QColor(214, 208, 190), 0.25);
            }
        // the pale bridge standing high across the strings between the f-holes
        outlined(p, rect(cx - 6, 71, 12, 2, 0.4), QColor(240, 222, 176), 0.6);
    });
}

// The cello standing on its endpin, scroll up the picture, in the violin family's warm red-brown
// varnish, worn to amber down the middle of the top. Drawn as a big violin it read as a viol, so
// it shows each thing a viol lacks: round upper bouts under the neck, never sloping shoulders, and
// the corners pointing out either side of the deep C-bouts; two dark f-holes either side of the
// bright maple bridge, the four strings running over the bridge from the black fingerboard's end
// to the black tailpiece; the scroll curled over the pegbox with two dark pegs a side; and the
// steel endpin under the tail. At 1x the strings show only where they cross the top: over the
// narrow fingerboard four pale lines would make it a grey bar.
Drawing cello() {
    return upright(28, 71, [](QPainter &p) {
        const bool print = atPrintScale(p);
        const double cx = 14;
        const QColor varnish(116, 46, 26), amber(168, 82, 38), ebony(28, 26, 26), hole(22, 10, 6);
        const QColor maple(244, 226, 182), gut(208, 208, 212);
        // the pegbox with two dark pegs standing out a side, and the scroll curled over its end
        for (double y : {5.0, 8.0})
            dot(p, 10, y, ebony, 2);
        for (double y : {6.0, 9.0})
            dot(p, 16, y, ebony, 2);
        outlined(p, rect(12.5, 3.5, 3, 7.5, 0.5), varnish, 1.0);
        dot(p, 13, 5, QColor(44, 20, 12), 2, 5); // the open box the strings wind into
        outlined(p, ellipse({cx, 2.6}, 2.4, 2.1), varnish, 1.0);
        dot(p, 13, 2, QColor(176, 92, 52), 2, 1); // the light on the scroll's turn
        // the body, from the neck down each side: the round upper bout out to its corner, in round
        // the C-bout to the lower corner, and the broad lower bout round to the tail
        const QPainterPath body = mirrored(cx, 23.5,
                                           {{{6, 23.5}, {10.7, 25}, {10.7, 30.5}},
                                            {{10.7, 34}, {10.6, 36.5}, {10.6, 38.4}},
                                            {{7.0, 37.2}, {6.6, 39.5}, {6.6, 41.5}},
                                            {{6.6, 43.5}, {7.0, 45.8}, {10.6, 44.6}},
                                            {{10.6, 47}, {13.5, 48.5}, {13.5, 56}},
                                            {{13.5, 62}, {8, 66.5}, {0, 66.5}}})
                                      .simplified();
        // the endpin's steel rod out of the tail and its rubber tip
        dot(p, 13, 68, metalLight, 2, 2);
        dot(p, 13, 70, ebony, 2, 1);
        outlined(p, body, varnish);
        p.save();
        p.setClipPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(amber); // the varnish worn lighter down the middle of the top
        p.drawPath(ellipse({cx, 45.5}, 9.5, 18.5));
        p.restore();
        rim(p, body);
        dot(p, 12, 66, ebony, 4, 2); // the endpin's black collar on the tail
        // the f-holes either side of the bridge: an upper eye near the strings, the stem running
        // down and stepping out level with the bridge, and the lower eye turned outward
        for (double side : {-1.0, 1.0}) {
            const auto at = [side](double x) {
                return side < 0 ? x : 2 * 14 - x;
            };                                                                  // mirrored about the strings
            const auto px = [side](double x) { return side < 0 ? x : 27 - x; }; // a whole pixel, mirrored
            if (print) {
                QPainterPath f(QPointF(at(9), 43));
                f.cubicTo(at(7.6), 45, at(8.4), 49, at(6.4), 52);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(hole, 0.6, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(f);
                for (const QPointF eye : {QPointF(at(9), 43), QPointF(at(6.4), 52)})
                    outlined(p, ellipse(eye, 0.7, 0.7), hole, 0);
                line(p, {at(7.9), 47.5}, {at(8.9), 47.5}, hole, 0.4); // the notch
                continue;
            }
            dot(p, std::min(px(8), px(9)), 42, hole, 2, 1); // the upper eye
            dot(p, px(8), 43, hole, 1, 4);
            dot(p, px(7), 47, hole, 1, 4);
            dot(p, std::min(px(5), px(6)), 51, hole, 2, 1); // the lower eye
            dot(p, px(5), 50, hole);
        }
        // the black fingerboard from the nut well out over the top, widening toward its end
        outlined(p, polygonPath({{12, 10.5}, {16, 10.5}, {17, 42}, {11, 42}}), ebony, 0.5);
        // the black tailpiece from below the bridge toward the tail, and its gut to the end button
        outlined(p, polygonPath({{11, 53}, {17, 53}, {15.5, 62}, {12.5, 62}}), ebony, 0.5);
        // the four strings over the top from the fingerboard's end across the bridge to the
        // tailpiece, each its own pale line with the amber top between them
        for (int i = 0; i < 4; ++i) {
            const double x = i < 2 ? 10 + 2 * i : 11 + 2 * i;
            if (print) {
                line(p, {x + 0.5, 53.5}, {cx + (x + 0.5 - cx) * 0.45, 10.5}, gut, 0.3);
            } else {
                dot(p, x, 42, gut, 1, 11);
            }
        }
        // the bright maple bridge standing across the strings between the f-holes' notches
        if (print)
            outlined(p, rect(9.5, 47, 9, 1.6, 0.3), maple, 0.4);
        else
            dot(p, 9, 47, maple, 10, 2);
    });
}

// The instruments shared bodies cannot name, each drawn whole by its own routine.
const std::map<QString, shapes::Routine> ownDrawings = {
    {"Charango", [](const Item &) { return charango(); }},
    {"Tiple", [](const Item &) { return tiple(); }},
    {"Cuatro", [](const Item &) { return cuatro(); }},
    {"Ukulele", [](const Item &) { return ukulele(); }},
    {"Tumbi", [](const Item &) { return tumbi(); }},
    {"Zinfonia", [](const Item &) { return zinfonia(); }},
    {"Guitarron", [](const Item &) { return guitarron(); }},
    {"StringBass", [](const Item &) { return doubleBass(); }},
    {"Cello", [](const Item &) { return cello(); }},
    {"ElectricGuitar", [](const Item &) { return electricGuitar(); }},
};

// Everything else is a shared body with the marks that set it apart.
Drawing drawStrung(const Item &item) {
    const Strung s = strungFor(item.label);
    // Alone, an instrument lies with its neck upstage and its body towards the audience.
    return recorded([s](QPainter &p) {
        p.rotate(s.body == Body::Steel || s.body == Body::LapSteel || s.body == Body::Harp ? 0 : -90);
        paintStrung(p, s);
    });
}

const Registrar reg("string instrument", Viewpoint::Above, shapes::byLabel(ownDrawings, drawStrung));

} // namespace

} // namespace art::inst
