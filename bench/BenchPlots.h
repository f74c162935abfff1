#pragma once
// The plot the document benchmarks save and open: `count` items, each with a 64 x 48 picture of
// its own (no two share pixels, the worst case for a save and an open), every tenth a note.
#include "document/model/PlotModel.h"

#include <QImage>
#include <QPainter>

inline Doc::PlotModel benchPlot(int count) {
    Doc::PlotModel p;
    p.name = QStringLiteral("Benchmark");
    for (int i = 0; i < count; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter g(&image);
            g.setPen(Qt::black);
            g.drawRect(2, 2, 59, 43);
            g.drawLine(2, 2, 2 + i % 60, 45);
        }
        image.setPixel(30, 20, qRgb(i & 255, (i >> 8) & 255, 7)); // its own pixel: no two alike
        Doc::PlotItem item;
        item.left = i % 700;
        item.top = i % 500;
        item.nom = QStringLiteral("Item.%1").arg(i);
        item.p = Picture(image, 0);
        item.note = i % 10 == 0;
        item.message = QStringLiteral("note %1").arg(i);
        p.items.push_back(item);
        p.thelist << item.nom;
    }
    return p;
}
