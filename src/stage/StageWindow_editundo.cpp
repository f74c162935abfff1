// Undo and Redo. With draw mode off they walk the window's list of changed item names and
// each item's stack of earlier positions; in draw mode they move the last shape between the
// drawing layer's history arrays and its undone arrays.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"

#include <algorithm>

namespace {

int selectedCount() {
    return int(std::count_if(G.stage_items.begin(), G.stage_items.end(),
                             [](const InstrumentPtr &i) { return i && i->selected; }));
}

bool sameName(const instrument &item, const QString &name) {
    return item.nom.compare(name, Qt::CaseInsensitive) == 0;
}

// Moves the last entry of each `from` array to the end of the matching `to` array.
template <typename T> void moveLast(std::vector<T> &from, std::vector<T> &to) {
    if (from.size() > 1) {
        to.push_back(from.back());
        from.pop_back();
    }
}

} // namespace

bool StageWindow::EditUndo_Action() {
    if (drawing) {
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
    } else {
        auto &items = G.stage_items;
        const int count = selectedCount();
        if (count < 2) {
            if (!culprit.isEmpty()) {
                const QString name = culprit.takeLast();
                suspect.append(name);
                for (int i = int(items.size()) - 1; i >= 0; --i) {
                    if (items[std::size_t(i)] && sameName(*items[std::size_t(i)], name)) {
                        InstrumentPtr keep = items[std::size_t(i)];
                        keep->do_undo(i);
                        break;
                    }
                }
            }
        } else {
            // One pass more than the selection: the change recorded before the group's last
            // move is taken back with it.
            for (int pass = 0; pass <= count; ++pass) {
                if (culprit.isEmpty())
                    break;
                const QString name = culprit.takeLast();
                suspect.append(name);
                for (int i = int(items.size()) - 1; i >= 0; --i) {
                    if (i < int(items.size()) && items[std::size_t(i)] &&
                        sameName(*items[std::size_t(i)], name)) {
                        InstrumentPtr keep = items[std::size_t(i)];
                        keep->do_undo(i);
                    }
                }
            }
        }
    }
    G.doc_changed = true;
    CommandDispatch::requestEnable();
    return true;
}

bool StageWindow::EditRedo_Action() {
    if (drawing) {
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
    } else {
        auto &items = G.stage_items;
        const int count = selectedCount();
        if (count < 2) {
            if (!suspect.isEmpty()) {
                const QString name = suspect.takeLast();
                for (int i = int(items.size()) - 1; i >= 0; --i) {
                    if (items[std::size_t(i)] && sameName(*items[std::size_t(i)], name)) {
                        items[std::size_t(i)]->do_redo();
                        break;
                    }
                }
            }
        } else {
            for (int pass = 0; pass <= count; ++pass) {
                if (suspect.isEmpty())
                    break;
                const QString name = suspect.takeLast();
                for (int i = int(items.size()) - 1; i >= 0; --i)
                    if (items[std::size_t(i)] && sameName(*items[std::size_t(i)], name))
                        items[std::size_t(i)]->do_redo();
            }
        }
    }
    G.doc_changed = true;
    CommandDispatch::requestEnable();
    return true;
}
