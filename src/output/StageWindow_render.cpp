// The plot composed again at a scale for print and export: floor, drawing layer, grid,
// curtain with legs or wings, the items (text notes typeset afresh), the list band and the
// frame. Nothing of the screen is enlarged; selection frames, grips, the rubber band and the
// pending item are left out.
#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "output/BigPen.h"
#include "output/OutputRaster.h"
#include "output/PageSize.h"
#include "output/PrintScale.h"
#include "output/PrintText.h"
#include "output/StripComposer.h"
#include "platform/TextSize.h"
#include "stage/Pen.h"
#include "stage/StageWindow.h"

#include <QLoggingCategory>
#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcOutput, "bandlayouter.output")

namespace {
using PrintScale::px;

// A step drawing `pic` stretched over `to`, from its whole area or from `source`. The picture
// is made ready here, on the calling thread; the step only reads it.
StripComposer::Step scaledStep(const Picture &pic, QRect to, QRect source = {}) {
    if (pic.isNull() || to.width() <= 0 || to.height() <= 0)
        return [](QPainter &) {};
    const QImage image = pic.drawable();
    const QRect from = source.isNull() ? image.rect() : source;
    return [image, to, from](QPainter &g) { g.drawImage(to, image, from); };
}

// An item's picture drawn over `to`, resampled smoothly on the way; white stays see-through.
void drawItem(QPainter &g, const QImage &picture, QRect to) {
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.drawImage(to, picture);
    g.restore();
}

// The thickness of the scaled pen: never thinner than a pixel.
int penSize(double scale) { return std::max(1, px(scale)); }
} // namespace

