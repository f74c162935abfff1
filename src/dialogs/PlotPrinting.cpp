#include "dialogs/PlotPrinting.h"

#include "dialogs/PrinterSeam.h"
#include "output/PlotPrint.h"
#include "output/PrintScale.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"

#include <QPrinter>

namespace {
const QString kPrintFailed = QStringLiteral(
    "The plot could not be printed: the printer could not be opened or there is not enough memory.");

// The default printer's resolution as the render scale: printer dots per point. The printer
// just set up for a print is that printer (a page setup leaves its resolution alone), so it is
// asked instead of opening the printer a second time.
void askPrinter(OutputState &state, PlotPrinting::Printers &printers) {
    printers.asked = printers.setUp ? printers.setUp : PrinterSeam::hooks().newSetup();
    state.xs = double(printers.asked->logicalDpiX()) / 72.0;
    state.ys = double(printers.asked->logicalDpiY()) / 72.0;
}

// The printer just set up takes the page setup, the stage's orientation and the job's name;
// the print dialog follows, and the plot is printed when the user asks.
void printThroughDialog(const PlotComposition &view, const Plot &plot, OutputState &state,
                        PlotPrinting::Printers &printers, const QString &jobName, QWidget *parent) {
    QPrinter &printer = *printers.setUp;
    const int W0 = view.stage.width();
    const int H0 = view.stage.height();
    // A confirmed page setup gives the paper and margins; the stage's shape the orientation.
    if (!state.pageSetup.isEmpty())
        PrinterSeam::applySetupString(printer, state.pageSetup);
    printer.setPageOrientation(H0 < W0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    askPrinter(state, printers);
    printer.setResolution(PrintScale::px(state.xs * 72));
    printer.setDocName(jobName);

    if (!PrinterSeam::hooks().printDialog(printer, parent))
        return;
    BusyCursor busy(parent, QStringLiteral("Printing\u2026"), int(plot.items.size()));
    // The plot as large as fits the printable area of the paper, orientation and margins the
    // dialogs left.
    if (!PlotPrint::drawPage(view, plot, printer, printer.resolution(), [&busy] { busy.step(); }))
        Dialogs::message(parent, kPrintFailed);
}
} // namespace

void PlotPrinting::pageSetup(OutputState &state, Printers &printers, QWidget *parent) {
    printers.setUp = PrinterSeam::hooks().newSetup();
    if (printers.setUp && PrinterSeam::hooks().pageSetupDialog(*printers.setUp, parent))
        state.pageSetup = PrinterSeam::setupString(*printers.setUp);
}

void PlotPrinting::print(const PlotComposition &view, const Plot &plot, OutputState &state,
                         Printers &printers, const QString &jobName, QWidget *parent) {
    printers.setUp = PrinterSeam::hooks().newSetup();
    if (printers.setUp)
        printThroughDialog(view, plot, state, printers, jobName, parent);
    else // no printer to set up
        Dialogs::message(parent, kPrintFailed);
}
