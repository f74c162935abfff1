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

// The runs' glyphs as outlines placed in the painter's pixels, or nothing where the painter
// draws them otherwise.
std::optional<Outlines> outlinesOf(QPainter &g, const std::vector<QGlyphRun> &runs) {
    const QTransform m = g.combinedTransform();
    if (!g.isActive() || m.type() >= QTransform::TxProject ||
        qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE") ||
        g.paintEngine()->type() != QPaintEngine::Raster)
        return {};
    // A pattern or gradient is placed by the transformation the outlines are taken out of.
    if (g.pen().brush().style() != Qt::SolidPattern)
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
            outline = m.map(outline);
            outline.setFillRule(Qt::WindingFill);
            const QRect pixels = outline.controlPointRect().toAlignedRect().adjusted(-1, -1, 1, 1);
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

// How far the painter lets a line stray from a curve it stands for when it fills a shape
// without a transformation: a quarter of a pixel.
constexpr double kTolerance = 0.25;

// A pixel's room for rounding around the rows a band fills.
constexpr double kRowRoom = 1.0;

// Rows a band of the fill takes its coverage from, with a margin for rounding. A curve whose
// control points all lie above them (or all below) is cut into lines that all lie there too (a
// curve stays within the hull of its control points), and of a run of points beyond the rows on
// one side only the first and last count (see partFor): such a curve, or such a piece of one,
// stands for nothing but its end.
struct RowsOfUse {
    double top, bottom;

    // Whether the curve from `a` to `d` (control points `b`, `c`) lies wholly above or below the rows.
    bool beyond(QPointF a, QPointF b, QPointF c, QPointF d) const {
        return std::max({a.y(), b.y(), c.y(), d.y()}) < top ||
               std::min({a.y(), b.y(), c.y(), d.y()}) > bottom;
    }
};

// One cubic curve cut into lines the way the painter's raster cuts it: halved until each piece
// lies within kTolerance of its chord (nine halvings at most), its pieces' ends appended in
// order. The same sums in the same order, so the ends are the very points the raster would make
// (as long as the compiler fuses no multiply into an add here, which the library's build does not;
// the pixel comparison in the tests would show it). A piece lying beyond the rows of `use` is not
// cut further: its end stands for it, the last point its cutting would append.
void addCurve(std::vector<QPointF> &to, QPointF p1, QPointF p2, QPointF p3, QPointF p4,
              const RowsOfUse &use) {
    struct Piece {
        QPointF a, b, c, d;
        int halvings;
    };
    Piece stack[10];
    stack[0] = {p1, p2, p3, p4, 9};
    int top = 0;
    while (top >= 0) {
        Piece &p = stack[top];
        if (use.beyond(p.a, p.b, p.c, p.d)) {
            to.push_back(p.d);
            --top;
            continue;
        }
        const double dy = p.d.y() - p.a.y();
        const double dx = p.d.x() - p.a.x();
        double length = std::abs(dx) + std::abs(dy);
        double off;
        if (length > 1.) {
            off = std::abs(dx * (p.a.y() - p.b.y()) - dy * (p.a.x() - p.b.x())) +
                  std::abs(dx * (p.a.y() - p.c.y()) - dy * (p.a.x() - p.c.x()));
        } else {
            off = std::abs(p.a.x() - p.b.x()) + std::abs(p.a.y() - p.b.y()) + std::abs(p.a.x() - p.c.x()) +
                  std::abs(p.a.y() - p.c.y());
            length = 1.;
        }
        if (off < kTolerance * length || p.halvings == 0) {
            to.push_back(p.d);
            --top;
            continue;
        }
        const auto mid = [](QPointF u, QPointF v) { return (u + v) * .5; };
        const QPointF ab = mid(p.a, p.b), bc = mid(p.b, p.c), cd = mid(p.c, p.d);
        const QPointF abc = mid(ab, bc), bcd = mid(bc, cd), at = mid(abc, bcd);
        const int halvings = p.halvings - 1;
        // The second half lies lower on the stack, so the first is cut and appended first.
        stack[top + 1] = {p.a, ab, abc, at, halvings};
        stack[top] = {at, bcd, cd, p.d, halvings};
        ++top;
    }
}

// A shape's outline, its curves cut into lines as the painter's raster cuts them: filled, the
// same pixels as the shape.
struct Lines {
    std::vector<QPointF> points;
    std::vector<std::size_t> ends; // where each contour ends in `points`
};

// The outline cut into lines for the rows `use`: so a band cuts only the curves near its own
// rows, and the points that count are the very ones of the whole outline's cutting.
Lines cutIntoLines(const QPainterPath &path, const RowsOfUse &use) {
    Lines out;
    const int n = path.elementCount();
    out.points.reserve(std::size_t(n) * 4);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!out.points.empty())
                out.ends.push_back(out.points.size());
            out.points.push_back(QPointF(e));
        } else if (e.isLineTo()) {
            out.points.push_back(QPointF(e));
        } else if (e.isCurveTo() && i + 2 < n && !out.points.empty()) {
            addCurve(out.points, out.points.back(), QPointF(e), QPointF(path.elementAt(i + 1)),
                     QPointF(path.elementAt(i + 2)), use);
            i += 2;
        }
    }
    if (!out.points.empty())
        out.ends.push_back(out.points.size());
    return out;
}

