// The free-drawing layer: its replay onto the screen and into print pictures, the flood
// fills, clearing it, drawing mode, and the drawing canvas's own events.
#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "menus/CommandDispatch.h"
#include "stage/DrawingTools.h"
#include "stage/FloodFill.h"
#include "stage/MenuMarks.h"
#include "stage/Pen.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {
// Outlines of the history and of the shapes in progress, in the painter's pen.
template <class Line, class Rect, class Oval>
void replayOutlines(const StageWindow &w, Line line, Rect rect, Oval oval) {
    for (std::size_t i = 1; i < w.plot.oldx.size(); ++i)
        line(w.plot.oldx[i], w.plot.oldy.at(i), w.plot.oldendx.at(i), w.plot.oldendy.at(i));
    if (w.plot.movex > 0)
        line(w.plot.startx, w.plot.starty, w.plot.movex, w.plot.movey);
    for (std::size_t i = 1; i < w.plot.oldstartrectx.size(); ++i)
        rect(w.plot.oldstartrectx[i], w.plot.oldstartrecty.at(i),
             w.plot.oldendrectx.at(i) - w.plot.oldstartrectx[i],
             w.plot.oldendrecty.at(i) - w.plot.oldstartrecty.at(i));
    rect(w.plot.startrectx, w.plot.startrecty, w.plot.moverectx - w.plot.startrectx,
         w.plot.moverecty - w.plot.startrecty);
    for (std::size_t i = 1; i < w.plot.oldcircx.size(); ++i)
        oval(w.plot.oldcircx[i], w.plot.oldcircy.at(i), w.plot.oldendcircw.at(i), w.plot.oldendcirch.at(i));
    oval(w.plot.circx, w.plot.circy, w.plot.circw, w.plot.circh);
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

// For each fill (index 1 on), whether its seed lies on `dressing` (dressingAlone), where a fill
// is not to paint; the floor picture beneath is no dressing.
std::vector<bool> StageWindow::fillSeedsOn(const QImage &dressing) const {
    std::vector<bool> seeds(plot.fillx.size(), false);
    for (std::size_t i = 1; i < plot.fillx.size(); ++i)
        seeds[i] = dressing.valid(plot.fillx[i], plot.filly.at(i)) &&
                   qAlpha(dressing.pixel(plot.fillx[i], plot.filly.at(i))) > 0;
    return seeds;
}

// Everything the outlines' replay reads, with the canvas size, in one list; empty when the
// layer has fills, which depend on the dressing beneath them as well.
std::vector<std::int32_t> StageWindow::layerOutlineInputs() const {
    if (plot.fillx.size() > 1)
        return {};
    std::vector<std::int32_t> in{Canvas1->width(), Canvas1->height(), plot.startx,     plot.starty,
                                 plot.movex,       plot.movey,        plot.startrectx, plot.startrecty,
                                 plot.moverectx,   plot.moverecty,    plot.circx,      plot.circy,
                                 plot.circw,       plot.circh};
    for (const std::vector<std::int32_t> *v :
         {&plot.oldx, &plot.oldy, &plot.oldendx, &plot.oldendy, &plot.oldstartrectx, &plot.oldstartrecty,
          &plot.oldendrectx, &plot.oldendrecty, &plot.oldcircx, &plot.oldcircy, &plot.oldendcircw,
          &plot.oldendcirch}) {
        in.push_back(std::int32_t(v->size()));
        in.insert(in.end(), v->begin(), v->end());
    }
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
            *this, [&](int a, int b, int c, int d) { Pen::DrawLine(p, a, b, c, d); },
            [&](int a, int b, int c, int d) { DrawRect(p, a, b, c, d); },
            [&](int a, int b, int c, int d) { Pen::DrawOval(p, a, b, c, d); });
    }
    bool anyFill = false;
    for (std::size_t i = 1; i < plot.fillx.size(); ++i)
        anyFill = anyFill || (plot.fillx[i] < W && plot.filly.at(i) < H);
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
        for (std::size_t i = 1; i < plot.fillx.size(); ++i)
            if (plot.fillx[i] < W && plot.filly.at(i) < H)
                fillBounded(pixels, beneath, plot.fillx[i], plot.filly.at(i), plot.fillc.at(i),
                            onDressing[i]);
    }
    layer.setTransparent(1);
    return layer;
}

