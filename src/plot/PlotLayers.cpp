/*
 * Scales stage rectangles for the plot's targets and picks, through a bit mask, which layers the
 * screen target draws.
 */
#include "plot/PlotLayers.h"

#include "plot/StageItem.h"

QRect PlotTarget::scaled(QRect stage) const {
    return {toInt32(stage.x() * xs_), toInt32(stage.y() * ys_), toInt32(stage.width() * xs_),
            toInt32(stage.height() * ys_)};
}

ScreenPlot::ScreenPlot(QPainter &g, std::initializer_list<PlotLayer> only,
                       std::function<void(PlotLayer, QPainter &)> after)
    : PlotTarget(1.0, 1.0), g_(g), after_(std::move(after)) {
    for (PlotLayer layer : only)
        only_ |= plotLayerBit(layer);
}

bool ScreenPlot::wants(PlotLayer layer) const {
    // An empty mask means no restriction, so the default `only` draws every layer.
    return only_ == 0 || (only_ & plotLayerBit(layer)) != 0;
}
