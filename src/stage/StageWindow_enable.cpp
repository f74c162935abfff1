// The stage window's menu enabling: the rules decide, the window records what the
// selection rules note on its items.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/EnableStateNow.h"
#include "stage/KeyboardPlacing.h"

void StageWindow::Event_EnableMenuItems() {
    EnableState state = currentEnableState(plot);
    EditHistory &history = EditHistory::current();
    state.can_undo = drawing ? plot.drawing.canUndo() : history.canUndo();
    state.can_redo = drawing ? plot.drawing.canRedo() : history.canRedo();
    const EnableOutcome outcome = stageWindowEnabling(state);
    applyEnableOps(outcome.ops);
    if (outcome.instindex >= 0)
        instindex = outcome.instindex;
    for (int i : outcome.markedIneligible)
        if (i >= 0 && i < int(Plot::current().items.size()))
            Plot::current().items[size_t(i)]->ineligible = true;
    // Every command that selects or deselects (Select All, Cut, Undo, ...) ends here.
    if (keyboardPlacing)
        keyboardPlacing->describeSelection();
}
