// Page Setup and Print: the plot composed again at the printer's resolution and drawn on one
// page, landscape when the stage is wider than tall, as large as the printable area allows.
#include "output/PlotPrint.h"

#include "output/OutputRaster.h"
#include "output/PageSize.h"
#include "output/PlotRender.h"
#include "output/PrintScale.h"
#include "output/PrinterSeam.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"

#include <QPainter>
#include <QPrinter>
#include <utility>

namespace {
const QString kPrintFailed = QStringLiteral(
    "The plot could not be printed: the printer could not be opened or there is not enough memory.");

// The default printer's resolution as the render scale: printer dots per point. The printer
// just set up for a print is that printer (a page setup leaves its resolution alone), so it is
// asked instead of opening the printer a second time.
void askPrinter(OutputState &state) {
    state.asked = state.setUp ? state.setUp : PrinterSeam::hooks().newSetup();
    state.xs = double(state.asked->logicalDpiX()) / 72.0;
    state.ys = double(state.asked->logicalDpiY()) / 72.0;
}

// The printer just set up takes the page setup, the stage's orientation and the job's name;
// the print dialog follows, and the plot is printed when the user asks.
void printThroughDialog(const PlotComposition &view, const Plot &plot, OutputState &state,
                        const QString &jobName, QWidget *parent) {
    QPrinter &printer = *state.setUp;
    const int W0 = view.stage.width();
    const int H0 = view.stage.height();
    // A confirmed page setup gives the paper and margins; the stage's shape the orientation.
    if (!state.pageSetup.isEmpty())
        PrinterSeam::applySetupString(printer, state.pageSetup);
    printer.setPageOrientation(H0 < W0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    askPrinter(state);
    printer.setResolution(PrintScale::px(state.xs * 72));
    printer.setDocName(jobName);

    if (!PrinterSeam::hooks().printDialog(printer, parent))
        return;
    BusyCursor busy(parent, QStringLiteral("Printing\u2026"), int(plot.items.size()));
    // The plot as large as fits the printable area of the paper, orientation and margins the
    // dialogs left, in its proportions and centred there (printer dots, from the corner of
    // the printable area, where the printer's painter starts).
    const int dpi = printer.resolution();
    const QRect printable = printer.pageLayout().paintRectPixels(dpi);
    const QRectF place =
        PageSize::fitCentred(QSizeF(W0, H0), QRectF(QPointF(0, 0), QSizeF(printable.size())));
    bool printed = false;
    if (!place.isEmpty()) {
        // Composed at most at the output raster's resolution on paper; the printer scales
        // that one raster to its own dots, so a fine printer costs no more memory than a
        // coarse one.
        const double dots = place.width() / W0; // printer dots to a stage pixel
        const double dotsPerPoint = dpi / 72.0;
        const QSizeF scale =
            OutputRaster::scaleFor(W0, H0, dots, dots, OutputRaster::kMaxScale * dots / dotsPerPoint);
        Picture composed =
            PlotRender::compose(view, plot, scale.width(), scale.height(), [&busy] { busy.step(); });
        if (!composed.isNull()) {
            // White is the paper's own colour, so the plot goes down opaque, as it is.
            const QImage raster = std::exchange(composed, Picture()).image();
            QPainter g;
            printed = g.begin(&printer);
            if (printed) {
                g.setRenderHint(QPainter::SmoothPixmapTransform, true);
                g.drawImage(place, raster);
                printed = g.end();
            }
        }
    }
    if (!printed)
        Dialogs::message(parent, kPrintFailed);
}
} // namespace

void PlotPrint::pageSetup(OutputState &state, QWidget *parent) {
    state.setUp = PrinterSeam::hooks().newSetup();
    if (state.setUp && PrinterSeam::hooks().pageSetupDialog(*state.setUp, parent))
        state.pageSetup = PrinterSeam::setupString(*state.setUp);
}

void PlotPrint::print(const PlotComposition &view, const Plot &plot, OutputState &state,
                      const QString &jobName, QWidget *parent) {
    state.setUp = PrinterSeam::hooks().newSetup();
    if (state.setUp)
        printThroughDialog(view, plot, state, jobName, parent);
    else // no printer to set up
        Dialogs::message(parent, kPrintFailed);
}
