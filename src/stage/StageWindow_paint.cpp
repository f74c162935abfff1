// Painting the stage canvas, the grid picture, the stage-area label and the list band.
#include "stage/ProgramHooks.h"
#include "app/Globals.h"
#include "output/PrintText.h"
#include "plot/Curtain.h"
#include "plot/Pen.h"
#include "inputlist/ListWriting.h"
#include "stage/ShownGrid.h"
#include "stage/StageSizeLabel.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Marks draw_stage as running for its whole length, whatever ends it.
struct PaintScope {
    bool &flag;
    explicit PaintScope(bool &f) : flag(f) { flag = true; }
    ~PaintScope() { flag = false; }
};
} // namespace

PlotScene StageWindow::scene() {
    PlotScene shown;
    shown.canvas = Canvas1->size();
    shown.backdrop = Canvas1->Backdrop();
    shown.adjusting = adjust;
    shown.curtainArt = &Curtain::picture;
    shown.listBand = plot.listBand;
    shown.freeText = [this, W = shown.canvas.width()] { return freeTextBand(plot, W, plot.bandHeight()); };
    shown.sizeLabel = StaticText1;
    shown.notesDone = [this] { PrintText::reset(*TextArea2); };
    return shown;
}

void StageWindow::draw_stage(QPainter &g) {
    if (!g.isActive())
        return;
    PaintScope scope(in_paint);
    Pen::prepare(g);
    // The paint shows the plot as it is: the floor's place and the grid are laid out where
    // what they follow changes, never here.
    if (plot.sizeLabelShown)
        sizeLabel->place();
    sizeLabel->showIfDue();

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
    composer.compose(plot, scene(), screen);
    // The drawing canvas's picture of the layer is made again at its next paint.
    bff = Picture();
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
        const PlotScene shown = scene();
        const auto compose = [&](QImage &into, std::initializer_list<PlotLayer> layers) {
            into.setDevicePixelRatio(ratio);
            QPainter p(&into);
            p.setRenderHints(g.renderHints());
            Pen::prepare(p);
            ScreenPlot screen(p, layers);
            composer.compose(plot, shown, screen);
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

// The grid picture laid out again for the canvas as it is; the canvas shows it at its next paint.
void StageWindow::do_grid(std::int32_t step) {
    composer.layOutGrid(plot, Canvas1->size(), Curtain::height(), step);
    if (!in_paint)
        Canvas1->update();
}

// Laying out the same grid again keeps its picture.
void layOutShownGrid(StageWindow &w) {
    if (w.plot.gridShown && !ProgramHooks::closingPlot())
        w.do_grid(toInt32(w.plot.gridStep));
}

void StageWindow::do_measure() { sizeLabel->measure(); }
void StageWindow::do_usersize() { sizeLabel->showUserSize(); }

// The overlays are left out: a rubber band or grip frame captured into the next overlay
// would stay on screen as a trail of every earlier one. The focus frame is left out too: it
// is no part of the plot.
QImage StageWindow::renderCanvas() {
    QImage img(Canvas1->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    const Picture keptOff = std::exchange(off, Picture());
    const bool keptOn = std::exchange(do_on, false);
    const bool keptFocus = std::exchange(Canvas1->DottedFocus, false);
    {
        QPainter p(&img);
        Canvas1->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    off = keptOff;
    do_on = keptOn;
    Canvas1->DottedFocus = keptFocus;
    return img;
}
