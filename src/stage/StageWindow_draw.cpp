// The free-drawing layer: its replay onto the screen and into print pictures, the flood
// fills, clearing it, drawing mode, and the drawing canvas's own events.
#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "menus/CommandDispatch.h"
#include "stage/DrawingTools.h"
#include "stage/FloodFill.h"
#include "menus/MenuMarks.h"
#include "plot/Pen.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

bool emptyPixel(QRgb v) { return (v & 0xFFFFFF) == 0xFFFFFF; }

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
QImage StageWindow::dressingAlone() {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    QImage dressing(W, H, QImage::Format_ARGB32_Premultiplied);
    dressing.fill(Qt::transparent);
    QPainter p(&dressing);
    Pen::prepare(p);
    if (adjust || !plot.hasFloor)
        drawLiveDressing(p);
    // The input-list band is no part of the drawing (the drawing canvas stops above it).
    if (!Plot::current().listOff && G.band_height > 0)
        p.fillRect(0, H - G.band_height, W, G.band_height, Qt::black);
    return dressing;
}

// For each fill, whether its seed lies on `dressing` (dressingAlone), where a fill is not to
// paint; the floor picture beneath is no dressing.
std::vector<bool> StageWindow::fillSeedsOn(const QImage &dressing) const {
    std::vector<bool> seeds;
    for (const DrawnShape *fill : fillsOf(plot.drawing))
        seeds.push_back(dressing.valid(fill->from) && qAlpha(dressing.pixel(fill->from)) > 0);
    return seeds;
}

// Everything the outlines' replay reads, with the canvas size, in one list; empty when the
// layer has fills, which depend on the dressing beneath them as well.
std::vector<std::int32_t> StageWindow::layerOutlineInputs() const {
    const Drawing &d = plot.drawing;
    if (d.hasFills())
        return {};
    std::vector<std::int32_t> in{
        Canvas1->width(), Canvas1->height(),    d.dragStart.x(),      d.dragStart.y(),    d.lineEnd.x(),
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
Picture StageWindow::layerPicture() {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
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
        const QImage dressing = dressingAlone();
        QImage beneath(W, H, QImage::Format_RGB32);
        beneath.fill(Qt::white);
        {
            QPainter p(&beneath);
            Pen::prepare(p);
            Canvas1->Backdrop().drawOn(p, 0, 0);
            p.drawImage(0, 0, dressing);
        }
        QImage &pixels = layer.edit();
        layOver(pixels, beneath);
        const std::vector<bool> onDressing = fillSeedsOn(dressing);
        for (std::size_t i = 0; i < fills.size(); ++i)
            if (onStage(fills[i]))
                fillBounded(pixels, beneath, fills[i]->from.x(), fills[i]->from.y(), fills[i]->colour,
                            onDressing[i]);
    }
    layer.setTransparent(1);
    return layer;
}

void StageWindow::Draw4Me(QPainter &g) {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    bff = layerPicture();
    {
        QPainter p(&bff.edit());
        Pen::prepare(p);
        for (std::size_t n = 0; n < Plot::current().items.size(); ++n) {
            const instrument &it = *Plot::current().items[n];
            it.p.drawOn(p, it.left, it.top);
        }
    }
    bff.setTransparent(1);

    // The dressing as the drawing canvas shows it.
    nobf = Picture(W, H);
    {
        QPainter p(&nobf.edit());
        Pen::prepare(p);
        if (adjust || !plot.hasFloor)
            drawLiveDressing(p);
        plot.backdrop.drawOn(p, 0, 0);
    }
    nobf.setTransparent(1);

    if (!g.isActive())
        return;
    nobf.drawOn(g, 0, 0);
    nobf = Picture();
    // The grid where the stage canvas beneath shows it, so the two line up.
    if (plot.gridShown && !plot.gridPicture.isNull())
        plot.gridPicture.drawOn(g, plot.hasFloor ? plot.gridLeft : 0, plot.hasFloor ? plot.gridTop : 0);
    bff.drawOn(g, 0, 0);
}

// The outlines at scale, each stage pixel of them the whole block of output pixels between its
// edges at that scale: a line on stage row 300 covers the rows from 300 x ys to 301 x ys, no
// half row above or below it.
void StageWindow::replayOutlinesBig(QPainter &g, double xs, double ys) {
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
            g.drawEllipse(QRectF(QPointF((x + 0.5) * xs, (y + 0.5) * ys), QPointF((x + w - 0.5) * xs, (y + h - 0.5) * ys)));
        });
    g.restore();
}

