#pragma once
// The plot composed again at a scale for print and export, through the same layers the stage
// canvas paints, into a raster of the stage's size times the scale.
#include "output/PlotComposition.h"
#include "plot/Plot.h"

#include <functional>

namespace PlotRender {
// The whole plot at the scale xs x ys, running `step` after every item; a null picture when
// the plot at that scale cannot be allocated or drawn.
Picture compose(const PlotComposition &view, const Plot &plot, double xs, double ys,
                const std::function<void()> &step = {});
// The plot at the export scale (held to the output raster's limits and to a whole number) and
// brought to its page's size; the scale asked for goes into `state`. Null when it cannot be
// composed.
Picture forExport(const PlotComposition &view, const Plot &plot, OutputState &state,
                  const std::function<void()> &step = {});
} // namespace PlotRender
