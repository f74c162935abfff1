#pragma once
// Page Setup and Print: the plot composed again at the printer's resolution and drawn on one
// page, landscape when the stage is wider than tall, as large as the printable area allows.
#include "output/PlotComposition.h"
#include "plot/Plot.h"

#include <QString>

class QWidget;

namespace PlotPrint {
// Page Setup: a new printer set up; the page setup the user confirms is kept in `state`.
void pageSetup(OutputState &state, QWidget *parent);
// Print: a new printer takes the page setup kept, the stage's orientation and `jobName`; the
// print dialog follows, and the plot is printed when the user asks. A failure is told.
void print(const PlotComposition &view, const Plot &plot, OutputState &state, const QString &jobName,
           QWidget *parent);
} // namespace PlotPrint