void StageWindow::do_bigbff(double xs, double ys, Picture &pic, QImage *under) {
    if (pic.isNull())
        return;
    {
        QPainter g(&pic.edit());
        replayOutlinesBig(g, xs, ys);
    }
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    if (under)
        layOver(pic.edit(), *under);
    const std::vector<const DrawnShape *> fills = fillsOf(plot.drawing);
    const std::vector<bool> onDressing =
        under ? fillSeedsOn(dressingAlone()) : std::vector<bool>(fills.size(), false);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const DrawnShape &fill = *fills[i];
        if (fill.from.x() >= W || fill.from.y() >= H)
            continue;
        const std::int32_t x = toInt32(xs * fill.from.x());
        const std::int32_t y = toInt32(ys * fill.from.y());
        if (under)
            fillBounded(pic.edit(), *under, x, y, fill.colour, onDressing[i]);
        else
            bigpaintfill(x, y, fill.colour, pic);
    }
}

void StageWindow::paintfill(std::int32_t x, std::int32_t y, const QColor &c) {
    if (bff.isNull())
        return;
    FloodFill::fill(bff.edit(), x, y, c.rgb());
}

void StageWindow::bigpaintfill(std::int32_t x, std::int32_t y, const QColor &c, Picture &pic) {
    if (pic.isNull())
        return;
    FloodFill::fill(pic.edit(), x, y, c.rgb());
}

void StageWindow::clearset() {
    bff = Picture();
    plot.drawing.clear();
    drawcanvas->update();
}

void StageWindow::do_setupwindow() {
    adjR->hide();
    adjL->hide();
    MenuMarks::setChecked("CurtainAdjust", false);
    if (drawing) {
        MenuMarks::setChecked("WindowDrawWindow", false);
        backtostage();
        return;
    }
    drawcanvas->resize(Canvas1->width(), std::max(0, Canvas1->height() - G.band_height));
    drawcanvas->show();
    drawcanvas->raise();
    drawing = true;
    // The clicks on the stage draw now: whatever was armed for placing is taken back, as a
    // text block is when its palette closes, so no click after Done places it unasked.
    if (G.armed != Armed::Nothing)
        G.clear();
    MenuMarks::setChecked("WindowDrawWindow", true);
    if (MenuMarks::checked("WindowText")) {
        MenuMarks::setChecked("WindowText", false);
        DrawingTools::closeTextPalette();
    }
    DrawingTools::showToolbar();
    CommandDispatch::requestEnable();
}

void StageWindow::backtostage() {
    // No tool until the user picks one the next time (the palette's buttons follow).
    DrawingTools::setTool(DrawingTools::Tool::None);
    drawcanvas->hide();
    MenuMarks::setChecked("WindowDrawWindow", false);
    adjL->hide();
    adjR->hide();
    drawing = false;
    DrawingTools::hideToolbar();
    Canvas1->update();
    CommandDispatch::requestEnable();
}

// ---- The drawing canvas ----

void StageWindow::drawcanvas_Open() {
    drawcanvas->resize(drawcanvas->width(), std::max(0, Canvas1->height() - G.band_height));
}

