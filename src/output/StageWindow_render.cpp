// The plot composed again at a scale for print and export: floor, drawing layer, grid,
// curtain with legs or wings, the items (text notes typeset afresh), the list band and the
// frame. Nothing of the screen is enlarged; selection frames, grips, the rubber band and the
// pending item are left out.
#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "output/BigPen.h"
#include "output/PageSize.h"
#include "output/PrintScale.h"
#include "output/PrintText.h"
#include "platform/ImageKit.h"
#include "stage/Pen.h"
#include "stage/StageWindow.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcOutput, "bandlayouter.output")

namespace {
using PrintScale::px;

// Draws `pic` stretched over the target rectangle, from its whole area or from `source`.
void drawScaled(QPainter &g, const Picture &pic, int x, int y, int w, int h, const QRect &source = {}) {
    if (pic.isNull() || w <= 0 || h <= 0)
        return;
    const QRect from = source.isNull() ? QRect(0, 0, pic.width(), pic.height()) : source;
    g.drawImage(QRect(x, y, w, h), pic.drawable(), from);
}

// An item's picture resampled to w x h by the image kit (Qt's smooth scaling should the
// kit refuse it).
Picture resampled(const Picture &p, int w, int h) {
    try {
        ImageKit kit(p);
        kit.scale(w, h);
        return kit.CopyPicture();
    } catch (const ImageKitError &e) {
        qCWarning(lcOutput) << "item picture not resampled by the image kit:" << e.what();
        return Picture(p.image().scaled(std::max(w, 1), std::max(h, 1), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation));
    }
}

// The thickness of the scaled pen: never thinner than a pixel.
int penSize(double scale) { return std::max(1, px(scale)); }
} // namespace

