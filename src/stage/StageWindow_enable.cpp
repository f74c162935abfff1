// The stage window's menu enabling: the rules decide from the plot and the window's state, and
// the window only shows what they decide.
#include "stage/StageWindow.h"

#include "menus/EnableStateNow.h"
#include "stage/StageCanvasInput.h"

void StageWindow::enableStageMenuItems() {
    EnableState state = currentEnableState(plot);
    EditHistory &history = document.history;
    state.can_undo = history.canUndo();
    state.can_redo = history.canRedo();
    const EnableOutcome outcome = stageWindowEnabling(state);
    applyEnableOps(outcome.ops);
    // Every command that selects or deselects (Select All, Cut, Undo, ...) ends here.
    if (canvasInput)
        canvasInput->describeSelection();
}
