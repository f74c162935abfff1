// The plot composed again at a scale for print and export, through the same layers the stage
// canvas paints (composePlot) into a raster of the stage's size times the scale. Nothing of
// the screen is enlarged: the pictures are resampled, the texts typeset and the drawing
// replayed at the scale.
#include "app/App.h"
#include "app/Globals.h"
#include "output/NoteImages.h"
#include "output/OutputRaster.h"
#include "output/PageSize.h"
#include "output/PrintScale.h"
#include "output/RasterPlot.h"
#include "stage/StageWindow.h"

#include <QLoggingCategory>
#include <utility>

Q_LOGGING_CATEGORY(lcOutput, "bandlayouter.output")

using PrintScale::px;

bool StageWindow::compose_bft(double xs, double ys, const std::function<void()> &step) {
    const int W0 = Canvas1->width();
    const int H0 = Canvas1->height();

    bft = Picture(QImage(QSize(px(W0 * xs), px(H0 * ys)), QImage::Format_RGB32), 1);
    if (bft.isNull())
        return false; // too large to allocate: nothing to compose into

    // A fill stops where the floor or the dressing beneath it changes, as on the stage, but not
    // at the grid's lines: the stage is composed once without the grid to bound the fills, and
    // the drawing replayed over it, before the plot is composed in full.
    Picture layer;
    if (plot.drawing.hasContent && plot.drawing.hasFills()) {
        RasterPlot beneath(bft.edit(), xs, ys, {PlotLayer::Floor, PlotLayer::Curtain, PlotLayer::LegsAndWings});
        if (!composePlot(beneath) || !beneath.finish())
            return false;
        if (!Plot::current().listOff && G.band_height > 0) { // the list band is no part of the drawing
            QPainter g(&bft.edit());
            g.fillRect(0, px((H0 - G.band_height) * ys), bft.width(), bft.height(), Qt::black);
        }
        // White to replay the drawing on, on memory kept from the last output.
        layer = Picture([size = bft.image().size()] {
            QImage white = QImage(size, QImage::Format_RGB32);
            white.fill(Qt::white);
            return white;
        }());
        if (layer.isNull())
            return false;
        do_bigbff(xs, ys, layer, &bft.edit());
    }

    // The text blocks set going for this output are forgotten with it, also those a composition
    // that stopped short (or ran out of memory) never took.
    const struct ForgetNotes {
        ~ForgetNotes() { NoteImages::clear(); }
    } forgetNotes;
    RasterPlot raster(bft.edit(), xs, ys);
    raster.drawingLayer = std::move(layer);
    // The grid goes on paper only when it is shown and the user asked for it in print.
    if (!plot.gridShown || !plot.gridPrinted)
        raster.leaveOut(PlotLayer::Grid);
    return composePlot(raster, step) && raster.finish();
}

// Rendered at the export scale of ten, held to the output raster's limits (see OutputRaster)
// and to a whole number, so that the page's pixels and points lie on the stage's pixel edges.
Picture StageWindow::draw_export(const std::function<void()> &step) {
    const int W0 = Canvas1->width();
    const int H0 = Canvas1->height();
    xps = 10.0;
    yps = 10.0;
    const QSizeF scale = OutputRaster::wholeScaleFor(W0, H0, xps, yps);
    if (!compose_bft(scale.width(), scale.height(), step)) {
        bft = Picture();
        return bft;
    }
    const QSize page = PageSize::of(W0, H0, scale.width(), scale.height());
    if (page.isValid() && page != bft.image().size()) {
        // The composition goes before its page-sized copy is made: one full raster at a time.
        const QImage whole = std::exchange(bft, Picture()).image();
        bft = Picture(OutputRaster::shrink(whole, page));
    }
    return bft;
}
