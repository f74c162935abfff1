// Reverse and Resize: both act on the first selected item they accept, from the bottom of
// the drawing order up.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"
#include "platform/Dialogs.h"

// The item's `reversed` records whether its picture is mirrored, so reversing a mirrored
// item clears it again: Default Size and resizing rebuild the picture the way it is seen.
// The mirroring is one step for Undo.
bool StageWindow::EditReverse_Action() {
    for (const InstrumentPtr &item : Plot::current().items) {
        if (!item || !item->selected)
            continue;
        if (item->rotated) {
            Dialogs::message(
                this, QStringLiteral("Cannot reverse a rotated instrument. Please reverse, then rotate."));
            continue;
        }
        const EditHistory::States before = EditHistory::current().statesOf({item});
        item->p = Reverse_it(item->p);
        item->reversed = !item->reversed;
        EditHistory::current().recordChanges(before);
        Canvas1->update(QRect(item->left, item->top, item->width, item->height));
        break;
    }
    CommandDispatch::requestEnable();
    return true;
}

bool StageWindow::EditResize_Action() {
    for (const InstrumentPtr &item : Plot::current().items) {
        if (!item || !item->selected)
            continue;
        if (item->riser) {
            Dialogs::message(this, QStringLiteral("Please create a new riser to your specifications."));
            item->selected = item->toresize = item->inside = false;
            break;
        }
        if (!item->ineligible) {
            // Resize mode: the canvas lets the user drag this item's grip.
            scaling = true;
            item->selected = item->toresize = true;
            break;
        }
        // A numbered monitor keeps its size.
        item->selected = item->toresize = item->inside = false;
    }
    // Resize mode changes nothing yet: the grip's release marks the plot changed.
    Canvas1->update();
    CommandDispatch::requestEnable();
    return true;
}
