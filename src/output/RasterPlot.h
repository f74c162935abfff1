#pragma once
// A raster as the target of the plot's composition (print and export): the steps are queued
// and drawn by strips on several threads (see StripComposer); a step that must run on this
// thread first has everything queued before it drawn.
#include "output/StripComposer.h"
#include "plot/PlotLayers.h"

#include <QImage>

class RasterPlot final : public PlotTarget {
  public:
    // `raster` may be left unfilled: the composition starts from white. `only`: the layers to
    // compose (all when empty).
    RasterPlot(QImage &raster, double xs, double ys, std::initializer_list<PlotLayer> only = {});

    bool wants(PlotLayer layer) const override;
    void add(PlotLayer layer, QRect reach, Step step) override;
    bool now(PlotLayer layer, const Step &step) override;
    // Draws what is still queued. False when any step could not be drawn: the raster is then
    // incomplete and must not be used.
    bool finish();
    // Leaves out a layer the composition would otherwise hold.
    void leaveOut(PlotLayer layer) { left_out_ |= plotLayerBit(layer); }

  private:
    QImage &raster_;
    StripComposer strips_;
    unsigned only_ = 0;
    unsigned left_out_ = 0;
    bool ok_ = true;
};
