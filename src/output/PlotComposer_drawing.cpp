// The drawing layer of the plot: its shapes replayed at the stage's size for the canvas and at
// an output's scale, the flood fills bounded by what lies beneath them, and the pictures the
// drawing canvas shows.
#include "output/PlotComposer.h"

#include "output/FloodFill.h"
#include "plot/Pen.h"
#include "plot/StageItem.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {
// b - a, held to what an Int32 holds: a stored coordinate may be anything.
int span(std::int32_t a, std::int32_t b) {
    return int(std::clamp<std::int64_t>(std::int64_t(b) - a, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()));
}

// Outlines of the stored shapes and of the shapes in progress, in the painter's pen.
template <class Line, class Rect, class Oval>
void replayOutlines(const Drawing &d, Line line, Rect rect, Oval oval) {
    for (const DrawnShape &s : d.shapes) {
        switch (s.kind) {
        case DrawnShape::Kind::Line:
            line(s.from.x(), s.from.y(), s.to.x(), s.to.y());
            break;
        case DrawnShape::Kind::Rectangle:
            rect(s.from.x(), s.from.y(), span(s.from.x(), s.to.x()), span(s.from.y(), s.to.y()));
            break;
        case DrawnShape::Kind::Oval:
            oval(s.from.x(), s.from.y(), s.size.width(), s.size.height());
            break;
        case DrawnShape::Kind::Fill:
            break;
        }
    }
    if (d.lineEnd.x() > 0)
        line(d.dragStart.x(), d.dragStart.y(), d.lineEnd.x(), d.lineEnd.y());
    rect(d.rectangleStart.x(), d.rectangleStart.y(), span(d.rectangleStart.x(), d.rectangleEnd.x()),
         span(d.rectangleStart.y(), d.rectangleEnd.y()));
    oval(d.ovalCorner.x(), d.ovalCorner.y(), d.ovalSize.width(), d.ovalSize.height());
}

// The fills, in the order made.
std::vector<const DrawnShape *> fillsOf(const Drawing &d) {
    std::vector<const DrawnShape *> fills;
    for (const DrawnShape &s : d.shapes)
        if (s.kind == DrawnShape::Kind::Fill)
            fills.push_back(&s);
    return fills;
}

bool emptyPixel(QRgb v) {
    return (v & 0xFFFFFF) == 0xFFFFFF;
}

// Lays the layer's drawn pixels (white is empty) over `beneath`, in place.
void layOver(const QImage &layer, QImage &beneath) {
    for (int row = 0; row < layer.height(); ++row) {
        const QRgb *from = reinterpret_cast<const QRgb *>(layer.constScanLine(row));
        QRgb *to = reinterpret_cast<QRgb *>(beneath.scanLine(row));
        for (int col = 0; col < layer.width(); ++col)
            if (!emptyPixel(from[col]))
                to[col] = from[col];
    }
}

// A colour that no pixel of `image` has, to mark a fill's pixels by; none only when the image
// uses every one of the 16.7 million colours.
std::optional<QRgb> missingColour(const QImage &image) {
    std::vector<std::uint64_t> seen((1u << 24) / 64, 0);
    for (int row = 0; row < image.height(); ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        for (int col = 0; col < image.width(); ++col) {
            const QRgb c = line[col] & 0xFFFFFF;
            seen[c / 64] |= std::uint64_t(1) << (c % 64);
        }
    }
    for (std::size_t word = 0; word < seen.size(); ++word)
        if (~seen[word])
            for (int bit = 0; bit < 64; ++bit)
                if (!(seen[word] >> bit & 1))
                    return QRgb(word * 64 + std::size_t(bit));
    return std::nullopt;
}

// One fill of the layer `layer` (white is empty) over `beneath`, the pixels under it with the
// layer already laid over them (layOver). The fill spreads over the pixels that look like the
// seed's on the two laid together and lands in the layer; a seed on the curtain, wings, legs or
// list band (`onDressing`) where the layer leaves it empty fills nothing. A seed on the floor
// picture fills as far as the floor's colour and the shapes around it go. `beneath` takes the
// fill too, so it stays the two laid together for the next fill; no copy of either is made,
// which matters at print size.
void fillBounded(QImage &layer, QImage &beneath, int x, int y, const QColor &c, bool onDressing) {
    if (x < 0 || y < 0 || x >= layer.width() || y >= layer.height())
        return;
    if (onDressing && emptyPixel(layer.pixel(x, y)))
        return;
    const std::optional<QRgb> mark = missingColour(beneath);
    if (!mark || FloodFill::fill(beneath, x, y, *mark) == 0)
        return;
    const QRgb paint = 0xFF000000u | (c.rgb() & 0xFFFFFF);
    for (int row = 0; row < beneath.height(); ++row) {
        QRgb *under = reinterpret_cast<QRgb *>(beneath.scanLine(row));
        QRgb *out = reinterpret_cast<QRgb *>(layer.scanLine(row));
        for (int col = 0; col < beneath.width(); ++col)
            if ((under[col] & 0xFFFFFF) == *mark)
                under[col] = out[col] = paint;
    }
}
} // namespace

