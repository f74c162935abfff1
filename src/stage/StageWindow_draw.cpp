// Drawing mode: clearing the drawing layer, and the drawing tools coming out and going back (the
// drawing canvas itself is stage/DrawingCanvas.h).
#include "app/Document.h"
#include "app/DrawingTools.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuMarks.h"
#include "plot/EditHistory.h"
#include "stage/CurtainHandles.h"
#include "stage/DrawingCanvas.h"
#include "stage/StageWindow.h"

#include <algorithm>

void StageWindow::clearset() {
    drawingCanvas->forgetLayer();
    document.history.noteEdit();
    plot.drawing.clear();
    drawingLayer->update();
}

void StageWindow::do_setupwindow() {
    curtainHandles->hideEnds();
    MenuMarks::setChecked("CurtainAdjust", false);
    if (drawingCanvas->isOut()) {
        MenuMarks::setChecked("WindowDrawWindow", false);
        backtostage();
        return;
    }
    drawingLayer->resize(stageCanvas->width(), std::max(0, stageCanvas->height() - plot.bandHeight()));
    drawingLayer->show();
    drawingLayer->raise();
    drawingCanvas->setOut(true);
    // The clicks on the stage draw now: whatever was armed for placing is taken back, as a
    // text block is when its palette closes, so no click after Done places it unasked.
    if (document.pending.armed != Armed::Nothing)
        document.pending.clear();
    MenuMarks::setChecked("WindowDrawWindow", true);
    if (MenuMarks::checked("WindowText")) {
        MenuMarks::setChecked("WindowText", false);
        DrawingTools::closeTextPalette();
    }
    DrawingTools::showToolbar();
    CommandDispatch::requestEnable();
}

void StageWindow::backtostage() {
    // No tool until the user picks one the next time (the palette's buttons follow).
    DrawingTools::setTool(DrawingTools::Tool::None);
    drawingLayer->hide();
    MenuMarks::setChecked("WindowDrawWindow", false);
    curtainHandles->hideEnds();
    drawingCanvas->setOut(false);
    DrawingTools::hideToolbar();
    stageCanvas->update();
    CommandDispatch::requestEnable();
}
