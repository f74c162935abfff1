// The stage window's own event: closing, after the close check.
#include "plot/Plot.h"
#include "stage/StageWindow.h"

#include "app/Document.h"
#include "app/InputListHooks.h"
#include "app/LoadInHooks.h"
#include "dialogs/CloseCheck.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/Splash.h"
#include "insert/LoadInWindow.h"
#include "platform/Dispatch.h"
#include "plot/LockRules.h"
#include "stage/ProgramHooks.h"
#include "stage/StageDressing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

void StageWindow::closeEvent(QCloseEvent *e) {
    if (closing_) {
        e->accept();
        return;
    }
    // A revert or a document opened over the plot closes the window without ending the program.
    const bool keepRunning = ProgramHooks::goesOnAfterClose();
    const bool cancel = Dispatch::guarded([&] { return CloseCheck::callsCloseOff(this, plot); }, true);
    if (cancel) {
        e->ignore();
        return;
    }
    // Drawing mode ends with the plot, as Done ends it: the drawing palette hides and the
    // Window > Draw mark goes, so the next stage window (which opens out of the mode) finds
    // the palette and the menu agreeing with it.
    if (isDrawing())
        Dispatch::guardedVoid([this] { backtostage(); });
    Dispatch::guardedVoid([this] { onClosed(); });
    e->accept();
    // The splash fades on this window's timer, which stops with it: the splash goes now.
    if (timers.splash->Mode() != 0)
        if (Splash *splash = Splash::existing())
            splash->close();
    retire(keepRunning);
    if (!keepRunning)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void StageWindow::onClosed() {
    ProgramHooks::setClosingPlot(true);
    if (PrefsWindow *prefsWindow = PrefsWindow::existing()) {
        prefsWindow->hide();
        if (plot.hasFloor && !prefs.scaleToStageStored)
            prefsWindow->setScaleToStage(false);
    }
    setMinimumSize(kDesignWidth, kDesignHeight);
    plot.gridPrinted = false;
    plot.floorSizeWidth.clear();
    plot.floorSizeDepth.clear();
    plot.floorSizeMetric = false;
    LoadInHooks::stageClosed();
    // The curtain goes with its wings and legs; the handles return to the window's edges.
    if (plot.hasCurtain)
        StageDressing::undress(plot, *this);
    // Every grid input-list page belongs to the plot: none may be saved into the next one.
    for (int n = 1; n <= 10; ++n) {
        if (QStringList *cells = plot.page(n))
            cells->clear();
        if (n - 1 < plot.listPageLayouts.size())
            plot.listPageLayouts[n - 1].clear();
    }
    plot.listPageCount = 0;
    // Every placed item leaves the plot, the last first.
    if (!plot.items.empty() || !plot.nameOnStage.isEmpty()) {
        while (!plot.items.empty())
            plot.items.pop_back();
        stageCanvas->update();
    }
    opened_ = false;
    plot.listText.clear();
    plot.listWritten.clear();
    // No list window may carry this plot's list into the next one.
    if (const auto &listEnds = InputListHooks::hooks().plotEnds)
        listEnds();
    plot.name.clear();
    document.pending.pick_pic = Picture();
    ProgramHooks::forgetDocument();
    plot.converted = false;
    plot.sizeLabelShown = false;
    // The next plot starts with the stored preference, whatever this plot's floor switched on.
    ProgramPrefs &programPrefs = prefs;
    if (!programPrefs.scaleToStageStored)
        programPrefs.scaleToStage = false;
    if (programPrefs.startupListStyle == QLatin1String("forty8")) {
        plot.listEightLines = true;
        plot.listSubcolumns = false;
        plot.listOff = false;
    } else if (programPrefs.startupListStyle == QLatin1String("columnar")) {
        plot.listSubcolumns = true;
        plot.listEightLines = false;
        plot.listOff = false;
    } else if (programPrefs.startupListStyle == QLatin1String("no_list")) {
        plot.listOff = true;
    }
    programPrefs.startupListStyle.clear();
    plot.listBandHasText = false;
    plot.gridShown = false;
    plot.hasFloor = false;
    plot.gridStep = 0.0;
    plot.floorTop = 0;
    document.history.clear();
    inserting.importName.clear();
    inserting.importPicture = Picture();
    plot.floor = Picture();
    plot.floorWithCurtain = Picture();
    // The plot ends with its window: the next window opens on a new one.
    plot.startAfresh();
    ProgramHooks::setClosingPlot(false);
    // The window's commands go when it retires, right after this (unbindWindow asks for an
    // enabling pass).
}

// The item chosen from a menu waits for its click on the stage; Escape, where the user chose it,
// takes it back as the palette's Cancel does (the palette answers Escape too when in front).
void StageWindow::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (LoadInWindow *palette = LoadInWindow::existing(); palette && palette->takeBackArmed()) {
            e->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}
