#pragma once
// The plot the document benchmarks save and open: `count` items, each with a 64 x 48 picture of
// its own (no two share pixels, the worst case for a save and an open), every tenth a note.
#include "document/model/write_streams.h"
#include "plot/Plot.h"
#include "plot/StageItem.h"

#include <QImage>
#include <QPainter>

// Item `i`'s picture: a frame and a slanted line, with one pixel of its own so no two are alike.
inline QImage benchPicture(int i, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter g(&image);
        g.setPen(Qt::black);
        g.drawRect(2, 2, width - 5, height - 5);
        g.drawLine(2, 2, 2 + i % (width - 4), height - 3);
    }
    image.setPixel(width / 2 - 2, height / 2 - 4, qRgb(i & 255, (i >> 8) & 255, 7));
    return image;
}

inline Plot benchPlot(int count) {
    Plot p;
    p.nameOnStage = QStringLiteral("Benchmark");
    for (int i = 0; i < count; ++i) {
        const QImage image = benchPicture(i, 64, 48);
        StageItem item;
        item.left = i % 700;
        item.top = i % 500;
        item.label = QStringLiteral("Item.%1").arg(i);
        item.p = Picture(image, 0);
        item.note = i % 10 == 0;
        item.message = QStringLiteral("note %1").arg(i);
        p.items.push_back(std::make_shared<StageItem>(item));
        p.takenLabels << item.label;
    }
    return p;
}

// Every stream of `plot` as a save writes them, under the name the plot shows, with no list band.
inline StreamList streamsOf(const Plot &plot) {
    return Doc::writeStreams(plot, plot.nameOnStage, 0);
}
