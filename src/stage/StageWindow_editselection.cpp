// Select All, Deselect All, Bring to Front, Send to Back and Delete. The item list is the
// drawing order (index 0 at the bottom) and the order the document keeps, so moving an item
// in it is a step for Undo, which puts the item back in its old place.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"

#include <algorithm>

namespace {

// The first selected item from the bottom of the drawing order, or end().
std::vector<InstrumentPtr>::iterator firstSelected() {
    return std::find_if(Plot::current().items.begin(), Plot::current().items.end(),
                        [](const InstrumentPtr &i) { return i && i->selected; });
}

} // namespace

// A text block taken into the text palette for editing is out of sight and out of reach.
bool StageWindow::EditSelectAll_Action() {
    for (const InstrumentPtr &it : Plot::current().items)
        if (it && it->seen)
            it->selected = true;
    sel_all = true;
    Canvas1->update();
    CommandDispatch::requestEnable();
    return true;
}

bool StageWindow::EditDeselectAll_Action() {
    for (const InstrumentPtr &it : Plot::current().items) {
        if (it)
            it->selected = it->toresize = it->inside = false;
    }
    Canvas1->update();
    CommandDispatch::requestEnable();
    return true;
}

bool StageWindow::EditBringtoFront_Action() {
    auto &items = Plot::current().items;
    auto it = firstSelected();
    // The list's order is saved: moving an item that is not on top already changes the plot.
    if (it != items.end() && it + 1 != items.end()) {
        const EditHistory::States before = EditHistory::current().statesOf({*it});
        std::rotate(it, it + 1, items.end());
        EditHistory::current().recordChanges(before);
    }
    Canvas1->update();
    CommandDispatch::requestEnable();
    return true;
}

bool StageWindow::EditSendtoBack_Action() {
    auto &items = Plot::current().items;
    auto it = firstSelected();
    if (it != items.end() && it != items.begin()) {
        const EditHistory::States before = EditHistory::current().statesOf({*it});
        std::rotate(items.begin(), it, it + 1);
        EditHistory::current().recordChanges(before);
    }
    Canvas1->update();
    CommandDispatch::requestEnable();
    return true;
}

// Labels of deleted items stay handed out, so their numbers are not given again. One Delete
// is one step for Undo, which puts every removed item back in its place.
bool StageWindow::EditDelete_Action() {
    auto &items = Plot::current().items;
    EditHistory::current().beginEdit();
    for (std::size_t n = items.size(); n-- > 0;) {
        const InstrumentPtr item = items[n];
        if (!item || !item->selected)
            continue;
        items.erase(items.begin() + std::ptrdiff_t(n));
        EditHistory::current().recordRemove(item, int(n));
        Canvas1->update(QRect(item->left, item->top, item->width, item->height));
        was = true;
    }
    EditHistory::current().endEdit();
    CommandDispatch::requestEnable();
    return true;
}
