// Align: two to eight selected items lined up on their outermost top, bottom, left or right
// edge. The alignment is one step for Undo, and the bottom or right lock distance follows it.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <vector>

// The four commands differ only in the flag they raise before calling align_em, and that flag is
// how it learns which edge is meant, so it must be set first. align_em clears the flag, gathers
// the selected items, reduces their edges to one reference value and moves each item to it.
bool StageWindow::AlignTop_Action() {
    topedges = true;
    align_em();
    return true;
}

bool StageWindow::AlignBottom_Action() {
    bottomedges = true;
    align_em();
    return true;
}

bool StageWindow::AlignLeft_Action() {
    leftedges = true;
    align_em();
    return true;
}

bool StageWindow::AlignRight_Action() {
    rightedges = true;
    align_em();
    return true;
}

// The flag is cleared before the count is checked, so a refused alignment leaves nothing behind to
// misdirect the next command. With no flag raised it only repaints.
void StageWindow::align_em() {
    enum class Edge { Top, Bottom, Left, Right };
    Edge edge;
    if (topedges) {
        topedges = false;
        edge = Edge::Top;
    } else if (bottomedges) {
        bottomedges = false;
        edge = Edge::Bottom;
    } else if (leftedges) {
        leftedges = false;
        edge = Edge::Left;
    } else if (rightedges) {
        rightedges = false;
        edge = Edge::Right;
    } else {
        Canvas1->update();
        return;
    }

    const auto edgeOf = [edge](const instrument &it) -> std::int32_t {
        switch (edge) {
        case Edge::Top:
            return it.top;
        case Edge::Bottom:
            return it.top + it.height;
        case Edge::Left:
            return it.left;
        case Edge::Right:
            return it.left + it.width;
        }
        return 0;
    };

    std::vector<InstrumentPtr> gathered;
    std::vector<std::int32_t> values;
    for (const InstrumentPtr &it : Plot::current().items) {
        if (it && it->selected) {
            gathered.push_back(it);
            values.push_back(edgeOf(*it));
        }
    }
    // Returning ahead of beginEdit keeps a refused alignment out of the undo history.
    if (gathered.size() < 2 || gathered.size() > 8) {
        Dialogs::message(this, QStringLiteral("Maximum to Align is 8."));
        return;
    }
    // Coordinates grow rightward and downward, so top and left take the smallest value, bottom and
    // right the largest. Items at left 40 and 90 with widths 30 and 50 have right edges 70 and
    // 140; the reference is 140 and their lefts become 110 and 90.
    const bool lowest = edge == Edge::Top || edge == Edge::Left;
    dbl = lowest ? *std::min_element(values.begin(), values.end())
                 : *std::max_element(values.begin(), values.end());
    const std::int32_t ref = toInt32(dbl);

    // The alignment is one step for Undo.
    EditHistory::current().beginEdit();
    for (const InstrumentPtr &it : gathered) {
        // Recorded before the position changes, as the drop on the canvas does.
        EditHistory::current().recordMove(it);
        switch (edge) {
        case Edge::Top:
            it->top = ref;
            break;
        case Edge::Bottom:
            it->top = ref - it->height;
            break;
        case Edge::Left:
            it->left = ref;
            break;
        case Edge::Right:
            it->left = ref - it->width;
            break;
        }
        // A lock distance runs from the canvas's far edge to the item's top or left, not to its
        // nearer edge: top 450 on a canvas 600 high gives 150. Zero or less is left alone, so
        // aligning never locks an unlocked item.
        if (edge == Edge::Top || edge == Edge::Bottom) {
            if (it->LockB > 0)
                it->LockB = Canvas1->height() - it->top;
        } else if (it->LockR > 0) {
            it->LockR = Canvas1->width() - it->left;
        }
    }
    EditHistory::current().endEdit();
    Canvas1->update();
    CommandDispatch::requestEnable();
}
