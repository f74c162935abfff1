// Undo and Redo. With draw mode off they take back or bring back one recorded step, the
// whole of one action whatever is selected now (StageWindow_edithistory.cpp); in draw mode
// they move the last shape between the drawing layer's history arrays and its undone arrays.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"

#include <algorithm>
#include <array>

namespace {

// Moves the last entry of each `from` array to the end of the matching `to` array.
template <typename T> void moveLast(std::vector<T> &from, std::vector<T> &to) {
    if (from.size() > 1) {
        to.push_back(from.back());
        from.pop_back();
    }
}

// Whether or not a step was taken back or brought back, the menus follow.
bool finishStep(bool) {
    CommandDispatch::requestEnable();
    return true;
}

} // namespace

// The shapes the drawing layer paints (and saves).
std::size_t StageWindow::paintedShapes() const {
    return plot.oldx.size() + plot.oldstartrectx.size() + plot.oldcircx.size() + plot.fillx.size();
}

// Undo takes the last shape of its kind from the history arrays to the undone ones; Redo
// takes it back. A redone rectangle or oval is the rubber band again, an undone one clears it.
bool StageWindow::moveLastShape(bool undo) {
    const std::size_t before = paintedShapes();
    QStringList &fromWords = undo ? plot.shapeKinds : plot.lastdraw;
    QStringList &toWords = undo ? plot.lastdraw : plot.shapeKinds;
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
    // The outlines: four coordinate arrays each side, and the live shape a rectangle or an
    // oval leaves on the canvas.
    using Column = std::vector<std::int32_t>;
    struct Outline {
        const char *word;
        std::array<Column *, 4> done, undone;
        std::array<std::int32_t *, 4> live;
    };
    const Outline outlines[] = {
        {"line",
         {&plot.oldx, &plot.oldy, &plot.oldendx, &plot.oldendy},
         {&plot.newx, &plot.newy, &plot.newendx, &plot.newendy},
         {}},
        {"square",
         {&plot.oldstartrectx, &plot.oldstartrecty, &plot.oldendrectx, &plot.oldendrecty},
         {&plot.newstartrectx, &plot.newstartrecty, &plot.newendrectx, &plot.newendrecty},
         {&plot.startrectx, &plot.startrecty, &plot.moverectx, &plot.moverecty}},
        {"circle",
         {&plot.oldcircx, &plot.oldcircy, &plot.oldendcircw, &plot.oldendcirch},
         {&plot.newcircx, &plot.newcircy, &plot.newendcircw, &plot.newendcirch},
         {&plot.circx, &plot.circy, &plot.circw, &plot.circh}},
    };
    for (const Outline &o : outlines) {
        if (word != QLatin1String(o.word) || (undo ? o.done : o.undone)[0]->size() <= 1)
            continue;
        for (std::size_t i = 0; i < 4; ++i)
            shift(*o.done[i], *o.undone[i]);
        for (std::size_t i = 0; i < 4; ++i)
            if (o.live[i])
                *o.live[i] = undo ? 0 : o.done[i]->back();
    }
    if (word == QLatin1String("fill") && (undo ? plot.fillx : plot.newfillx).size() > 1) {
        shift(plot.fillx, plot.newfillx);
        shift(plot.filly, plot.newfilly);
        shift(plot.fillc, plot.newfillc);
    }
    drawcanvas->update();
    Canvas1->update();
    return paintedShapes() != before;
}

bool StageWindow::EditUndo_Action() { return finishStep(drawing ? moveLastShape(true) : EditSteps::undoLast(*this)); }

bool StageWindow::EditRedo_Action() { return finishStep(drawing ? moveLastShape(false) : EditSteps::redoLast(*this)); }
