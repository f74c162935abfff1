// Page Setup and Print: the plot composed again at the printer's resolution and drawn on one
// page, landscape when the stage is wider than tall, as large as the printable area allows.
#include "app/App.h"
#include "app/Globals.h"
#include "output/OutputRaster.h"
#include "output/PageSize.h"
#include "output/PrinterSeam.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "stage/StageWindow.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <utility>

namespace {
const QString kPrintFailed =
    QStringLiteral("The plot could not be printed: the printer could not be opened or there is not enough memory.");
} // namespace

bool StageWindow::FilePageSetup_Action() {
    Prt = PrinterSeam::hooks().newSetup();
    if (Prt && PrinterSeam::hooks().pageSetupDialog(*Prt, this))
        printsettings = PrinterSeam::setupString(*Prt);
    return false;
}

// The default printer's resolution as the render scale: printer dots per point. The printer
// just set up for a print is that printer (a page setup leaves its resolution alone), so it is
// asked instead of opening the printer a second time.
void StageWindow::getprintersetup() {
    thePS = Prt ? Prt : PrinterSeam::hooks().newSetup();
    xps = double(thePS->logicalDpiX()) / 72.0;
    yps = double(thePS->logicalDpiY()) / 72.0;
}

bool StageWindow::FilePrint_Action() {
    Prt = PrinterSeam::hooks().newSetup();
    if (Prt)
        printThroughDialog();
    else // no printer to set up
        Dialogs::message(this, kPrintFailed);
    // Printed or cancelled, the stage is repainted and its grid put back a moment later.
    Canvas1->update();
    armGridRestore(false);
    bft = Picture();
    return false;
}

// The printer just set up takes the page setup, the stage's orientation and the plot's name;
// the print dialog follows, and the plot is printed when the user asks.
void StageWindow::printThroughDialog() {
    const int W0 = Canvas1->width();
    const int H0 = Canvas1->height();
    // A confirmed page setup gives the paper and margins; the stage's shape the orientation.
    if (!printsettings.isEmpty())
        PrinterSeam::applySetupString(*Prt, printsettings);
    Prt->setPageOrientation(H0 < W0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    getprintersetup();
    Prt->setResolution(toInt32(xps * 72));
    // The print queue lists the job by the plot's name, as the window's title names the plot.
    const App *app = App::instance();
    Prt->setDocName(app && !app->FileName.isEmpty() ? QFileInfo(app->FileName).completeBaseName()
                                                    : QStringLiteral("Untitled"));

    if (PrinterSeam::hooks().printDialog(*Prt, this)) {
        BusyCursor busy(this, QStringLiteral("Printing\u2026"), int(Plot::current().items.size()));
        // The plot as large as fits the printable area of the paper, orientation and margins the
        // dialogs left, in its proportions and centred there (printer dots, from the corner of
        // the printable area, where the printer's painter starts).
        const int dpi = Prt->resolution();
        const QRect printable = Prt->pageLayout().paintRectPixels(dpi);
        const QRectF place = PageSize::fitCentred(QSizeF(W0, H0), QRectF(QPointF(0, 0), QSizeF(printable.size())));
        bool printed = !place.isEmpty();
        if (printed) {
            // Composed at most at the output raster's resolution on paper; the printer scales
            // that one raster to its own dots, so a fine printer costs no more memory than a
            // coarse one.
            const double dots = place.width() / W0; // printer dots to a stage pixel
            const double dotsPerPoint = dpi / 72.0;
            const QSizeF scale =
                OutputRaster::scaleFor(W0, H0, dots, dots, OutputRaster::kMaxScale * dots / dotsPerPoint);
            printed = compose_bft(scale.width(), scale.height(), [&busy] { busy.step(); });
        }
        if (printed) {
            // White is the paper's own colour, so the plot goes down opaque, as it is.
            const QImage raster = std::exchange(bft, Picture()).image();
            QPainter g;
            printed = g.begin(Prt.get());
            if (printed) {
                g.setRenderHint(QPainter::SmoothPixmapTransform, true);
                g.drawImage(place, raster);
                printed = g.end();
            }
        }
        if (!printed)
            Dialogs::message(this, kPrintFailed);
    }
}
