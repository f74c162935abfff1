// Painting the stage canvas, the grid picture, the stage-area label and the list band.
#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "plot/Curtain.h"
#include "plot/Pen.h"
#include "stage/StageArea.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>

namespace {
// The stage-size label shows only while the stage size is to be shown and it has a text:
// an empty label is a white box over the stage.
void showSizeLabel(QLabel &label) {
    const bool shown = Plot::current().sizeLabelShown && !label.text().isEmpty();
    if (label.isVisibleTo(label.parentWidget()) != shown)
        label.setVisible(shown);
}

// Marks draw_stage as running for its whole length, whatever ends it.
struct PaintScope {
    bool &flag;
    explicit PaintScope(bool &f) : flag(f) { flag = true; }
    ~PaintScope() { flag = false; }
};
} // namespace

void StageWindow::Canvas1_Paint(QPainter &g) { draw_stage(g); }

// Curtain, wings and legs where the canvas paints them itself (no floor, or adjust mode).
// Legs read from a plot are shown whenever they are there, as print and export show them.
void StageWindow::drawLiveDressing(QPainter &g) {
    ScreenPlot dressing(g, {PlotLayer::Curtain, PlotLayer::LegsAndWings});
    composePlot(dressing);
}

void StageWindow::draw_stage(QPainter &g) {
    if (!g.isActive())
        return;
    PaintScope scope(in_paint);
    Pen::prepare(g);
    const int H = Canvas1->height();
    const int B = G.band_height;

    // The floor's top while the floor (not the live curtain) is shown.
    if (!adjust && plot.hasFloor && !plot.floorShown().isNull())
        plot.floorTop =
            plot.floorAtTop ? 0 : toInt32(double(H - B) / 2.0 - double(plot.floorShown().height()) / 2.0);

    const App *app = App::instance();
    if (plot.gridShown && !(app && app->closing))
        do_grid(toInt32(plot.gridStep));

    // The label sits just above the band; moved only when that changes.
    if (Plot::current().sizeLabelShown && StaticText1->y() != H - B - 20)
        StaticText1->move(StaticText1->x(), H - B - 20);
    showSizeLabel(*StaticText1);

    if (drawRubberBand(g))
        return;
    // The plot as every output composes it, with what only the canvas shows laid in between:
    // the drawing's shape in progress, the rotation preview and the item being placed.
    ScreenPlot screen(g, {}, [this](PlotLayer done, QPainter &p) {
        if (done == PlotLayer::Drawing) {
            if (do_on) {
                on.setTransparent(1);
                on.drawOn(p, 0, 0);
            }
            if (!off.isNull()) {
                off.setTransparent(1);
                off.drawOn(p, 0, 0);
            }
        } else if (done == PlotLayer::ItemsOverBand) {
            if (rotation.previewing)
                rotation.preview.drawOn(p, rotation.left, rotation.top);
        } else if (done == PlotLayer::Frame) {
            if (G.placing && !G.pick_pic.isNull() && gpx > 0 && gpy > 0)
                G.pick_pic.drawOn(p, toInt32(gpx - G.pick_pic.width() / 2.0),
                                  toInt32(gpy - G.pick_pic.height() / 2.0));
        }
    });
    composePlot(screen);
}

// The rubber band moves over a stage that stands still. Once a drag, the stage is composed
// whole, and apart from it what the canvas lays over the band (the items, the list band, the
// frame) on a see-through ground; then each move draws that stage, and along the band's edges
// the band and over it what lies over it. The same pixels as composing every layer, for a few
// strips' work a move instead of every item's. False when no rubber band is being dragged, or
// something else moves with it (a frame being resized, a pending item, a rotation preview).
bool StageWindow::drawRubberBand(QPainter &g) {
    if (off.isNull() || band_rect.isNull() || !bff.isNull() || do_on || rotation.previewing ||
        (G.placing && !G.pick_pic.isNull()))
        return false;
    // At the screen's own resolution, so that nothing looks coarser while the band moves.
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    const QSize size = (QSizeF(Canvas1->size()) * ratio).toSize();
    if (band_over.size() != size || drag_base.size() != size) {
        const auto compose = [&](QImage &into, std::initializer_list<PlotLayer> layers) {
            into.setDevicePixelRatio(ratio);
            QPainter p(&into);
            p.setRenderHints(g.renderHints());
            Pen::prepare(p);
            ScreenPlot screen(p, layers);
            composePlot(screen);
        };
        band_over = QImage(size, QImage::Format_ARGB32_Premultiplied);
        band_over.fill(Qt::transparent);
        compose(band_over, {PlotLayer::Items, PlotLayer::ListBand, PlotLayer::ItemsOverBand, PlotLayer::Labels,
                            PlotLayer::Frame});
        drag_base = QImage(size, QImage::Format_RGB32);
        drag_base.fill(Qt::white);
        compose(drag_base, {PlotLayer::Floor, PlotLayer::Grid, PlotLayer::Curtain, PlotLayer::LegsAndWings,
                            PlotLayer::Drawing});
        QPainter(&drag_base).drawImage(0, 0, band_over);
    }
    g.drawImage(0, 0, drag_base);
    const QImage &overlay = off.image();
    const QRect &b = band_rect;
    QRegion edges;
    for (const QRect &edge : {QRect(b.x(), b.y(), b.width(), 1), QRect(b.x(), b.bottom(), b.width(), 1),
                              QRect(b.x(), b.y(), 1, b.height()), QRect(b.right(), b.y(), 1, b.height())})
        edges += edge & overlay.rect();
    for (const QRect &strip : edges) {
        g.drawImage(strip.topLeft(), overlay, strip);
        g.drawImage(QRectF(strip), band_over,
                    QRectF(strip.x() * ratio, strip.y() * ratio, strip.width() * ratio, strip.height() * ratio));
    }
    return true;
}

