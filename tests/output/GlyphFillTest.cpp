// Large text for print and export is filled glyph group by glyph group, the outlines placed in
// the target's pixels first: the pixels are those the painter gives filling the same placed
// outlines itself, over a table of texts (glyphs that touch, that overlap, placed between 64ths
// of a pixel, several lines and fonts), scales (stretched far one way, enlarged evenly, shifted by
// fractions; tall enough to be filled in several bands of rows on several threads; turned) and
// sizes the painter draws from its glyph cache (drawn by the painter as its own text).
#include "platform/GlyphFill.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace {
// `squeeze` below one sets the glyphs closer, so that they overlap.
std::vector<QGlyphRun> runsOf(const QString &text, const QString &family, int pixelSize, bool bold, double squeeze) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    QTextLayout layout(text, font);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    std::vector<QGlyphRun> runs;
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> places = run.positions();
        for (QPointF &place : places)
            place.rx() *= squeeze;
        run.setPositions(places);
        runs.push_back(run);
    }
    return runs;
}

struct GlyphCase {
    const char *what;
    const char *text;
    const char *family;
    int pixelSize;
    bool bold;
    double xs, ys;
    bool outlines;
    double squeeze = 1; // whether the glyphs are filled here rather than drawn by the painter
    double turn = 0;    // degrees turned before the scaling
};

QTransform placing(const GlyphCase &c) {
    QTransform m;
    m.translate(3.25, 2.5);
    m.scale(c.xs, c.ys);
    m.rotate(c.turn);
    m.translate(0.375, 0.125);
    return m;
}

// The painter filling the runs' glyph outlines itself, placed in its pixels first: each glyph's
// outline where the painter places a glyph (at 64ths of a pixel, cut toward zero), a run as one
// shape, with the pen's colour.
void fillPlacedOutlines(QPainter &g, const std::vector<QGlyphRun> &runs) {
    const QTransform m = g.combinedTransform();
    const QBrush brush = g.pen().brush();
    g.save();
    g.resetTransform();
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        QPainterPath shape;
        shape.setFillRule(Qt::WindingFill);
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            QPainterPath outline = font.pathForGlyph(indexes[i]);
            outline.translate(std::trunc(places[i].x() * 64) / 64, std::trunc(places[i].y() * 64) / 64);
            shape.addPath(outline);
        }
        g.fillPath(m.map(shape), brush);
    }
    g.restore();
}

QImage drawn(bool painter, const GlyphCase &c, const std::vector<QGlyphRun> &runs, QSize size) {
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter g(&out);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    g.setTransform(placing(c));
    g.setPen(QColor(20, 40, 160));
    if (painter && c.outlines) {
        fillPlacedOutlines(g, runs);
    } else if (painter) {
        for (const QGlyphRun &run : runs)
            g.drawGlyphRun(QPointF(0, 0), run);
    } else {
        EXPECT_EQ(GlyphFill::fillsOutlines(g, runs), c.outlines);
        GlyphFill::draw(g, runs);
    }
    return out;
}
} // namespace

TEST(GlyphFillTest, SamePixelsAsThePaintersOwnText) {
    const GlyphCase cases[] = {
        {"a note stretched far down", "Note 149", "DejaVu Sans", 16, false, 3.7, 29, true},
        {"enlarged evenly, bold", "DRUM RISER", "DejaVu Sans", 19, true, 4, 4, true},
        {"serif letters that touch", "rnffi AVAW Tj", "DejaVu Serif", 24, false, 10.0 / 3, 10.0 / 3, true},
        {"glyphs over each other", "OXOXO wmw", "DejaVu Sans", 20, true, 4, 6, true, 0.6},
        {"glyphs over each other between 64ths of a pixel, stretched down over many bands of rows",
         "OXOXO Sgw", "DejaVu Serif", 22, true, 2.3, 17.7, true, 0.6},
        {"accents over their letters", "e\u0301a\u0300o\u0308 \u00E9t\u00E9", "DejaVu Sans", 18, false, 5, 5,
         true},
        {"two lines in a fixed-width font", "Monitor 3\nwedge", "DejaVu Sans Mono", 48, true, 4.1667, 4.1667,
         true},
        {"turned, enlarged evenly", "Bass amp", "DejaVu Serif", 20, false, 4.5, 4.5, true, 1, 11},
        {"turned, then stretched down (sheared)", "Keys 2", "DejaVu Sans", 18, true, 2.5, 13, true, 1, -7},
        {"small: from the painter's glyph cache", "DRUM RISER", "DejaVu Sans", 16, false, 4, 4, false},
        {"at the stage's own scale", "Vocal mic", "DejaVu Sans", 16, false, 1, 1, false},
    };
    for (const GlyphCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QGlyphRun> runs =
            runsOf(QString::fromUtf8(c.text), QString::fromLatin1(c.family), c.pixelSize, c.bold, c.squeeze);
        ASSERT_FALSE(runs.empty());
        QRectF bounds;
        for (const QGlyphRun &run : runs)
            bounds |= run.boundingRect();
        const QRectF placed = placing(c).mapRect(bounds);
        const QSize size(int(placed.right()) + 20, int(placed.bottom()) + 20);
        const QImage painter = drawn(true, c, runs, size);
        const QImage here = drawn(false, c, runs, size);
        int ink = 0, differing = 0;
        for (int y = 0; y < painter.height(); ++y)
            for (int x = 0; x < painter.width(); ++x) {
                ink += qAlpha(painter.pixel(x, y)) > 0;
                differing += painter.pixel(x, y) != here.pixel(x, y);
            }
        EXPECT_GT(ink, 0) << "the case draws text";
        EXPECT_EQ(differing, 0);
    }
}
