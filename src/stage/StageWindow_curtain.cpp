// The view's side of a change of the dressing: the curtain's handles (stage/CurtainHandles.h)
// and the menus' marks follow the plot.
#include "menus/CommandDispatch.h"
#include "menus/MenuMarks.h"
#include "stage/ShownGrid.h"
#include "stage/StageWindow.h"

void StageWindow::showDressing() {
    placeCurtainHandles();
    layOutShownGrid(*this);
    MenuMarks::markDressing(plot);
    CommandDispatch::requestEnable();
    if (!in_paint)
        stageCanvas->update();
}
