// Grand pianos (and the harpsichord's shape): seen from above with the keyboard and
// bench upstage, the straight bass side on the picture's right, the bent side and tail
// towards the audience.
#include "draw_instruments.h"

#include <QHash>
#include <cmath>

namespace art::inst {

namespace {

using namespace colour;

const QColor plate{200, 164, 80}, plateDark{168, 132, 56}, soundboard{226, 196, 128};

QPainterPath caseOutline(const Grand &g, double inset) {
    const double w = g.width - 2 * inset, l = g.length - 14 - 2 * inset, x0 = inset, y0 = 14;
    const double r = w * 0.2; // the tail's round corner at the bass side
    QPainterPath path(QPointF(x0, y0));
    path.lineTo(x0 + w, y0);
    path.lineTo(x0 + w, y0 + l - r);
    path.quadTo(x0 + w, y0 + l, x0 + w - r, y0 + l);
    // The bent side: out along the tail, then sweeping in to meet the treble side.
    path.cubicTo(x0 + w * 0.38, y0 + l, x0 + w * 0.36, y0 + l * 0.66, x0 + w * 0.14,
                 y0 + l * (0.3 + g.tailTaper * 0.3));
    path.quadTo(x0, y0 + l * (0.22 + g.tailTaper * 0.3), x0, y0 + l * (0.12 + g.tailTaper * 0.3));
    path.closeSubpath();
    return path;
}

} // namespace

void paintGrand(QPainter &p, const Grand &g) {
    if (g.bench) {
        outlined(p, rect(g.width / 2 - 14, 0, 28, 8, 1.5), woodDeep);
        outlined(p, rect(g.width / 2 - 12.5, 1.5, 25, 5, 1), QColor(44, 40, 40), 0.6);
    }
    // Key bed sticking out towards the bench, then the case.
    outlined(p, rect(1, 10, g.width - 2, 9, 1), g.caseColour);
    paintKeyRow(p, QRectF(4, 11, g.width - 8, 6.5));
    outlined(p, caseOutline(g, 0), g.caseColour);
    if (g.open) {
        const QPainterPath inner = caseOutline(g, 2.5).translated(0, 5);
        outlined(p, inner.intersected(caseOutline(g, 2.5)), soundboard, 0.6);
        const QPainterPath plateShape = caseOutline(g, 4.5).translated(0, 6).intersected(caseOutline(g, 4.5));
        outlined(p, plateShape, plate, 0.6);
        p.save();
        p.setClipPath(plateShape);
        for (double x = 8; x < g.width - 4; x += (atPrintScale(p) ? 1.2 : 3))
            line(p, {x, 22}, {x + (g.width - x) * 0.15, 22 + g.length}, plateDark, 0.35);
        for (double f : {0.45, 0.65, 0.85}) // struts
            limb(p, {g.width * f, 24}, {g.width * (f + 0.06), 14 + g.length * 0.75}, 0.8, plateDark);
        p.restore();
        for (double f : {0.2, 0.4, 0.6, 0.8})
            outlined(p, ellipse({g.width * f, 28}, 1.6, 1.6), woodDark, 0.5);
        outlined(p, rect(g.width * 0.12, 20, g.width * 0.76, 3, 1), woodDeep, 0.6); // music desk
    } else {
        // The closed lid: a lighter line where it hinges along the straight side.
        p.setPen(QPen(QColor(130, 96, 70), 0.8));
        p.drawLine(QPointF(g.width - 5, 18), QPointF(g.width - 5, g.length - g.width * 0.25));
        outlined(p, rect(g.width * 0.12, 20, g.width * 0.76, 3, 1), QColor(70, 46, 30), 0.6);
    }
}

namespace {

Drawing drawGrand(const Item &item) {
    static const QHash<QString, Grand> table = {
        {"BabyGrand", {82, 92}},
        {"ClosedGrand", {86, 118, false}},
        {"GrandPiano", {90, 156}},
        {"SmallerGrand", {86, 118}},
    };
    const Grand g = table.value(item.label, Grand{86, 118});
    return recorded([g](QPainter &p) { paintGrand(p, g); });
}

const Registrar reg("grand piano", Viewpoint::Above, drawGrand);

} // namespace

} // namespace art::inst
