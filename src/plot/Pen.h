#pragma once
// The framework's drawing calls on a QPainter: a one-pixel cosmetic pen in the foreground
// colour, no antialiasing. DrawRect and FillRect live with the item class (instrument.h).
#include "plot/instrument.h"

#include <QColor>
#include <QPainter>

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

// The floor in use (with the dressing composed on it) laid into `stageArea`, a white picture of
// the stage area, at (x, y) as its pixels are. Its pure white falls on white, which is what
// leaving it out would give; drawn see-through, the pixels beside that white (the curtain's
// fringe over the floor's edge) would be softened as a subject's edge is, so the backdrop would
// depend on how the floor's Transparent was last set and differ from the one a plot read from its
// file composes.
inline void drawFloorInto(Picture &stageArea, const Picture &floor, int x, int y) {
    if (stageArea.isNull() || floor.isNull())
        return;
    QPainter g(&stageArea.edit());
    prepare(g);
    g.drawImage(x, y, floor.image());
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
