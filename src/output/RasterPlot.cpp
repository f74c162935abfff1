#include "output/RasterPlot.h"

#include "output/OutputRaster.h"
#include "plot/Pen.h"

RasterPlot::RasterPlot(QImage &raster, double xs, double ys, std::initializer_list<PlotLayer> only)
    : PlotTarget(xs, ys), raster_(raster) {
    for (PlotLayer layer : only)
        only_ |= plotLayerBit(layer);
    // The strips fill their own rows with white, on their own threads.
    strips_.add({}, [](QPainter &g) {
        g.save();
        g.resetTransform();
        g.fillRect(0, 0, g.device()->width(), g.device()->height(), Qt::white);
        g.restore();
    });
}

bool RasterPlot::wants(PlotLayer layer) const {
    const unsigned bit = plotLayerBit(layer);
    return (left_out_ & bit) == 0 && (only_ == 0 || (only_ & bit) != 0);
}

void RasterPlot::add(PlotLayer, QRect reach, Step step) {
    strips_.add(reach, std::move(step));
}

bool RasterPlot::now(PlotLayer, const Step &step) {
    ok_ = ok_ && strips_.run(raster_);
    if (!ok_)
        return false;
    QPainter g(&raster_);
    Pen::prepare(g);
    step(g);
    return true;
}

bool RasterPlot::finish() {
    // A whole composition is shrunk to the page asked for as its strips are done.
    const OutputRaster::AlongStrips along =
        only_ == 0 ? OutputRaster::shrinkAlong(raster_) : OutputRaster::AlongStrips{};
    ok_ = ok_ && strips_.run(raster_, along.strip, along.rowsMultiple);
    return ok_;
}