// The grid picture over the stage area (the floor picture in use, else the canvas above
// the band). Lines every `step` pixels, a frame and a red centre cross; white shows through.
void StageWindow::do_grid(std::int32_t step) {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    const int B = G.band_height;
    int w = W;
    int h = H - B;
    if (plot.hasFloor) {
        if (plot.floorShown().isNull()) {
            plot.gridPicture = Picture();
            if (!in_paint)
                Canvas1->update();
            return;
        }
        const int K = Curtain::height();
        const double half = double(W) / 2.0 - double(plot.floorShown().width()) / 2.0;
        const double centredTop = double(H - B) / 2.0 - double(plot.floorShown().height()) / 2.0;
        if (plot.hasCurtain) {
            w = plot.floorShown().width() - 60;
            h = plot.floorShown().height() - K;
            plot.gridLeft = toInt32(half + 30);
            plot.gridTop = plot.floorAtTop ? K : toInt32(centredTop + K);
        } else {
            w = plot.floorShown().width();
            h = plot.floorShown().height();
            plot.gridLeft = toInt32(half);
            plot.gridTop = plot.floorAtTop ? 0 : toInt32(centredTop);
        }
    }
    // No lines to draw (a step below one pixel) or no area to draw them in: no grid.
    if (step < 1 || w < 1 || h < 1) {
        plot.gridPicture = Picture();
        grid_cache_key = 0;
        if (!in_paint)
            Canvas1->update();
        return;
    }
    // The same grid as last time: keep the picture (and its prepared mask).
    if (!plot.gridPicture.isNull() && plot.gridPicture.image().cacheKey() == grid_cache_key &&
        plot.gridPicture.width() == w && plot.gridPicture.height() == h && grid_cache_step == step) {
        if (!in_paint)
            Canvas1->update();
        return;
    }
    Picture pic(w, h);
    {
        QPainter g(&pic.edit());
        Pen::prepare(g);
        Pen::setForeColor(g, kGridColour);
        for (double y = 0; y <= h; y += step)
            Pen::DrawLine(g, 0, int(y), w, int(y));
        for (double x = 0; x <= w; x += step)
            Pen::DrawLine(g, int(x), 0, int(x), h);
        DrawRect(g, 0, 0, w, h);
        Pen::setForeColor(g, QColor(255, 0, 0));
        const int cx = toInt32(w / 2.0);
        const int cy = toInt32(h / 2.0);
        Pen::DrawLine(g, cx, 0, cx, h);
        Pen::DrawLine(g, 0, cy, w, cy);
    }
    pic.setTransparent(1);
    plot.gridPicture = pic;
    grid_cache_key = plot.gridPicture.image().cacheKey();
    grid_cache_step = step;
    if (!in_paint)
        Canvas1->update();
}

void StageWindow::do_measure() {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    const int B = G.band_height;
    const long long wide = StageArea::wholeUnits(W, G.metric);
    const long long deep = StageArea::wholeUnits(H - B, G.metric);
    StaticText1->move(StaticText1->x(), H - B - 20);
    if (Plot::current().sizeLabelShown && !plot.showAs)
        StaticText1->setText(
            StageArea::labelText(QString::number(wide), QString::number(deep), G.metric));
    else if (plot.showAs)
        StaticText1->setText(plot.userSizeText);
    showSizeLabel(*StaticText1);
}

// The user's own size text; the label shows it whenever the stage size is shown.
void StageWindow::do_usersize() {
    StaticText1->setText(plot.userSizeText);
    showSizeLabel(*StaticText1);
    Canvas1->update();
}

// A page of the grid input list has a new picture: the band shows it at the next paint.
void StageWindow::do_right(std::int32_t page) {
    if (page < 1 || page > 10 || std::size_t(page) > plot.listPages.size())
        return;
    if (plot.listPages[std::size_t(page - 1)].isNull())
        return;
    Canvas1->update();
}
