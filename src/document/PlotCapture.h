#pragma once
// The plot as the stage window, the item list and the application hold it, taken into the
// document model for a save.
#include "document/model/PlotModel.h"

class StageView;

namespace Doc {
// `name` is the plot name the save stores. The page count is the recounted one.
PlotModel capturePlot(const StageView &w, const QString &name);
} // namespace Doc