void StageWindow::Draw4Me(QPainter &g) {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    bff = layerPicture();
    plot.hasDrawing = true;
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
        *this,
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
    const std::vector<bool> onDressing =
        under ? fillSeedsOn(dressingAlone()) : std::vector<bool>(plot.fillx.size(), false);
    for (std::size_t i = 1; i < plot.fillx.size(); ++i) {
        if (plot.fillx[i] >= W || plot.filly.at(i) >= H)
            continue;
        if (under)
            fillBounded(pic.edit(), *under, toInt32(xs * plot.fillx[i]), toInt32(ys * plot.filly.at(i)),
                        plot.fillc.at(i), onDressing[i]);
        else
            bigpaintfill(toInt32(xs * plot.fillx[i]), toInt32(ys * plot.filly.at(i)), plot.fillc.at(i), pic);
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
    plot.hasDrawing = false;
    for (auto *a : {&plot.fillx, &plot.filly, &plot.oldcirch, &plot.oldcircw, &plot.oldcircx, &plot.oldcircy,
                    &plot.oldendcirch, &plot.oldendcircw, &plot.oldendrectx, &plot.oldendrecty, &plot.oldendx,
                    &plot.oldendy, &plot.oldstartrectx, &plot.oldstartrecty, &plot.oldx, &plot.oldy})
        a->resize(1);
    plot.fillc.resize(1);
    plot.startrectx = plot.startrecty = plot.circh = plot.circw = plot.circx = plot.circy = 0;
    plot.moverectx = plot.moverecty = plot.movex = plot.movey = plot.startx = plot.starty = 0;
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
    draw_moved = false;
    if (tools.drawline) {
        plot.startx = x;
        plot.starty = y;
    } else if (tools.drawsquare) {
        // the shape in progress starts empty: until the pointer moves there is nothing to show,
        // not a rectangle back to where the last one ended
        plot.startrectx = plot.moverectx = x;
        plot.startrecty = plot.moverecty = y;
    } else if (tools.drawcircle) {
        plot.circx = x;
        plot.circy = y;
        plot.circw = plot.circh = 0;
    } else if (tools.drawfill) {
        plot.fillx.push_back(x);
        plot.filly.push_back(y);
        plot.fillc.push_back(clr);
        plot.shapeKinds.append(QStringLiteral("fill"));
        drawcanvas->update();
    }
    return true;
}

void StageWindow::drawcanvas_MouseDrag(int x, int y) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    const bool shift = drawcanvas->modifiers() & Qt::ShiftModifier;
    // A shape stays on the stage the drawing canvas covers, above the list band: what shows
    // while it is drawn is all of it, as every repaint and output shows it.
    const int bottom = std::max(0, drawcanvas->height() - 1);
    const int right = std::max(0, drawcanvas->width() - 1);
    x = std::clamp(x, 0, right);
    y = std::clamp(y, 0, bottom);
    if (tools.drawline) {
        if (!shift) {
            plot.movex = x;
            plot.movey = y;
        } else {
            const int dx = std::abs(x - plot.startx);
            const int dy = std::abs(y - plot.starty);
            if (dy < dx) {
                plot.movex = x;
                plot.movey = plot.starty;
            } else if (dx < dy) {
                plot.movex = plot.startx;
                plot.movey = y;
            }
        }
        draw_moved = true;
    } else if (tools.drawsquare) {
        plot.moverectx = x;
        plot.moverecty = std::clamp(shift ? plot.startrecty + (x - plot.startrectx) : y, 0, bottom);
        draw_moved = true;
    } else if (tools.drawcircle) {
        plot.circw = x - plot.circx;
        plot.circh = std::clamp(shift ? plot.circw : y - plot.circy, -plot.circy, bottom - plot.circy);
        draw_moved = true;
    }
    drawcanvas->update(1, 1, drawcanvas->width() - 1, drawcanvas->height() - 1);
}

// A click that never moved adds no shape: it would only repeat the previous stroke's end.
void StageWindow::drawcanvas_MouseUp(int, int) {
    const DrawingTools::Flags tools = DrawingTools::flags();
    if (draw_moved) {
        if (tools.drawline) {
            plot.oldx.push_back(plot.startx);
            plot.oldy.push_back(plot.starty);
            plot.oldendx.push_back(plot.movex);
            plot.movex = -10;
            plot.oldendy.push_back(plot.movey);
            plot.shapeKinds.append(QStringLiteral("line"));
        } else if (tools.drawsquare) {
            plot.oldstartrectx.push_back(plot.startrectx);
            plot.oldstartrecty.push_back(plot.startrecty);
            plot.oldendrectx.push_back(plot.moverectx);
            plot.oldendrecty.push_back(plot.moverecty);
            plot.shapeKinds.append(QStringLiteral("square"));
        } else if (tools.drawcircle) {
            plot.oldcircx.push_back(plot.circx);
            plot.oldcircy.push_back(plot.circy);
            plot.oldendcircw.push_back(plot.circw);
            plot.oldendcirch.push_back(plot.circh);
            plot.shapeKinds.append(QStringLiteral("circle"));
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
