// Placing and selecting from the keyboard: what the mouse does on the stage, for a user without
// one. The keys themselves are the canvas's (StageCanvasInput).
#include "stage/KeyboardPlacing.h"

#include "menus/CommandDispatch.h"
#include "platform/CanvasControl.h"
#include "plot/Plot.h"
#include "stage/StageAccessible.h"
#include "stage/StageCanvasInput.h"

#include <algorithm>

KeyboardPlacing::KeyboardPlacing(Plot &plot, CanvasControl *canvas, StageCanvasInput &input)
    : plot_(plot), canvas_(canvas), input_(input) {}

// Where the keyboard places: in the middle of the floor above the input-list band, wherever
// the pointer rests (a listener cannot know where that is, nor that it would count).
QPoint KeyboardPlacing::placePoint() const {
    return QRect(0, 0, canvas_->width(), std::max(1, canvas_->height() - plot_.bandHeight())).center();
}

// The placing click, press and release, made from the keyboard.
void KeyboardPlacing::place() {
    const QPoint at = placePoint();
    const InstrumentPtr item = input_.placeItem(at.x(), at.y());
    input_.endPlacing();
    if (item) {
        // The placed item is selected alone: a keyboard user has no pointer to pick it out
        // with, and the arrows, which move the selected items, then bring it into place.
        for (const InstrumentPtr &it : plot_.items)
            it->selected = it == item;
        CommandDispatch::requestEnable();
    }
    describeSelection();
    canvas_->update();
}

// Walks the selection through the items in painting order, round from the last to the
// first: the next after the item the walk reached last while it is still selected (so a walk
// that added items round past the last one goes on from there), else after the topmost selected
// item, or the one before the lowest. Alone, that item becomes the selection; added, it joins
// it, and the walk passes over the items already selected. Like a click, selecting changes
// nothing that is saved. A walk that stays on the one item selected says it again.
void KeyboardPlacing::selectNeighbour(int step, bool add) {
    const auto &items = plot_.items;
    const int count = int(items.size());
    int from = step > 0 ? -1 : count;
    int selectedCount = 0;
    for (int n = 0; n < count; ++n) {
        if (!items[std::size_t(n)]->selected)
            continue;
        ++selectedCount;
        if (step < 0 && from == count)
            from = n;
        else if (step > 0)
            from = n;
    }
    const InstrumentPtr walked = walked_.lock();
    if (walked && walked->selected)
        if (const auto at = std::find(items.begin(), items.end(), walked); at != items.end())
            from = int(at - items.begin());
    // Hidden items are not on the plot as shown; the walk passes them by.
    int to = -1;
    for (int tries = 0, n = from; tries < count; ++tries) {
        n = ((n + step) % count + count) % count;
        const StageItem &it = *items[std::size_t(n)];
        if (it.seen && !(add && it.selected)) {
            to = n;
            break;
        }
    }
    if (to < 0)
        return;
    const bool again = !add && selectedCount == 1 && items[std::size_t(to)]->selected;
    for (int n = 0; n < count; ++n)
        if (!add || n == to)
            items[std::size_t(n)]->selected = n == to;
    walked_ = items[std::size_t(to)];
    describeSelection();
    if (again && canvas_)
        StageAccessible::sayCurrentAgain(canvas_);
    CommandDispatch::requestEnable();
    canvas_->update();
}

// A screen reader follows the selection: the item it moved to takes the reader's focus.
void KeyboardPlacing::describeSelection() const {
    if (canvas_)
        StageAccessible::selectionChanged(canvas_);
}
