// The placed item's own operations: drawing with and without its selection marks, the two
// hit tests of the stage canvas, and one step back or forward in its move history.
#include "plot/StageItem.h"

#include "plot/Pen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QColor kBlue(0, 0, 255);

using Pen::setForeColor;
} // namespace

// The framework's rectangles cover x .. x+w-1 and y .. y+h-1. Drawing the four edges as
// filled runs keeps them pixel-exact whatever the pen; a negative extent reaches back from
// the given corner, and a zero extent draws nothing.
void DrawRect(QPainter &g, int x, int y, int w, int h) {
    if (!NormalizeRect(x, y, w, h))
        return;
    const QColor c = g.pen().color();
    g.fillRect(x, y, w, 1, c);
    g.fillRect(x, y + h - 1, w, 1, c);
    g.fillRect(x, y, 1, h, c);
    g.fillRect(x + w - 1, y, 1, h, c);
}

void FillRect(QPainter &g, int x, int y, int w, int h) {
    if (!NormalizeRect(x, y, w, h))
        return;
    g.fillRect(x, y, w, h, g.pen().color());
}

std::int32_t toInt32(double v) {
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    if (t <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (t >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

// A placed item is always drawn with its white see-through, whatever its picture's flag says.
void StageItem::drawSelf(QPainter &g) const {
    if (p.isNull())
        return;
    p.drawCutOutOn(g, left, top);
}

// The marks are drawn the same whoever asks: the frame in the selection colour the caller
// gives, the grip in blue, whatever the grid shows.
void StageItem::drawMarks(QPainter &g, bool withGrip, const QColor &selection) const {
    setForeColor(g, selection);
    DrawRect(g, left, top, width, height);
    if (withGrip) {
        setForeColor(g, kBlue);
        FillRect(g, grip().x(), grip().y(), grip().width(), grip().height());
    }
    setForeColor(g, Qt::black);
}

void StageItem::paint(QPainter &g, const QColor &selection) const {
    if (!seen)
        return;
    drawSelf(g);
    if (selected || toresize)
        drawMarks(g, toresize, selection);
}

// The pixel hit test (never on an item out of sight). Only this item counts, drawn opaque over
// white on a canvas-sized ground: a point is on it where its picture is not pure white
// (anywhere in its box for a text block), on the frame of a selected item, and on the frame and
// grip of an item in resize mode. The answer is computed from the item's geometry and picture
// directly rather than from a scratch picture.
bool StageItem::within(std::int32_t x, std::int32_t y, QSize canvas) const {
    if (!seen)
        return false;
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height())
        return false;
    bool hit = false;
    if (selected) {
        // The frame (and the grip in resize mode) are drawn in colours that are never white.
        const bool onFrame = width > 0 && height > 0 && x >= left && x < left + width && y >= top &&
                             y < top + height &&
                             (x == left || x == left + width - 1 || y == top || y == top + height - 1);
        const bool onGrip = toresize && grip().contains(x, y);
        hit = onFrame || onGrip;
    }
    if (!hit && !p.isNull()) {
        const int px = x - left;
        const int py = y - top;
        // A text block is taken by its whole box: the white between letters and lines is part
        // of the block, not a gap through to what lies under it.
        if (px >= 0 && py >= 0 && px < p.width() && py < p.height())
            hit = note || !p.isPureWhite(px, py);
    }
    return hit;
}

bool StageItem::intheblue(std::int32_t x, std::int32_t y) const {
    return toresize && left + width - 10 < x && x < left + width && top + height - 10 < y && y < top + height;
}

QString labelKey(const QString &nom) {
    const qsizetype dot = nom.indexOf(QLatin1Char('.'));
    return dot <= 0 ? nom : nom.left(dot);
}

QString baseLabel(const QString &nom, bool note) {
    const QString key = labelKey(nom);
    return note && key.size() != nom.size() ? key + QStringLiteral("...") : key;
}