// Curtain, wings, legs and the list band as the canvas shows them over its floor, alone on a
// clear picture of the canvas's size: they bound a drawn fill, and a fill may not start on them.
QImage PlotComposer::dressingAlone(const Plot &plot, const PlotScene &scene) {
    const int W = scene.canvas.width();
    const int H = scene.canvas.height();
    QImage dressing(W, H, QImage::Format_ARGB32_Premultiplied);
    dressing.fill(Qt::transparent);
    QPainter p(&dressing);
    Pen::prepare(p);
    if (scene.adjusting || !plot.hasFloor)
        drawLiveDressing(plot, scene, p);
    // The input-list band is no part of the drawing (the drawing canvas stops above it).
    if (!plot.listOff && plot.bandHeight() > 0)
        p.fillRect(0, H - plot.bandHeight(), W, plot.bandHeight(), Qt::black);
    return dressing;
}

// For each fill, whether its seed lies on `dressing` (dressingAlone), where a fill is not to
// paint; the floor picture beneath is no dressing.
std::vector<bool> PlotComposer::fillSeedsOn(const Plot &plot, const QImage &dressing) const {
    std::vector<bool> seeds;
    for (const DrawnShape *fill : fillsOf(plot.drawing))
        seeds.push_back(dressing.valid(fill->from) && qAlpha(dressing.pixel(fill->from)) > 0);
    return seeds;
}

// Everything the outlines' replay reads, with the canvas size, in one list; empty when the
// layer has fills, which depend on the dressing beneath them as well.
std::vector<std::int32_t> PlotComposer::layerOutlineInputs(const Plot &plot, QSize canvas) const {
    const Drawing &d = plot.drawing;
    if (d.hasFills())
        return {};
    std::vector<std::int32_t> in{
        canvas.width(),   canvas.height(),      d.dragStart.x(),      d.dragStart.y(),    d.lineEnd.x(),
        d.lineEnd.y(),    d.rectangleStart.x(), d.rectangleStart.y(), d.rectangleEnd.x(), d.rectangleEnd.y(),
        d.ovalCorner.x(), d.ovalCorner.y(),     d.ovalSize.width(),   d.ovalSize.height()};
    for (const DrawnShape &s : d.shapes)
        in.insert(in.end(), {std::int32_t(s.kind), s.from.x(), s.from.y(), s.to.x(), s.to.y(), s.size.width(),
                             s.size.height()});
    return in;
}

// The drawing layer alone. Outlines first, then every fill in the order made; a fill
// spreads over the layer and the dressing beneath it as the canvas shows them, so the
// curtain, wings, legs and floor bound it like outlines do, and it never paints over them.
Picture PlotComposer::drawingLayer(const Plot &plot, const PlotScene &scene) {
    const int W = scene.canvas.width();
    const int H = scene.canvas.height();
    Picture layer(W, H);
    {
        QPainter p(&layer.edit());
        Pen::prepare(p);
        replayOutlines(
            plot.drawing, [&](int a, int b, int c, int d) { Pen::DrawLine(p, a, b, c, d); },
            [&](int a, int b, int c, int d) { DrawRect(p, a, b, c, d); },
            [&](int a, int b, int c, int d) { Pen::DrawOval(p, a, b, c, d); });
    }
    const std::vector<const DrawnShape *> fills = fillsOf(plot.drawing);
    const auto onStage = [W, H](const DrawnShape *fill) { return fill->from.x() < W && fill->from.y() < H; };
    const bool anyFill = std::any_of(fills.begin(), fills.end(), onStage);
    if (anyFill) {
        // What lies under the layer: the canvas backdrop and the dressing the canvas paints.
        const QImage dressing = dressingAlone(plot, scene);
        QImage beneath(W, H, QImage::Format_RGB32);
        beneath.fill(Qt::white);
        {
            QPainter p(&beneath);
            Pen::prepare(p);
            scene.backdrop.drawOn(p, 0, 0);
            p.drawImage(0, 0, dressing);
        }
        QImage &pixels = layer.edit();
        layOver(pixels, beneath);
        const std::vector<bool> onDressing = fillSeedsOn(plot, dressing);
        for (std::size_t i = 0; i < fills.size(); ++i)
            if (onStage(fills[i]))
                fillBounded(pixels, beneath, fills[i]->from.x(), fills[i]->from.y(), fills[i]->colour,
                            onDressing[i]);
    }
    layer.setTransparent(1);
    return layer;
}