bool StageWindow::compose_bft(bool forPrint, double xs, double ys, const std::function<void()> &step) {
    const int W0 = Canvas1->width();
    const int H0 = Canvas1->height();
    const App &app = theApp();

    // Left unfilled here: the strips fill their own rows with white, on their own threads.
    bft = Picture(QImage(px(W0 * xs), px(H0 * ys), QImage::Format_RGB32), 1);
    if (bft.isNull())
        return false; // too large to allocate: nothing to compose into
    // Layers 1 to 5 are queued and drawn by strips on several threads (see StripComposer);
    // whatever needs the stage window (typesetting, the drawing layer's replay) runs here first.

    // The stage beneath the drawing: the floor, the grid (when `withGrid`) and the dressing.
    auto queueStage = [&](StripComposer &strips, bool withGrid) {
        strips.add({}, [](QPainter &g) {
            g.save();
            g.resetTransform();
            g.fillRect(0, 0, g.device()->width(), g.device()->height(), Qt::white);
            g.restore();
        });

        // 1. The floor.
        if (!stemp.isNull())
            strips.add({}, scaledStep(stemp, QRect(0, 0, px(stemp.width() * xs), px(stemp.height() * ys))));

        if (withGrid) {
            // 2. The grid, when shown and asked for in print, where the stage shows it: on the
            // floor picture, below a curtain that hangs over it. Its lines go straight onto the plot:
            // a grid picture of the plot's size would be one more full copy of it.
            if (grd && app.printgrid) {
                const QSize size = gridBigSize(xs, ys); // places the screen's grid first
                const int x = that_stage ? px(marge_w * xs) : 0;
                const int y = that_stage ? px(gridtop * ys) : 0;
                const std::int32_t spacing = px(gridsize * xs);
                strips.add(QRect(QPoint(x, y), size), [x, y, size, spacing, xs, ys](QPainter &g) {
                    g.save();
                    g.translate(x, y);
                    g.setClipRect(QRect(QPoint(0, 0), size));
                    drawGridBig(g, size, spacing, xs, ys);
                    g.restore();
                });
            }
        }

        // 3. Curtain, legs or wings, unless a made or imported stage carries its own.
        if (!that_stage) {
            const int top = px(stagey * ys);
            if (drop && !bkdrop_pic.isNull())
                strips.add({}, scaledStep(Catalogue::picture(QStringLiteral("curtainold.png")),
                                          QRect(px(adjR->x() * xs), top, px(bkdrop_pic.width() * xs),
                                                px(bkdrop_pic.height() * ys))));
            if (!legpic_r.isNull()) {
                Picture left = legpic_l;
                if (left.isNull()) {
                    left = Reverse_it(legpic_r);
                    left.setTransparent(1);
                }
                if (forPrint) {
                    // The print shows the strips' first 90 columns, the right one placed by its handle.
                    strips.add({}, scaledStep(left, QRect(px(adjR->x() * xs), top, px(90 * xs), px(left.height() * ys)),
                                              QRect(0, 0, 90, left.height())));
                    strips.add({}, scaledStep(legpic_r,
                                              QRect(px((adjL->x() - 65) * xs), top, px(90 * xs),
                                                    px(legpic_r.height() * ys)),
                                              QRect(0, 0, 90, legpic_r.height())));
                } else {
                    strips.add({}, scaledStep(left, QRect(px(adjR->x() * xs), top, px(left.width() * xs),
                                                          px(left.height() * ys))));
                    strips.add({}, scaledStep(legpic_r, QRect(px((W0 - legpic_r.width()) * xs), top,
                                                              px(legpic_r.width() * xs), px(legpic_r.height() * ys))));
                }
            } else if (sides && !rightwing.isNull()) {
                const int w = px(rightwing.width() * xs);
                const int h = px(rightwing.height() * ys);
                const QRect whole(0, 0, rightwing.width(), rightwing.height());
                strips.add({}, scaledStep(rightwing, QRect(px(drawRwing * xs), top, w, h), whole));
                strips.add({}, scaledStep(leftwing, QRect(px(drawLwing * xs), top, w, h), whole));
            }
        }
    };

    // 4. The drawing layer, over the grid and the dressing as the stage shows it. A fill stops
    // where the floor or the dressing beneath it changes, as on the stage, but not at the grid's
    // lines: the stage is composed once without the grid to bound the fills, then again in full.
    Picture layer;
    const bool fills = bf_is && fillx.size() > 1;
    if (fills) {
        StripComposer beneath;
        queueStage(beneath, false);
        if (!beneath.run(bft.edit()))
            return false;
        if (!G.list_off && G.band_height > 0) { // the list band is no part of the drawing
            QPainter g(&bft.edit());
            g.fillRect(0, px((H0 - G.band_height) * ys), bft.width(), bft.height(), Qt::black);
        }
        layer = Picture(bft.width(), bft.height());
        if (layer.isNull())
            return false;
        do_bigbff(xs, ys, layer, &bft.edit());
    }
    StripComposer strips;
    queueStage(strips, true);
    if (bf_is && (fills || forPrint)) {
        // composed apart and laid over; outlines alone go straight onto the plot on export
        if (!fills) {
            layer = Picture(bft.width(), bft.height());
            if (layer.isNull())
                return false;
            do_bigbff(xs, ys, layer);
        }
        layer.setTransparent(1);
        const QImage over = layer.drawable();
        layer = Picture();
        strips.add({}, [over](QPainter &g) { g.drawImage(0, 0, over); });
    } else if (bf_is) {
        if (!strips.run(bft.edit()))
            return false;
        do_bigbff(xs, ys, bft);
    }

    // 5. The items, in painting order; text notes typeset again at the scaled size. The stage
    // shows the input list beneath the items: from the first item that reaches down into the
    // band on, the items are laid after the list (`overBand`), the others before it as usual.
    const auto reachesBand = [bandTop = H0 - G.band_height](const InstrumentPtr &it) {
        return !it->p.isNull() && it->top + it->p.height() + (it->note ? 20 : 0) > bandTop;
    };
    const std::size_t firstOverBand =
        G.list_off ? G.stage_items.size()
                   : std::size_t(std::find_if(G.stage_items.begin(), G.stage_items.end(), reachesBand) -
                                 G.stage_items.begin());
    StripComposer overBand;
    for (std::size_t n = 0; n < G.stage_items.size(); ++n) {
        const instrument &it = *G.stage_items[n];
        StripComposer &queue = n < firstOverBand ? strips : overBand;
        if (it.p.isNull())
            continue;
        if (!it.note) {
            const QRect to(px(it.left * xs), px(it.top * ys), int(unsigned(it.p.width() * xs)),
                           int(unsigned(it.p.height() * ys)));
            if (to.width() > 0 && to.height() > 0) {
                const QImage picture = it.p.drawable();
                queue.add(to, [picture, to](QPainter &g) { drawItem(g, picture, to); });
            }
        } else {
            const int w = px(it.p.width() * xs + 5 * xs);
            const int h = px(it.p.height() * ys + 20 * ys);
            Picture S(w, h);
            TextArea2->resize(w, h);
            // the note's points as the stage draws them, scaled: the typesetter counts pixels
            PrintText::setTextSize(*TextArea2, TextSize::scaledPixels(it.notesize, ys));
            PrintText::setBold(*TextArea2, it.notebold);
            PrintText::setTextColor(*TextArea2, it.notecolor);
            PrintText::setText(*TextArea2, it.message);
            PrintText::setAlignment(*TextArea2, it.lined);
            PrintText::setTextFont(*TextArea2, it.fontname);
            {
                QPainter gs(&S.edit());
                PrintText::printer(*TextArea2, w)->DrawBlock(gs, 0, 0, h);
            }
            if (forPrint)
                PrintText::reset(*TextArea2);
            S.setTransparent(1);
            const QImage note = S.drawable();
            const QPoint at(px(it.left * xs), px(it.top * ys));
            queue.add(QRect(at, note.size()), [note, at](QPainter &g) { g.drawImage(at, note); });
        }
        if (step)
            step();
    }
    if (!forPrint && !G.stage_items.empty())
        PrintText::reset(*TextArea2);
    if (!strips.run(bft.edit()))
        return false;

    QPainter g(&bft.edit());
    Pen::prepare(g);

    // 6. The pen for the band and the frame.
    const BigPen pen{penSize(xs), penSize(ys), Qt::black};

    // 7. The list band's contents, the items laid over it, and the "Stage area" label.
    if (!G.list_off) {
        if (!G.use_subcolumns) {
            WriteBigList(xs, ys, g);
        } else if (app.blocks > 0) {
            for (int n = 1; n <= app.blocks; ++n)
                WriteBigColumnList(n, xs, ys, g);
            offset = 0;
            PrintText::setAlignment(*TextArea2, 1);
        }
        if (!overBand.empty()) {
            g.end();
            if (!overBand.run(bft.edit()))
                return false;
            g.begin(&bft.edit());
            Pen::prepare(g);
        }
        if (G.show_size) {
            const QRect label = StaticText1->geometry();
            const int w = px(label.width() * xs);
            const int h = px(label.height() * ys);
            TextArea2->resize(w, h);
            PrintText::setTextSize(*TextArea2, 13 * ys);
            PrintText::setText(*TextArea2, StaticText1->text());
            PrintText::printer(*TextArea2, w)->DrawBlock(g, px(label.x() * xs), px(label.y() * ys), h);
        }
    }

    // 8. The band's top edge and its column dividers (two more on a widened window, each only
    // where the whole column after it fits, as on the screen: no sliver of a column).
    const int Wb = bft.width();
    const int Hb = bft.height();
    const int yb = px(Hb - G.band_height * ys);
    pen.line(g, px(2 * xs), yb, px(Wb - 2 * xs), yb);
    for (int X : {178, 358, 538, 720, 900}) {
        if (X >= 720 && W0 < X + 180)
            break;
        pen.line(g, px(X * xs), yb, px(X * xs), px(Hb - 4 * ys));
    }

    // 9. The outer frame.
    pen.rect(g, 0, 0, px(W0 * xs), px(H0 * ys));
    return true;
}

