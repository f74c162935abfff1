// Page Setup and Print: the plot composed again at the printer's own resolution (one point
// a stage pixel) and drawn on one page, landscape when the stage is wider than tall.
#include "app/App.h"
#include "output/PageSize.h"
#include "output/PrinterSeam.h"
#include "stage/StageWindow.h"

#include <QPainter>
#include <QPrinter>

bool StageWindow::FilePageSetup_Action() {
    Prt = PrinterSeam::hooks().newSetup();
    if (Prt && PrinterSeam::hooks().pageSetupDialog(*Prt, this))
        printsettings = PrinterSeam::setupString(*Prt);
    return false;
}

// The default printer's resolution as the render scale: printer dots per point.
void StageWindow::getprintersetup() {
    thePS = PrinterSeam::hooks().newSetup();
    xps = double(thePS->logicalDpiX()) / 72.0;
    yps = double(thePS->logicalDpiY()) / 72.0;
}

bool StageWindow::FilePrint_Action() {
    Prt = PrinterSeam::hooks().newSetup();
    const int W0 = Canvas1->width();
    const int H0 = Canvas1->height();
    // A confirmed page setup gives the paper and margins; the stage's shape the orientation.
    if (!printsettings.isEmpty())
        PrinterSeam::applySetupString(*Prt, printsettings);
    Prt->setPageOrientation(H0 < W0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    getprintersetup();
    Prt->setResolution(toInt32(xps * 72));

    if (PrinterSeam::hooks().printDialog(*Prt, this)) {
        compose_bft(true);
        QPainter g;
        if (!bft.isNull() && g.begin(Prt.get())) {
            if (W0 > 720 || H0 > 576) {
                const QSize page = PageSize::of(W0, H0, xps, yps, PageSize::Rule::Print);
                g.drawImage(0, 0,
                            bft.drawable().scaled(page, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            } else {
                bft.drawOn(g, 0, 0);
            }
            g.end();
        }
    }

    // The print was composed apart from the screen: nothing there needs putting back.
    Canvas1->update();
    bft = Picture();
    return false;
}
