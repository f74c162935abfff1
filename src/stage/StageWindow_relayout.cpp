// The window's side of laying the stage out again for its present size: the curtain's handles,
// the stage-size label and readout, and the repaint, around the plot's own relayout.
#include "document/StageApply.h"
#include "library/FloorPlacing.h"
#include "platform/Dispatch.h"
#include "platform/WindowPlacement.h"
#include "plot/LockRules.h"
#include "plot/StageArea.h"
#include "stage/CurtainHandles.h"
#include "stage/ProgramHooks.h"
#include "stage/ShownGrid.h"
#include "stage/StageDressing.h"
#include "stage/StageSizeLabel.h"
#include "stage/StageWindow.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

// Every step of a live resize lays the plot out again for the canvas (plot/Relayout), and the
// label and the size readout follow; at the resize's end adjust mode is left, and the grid,
// the dressing and the locked items follow the new size.
void StageWindow::layOutForSize(bool wholeResize) {
    Dispatch::guardedVoid([this, wholeResize] {
        if (wholeResize && curtainHandles->adjusting())
            curtainHandles->leave();
        StageDressing::forCanvas(plot, *this, plot.bandHeight(), curtainHandles->setByHand(),
                                 ProgramHooks::stairsFollowStage());
        placeCurtainHandles();
        layOutShownGrid(*this);
        if (!readoutSilenced && !plot.hasFloor && sizeReadout)
            sizeReadout(StageArea::readoutText(stageCanvas->width(), stageCanvas->height(), plot.bandHeight(),
                                               prefs.metric));
        showStageSize();
        stageCanvas->update();
    });
    if (!wholeResize)
        return;
    Dispatch::guardedVoid([this] {
        StageDressing::afterResize(plot, *this, plot.bandHeight());
        stageCanvas->update();
        if (!plot.hasFloor)
            timers.closeReadout->setMode(1);
    });
}

void StageWindow::showStageSize() {
    sizeLabel->showStageSize();
}

void StageWindow::widenWithoutReadout(int width) {
    const bool wasSquelched = readoutSilenced;
    readoutSilenced = true;
    setStageSize(width, stageCanvas->height());
    layOutForSize(false);
    readoutSilenced = wasSquelched;
}

// The stage-size label and drawing layer for the list band's height (Preferences > Save). A floor
// in the middle of the stage area is centred again in its new depth, and the items and the
// drawing on it go along, as in a resize: a plot opened again centres its floor for its band, so
// the plot shows the same before a save and after the reopen.
void StageWindow::layOutForBand(int bandBefore) {
    const int height = stageCanvas->height();
    if (LockRules::floorHoldsItems(plot) && bandBefore != plot.bandHeight()) {
        const bool stairsLocked = ProgramHooks::stairsFollowStage();
        LockRules::moveWithFloor(plot,
                                 plot.floorShownAt(stageCanvas->size(), plot.bandHeight()) -
                                     plot.floorShownAt(stageCanvas->size(), bandBefore),
                                 !stairsLocked);
        StageDressing::forCanvas(plot, *this, plot.bandHeight(), curtainHandles->setByHand(), stairsLocked);
        placeCurtainHandles();
        stageCanvas->update();
    }
    if (!plot.listOff) {
        sizeLabelControl->move(sizeLabelControl->x(), height - (plot.bandHeight() + 20));
        drawingLayer->resize(drawingLayer->width(), std::max(0, height - (plot.bandHeight() + 28)));
    } else {
        drawingLayer->resize(drawingLayer->width(), height);
        sizeLabelControl->move(sizeLabelControl->x(), height - 22);
    }
    StageDressing::wingsForBand(plot, *this, height, plot.bandHeight());
    layOutShownGrid(*this);
    // A taller band needs a taller stage under the floor; without a band it may be smaller.
    keepFloorWhole();
}

void StageWindow::hideSizeLabel() {
    sizeLabel->hide();
}
void StageWindow::placeSizeLabelAtBottom() {
    sizeLabel->placeAtBottom();
}
void StageWindow::moveSizeLabelTo(int y) {
    sizeLabel->moveTo(y);
}

void StageWindow::startSplashTimer() {
    timers.splash->setMode(2);
}

void StageWindow::setCanvasSize(int width, int height) {
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect avail = shownOn ? shownOn->availableGeometry() : QRect(0, 0, 4096, 4096);
    const int menu = menuBar() ? menuBar()->sizeHint().height() : 0;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room(avail.width() - frame.width(), avail.height() - frame.height() - menu);
    const QSize size = Doc::StageApply::clampedCanvasSize(width, height, room);
    resize(size.width(), size.height() + menu);
    const QPoint corner =
        WindowPlacement::fitFrame(geometry(), WindowPlacement::frameMargins(*this), avail).frameTopLeft;
    if (corner != frameGeometry().topLeft())
        move(corner);
}
