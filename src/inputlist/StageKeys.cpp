#include "inputlist/StageKeys.h"

#include "app/Globals.h"
#include "app/StageView.h"
#include "platform/CanvasWindow.h"
#include "platform/WindowFocus.h"

#include <QWidget>

void StageKeys::giveBack() {
    StageView *stage = StageView::existing();
    if (G.quitting || !G.stage_open || !stage || !CanvasWindow::of(*stage).widget().isVisible())
        return;
    WindowFocus::takeKeys(CanvasWindow::of(*stage).widget(), &CanvasWindow::of(*stage).canvas());
}
