#pragma once
// The framework's pen at print scale: a pen `w` x `h` pixels whose rectangle follows the line
// from its top-left corner, so a horizontal line is `h` thick and a vertical one `w` thick, and
// a rectangle's outline lies inside the rectangle.
#include <QColor>
#include <QPainter>

struct BigPen {
    int w = 1;
    int h = 1;
    QColor colour = Qt::black;

    void line(QPainter &g, int x1, int y1, int x2, int y2) const;
    // The outline of the rectangle covering x .. x+width-1, y .. y+height-1.
    void rect(QPainter &g, int x, int y, int width, int height) const;
};
