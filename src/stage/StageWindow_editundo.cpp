// Undo and Redo. With draw mode off they take back or bring back one recorded step, the
// whole of one action whatever is selected now (StageWindow_edithistory.cpp); in draw mode
// they move the last shape between the drawing layer's history arrays and its undone arrays.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"

#include <algorithm>

namespace {

// Moves the last entry of each `from` array to the end of the matching `to` array.
template <typename T> void moveLast(std::vector<T> &from, std::vector<T> &to) {
    if (from.size() > 1) {
        to.push_back(from.back());
        from.pop_back();
    }
}

} // namespace

// The shapes the drawing layer paints (and saves).
std::size_t StageWindow::paintedShapes() const {
    return oldx.size() + oldstartrectx.size() + oldcircx.size() + fillx.size();
}

bool StageWindow::EditUndo_Action() {
    bool changed = false;
    if (drawing) {
        const std::size_t before = paintedShapes();
        QString word;
        if (whichdraw.size() > 1) {
            word = whichdraw.takeLast();
            lastdraw.append(word);
        }
        if (word == QLatin1String("line")) {
            if (oldx.size() > 1) {
                moveLast(oldx, newx);
                moveLast(oldy, newy);
                moveLast(oldendx, newendx);
                moveLast(oldendy, newendy);
            }
        } else if (word == QLatin1String("square")) {
            if (oldstartrectx.size() > 1) {
                moveLast(oldstartrectx, newstartrectx);
                moveLast(oldstartrecty, newstartrecty);
                moveLast(oldendrectx, newendrectx);
                moveLast(oldendrecty, newendrecty);
                startrectx = startrecty = moverectx = moverecty = 0;
            }
        } else if (word == QLatin1String("circle")) {
            if (oldcircx.size() > 1) {
                moveLast(oldcircx, newcircx);
                moveLast(oldcircy, newcircy);
                moveLast(oldendcircw, newendcircw);
                moveLast(oldendcirch, newendcirch);
                circx = circy = circw = circh = 0;
            }
        } else if (word == QLatin1String("fill")) {
            if (fillx.size() > 1) {
                moveLast(fillx, newfillx);
                moveLast(filly, newfilly);
                moveLast(fillc, newfillc);
            }
        }
        drawcanvas->update();
        Canvas1->update();
        changed = paintedShapes() != before;
    } else {
        changed = EditSteps::undoLast(*this);
    }
    if (changed)
        G.doc_changed = true;
    CommandDispatch::requestEnable();
    return true;
}

bool StageWindow::EditRedo_Action() {
    bool changed = false;
    if (drawing) {
        const std::size_t before = paintedShapes();
        QString word;
        if (lastdraw.size() > 1) {
            word = lastdraw.takeLast();
            whichdraw.append(word);
        }
        if (word == QLatin1String("line")) {
            if (newx.size() > 1) {
                moveLast(newx, oldx);
                moveLast(newy, oldy);
                moveLast(newendx, oldendx);
                moveLast(newendy, oldendy);
            }
        } else if (word == QLatin1String("square")) {
            if (newstartrectx.size() > 1) {
                moveLast(newstartrectx, oldstartrectx);
                moveLast(newstartrecty, oldstartrecty);
                moveLast(newendrectx, oldendrectx);
                moveLast(newendrecty, oldendrecty);
                startrectx = oldstartrectx.back();
                startrecty = oldstartrecty.back();
                moverectx = oldendrectx.back();
                moverecty = oldendrecty.back();
            }
        } else if (word == QLatin1String("circle")) {
            if (newcircx.size() > 1) {
                moveLast(newcircx, oldcircx);
                moveLast(newcircy, oldcircy);
                moveLast(newendcircw, oldendcircw);
                moveLast(newendcirch, oldendcirch);
                circx = oldcircx.back();
                circy = oldcircy.back();
                circw = oldendcircw.back();
                circh = oldendcirch.back();
            }
        } else if (word == QLatin1String("fill")) {
            if (newfillx.size() > 1) {
                moveLast(newfillx, fillx);
                moveLast(newfilly, filly);
                moveLast(newfillc, fillc);
            }
        }
        drawcanvas->update();
        Canvas1->update();
        changed = paintedShapes() != before;
    } else {
        changed = EditSteps::redoLast(*this);
    }
    if (changed)
        G.doc_changed = true;
    CommandDispatch::requestEnable();
    return true;
}
