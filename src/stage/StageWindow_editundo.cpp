// Undo and Redo. With draw mode off they take back or bring back one recorded step, the
// whole of one action whatever is selected now (plot/EditHistory.cpp); in draw mode
// they move the last shape between the drawing layer's shapes and the shapes it took back.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"
#include "stage/StageAccessible.h"

namespace {

// Whether or not a step was taken back or brought back, the menus follow.
bool finishStep(bool) {
    CommandDispatch::requestEnable();
    return true;
}

// A step of the items' history, told to a screen reader by what it took back, put back or moved:
// the items it touches need not be selected, nor in the reader's focus.
bool stepItems(StageWindow &w, bool undo) {
    const QStringList before = StageAccessible::shownNow();
    const StageAccessible::Quiet quiet;
    const bool stepped = undo ? EditHistory::current().undoLast() : EditHistory::current().redoLast();
    StageAccessible::selectionChanged(w.Canvas1);
    if (stepped)
        StageAccessible::undone(before, !undo);
    return stepped;
}

// Undo takes the last shape drawn since the plot was opened back from the drawing layer;
// Redo brings back the shape taken back last. A redone rectangle or oval is the rubber band
// again, an undone one clears it.
bool moveLastShape(StageWindow &w, bool undo) {
    const bool moved = undo ? w.plot.drawing.undoLast() : w.plot.drawing.redoLast();
    w.repaintDrawing();
    w.repaintStage();
    return moved;
}

} // namespace

bool StageWindow::EditUndo_Action() { return finishStep(drawing ? moveLastShape(*this, true) : stepItems(*this, true)); }

bool StageWindow::EditRedo_Action() { return finishStep(drawing ? moveLastShape(*this, false) : stepItems(*this, false)); }

