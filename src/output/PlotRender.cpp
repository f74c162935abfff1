// The plot composed again at a scale for print and export, through the same layers the stage
// canvas paints into a raster of the stage's size times the scale. Nothing of the screen is
// enlarged: the pictures are resampled, the texts typeset and the drawing replayed at the scale.
#include "output/PlotRender.h"

#include "output/NoteImages.h"
#include "output/OutputRaster.h"
#include "output/PageSize.h"
#include "output/PrintScale.h"
#include "output/RasterPlot.h"

#include <QPainter>
#include <utility>

using PrintScale::px;

Picture PlotRender::compose(const PlotComposition &view, const Plot &plot, double xs, double ys,
                            const std::function<void()> &step) {
    const int W0 = view.stage.width();
    const int H0 = view.stage.height();

    Picture raster(QImage(QSize(px(W0 * xs), px(H0 * ys)), QImage::Format_RGB32), 1);
    if (raster.isNull())
        return {}; // too large to allocate: nothing to compose into

    // A fill stops where the floor or the dressing beneath it changes, as on the stage, but not
    // at the grid's lines: the stage is composed once without the grid to bound the fills, and
    // the drawing replayed over it, before the plot is composed in full.
    Picture layer;
    if (plot.drawing.hasContent && plot.drawing.hasFills()) {
        RasterPlot beneath(raster.edit(), xs, ys,
                           {PlotLayer::Floor, PlotLayer::Curtain, PlotLayer::LegsAndWings});
        if (!view.compose(beneath, {}) || !beneath.finish())
            return {};
        if (!plot.listOff && plot.bandHeight() > 0) { // the list band is no part of the drawing
            QPainter g(&raster.edit());
            g.fillRect(0, px((H0 - plot.bandHeight()) * ys), raster.width(), raster.height(), Qt::black);
        }
        // White to replay the drawing on.
        layer = Picture([size = raster.image().size()] {
            QImage white = QImage(size, QImage::Format_RGB32);
            white.fill(Qt::white);
            return white;
        }());
        if (layer.isNull())
            return {};
        view.replayDrawing(xs, ys, layer, &raster.edit());
    }

    // The text blocks set going for this output are forgotten with it, also those a composition
    // that stopped short (or ran out of memory) never took.
    const struct ForgetNotes {
        ~ForgetNotes() { NoteImages::clear(); }
    } forgetNotes;
    RasterPlot target(raster.edit(), xs, ys);
    target.drawingLayer = std::move(layer);
    // The grid goes on paper only when it is shown and the user asked for it in print.
    if (!plot.gridShown || !plot.gridPrinted)
        target.leaveOut(PlotLayer::Grid);
    if (!view.compose(target, step) || !target.finish())
        return {};
    return raster;
}

// Rendered at the export scale of ten, held to the output raster's limits (see OutputRaster)
// and to a whole number, so that the page's pixels and points lie on the stage's pixel edges.
Picture PlotRender::forExport(const PlotComposition &view, const Plot &plot, OutputState &state,
                              const std::function<void()> &step) {
    const int W0 = view.stage.width();
    const int H0 = view.stage.height();
    state.xs = 10.0;
    state.ys = 10.0;
    const QSizeF scale = OutputRaster::wholeScaleFor(W0, H0, state.xs, state.ys);
    Picture composed = compose(view, plot, scale.width(), scale.height(), step);
    if (composed.isNull())
        return composed;
    const QSize page = PageSize::of(W0, H0, scale.width(), scale.height());
    if (page.isValid() && page != composed.image().size()) {
        // The composition goes before its page-sized copy is made: one full raster at a time.
        const QImage whole = std::exchange(composed, Picture()).image();
        return Picture(OutputRaster::shrink(whole, page));
    }
    return composed;
}