void StageWindow::compose_bft(bool forPrint) {
    const double xs = xps;
    const double ys = yps;
    const int W0 = Canvas1->width();
    const int H0 = Canvas1->height();
    const App &app = theApp();

    bft = Picture(px(W0 * xs), px(H0 * ys));
    bft.setTransparent(1);
    if (bft.isNull())
        return; // too large to allocate: nothing to compose into

    // 1. The floor.
    {
        QPainter g(&bft.edit());
        if (!stemp.isNull())
            drawScaled(g, stemp, 0, 0, px(stemp.width() * xs), px(stemp.height() * ys));
    }

    // 2. The drawing layer (the print composes it apart and lays it over the floor).
    if (forPrint) {
        Picture layer(bft.width(), bft.height());
        layer.setTransparent(1);
        if (bf_is)
            do_bigbff(xs, ys, layer);
        QPainter g(&bft.edit());
        layer.drawOn(g, 0, 0);
    } else if (bf_is) {
        do_bigbff(xs, ys, bft);
    }

    QPainter g(&bft.edit());
    Pen::prepare(g);

    // 3. The grid, when shown and asked for in print; centred on the floor picture.
    if (grd && app.printgrid) {
        const Picture grid = do_grid_big(px(gridsize * xs), xs, ys);
        const int x = thestage.isNull() ? 0 : px(W0 / 2.0 * xs - thestage.width() / 2.0 * xs);
        const int y = thestage.isNull() ? 0 : px(option * ys);
        grid.drawOn(g, x, y);
    }

    // 4. Curtain, legs or wings, unless a made or imported stage carries its own.
    if (!that_stage) {
        const int top = px(stagey * ys);
        if (drop && !bkdrop_pic.isNull())
            drawScaled(g, Catalogue::picture(QStringLiteral("curtainold.png")), px(adjR->x() * xs), top,
                       px(bkdrop_pic.width() * xs), px(bkdrop_pic.height() * ys));
        if (!legpic_r.isNull()) {
            Picture left = legpic_l;
            if (left.isNull()) {
                left = Reverse_it(legpic_r);
                left.setTransparent(1);
            }
            if (forPrint) {
                // The print shows the strips' first 90 columns, the right one placed by its handle.
                drawScaled(g, left, px(adjR->x() * xs), top, px(90 * xs), px(left.height() * ys),
                           QRect(0, 0, 90, left.height()));
                drawScaled(g, legpic_r, px((adjL->x() - 65) * xs), top, px(90 * xs), px(legpic_r.height() * ys),
                           QRect(0, 0, 90, legpic_r.height()));
            } else {
                drawScaled(g, left, px(adjR->x() * xs), top, px(left.width() * xs), px(left.height() * ys));
                drawScaled(g, legpic_r, px((W0 - legpic_r.width()) * xs), top, px(legpic_r.width() * xs),
                           px(legpic_r.height() * ys));
            }
        } else if (sides && !rightwing.isNull()) {
            const int w = px(rightwing.width() * xs);
            const int h = px(rightwing.height() * ys);
            const QRect whole(0, 0, rightwing.width(), rightwing.height());
            drawScaled(g, rightwing, px(drawRwing * xs), top, w, h, whole);
            drawScaled(g, leftwing, px(drawLwing * xs), top, w, h, whole);
        }
    }

    // 5. The items, in painting order; text notes typeset again at the scaled size.
    for (const InstrumentPtr &ptr : G.stage_items) {
        const instrument &it = *ptr;
        if (it.p.isNull())
            continue;
        Picture S;
        if (!it.note) {
            S = resampled(it.p, int(unsigned(it.p.width() * xs)), int(unsigned(it.p.height() * ys)));
        } else {
            const int w = px(it.p.width() * xs + 5 * xs);
            const int h = px(it.p.height() * ys + 20 * ys);
            S = Picture(w, h);
            TextArea2->resize(w, h);
            PrintText::setTextSize(*TextArea2, it.notesize * ys);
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
        }
        S.setTransparent(1);
        S.drawOn(g, px(it.left * xs), px(it.top * ys));
    }
    if (!forPrint && !G.stage_items.empty())
        PrintText::reset(*TextArea2);

    // 6. The pen for the band and the frame.
    const BigPen pen{penSize(xs), penSize(ys), Qt::black};

    // 7. The list band's contents and the "Stage area" label.
    if (!G.list_off) {
        if (!G.use_subcolumns) {
            WriteBigList(xs, ys, g);
        } else if (app.blocks > 0) {
            for (int n = 1; n <= app.blocks; ++n)
                WriteBigColumnList(n, xs, ys, g);
            offset = 0;
            PrintText::setAlignment(*TextArea2, 1);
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

    // 8. The band's top edge and its column dividers (two more on a widened window).
    const int Wb = bft.width();
    const int Hb = bft.height();
    const int yb = px(Hb - G.band_height * ys);
    pen.line(g, px(2 * xs), yb, px(Wb - 2 * xs), yb);
    for (int X : {178, 358, 538, 720, 900}) {
        if (X >= 720 && W0 <= 720)
            break;
        pen.line(g, px(X * xs), yb, px(X * xs), px(Hb - 4 * ys));
    }

    // 9. The outer frame.
    pen.rect(g, 0, 0, px(W0 * xs), px(H0 * ys));
}

Picture StageWindow::draw_export() {
    const int W0 = Canvas1->width();
    const int H0 = Canvas1->height();
    xps = 10.0;
    yps = 10.0;
    compose_bft(false);
    const QSize page = PageSize::of(W0, H0, xps, yps, PageSize::Rule::Export);
    if (!bft.isNull() && page.isValid() && page != bft.image().size())
        bft = Picture(bft.image().scaled(page, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return bft;
}

// The grid at scale: lines every `step` pixels, a frame and a red centre cross; its bottom
// 4 x ys pixels stay empty. Sized to the grid picture of the floor in use, else to the
// stage above the band.
Picture StageWindow::do_grid_big(std::int32_t step, double xs, double ys) {
    do_grid(px(gridsize));
    int W = 0;
    int H = 0;
    if (!thestage.isNull()) {
        if (gridpic.isNull())
            return {};
        W = px(gridpic.width() * xs);
        H = px(gridpic.height() * ys);
    } else {
        W = px(Canvas1->width() * xs);
        H = px((Canvas1->height() - G.band_height) * ys);
    }
    if (W < 1 || H < 1)
        return {};
    Picture pic(W, H);
    {
        QPainter g(&pic.edit());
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
    pic.setTransparent(1);
    return pic;
}
