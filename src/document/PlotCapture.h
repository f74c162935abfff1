#pragma once
// The plot taken into the document model for a save.
#include "document/model/PlotModel.h"

struct Plot;

namespace Doc {
// `name` is the plot name the save stores. The page count is the recounted one.
PlotModel capturePlot(const Plot &plot, const QString &name);
} // namespace Doc
