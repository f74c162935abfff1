// Lock and Unlock: rules that move selected items with the stage's size. Locking stores the
// item's present distance from the right or bottom edge, or its proportion of the width or
// height; the stage's resize handling applies them. Nothing moves here. One command on the
// selection is one step for Undo.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"

#include <functional>

namespace {

enum class Rule { Right, Bottom, Horizontal, Vertical };

// Applies f to every selected item, all of them together one step for Undo.
void forSelected(StageWindow &, const std::function<void(instrument &)> &f) {
    std::vector<InstrumentPtr> selected;
    for (const InstrumentPtr &it : Plot::current().items)
        if (it && it->selected)
            selected.push_back(it);
    const EditHistory::States before = EditHistory::current().statesOf(selected);
    for (const InstrumentPtr &it : selected)
        f(*it);
    EditHistory::current().recordChanges(before);
    CommandDispatch::requestEnable();
}

// The stage's size is the canvas's: the same size by which the resize handling places items.
void lockSelected(StageWindow &w, Rule rule, int W, int H) {
    forSelected(w, [&](instrument &it) {
        switch (rule) {
        case Rule::Right:
            it.LockRight = true;
            it.LockR = W - it.left;
            break;
        case Rule::Bottom:
            it.LockBottom = true;
            it.LockB = H - it.top;
            break;
        case Rule::Horizontal:
            it.lockH = true;
            it.centered = W > 0 ? double(it.left) / double(W) : 0.0;
            break;
        case Rule::Vertical:
            it.LockV = true;
            it.middle = H > 0 ? double(it.top) / double(H) : 0.0;
            break;
        }
    });
}

void unlockSelected(StageWindow &w, Rule rule) {
    forSelected(w, [rule](instrument &it) {
        switch (rule) {
        case Rule::Right:
            it.LockRight = false;
            break;
        case Rule::Bottom:
            it.LockBottom = false;
            break;
        case Rule::Horizontal:
            it.lockH = false;
            break;
        case Rule::Vertical:
            it.LockV = false;
            break;
        }
    });
}

} // namespace

bool StageWindow::LocktheRight_Action() {
    lockSelected(*this, Rule::Right, Canvas1->width(), Canvas1->height());
    return true;
}
bool StageWindow::LocktheBottom_Action() {
    lockSelected(*this, Rule::Bottom, Canvas1->width(), Canvas1->height());
    return true;
}
bool StageWindow::LockHorizontal_Action() {
    lockSelected(*this, Rule::Horizontal, Canvas1->width(), Canvas1->height());
    return true;
}
bool StageWindow::LockVertical_Action() {
    lockSelected(*this, Rule::Vertical, Canvas1->width(), Canvas1->height());
    return true;
}
bool StageWindow::UnlockRight_Action() {
    unlockSelected(*this, Rule::Right);
    return true;
}
bool StageWindow::UnlockBottom_Action() {
    unlockSelected(*this, Rule::Bottom);
    return true;
}
bool StageWindow::UnlockHorizontal_Action() {
    unlockSelected(*this, Rule::Horizontal);
    return true;
}
bool StageWindow::UnlockVertical_Action() {
    unlockSelected(*this, Rule::Vertical);
    return true;
}
