// Pictures enlarged onto an output's raster come out exactly as Qt's smooth resampling draws
// them: over a table of pictures (see-through edges, every alpha, opaque), scales (whole,
// fractional, only one way), places (cut by the raster's edges, shifted as a strip is) and
// rows longer than the painter works out in one go.
#include "output/SmoothResample.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <random>
#include <string>

namespace {
QImage noise(QSize size, QImage::Format format, unsigned seed) {
    QImage image(size, QImage::Format_ARGB32);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Some pixels fully see-through or fully opaque, as a picture's ground and body are.
            const int pick = channel(rng);
            const int alpha = pick < 60 ? 0 : pick > 190 ? 255 : channel(rng);
            image.setPixel(x, y, qRgba(channel(rng), channel(rng), channel(rng), alpha));
        }
    return image.convertToFormat(format);
}

// A round picture on white, drawn see-through as a transparent item picture is drawn.
QImage roundItem(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(QColor(90, 140, 60));
        g.drawEllipse(1, 1, size.width() - 3, size.height() - 3);
    }
    return Picture(image, 1).drawable();
}

// A flat block with a one-pixel stripe: long runs of the same pixel, where the work is skipped.
QImage flatBlock(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(200, 30, 30, 255));
    for (int x = 0; x < size.width(); ++x)
        image.setPixel(x, size.height() / 2, qRgba(0, 0, 90, 255));
    image.setPixel(0, 0, qPremultiply(qRgba(10, 200, 10, 128)));
    return image;
}

struct ResampleCase {
    const char *what;
    QImage picture;
    QRect to;
    int shift; // the painter moved up by this many rows, as a strip's painter is
    bool ours; // whether the resampling is worked out here rather than by the painter
};

QImage drawnBy(bool qt, const ResampleCase &c, const QImage &ground) {
    QImage out = ground.copy();
    QPainter g(&out);
    g.translate(0, -c.shift);
    if (qt) {
        g.setRenderHint(QPainter::SmoothPixmapTransform, true);
        g.drawImage(c.to, c.picture);
    } else {
        EXPECT_EQ(SmoothResample::handles(g, c.to, c.picture), c.ours);
        SmoothResample::draw(g, c.to, c.picture);
    }
    return out;
}
} // namespace

TEST(SmoothResampleTest, SamePixelsAsQtsSmoothResampling) {
    const QImage argb = noise({23, 17}, QImage::Format_ARGB32_Premultiplied, 3);
    const QImage opaque = noise({19, 11}, QImage::Format_RGB32, 5);
    const QImage round = roundItem({61, 37});
    const QImage flat = flatBlock({40, 9});
    const QImage wide = noise({640, 3}, QImage::Format_ARGB32_Premultiplied, 9);
    const ResampleCase cases[] = {
        {"every alpha, four times", argb, QRect(13, 7, 92, 68), 0, true},
        {"every alpha, three times, in a strip", argb, QRect(40, 30, 69, 51), 37, true},
        {"every alpha, a fraction (300 dpi of a 1200 dpi print)", argb, QRect(5, 9, 96, 71), 0, true},
        {"every alpha, ten thirds", argb, QRect(31, 2, 77, 57), 11, true},
        {"every alpha, taller only", argb, QRect(3, 3, 23, 70), 0, true},
        {"every alpha, the same size: left to the painter", argb, QRect(8, 8, 23, 17), 0, false},
        {"every alpha, cut by the left and top edges", argb, QRect(-41, -20, 92, 68), 0, true},
        {"every alpha, cut by the right and bottom edges", argb, QRect(250, 180, 92, 68), 0, true},
        {"every alpha, a strip cutting through it", argb, QRect(20, 100, 92, 68), 130, true},
        {"opaque, four times", opaque, QRect(100, 40, 76, 44), 0, true},
        {"opaque, a fraction", opaque, QRect(7, 61, 83, 49), 20, true},
        {"see-through round item, four times", round, QRect(60, 60, 244, 148), 0, true},
        {"see-through round item, a fraction", round, QRect(0, 1, 254, 154), 3, true},
        {"flat block with a stripe, five times", flat, QRect(10, 150, 200, 45), 0, true},
        {"rows longer than the painter works out at once", wide, QRect(-7, 40, 2560, 12), 0, true},
        {"a single row", QImage(argb.copy(0, 3, 23, 1)), QRect(12, 20, 92, 4), 0, true},
        {"a single column", QImage(argb.copy(5, 0, 1, 17)), QRect(12, 20, 4, 68), 0, true},
        {"made smaller: left to the painter", argb, QRect(10, 10, 11, 8), 0, false},
        {"narrower: left to the painter", argb, QRect(10, 10, 20, 40), 0, false},
        {"one pixel: left to the painter", QImage(argb.copy(0, 0, 1, 1)), QRect(10, 10, 30, 30), 0, false},
    };
    const QImage ground = noise({320, 240}, QImage::Format_RGB32, 1);
    for (const ResampleCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage qt = drawnBy(true, c, ground);
        const QImage ours = drawnBy(false, c, ground);
        ASSERT_NE(qt, ground) << "the case draws something";
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x)
                if (qt.pixel(x, y) != ours.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y() << ": Qt "
                                << std::hex << (first.x() >= 0 ? qt.pixel(first) : 0) << ", here "
                                << (first.x() >= 0 ? ours.pixel(first) : 0);
    }
}

// Another painter state than an output's strips is left to the painter, which then draws it as
// before.
TEST(SmoothResampleTest, OtherPaintersAreLeftToQt) {
    const QImage picture = noise({10, 10}, QImage::Format_ARGB32_Premultiplied, 4);
    QImage raster(100, 100, QImage::Format_RGB32);
    raster.fill(Qt::white);
    struct State {
        const char *what;
        void (*set)(QPainter &);
    };
    const State states[] = {
        {"scaled", [](QPainter &g) { g.scale(2, 2); }},
        {"half a pixel along", [](QPainter &g) { g.translate(0.5, 0); }},
        {"clipped", [](QPainter &g) { g.setClipRect(0, 0, 50, 50); }},
        {"half see-through", [](QPainter &g) { g.setOpacity(0.5); }},
        {"antialiased", [](QPainter &g) { g.setRenderHint(QPainter::Antialiasing); }},
    };
    for (const State &s : states) {
        SCOPED_TRACE(s.what);
        QPainter g(&raster);
        s.set(g);
        EXPECT_FALSE(SmoothResample::handles(g, QRect(0, 0, 40, 40), picture));
    }
    QImage argb32(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&argb32);
    EXPECT_FALSE(SmoothResample::handles(g, QRect(0, 0, 40, 40), picture)) << "another raster format";
}
