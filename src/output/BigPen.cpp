/*
 * Paints straight lines and outlines as filled rectangles, leaving only slanted lines to a QPen.
 */
#include "output/BigPen.h"

#include <algorithm>
#include <cstdlib>

void BigPen::line(QPainter &g, int x1, int y1, int x2, int y2) const {
    if (y1 == y2) {
        // The pen's width is added past the far end: x 10 to 20 with w 3 fills 10 to 22.
        g.fillRect(std::min(x1, x2), y1, std::abs(x2 - x1) + w, h, colour);
    } else if (x1 == x2) {
        g.fillRect(x1, std::min(y1, y2), w, std::abs(y2 - y1) + h, colour);
    } else {
        g.save();
        QPen pen(colour);
        pen.setWidth(std::max(w, h));
        g.setPen(pen);
        // QPen centres its stroke, so the line moves by half the pen.
        g.drawLine(x1 + w / 2, y1 + h / 2, x2 + w / 2, y2 + h / 2);
        g.restore();
    }
}

void BigPen::rect(QPainter &g, int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0)
        return;
    const int th = std::min(h, height);
    const int tw = std::min(w, width);
    g.fillRect(x, y, width, th, colour);
    g.fillRect(x, y + height - th, width, th, colour);
    g.fillRect(x, y, tw, height, colour);
    g.fillRect(x + width - tw, y, tw, height, colour);
}
