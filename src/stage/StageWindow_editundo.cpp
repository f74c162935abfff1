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

// A step taken back or brought back is a change to the plot; either way the menus follow.
bool finishStep(bool changed) {
    if (changed)
        G.doc_changed = true;
    CommandDispatch::requestEnable();
    return true;
}

} // namespace

// The shapes the drawing layer paints (and saves).
std::size_t StageWindow::paintedShapes() const {
    return oldx.size() + oldstartrectx.size() + oldcircx.size() + fillx.size();
}

// Undo takes the last shape of its kind from the history arrays to the undone ones; Redo
// takes it back. A redone rectangle or oval is the rubber band again, an undone one clears it.
bool StageWindow::moveLastShape(bool undo) {
    const std::size_t before = paintedShapes();
    QStringList &fromWords = undo ? whichdraw : lastdraw;
    QStringList &toWords = undo ? lastdraw : whichdraw;
    QString word;
    if (fromWords.size() > 1) {
        word = fromWords.takeLast();
        toWords.append(word);
    }
    const auto shift = [undo](auto &done, auto &undone) {
        if (undo)
            moveLast(done, undone);
        else
            moveLast(undone, done);
    };
    const auto hasOne = [undo](const auto &done, const auto &undone) {
        return (undo ? done : undone).size() > 1;
    };
    if (word == QLatin1String("line")) {
        if (hasOne(oldx, newx)) {
            shift(oldx, newx);
            shift(oldy, newy);
            shift(oldendx, newendx);
            shift(oldendy, newendy);
        }
    } else if (word == QLatin1String("square")) {
        if (hasOne(oldstartrectx, newstartrectx)) {
            shift(oldstartrectx, newstartrectx);
            shift(oldstartrecty, newstartrecty);
            shift(oldendrectx, newendrectx);
            shift(oldendrecty, newendrecty);
            startrectx = undo ? 0 : oldstartrectx.back();
            startrecty = undo ? 0 : oldstartrecty.back();
            moverectx = undo ? 0 : oldendrectx.back();
            moverecty = undo ? 0 : oldendrecty.back();
        }
    } else if (word == QLatin1String("circle")) {
        if (hasOne(oldcircx, newcircx)) {
            shift(oldcircx, newcircx);
            shift(oldcircy, newcircy);
            shift(oldendcircw, newendcircw);
            shift(oldendcirch, newendcirch);
            circx = undo ? 0 : oldcircx.back();
            circy = undo ? 0 : oldcircy.back();
            circw = undo ? 0 : oldendcircw.back();
            circh = undo ? 0 : oldendcirch.back();
        }
    } else if (word == QLatin1String("fill")) {
        if (hasOne(fillx, newfillx)) {
            shift(fillx, newfillx);
            shift(filly, newfilly);
            shift(fillc, newfillc);
        }
    }
    drawcanvas->update();
    Canvas1->update();
    return paintedShapes() != before;
}

bool StageWindow::EditUndo_Action() { return finishStep(drawing ? moveLastShape(true) : EditSteps::undoLast(*this)); }

bool StageWindow::EditRedo_Action() { return finishStep(drawing ? moveLastShape(false) : EditSteps::redoLast(*this)); }
