#include "platform/GlyphFill.h"

#include "platform/SharedWork.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegion>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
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
    if (!g.isActive() || m.type() >= QTransform::TxProject ||
        qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE") ||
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
            // Placed at 64ths of a pixel, cut toward zero, as the painter places glyphs.
            outline.translate(std::trunc(places[i].x() * 64) / 64, std::trunc(places[i].y() * 64) / 64);
            outline.setFillRule(Qt::WindingFill);
            const QRect pixels = m.mapRect(outline.controlPointRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
            glyphs.push_back({std::move(outline), pixels});
        }
        out.push_back(std::move(glyphs));
    }
    return out;
}

struct Shape {
    QPainterPath outline;
    QRect pixels;
};

// Threads that fill a large block's glyphs side by side, kept for the program's life (they go
// idle between outputs and are given back after a while).
QThreadPool &fillers() {
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool; // never deleted: it may be in use until the end
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 7));
        return p;
    }();
    return *pool;
}

// Rows of the target filled as one piece of work. The painter fills a shape through a raster
// that goes over the shape's whole outline again for every few rows it covers, so a tall glyph
// costs about as much in several bands of rows as in one: cut into bands, it is shared out.
constexpr int kBandRows = 96;

// Shapes that share no pixel, filled with `g`'s transformation, hints and brush. On a plain
// painter over an image, and with enough to fill, the rows the shapes cover are cut into bands,
// and each band is filled by the first thread free through its own painter over the same
// pixels, its paint engine held to the band's rows (as a window system holds it to the part of
// a window being repainted): every shape that reaches the band, placed exactly as on the whole
// target, its rows outside the band neither worked out nor drawn. The painter works each row's
// coverage out from that row's own edges, so each pixel comes out as in one fill of the whole
// target (and no pixel is touched by two shapes or two bands, so the result is the same
// whichever thread fills which, and in whatever order).
void fillShapes(QPainter &g, const std::vector<Shape> &shapes) {
    constexpr qint64 kSharedPast = 20000; // pixels under the shapes worth more threads
    qint64 pixels = 0;
    for (const Shape &shape : shapes)
        pixels += qint64(shape.pixels.width()) * shape.pixels.height();
    QPaintDevice *device = g.device();
    auto *image = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    const bool plain = image && image->depth() == 32 && image->isDetached() && !g.hasClipping() &&
                       g.opacity() == 1.0 && g.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!plain || pixels < kSharedPast) {
        for (const Shape &shape : shapes)
            g.drawPath(shape.outline);
        return;
    }
    uchar *const bits = image->bits(); // detached here, on the calling thread
    const QSize size = image->size();
    const qsizetype perLine = image->bytesPerLine();
    const QImage::Format format = image->format();
    const QTransform transform = g.combinedTransform();
    const QPainter::RenderHints hints = g.renderHints();
    const QBrush brush = g.brush();
    int top = size.height(), bottom = 0;
    for (const Shape &shape : shapes) {
        top = std::min(top, std::max(0, shape.pixels.top()));
        bottom = std::max(bottom, std::min(size.height(), shape.pixels.bottom() + 1));
    }
    if (top >= bottom)
        return; // nothing of them on the target
    const int bands = (bottom - top + kBandRows - 1) / kBandRows;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    auto work = [&]() noexcept {
        try {
            // Each thread fills through outlines of its own. A painter path keeps what it works
            // out for drawing (its bounds, the form the paint engine reads) inside the path's
            // shared data, made on first use: threads drawing one path side by side would make
            // and replace it under each other.
            std::vector<QPainterPath> own;
            own.reserve(shapes.size());
            for (const Shape &shape : shapes) {
                QPainterPath copy;
                copy.setFillRule(shape.outline.fillRule());
                copy.addPath(shape.outline);
                own.push_back(std::move(copy));
            }
            for (int b = next++; b < bands; b = next++) {
                const int from = top + b * kBandRows;
                const int to = std::min(bottom, from + kBandRows);
                QImage view(bits, size.width(), size.height(), perLine, format);
                view.paintEngine()->setSystemClip(QRegion(0, from, size.width(), to - from));
                QPainter p(&view);
                p.setRenderHints(hints);
                p.setTransform(transform);
                p.setPen(Qt::NoPen);
                p.setBrush(brush);
                for (std::size_t i = 0; i < shapes.size(); ++i)
                    if (shapes[i].pixels.bottom() >= from && shapes[i].pixels.top() < to)
                        p.drawPath(own[i]);
            }
        } catch (...) {
            failed = true;
        }
    };
    // The output waits for its text: the threads composing it help before drawing on.
    SharedWork::runOffered(fillers(), std::min(fillers().maxThreadCount(), bands - 1), work,
                           [&next, bands] { return next.load() < bands; });
    if (failed)
        throw std::bad_alloc(); // as a painter that ran out of memory would leave the caller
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
    std::vector<QRect> reach(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        QPainterPath &shape = shapes[root(i)];
        shape.setFillRule(Qt::WindingFill);
        shape.addPath(glyphs[i].outline);
        reach[root(i)] |= glyphs[i].pixels;
    }
    std::vector<Shape> groups;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (!shapes[i].isEmpty())
            groups.push_back({std::move(shapes[i]), reach[i]});
    fillShapes(g, groups);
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
