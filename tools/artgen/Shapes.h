#pragma once
// Small drawing pieces shared by the gear, stage and interface drawers: outlined boxes that
// sit on whole pixels, discs, drum heads, cymbals, cones, tripods, jacks. All coordinates are
// 1x pixels; a 1-px outline at 1x becomes 3 px at print scale because the core scales the painter.
#include "Art.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cmath>
#include <map>
#include <utility>

namespace art::shapes {

inline QPen ink(double width = 1.0, QColor c = colour::outline) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A filled box whose outline lies on the pixels of its own edge: r is the whole-pixel rectangle.
inline void box(QPainter &p, QRectF r, QColor fill, double radius = 0, double pen = 1.0) {
    p.setPen(ink(pen));
    p.setBrush(fill);
    const QRectF in = r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (radius > 0)
        p.drawRoundedRect(in, radius, radius);
    else
        p.drawRect(in);
}

// A flat fill with no outline.
inline void flat(QPainter &p, QRectF r, QColor fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r);
}

inline void disc(QPainter &p, QPointF c, double r, QColor fill, double pen = 1.0) {
    p.setPen(pen > 0 ? ink(pen) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawEllipse(c, r - pen / 2, r - pen / 2);
}

inline void ellipse(QPainter &p, QRectF r, QColor fill, double pen = 1.0) {
    p.setPen(pen > 0 ? ink(pen) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawEllipse(r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
}

inline void ring(QPainter &p, QPointF c, double r, QColor c1, double width = 0.5) {
    p.setPen(ink(width, c1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

inline void line(QPainter &p, QPointF a, QPointF b, QColor c = colour::outline, double w = 1.0) {
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

// Text centred in `r`, `px` pixels high, in DejaVu Sans (or DejaVu Serif).
inline void textIn(QPainter &p, QRectF r, const QString &t, int px, QColor c, bool bold = true,
                   bool serif = false) {
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

// A thick bar with an outline (stand legs, booms, necks).
inline void rod(QPainter &p, QPointF a, QPointF b, double width, QColor fill) {
    QPen o(colour::outline, width + 1.0);
    o.setCapStyle(Qt::RoundCap);
    p.setPen(o);
    p.drawLine(a, b);
    QPen f(fill, width);
    f.setCapStyle(Qt::RoundCap);
    p.setPen(f);
    p.drawLine(a, b);
}

// A bent rod or cable along a path: an outline stroke with the fill stroked down its middle.
inline void outlinedPath(QPainter &p, const QPainterPath &pp, double outlineWidth, QColor fill,
                         double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::outline, outlineWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pp);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pp);
}

// A thin bar that stays crisp at 1x when its ends sit on pixel centres: 1-px fill, 1-px outline.
inline void bar(QPainter &p, QPointF a, QPointF b, QColor fill) {
    QPen o(colour::outline, 3.0);
    o.setCapStyle(Qt::SquareCap);
    p.setPen(o);
    p.drawLine(a, b);
    QPen f(fill, 1.0);
    f.setCapStyle(Qt::FlatCap);
    p.setPen(f);
    p.drawLine(a, b);
}

inline void poly(QPainter &p, const QPolygonF &pts, QColor fill, double pen = 1.0) {
    p.setPen(pen > 0 ? ink(pen) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPolygon(pts);
}

inline void path(QPainter &p, const QPainterPath &pp, QColor fill, double pen = 1.0) {
    p.setPen(pen > 0 ? ink(pen) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(pp);
}

// A drum seen from above: a head with a thin crescent of shell at the front (the audience side).
inline void drumTop(QPainter &p, QPointF c, double r, QColor shell = colour::wood,
                    QColor head = colour::drumHead) {
    disc(p, c, r, shell);
    p.setPen(Qt::NoPen);
    p.setBrush(head);
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.12), r * 0.86, r * 0.82);
    ring(p, c, r - 0.5, colour::outline, 1.0);
    if (r >= 9) // lugs on larger drums
        for (int i = 0; i < 8; ++i)
            disc(p, polar(c, r - 0.5, 22.5 + i * 45), 0.9, colour::metalLight, 0.4);
}

// A kettle drum (timpano) seen from above and a little from the front: the copper bowl shows
// as a broad shining crescent below the head, T-shaped tuning handles stand out round the rim,
// and the pedal sits on the player's side (up the picture).
inline void kettle(QPainter &p, QPointF c, double r, bool pedal = true, int handles = 8) {
    const QColor copper{196, 118, 64}, copperLight{238, 176, 120}, copperDark{132, 72, 38};
    if (pedal) {
        QPolygonF foot({{c.x() - 4, c.y() - r * 0.55},
                        {c.x() + 4, c.y() - r * 0.55},
                        {c.x() + 3, c.y() - r - 5},
                        {c.x() - 3, c.y() - r - 5}});
        poly(p, foot, QColor(60, 60, 64));
        line(p, {c.x() - 1.5, c.y() - r - 3}, {c.x() + 1.5, c.y() - r - 3}, colour::metalLight, 0.8);
    }
    // tuning handles: short rods out past the bowl with a cross-bar at the end
    for (int i = 0; i < handles; ++i) {
        const double a = 22.5 + i * 360.0 / handles;
        if (pedal && std::abs(std::remainder(a - 270, 360)) < 30)
            continue; // the pedal is there
        rod(p, polar(c, r * 0.7, a), polar(c, r + 1.5, a), 0.9, colour::metalLight);
        rod(p, polar(polar(c, r + 1.6, a), 1.8, a + 90), polar(polar(c, r + 1.6, a), 1.8, a - 90), 0.7,
            colour::metalLight);
    }
    // the bowl: a little taller than wide (its front bulges towards the audience)
    const QRectF bowl(c.x() - r, c.y() - r * 0.9, 2 * r, r * 2.05);
    ellipse(p, bowl, copper, 1.0);
    p.save();
    p.setClipRect(bowl);
    p.setPen(QPen(copperDark, std::max(1.0, r * 0.12)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(bowl.adjusted(r * 0.08, r * 0.08, -r * 0.08, -r * 0.08), 290 * 16, 90 * 16); // shade, right
    p.setPen(QPen(copperLight, std::max(1.0, r * 0.1)));
    p.drawArc(bowl.adjusted(r * 0.14, r * 0.14, -r * 0.14, -r * 0.14), 195 * 16, 70 * 16); // shine, left
    p.restore();
    // the head with its chrome counter-hoop, set back so the bowl shows below it
    const QPointF hc(c.x(), c.y() - r * 0.12);
    const double hr = r * 0.74;
    disc(p, hc, hr + 1.2, colour::metalLight, 0.8);
    disc(p, hc, hr - 0.2, colour::drumHead, 0.6);
    disc(p, hc + QPointF(r * 0.25, r * 0.2), std::max(1.0, r * 0.12), QColor(214, 208, 190),
         0); // playing spot
}

// A cymbal: brass disc with tone rings and a bell.
inline void cymbalTop(QPainter &p, QPointF c, double r, QColor fill = colour::brass) {
    disc(p, c, r, fill);
    ring(p, c, r * 0.66, colour::brassDark, 0.5);
    disc(p, c, std::max(1.5, r * 0.22), colour::brassLight, 0.6);
    disc(p, c, 0.9, colour::outline, 0);
}

// A loudspeaker cone seen face-on.
inline void cone(QPainter &p, QPointF c, double r) {
    disc(p, c, r, colour::ampLight, 0.8);
    ring(p, c, r * 0.62, colour::grille, 0.5);
    disc(p, c, std::max(1.0, r * 0.28), colour::metalDark, 0.5);
}

// A loudspeaker box seen from above and a little in front: the top with its handle recess fills
// the back of r and the face, `face` pixels deep, runs along the bottom: the horn above (or
// beside) the woofers, so a crew tells a full-range box from a sub by what the face carries.
struct SpeakerFace {
    double face;
    int woofers = 1;
    enum Horn { NoHorn, Above, Beside } horn = Above;
    QColor cabinet{48, 48, 52}, baffle{66, 66, 72};
};
inline void speakerBox(QPainter &p, QRectF r, const SpeakerFace &s) {
    box(p, r, s.cabinet, 1);
    const double faceTop = std::round(r.bottom() - s.face);
    line(p, {r.left() + 1, faceTop}, {r.right() - 1, faceTop}, colour::outline, 0.8);
    if (faceTop - r.top() >= 5)
        box(p, QRectF(r.center().x() - 4, r.top() + (faceTop - r.top()) / 2 - 1.5, 8, 3), s.baffle, 1, 0.6);
    QRectF f(r.left() + 1.5, faceTop + 1, r.width() - 3, r.bottom() - faceTop - 2.5);
    box(p, f, s.baffle, 0, 0.5);
    const QColor throat{24, 24, 26};
    if (s.horn == SpeakerFace::Above) {
        const double hh = std::max(2.5, f.height() * 0.26), hw = f.width() * 0.32, cx = f.center().x();
        poly(p,
             QPolygonF({{cx - hw * 0.4, f.top() + 1},
                        {cx + hw * 0.4, f.top() + 1},
                        {cx + hw, f.top() + 1 + hh},
                        {cx - hw, f.top() + 1 + hh}}),
             throat, 0.6);
        f.setTop(f.top() + hh + 1.5);
    } else if (s.horn == SpeakerFace::Beside) {
        const double hw = std::min(f.width() * 0.3, 9.0);
        poly(p,
             QPolygonF({{f.right() - hw, f.top() + 1},
                        {f.right() - 1, f.top() + 1},
                        {f.right() - hw * 0.3, f.bottom() - 1},
                        {f.right() - hw * 0.7, f.bottom() - 1}}),
             throat, 0.6);
        f.setRight(f.right() - hw - 1);
    }
    const double cw = f.width() / s.woofers;
    const double wr = std::max(1.5, std::min(cw, f.height()) / 2 - 0.8);
    for (int i = 0; i < s.woofers; ++i)
        cone(p, {f.left() + cw * (i + 0.5), f.center().y()}, wr);
}

// A tripod of three legs from a centre hub; first leg angle in degrees (0 = right, 90 = down).
inline void tripod(QPainter &p, QPointF c, double r, double firstDeg = 90, QColor fill = colour::metal,
                   double width = 1.4) {
    for (int i = 0; i < 3; ++i)
        rod(p, c, polar(c, r, firstDeg + i * 120), width, fill);
    disc(p, c, width + 0.6, colour::metalDark, 0.8);
}

// Round jack socket (1/4" or XLR face) on a panel.
inline void jack(QPainter &p, QPointF c, double r = 1.5) {
    disc(p, c, r, colour::metalDark, 0.6);
    disc(p, c, r * 0.45, colour::outline, 0);
}

// A row of knobs.
inline void knobs(QPainter &p, double x0, double y, double dx, int n, double r = 1.0,
                  QColor fill = colour::metalLight) {
    for (int i = 0; i < n; ++i)
        disc(p, {x0 + i * dx, y}, r, fill, 0.5);
}

inline Drawing drawing(double w, double h, std::function<void(QPainter &)> paint,
                       std::vector<Caption> captions = {}) {
    Drawing d;
    d.size = QSizeF(w, h);
    d.paint = [paint = std::move(paint)](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        paint(p);
    };
    d.captions = std::move(captions);
    return d;
}

// A drawer that picks a routine by the item's label from a table; unknown labels fall back.
using Routine = std::function<Drawing(const Item &)>;
inline Drawer byLabel(std::map<QString, Routine> table, Routine fallback) {
    return [table = std::move(table), fallback = std::move(fallback)](const Item &item) {
        const auto it = table.find(item.label);
        return it != table.end() ? it->second(item) : fallback(item);
    };
}

// A chair from above. A plain square seat reads as the top of a box (a cajón), so the chair
// shows what a box lacks: its four legs splay out past the seat's corners, the seat is rounded
// at the front, and the backrest stands apart from the seat, a bent rail on two posts with the
// floor showing white between rail and seat. Its footprint is about 18 x 18 from (x - 1, y).
inline void chairAt(QPainter &p, double x, double y, QColor seat = colour::wood) {
    const QPointF o(x, y);
    for (const auto &[from, to] :
         {std::pair{QPointF(4, 8), QPointF(-0.8, 5.6)}, std::pair{QPointF(12, 8), QPointF(16.8, 5.6)},
          std::pair{QPointF(4, 14), QPointF(-0.8, 17.4)}, std::pair{QPointF(12, 14), QPointF(16.8, 17.4)}})
        rod(p, o + from, o + to, 1.4, colour::woodDeep); // the legs, out past the seat's corners
    QPainterPath top;                                    // the seat: square at the back, rounded at the front
    top.moveTo(x + 2.5, y + 6.5);
    top.lineTo(x + 13.5, y + 6.5);
    top.lineTo(x + 13.5, y + 13.5);
    top.quadTo(x + 13.5, y + 16.5, x + 10.5, y + 16.5);
    top.lineTo(x + 5.5, y + 16.5);
    top.quadTo(x + 2.5, y + 16.5, x + 2.5, y + 13.5);
    top.closeSubpath();
    p.setPen(ink(1.0));
    p.setBrush(seat);
    p.drawPath(top);
    box(p, QRectF(x + 4.5, y + 8.5, 7, 5.5), seat.lighter(112), 1.5, 0.5);
    // the backrest's two posts rising from the seat's back corners, the floor between them
    for (double px : {x + 4.0, x + 12.0})
        box(p, QRectF(px - 0.9, y + 2.6, 1.8, 4.4), colour::woodDeep, 0, 0.5);
    QPainterPath rail(QPointF(x + 0.5, y + 3.2));
    rail.quadTo(x + 8, y - 1.6, x + 15.5, y + 3.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::outline, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rail);
    p.setPen(QPen(colour::woodDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rail);
}

// A stage chair from above, as a venue sets them out for the band: a black shell with a red padded
// seat and backrest lip on a grey tubular frame. Its footprint is 16 x 18 from (x, y), backrest at the top.
// What names it a chair and nothing else is the straight backrest standing apart from the seat on the frame's
// two posts, the floor showing between; the seat is a broad square board with its front lip catching the
// light; and the legs stand straight down at its corners, only their feet peeping out. Legs splayed out from
// under a small wooden seat read as a drum on its stand, and anything brown and rounded over a music stand
// reads as a player's head. An all-black seat with grey feet at its sides read as a flight case with its
// handles: the padding is red cloth and the feet are black.
inline void stageChair(QPainter &p, double x, double y) {
    const QColor shell{50, 50, 56}, padding{150, 44, 48}, lip{196, 92, 92}, tube{168, 170, 176},
        foot{34, 34, 38};
    // A board on whole pixels with its outline inside, the corners on one side taken off a pixel
    // (the seat's front, the backrest's top), as the moulded shell is rounded there.
    const auto board = [&](QRectF r, bool roundFront) {
        const QRectF in = r.adjusted(0.5, 0.5, -0.5, -0.5); // where the outline's middle runs
        const double rounded = roundFront ? in.bottom() : in.top(),
                     square = roundFront ? in.top() : in.bottom();
        const double back = roundFront ? -1.0 : 1.0; // a pixel back from the rounded edge
        poly(p,
             QPolygonF({{in.left(), square},
                        {in.right(), square},
                        {in.right(), rounded + back},
                        {in.right() - 1, rounded},
                        {in.left() + 1, rounded},
                        {in.left(), rounded + back}}),
             shell);
    };
    // the legs straight down just inside the seat's corners, only their feet peeping out at its sides
    for (const double fx : {x - 2, x + 15})
        for (const double fy : {y + 7, y + 14})
            box(p, QRectF(fx, fy, 3, 3), foot);
    // the seat: a square board, the red padding inside its rim, the lit front lip
    board(QRectF(x, y + 6, 16, 13), true);
    flat(p, QRectF(x + 2, y + 8, 12, 7), padding);
    flat(p, QRectF(x + 1, y + 16, 14, 1), lip);
    // the frame's two posts up from the seat's back corners, the floor showing between them
    for (const double px : {x + 2.5, x + 13.5})
        bar(p, {px, y + 3}, {px, y + 6}, tube);
    // the backrest: one straight bar across, as wide as the seat, the light along its top edge
    board(QRectF(x, y - 1, 16, 4), false);
    flat(p, QRectF(x + 1, y, 14, 1), lip);
}

} // namespace art::shapes