void StageWindow::drawcanvas_MouseEnter() {
    const DrawingTools::Flags tools = DrawingTools::flags();
    std::optional<QCursor> cursor;
    if (tools.drawline || tools.drawsquare || tools.drawcircle)
        cursor = Catalogue::CursorResource169();
    else if (tools.drawfill)
        cursor = Catalogue::CursorResource168();
    drawcanvas->setCursor(cursor ? *cursor : QCursor(Qt::ArrowCursor));
}

bool StageWindow::drawcanvas_MouseDown(int x, int y) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = plot.drawing;
    draw_moved = false;
    if (tools.drawline) {
        d.dragStart = QPoint(x, y);
    } else if (tools.drawsquare) {
        // the shape in progress starts empty: until the pointer moves there is nothing to show,
        // not a rectangle back to where the last one ended
        d.rectangleStart = d.rectangleEnd = QPoint(x, y);
    } else if (tools.drawcircle) {
        d.ovalCorner = QPoint(x, y);
        d.ovalSize = QSize(0, 0);
    } else if (tools.drawfill) {
        d.add({DrawnShape::Kind::Fill, QPoint(x, y), {}, {}, clr});
        drawcanvas->update();
    }
    return true;
}

void StageWindow::drawcanvas_MouseDrag(int x, int y) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = plot.drawing;
    const bool shift = drawcanvas->modifiers() & Qt::ShiftModifier;
    // A shape stays on the stage the drawing canvas covers, above the list band: what shows
    // while it is drawn is all of it, as every repaint and output shows it.
    const int bottom = std::max(0, drawcanvas->height() - 1);
    const int right = std::max(0, drawcanvas->width() - 1);
    x = std::clamp(x, 0, right);
    y = std::clamp(y, 0, bottom);
    if (tools.drawline) {
        if (!shift) {
            d.lineEnd = QPoint(x, y);
        } else {
            const int dx = std::abs(x - d.dragStart.x());
            const int dy = std::abs(y - d.dragStart.y());
            if (dy < dx)
                d.lineEnd = QPoint(x, d.dragStart.y());
            else if (dx < dy)
                d.lineEnd = QPoint(d.dragStart.x(), y);
        }
        draw_moved = true;
    } else if (tools.drawsquare) {
        const int across = x - d.rectangleStart.x();
        d.rectangleEnd = QPoint(x, std::clamp(shift ? d.rectangleStart.y() + across : y, 0, bottom));
        draw_moved = true;
    } else if (tools.drawcircle) {
        const int width = x - d.ovalCorner.x();
        const int height = shift ? width : y - d.ovalCorner.y();
        d.ovalSize = QSize(width, std::clamp(height, -d.ovalCorner.y(), bottom - d.ovalCorner.y()));
        draw_moved = true;
    }
    drawcanvas->update(1, 1, drawcanvas->width() - 1, drawcanvas->height() - 1);
}

// A click that never moved adds no shape: it would only repeat the previous stroke's end.
void StageWindow::drawcanvas_MouseUp(int, int) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    Drawing &d = plot.drawing;
    if (draw_moved) {
        if (tools.drawline) {
            d.add({DrawnShape::Kind::Line, d.dragStart, d.lineEnd, {}, {}});
            d.lineEnd.setX(Drawing::kLineStored);
        } else if (tools.drawsquare) {
            d.add({DrawnShape::Kind::Rectangle, d.rectangleStart, d.rectangleEnd, {}, {}});
        } else if (tools.drawcircle) {
            d.add({DrawnShape::Kind::Oval, d.ovalCorner, {}, d.ovalSize, {}});
        }
    }
    draw_moved = false;
}

// The stage canvas beneath paints the layer afresh at every paint and this canvas lies
// transparent over it: the replay here only keeps the layer's pictures up to date, and
// nothing is shown twice (a second copy would lag a step behind or cover the frame).
void StageWindow::drawcanvas_Paint(QPainter &) {
    const App *app = App::instance();
    if (app && app->closing)
        return;
    QPainter none;
    Draw4Me(none);
}
