#include "inputlist/StageKeys.h"

#include "app/Globals.h"
#include "platform/WindowFocus.h"
#include "stage/StageWindow.h"

void StageKeys::giveBack() {
    StageWindow *stage = StageWindow::existing();
    if (G.quitting || !stage || !stage->isVisible())
        return;
    WindowFocus::takeKeys(*stage, stage->Canvas1);
}
