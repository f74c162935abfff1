#pragma once
// The framework's drawing calls on a QPainter: a one-pixel cosmetic pen in the foreground
// colour, no antialiasing. DrawRect and FillRect live with the item class (StageItem.h).
#include "plot/StageItem.h"

#include <QColor>
#include <QPainter>
#include <QSize>
#include <algorithm>

namespace Pen {

inline void setForeColor(QPainter &g, const QColor &c) {
    QPen pen(c);
    pen.setWidth(0);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
}

inline void DrawLine(QPainter &g, int x1, int y1, int x2, int y2) {
    g.drawLine(x1, y1, x2, y2);
}

// The oval inscribed in the rectangle that covers x .. x+w-1; negative extents reach back
// from the given corner, a zero extent draws nothing.
inline void DrawOval(QPainter &g, int x, int y, int w, int h) {
    if (!NormalizeRect(x, y, w, h))
        return;
    g.drawEllipse(x, y, w - 1, h - 1);
}

// A painter for a picture the program builds: no antialiasing, black one-pixel pen.
inline void prepare(QPainter &g) {
    g.setRenderHint(QPainter::Antialiasing, false);
    setForeColor(g, Qt::black);
}

// The whole of `src` drawn into `dst` at (x, y), as its Transparent says. Either null: nothing.
inline void drawInto(Picture &dst, const Picture &src, int x, int y) {
    if (dst.isNull() || src.isNull())
        return;
    QPainter g(&dst.edit());
    prepare(g);
    src.drawOn(g, x, y);
}

// The stage area, `size` of white, with `floor` laid on it at (x, y) as its pixels are: the
// bottom of the stage, under everything else. Cutting the floor's white out there would only
// lighten the outlines beside it (the curtain's fringe on a dressed floor), and a floor read from
// its file, which keeps no mark of its white, would then show them otherwise.
inline Picture backdropOf(QSize size, const Picture &floor, int x, int y) {
    Picture backdrop(size.width(), std::max(1, size.height()));
    if (!floor.isNull()) {
        QPainter g(&backdrop.edit());
        prepare(g);
        g.drawImage(x, y, floor.image());
    }
    return backdrop;
}

// The whole of `src` stretched into (x, y, w, h) of `dst`, drawn as its Transparent says.
inline void stretchInto(Picture &dst, const Picture &src, int x, int y, int w, int h) {
    if (dst.isNull() || src.isNull() || w <= 0 || h <= 0)
        return;
    QPainter g(&dst.edit());
    prepare(g);
    g.drawImage(QRect(x, y, w, h), src.drawable());
}

} // namespace Pen
