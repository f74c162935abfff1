#pragma once
// File > Page Setup and Print: a printer set up through the system's dialogs (or a test's, the
// PrinterSeam), landscape when the stage is wider than tall, and the plot drawn on its page.
#include "output/PlotComposition.h"
#include "plot/Plot.h"

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace PlotPrinting {
// What a window's printing keeps from one command to the next.
struct Printers {
    // The printer Page Setup or Print set up last.
    std::shared_ptr<QPrinter> setUp;
    // The printer whose resolution the last print was rendered at.
    std::shared_ptr<QPrinter> asked;
};

// Page Setup: a new printer set up; the page setup the user confirms is kept in `state`.
void pageSetup(OutputState &state, Printers &printers, QWidget *parent);
// Print: a new printer takes the page setup kept, the stage's orientation and `jobName`; the
// print dialog follows, and the plot is printed when the user asks. A failure is told.
void print(const PlotComposition &view, const Plot &plot, OutputState &state, Printers &printers,
           const QString &jobName, QWidget *parent);
} // namespace PlotPrinting