// The part of `lines` the rows from `from` up to `to` take their coverage from. The raster works
// a row's coverage out from the lines that cross that row alone, so a run of points wholly above
// the rows (or wholly below) stands in as the one line from its first point to its last, and a
// contour wholly above or below them is left out: the rows come out as from the whole outline.
QPainterPath partFor(const Lines &lines, Qt::FillRule rule, int from, int to) {
    const double above = from - kRowRoom, below = to + kRowRoom;
    const auto side = [&](const QPointF &p) { return p.y() < above ? -1 : p.y() > below ? 1 : 0; };
    QPainterPath out;
    out.setFillRule(rule);
    QPolygonF contour;
    std::size_t start = 0;
    for (const std::size_t end : lines.ends) {
        contour.clear();
        bool reaches = false;
        for (std::size_t i = start; i < end; ++i) {
            const int here = side(lines.points[i]);
            reaches = reaches || here == 0;
            if (here != 0 && i > start && i + 1 < end && side(lines.points[i - 1]) == here &&
                side(lines.points[i + 1]) == here)
                continue;
            contour.append(lines.points[i]);
        }
        // A contour that crosses the rows without a point in them reaches them too.
        for (std::size_t i = start; !reaches && i < end; ++i)
            reaches = side(lines.points[i]) != side(lines.points[start]);
        if (reaches)
            out.addPolygon(contour);
        start = end;
    }
    return out;
}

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

// Shapes that share no pixel, in the pixels of `g` (which has no transformation), filled with
// its hints and brush. On a plain painter over an image, and with enough to fill, the rows the
// shapes cover are cut into bands, and each band is filled by the first thread free through its
// own painter over the same pixels, its paint engine held to the band's rows (as a window system
// holds it to the part of a window being repainted): every shape that reaches the band, placed
// exactly as on the whole target, its rows outside the band neither worked out nor drawn. The
// painter works each row's coverage out from that row's own edges, so each pixel comes out as in
// one fill of the whole target (and no pixel is touched by two shapes or two bands, so the result
// is the same whichever thread fills which, and in whatever order).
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
            // One paint engine for all of this thread's bands: it keeps the room it made for
            // an outline from one band to the next.
            std::optional<QImage> view;
            for (int b = next++; b < bands; b = next++) {
                const int from = top + b * kBandRows;
                const int to = std::min(bottom, from + kBandRows);
                if (!view)
                    view.emplace(bits, size.width(), size.height(), perLine, format);
                view->paintEngine()->setSystemClip(QRegion(0, from, size.width(), to - from));
                QPainter p(&*view);
                p.setRenderHints(hints);
                p.setPen(Qt::NoPen);
                p.setBrush(brush);
                // Cut into lines here rather than by the painter, only near the band's rows: the
                // points the raster would make of the whole outline, those around the band alone.
                // Half a pixel more on either side stands in for rounding.
                const RowsOfUse use{from - kRowRoom - 0.5, to + kRowRoom + 0.5};
                for (const Shape &shape : shapes)
                    if (shape.pixels.bottom() >= from && shape.pixels.top() < to)
                        p.drawPath(
                            partFor(cutIntoLines(shape.outline, use), shape.outline.fillRule(), from, to));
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
    // Filled as the painter fills text drawn as outlines: with the pen's brush. The outlines are
    // in the painter's pixels already.
    g.setBrush(g.pen().brush());
    g.setPen(Qt::NoPen);
    g.resetTransform();
    for (const std::vector<Glyph> &glyphs : *outlines)
        fillRun(g, glyphs);
    g.restore();
}