// Rendered at the export scale of ten, held to the output raster's limits (see OutputRaster).
Picture StageWindow::draw_export(const std::function<void()> &step) {
    const int W0 = Canvas1->width();
    const int H0 = Canvas1->height();
    xps = 10.0;
    yps = 10.0;
    const QSizeF scale = OutputRaster::scaleFor(W0, H0, xps, yps);
    if (!compose_bft(false, scale.width(), scale.height(), step)) {
        bft = Picture();
        return bft;
    }
    const QSize page = PageSize::of(W0, H0, scale.width(), scale.height(), PageSize::Rule::Export);
    if (page.isValid() && page != bft.image().size()) {
        // The composition goes before its page-sized copy is made: one full raster at a time.
        const QImage whole = std::exchange(bft, Picture()).image();
        bft = Picture(whole.scaled(page, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return bft;
}

// The grid at scale: lines every `step` pixels, a frame and a red centre cross; its bottom
// 4 x ys pixels stay empty. Sized to the grid picture of the floor in use, else to the
// stage above the band.
QSize StageWindow::gridBigSize(double xs, double ys) {
    do_grid(px(gridsize));
    if (!thestage.isNull())
        return gridpic.isNull() ? QSize() : QSize(px(gridpic.width() * xs), px(gridpic.height() * ys));
    return {px(Canvas1->width() * xs), px((Canvas1->height() - G.band_height) * ys)};
}

Picture StageWindow::do_grid_big(std::int32_t step, double xs, double ys) {
    const QSize size = gridBigSize(xs, ys);
    if (size.width() < 1 || size.height() < 1)
        return {};
    Picture pic(size.width(), size.height());
    if (pic.isNull())
        return {};
    {
        QPainter g(&pic.edit());
        drawGridBig(g, size, step, xs, ys);
    }
    pic.setTransparent(1);
    return pic;
}

void StageWindow::drawGridBig(QPainter &g, QSize size, std::int32_t step, double xs, double ys) {
    const int W = size.width();
    const int H = size.height();
    if (W < 1 || H < 1)
        return;
    BigPen pen{penSize(xs), penSize(ys), QColor(0, 200, 255)};
    const double bottom = H - 4 * ys;
    // A step below one pixel would never reach the edge: no lines then.
    if (step > 0) {
        for (double y = 0; y <= bottom; y += step)
            pen.line(g, 0, px(y), W, px(y));
        for (double x = 0; x <= W; x += step)
            pen.line(g, px(x), 0, px(x), px(bottom));
    }
    pen.rect(g, 0, 0, W, px(bottom));
    pen.colour = QColor(255, 0, 0);
    pen.line(g, px(W / 2.0), 0, px(W / 2.0), px(bottom));
    pen.line(g, 0, px(bottom / 2.0), W, px(bottom / 2.0));
}
