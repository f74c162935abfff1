// File > Page Setup, Print and Export As: the window hands the outputs the plot, its
// composition and the document's name, and puts the screen's grid back after them.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "output/PlotExport.h"
#include "output/PlotPrint.h"

#include <QFileInfo>

PlotComposition StageWindow::composition() {
    return {Canvas1->size(),
            [this](PlotTarget &target, const std::function<void()> &step) { return composePlot(target, step); },
            [this](double xs, double ys, Picture &layer, QImage *under) { do_bigbff(xs, ys, layer, under); }};
}

bool StageWindow::FilePageSetup_Action() {
    PlotPrint::pageSetup(outputs, this);
    return false;
}

bool StageWindow::FilePrint_Action() {
    // The print queue lists the job by the plot's name, as the window's title names the plot.
    const App *app = App::instance();
    PlotPrint::print(composition(), plot, outputs,
                     app && !app->FileName.isEmpty() ? QFileInfo(app->FileName).completeBaseName()
                                                     : QStringLiteral("Untitled"),
                     this);
    // Printed or cancelled, the stage is repainted and its grid put back a moment later.
    Canvas1->update();
    armGridRestore(false);
    return false;
}

bool StageWindow::ExportAsJPG_Action() {
    App &app = theApp();
    PlotExport::asJpeg(composition(), plot, outputs, {app.FileName, app.passfold.value_or(QString())}, this);
    armGridRestore(false);
    return true;
}

bool StageWindow::ExportAsPDF_Action() {
    App &app = theApp();
    PlotExport::asPdf(composition(), plot, outputs, {app.FileName, app.passfold.value_or(QString())}, this);
    armGridRestore(true);
    return true;
}

// The outputs are composed apart from the screen and never release the screen's grid picture
// (releasing it would cost a rebuild and spare nothing), so the timer's action is a repaint that
// shows the grid as it stands.
void StageWindow::armGridRestore(bool evenWhenPrinted) {
    if (plot.gridShown && (evenWhenPrinted || !plot.gridPrinted))
        printimer->setMode(1);
}

void StageWindow::bindOutputCommands() {
    bindCommands({
        {"FilePageSetup", &StageWindow::FilePageSetup_Action},
        {"FilePrint", &StageWindow::FilePrint_Action},
        {"ExportAsJPG", &StageWindow::ExportAsJPG_Action},
        {"ExportAsPDF", &StageWindow::ExportAsPDF_Action},
    });
}
