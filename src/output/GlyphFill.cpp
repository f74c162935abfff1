#include "output/GlyphFill.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <cmath>
#include <optional>

namespace {
// The painter keeps glyph images up to this many pixels a side; larger ones it fills as outlines.
constexpr double kLargestCached = 64;
// Past this many glyphs in one run, finding the groups costs more than it spares.
constexpr qsizetype kMostGlyphs = 2000;

struct Glyph {
    QPainterPath outline;
    QRect pixels; // every raster pixel its outline can touch, and one more around them
};
using Outlines = std::vector<std::vector<Glyph>>;

// The runs' glyphs as outlines in place, or nothing where the painter draws them otherwise.
std::optional<Outlines> outlinesOf(QPainter &g, const std::vector<QGlyphRun> &runs) {
    const QTransform m = g.combinedTransform();
    if (!g.isActive() || m.type() >= QTransform::TxProject || qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE") ||
        g.paintEngine()->type() != QPaintEngine::Raster)
        return {};
    // Whether the painter smooths text drawn as outlines then hangs on the font's own setting,
    // which a raw font does not tell.
    if (g.testRenderHint(QPainter::TextAntialiasing) && !g.testRenderHint(QPainter::Antialiasing))
        return {};
    Outlines out;
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const double pixelSize = font.pixelSize();
        if (pixelSize * pixelSize * std::abs(m.determinant()) <= kLargestCached * kLargestCached)
            return {};
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        if (indexes.size() > kMostGlyphs)
            return {};
        std::vector<Glyph> glyphs;
        for (qsizetype i = 0; i < indexes.size() && i < places.size(); ++i) {
            QPainterPath outline = font.pathForGlyph(indexes[i]);
            if (outline.isEmpty()) {
                if (!font.boundingRect(indexes[i]).isEmpty())
                    return {}; // a glyph drawn as a picture, not an outline
                continue;
            }
            // Placed at 64ths of a pixel, as the painter places glyphs.
            outline.translate(std::round(places[i].x() * 64) / 64, std::round(places[i].y() * 64) / 64);
            outline.setFillRule(Qt::WindingFill);
            const QRect pixels = m.mapRect(outline.controlPointRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
            glyphs.push_back({std::move(outline), pixels});
        }
        out.push_back(std::move(glyphs));
    }
    return out;
}

// The glyphs of one run filled group by group: those whose pixels meet, directly or through
// others, are one shape.
void fillRun(QPainter &g, const std::vector<Glyph> &glyphs) {
    std::vector<std::size_t> group(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        group[i] = i;
    const auto root = [&group](std::size_t i) {
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (glyphs[i].pixels.intersects(glyphs[j].pixels))
                group[root(i)] = root(j);
    std::vector<QPainterPath> shapes(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        QPainterPath &shape = shapes[root(i)];
        shape.setFillRule(Qt::WindingFill);
        shape.addPath(glyphs[i].outline);
    }
    for (const QPainterPath &shape : shapes)
        if (!shape.isEmpty())
            g.drawPath(shape);
}
} // namespace

bool GlyphFill::fillsOutlines(QPainter &g, const std::vector<QGlyphRun> &runs) {
    return outlinesOf(g, runs).has_value();
}

void GlyphFill::draw(QPainter &g, const std::vector<QGlyphRun> &runs) {
    const std::optional<Outlines> outlines = outlinesOf(g, runs);
    if (!outlines) {
        for (const QGlyphRun &run : runs)
            g.drawGlyphRun(QPointF(0, 0), run);
        return;
    }
    g.save();
    // Filled as the painter fills text drawn as outlines: with the pen's brush.
    g.setBrush(g.pen().brush());
    g.setPen(Qt::NoPen);
    for (const std::vector<Glyph> &glyphs : *outlines)
        fillRun(g, glyphs);
    g.restore();
}
