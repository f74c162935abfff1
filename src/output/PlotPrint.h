#pragma once
// Print: the plot composed again at the page's resolution and drawn on it, as large as its
// printable area allows. The printer, its dialogs and the page setup are the windows' side's.
#include "output/PlotComposition.h"
#include "plot/Plot.h"

#include <functional>

class QPagedPaintDevice;

namespace PlotPrint {
// Draws the plot on `page` (`dotsPerInch` dots to the inch, its paper, orientation and margins
// as the dialogs left them), in its proportions and centred in the printable area, running
// `step` after every item composed; false when nothing could be drawn (no room on the page, not
// enough memory, a device that would not open).
bool drawPage(const PlotComposition &view, const Plot &plot, QPagedPaintDevice &page, int dotsPerInch,
              const std::function<void()> &step);
} // namespace PlotPrint