PlotComposer::DrawingCanvas PlotComposer::drawingCanvas(const Plot &plot, const PlotScene &scene) {
    DrawingCanvas canvas;
    canvas.layer = drawingLayer(plot, scene);
    {
        QPainter p(&canvas.layer.edit());
        Pen::prepare(p);
        for (const InstrumentPtr &item : plot.items)
            item->p.drawCutOutOn(p, item->left, item->top);
    }
    canvas.layer.setTransparent(1);

    // The dressing as the drawing canvas shows it.
    canvas.dressing = Picture(scene.canvas.width(), scene.canvas.height());
    {
        QPainter p(&canvas.dressing.edit());
        Pen::prepare(p);
        if (scene.adjusting || !plot.hasFloor)
            drawLiveDressing(plot, scene, p);
        plot.backdrop.drawOn(p, 0, 0);
    }
    canvas.dressing.setTransparent(1);
    return canvas;
}

// Curtain, wings and legs where the canvas paints them itself (no floor, or adjust mode).
// Legs read from a plot are shown whenever they are there, as print and export show them.
void PlotComposer::drawLiveDressing(const Plot &plot, const PlotScene &scene, QPainter &g) {
    ScreenPlot dressing(g, {PlotLayer::Curtain, PlotLayer::LegsAndWings});
    composeLayers(plot, scene, dressing, {});
}

// The outlines at scale, each stage pixel of them the whole block of output pixels between its
// edges at that scale: a line on stage row 300 covers the rows from 300 x ys to 301 x ys, no
// half row above or below it.
void PlotComposer::replayOutlinesBig(const Plot &plot, QPainter &g, double xs, double ys) {
    g.save();
    Pen::prepare(g);
    const QColor ink = Qt::black;
    auto X = [&](double v) { return toInt32(xs * v); };
    auto Y = [&](double v) { return toInt32(ys * v); };
    // The stage pixels x0..x1, y0..y1 (inclusive) at scale.
    auto block = [&](int x0, int y0, int x1, int y1) {
        const QRect r(QPoint(X(x0), Y(y0)), QPoint(X(x1 + 1) - 1, Y(y1 + 1) - 1));
        if (r.isValid())
            g.fillRect(r, ink);
    };
    QPen pen(ink);
    pen.setWidthF(std::max({1.0, xs, ys}));
    pen.setCapStyle(Qt::SquareCap);
    replayOutlines(
        plot.drawing,
        [&](int a, int b, int c, int d) {
            if (a == c || b == d) {
                block(std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d));
                return;
            }
            // Through the middles of its end pixels, as wide as a pixel at this scale.
            g.setPen(pen);
            g.drawLine(QPointF((a + 0.5) * xs, (b + 0.5) * ys), QPointF((c + 0.5) * xs, (d + 0.5) * ys));
        },
        [&](int a, int b, int c, int d) {
            int x = a, y = b, w = c, h = d;
            if (!NormalizeRect(x, y, w, h))
                return;
            const int r = x + w - 1, btm = y + h - 1;
            block(x, y, r, y);
            block(x, btm, r, btm);
            block(x, y, x, btm);
            block(r, y, r, btm);
        },
        [&](int a, int b, int c, int d) {
            int x = a, y = b, w = c, h = d;
            if (!NormalizeRect(x, y, w, h))
                return;
            // The oval through the middles of its bounding pixels, a pixel wide at this scale.
            g.setPen(pen);
            g.setBrush(Qt::NoBrush);
            g.drawEllipse(QRectF(QPointF((x + 0.5) * xs, (y + 0.5) * ys),
                                 QPointF((x + w - 0.5) * xs, (y + h - 0.5) * ys)));
        });
    g.restore();
}

void PlotComposer::replayDrawing(const Plot &plot, const PlotScene &scene, double xs, double ys, Picture &pic,
                                 QImage *under) {
    if (pic.isNull())
        return;
    {
        QPainter g(&pic.edit());
        replayOutlinesBig(plot, g, xs, ys);
    }
    const int W = scene.canvas.width();
    const int H = scene.canvas.height();
    if (under)
        layOver(pic.edit(), *under);
    const std::vector<const DrawnShape *> fills = fillsOf(plot.drawing);
    const std::vector<bool> onDressing =
        under ? fillSeedsOn(plot, dressingAlone(plot, scene)) : std::vector<bool>(fills.size(), false);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const DrawnShape &fill = *fills[i];
        if (fill.from.x() >= W || fill.from.y() >= H)
            continue;
        const std::int32_t x = toInt32(xs * fill.from.x());
        const std::int32_t y = toInt32(ys * fill.from.y());
        if (under)
            fillBounded(pic.edit(), *under, x, y, fill.colour, onDressing[i]);
        else
            FloodFill::fill(pic.edit(), x, y, fill.colour.rgb());
    }
}
