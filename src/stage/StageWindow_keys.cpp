// The stage canvas's keys: Return or Enter ends curtain adjust mode, and otherwise, as Space
// does, places what is armed; "]" and "[" select the next and the previous placed item alone;
// the arrows nudge the selected items (5 pixels with Shift), Backspace and Delete remove them;
// Undo takes either back whole. Escape anywhere in the window takes back an item armed for
// placing.
#include "app/Globals.h"
#include "insert/LoadInWindow.h"
#include "menus/CommandDispatch.h"
#include "stage/StageAccessible.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <algorithm>

bool StageWindow::Canvas1_KeyDown(QKeyEvent *key) {
    if (!key)
        return false;
    const int k = key->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (enter && adjust) {
        lose_adjust();
    } else if ((enter || k == Qt::Key_Space) && G.placing) {
        // Held down, the key would scatter copies while "Leave on Dock" keeps placing on.
        if (!key->isAutoRepeat())
            placeFromKeyboard();
        return true;
    }
    // Shift and "]" arrives as "}" where Shift makes a brace of the bracket key.
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool next = k == Qt::Key_BracketRight || (shift && k == Qt::Key_BraceRight);
    const bool previous = k == Qt::Key_BracketLeft || (shift && k == Qt::Key_BraceLeft);
    if (next || previous) {
        selectNeighbour(next ? 1 : -1, shift);
        return true;
    }
    const bool remove = k == Qt::Key_Backspace || k == Qt::Key_Delete;
    const bool arrow = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Down || k == Qt::Key_Up;
    if (!remove && !arrow)
        return false;
    const int step = (key->modifiers() & Qt::ShiftModifier) ? 5 : 1;
    auto &items = Plot::current().items;
    // One key press is one step for Undo, however many items it moves or removes.
    EditHistory::current().beginEdit();
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        const InstrumentPtr item = items[std::size_t(n)];
        if (!item->selected)
            continue;
        if (arrow) {
            const int l = item->left;
            const int t = item->top;
            EditHistory::current().recordMove(item);
            QRect dirty;
            switch (k) {
            case Qt::Key_Left:
                item->left = l - step;
                dirty = QRect(item->left, t, item->width + step, item->height);
                break;
            case Qt::Key_Right:
                item->left = l + step;
                dirty = QRect(l, t, item->width + step, item->height);
                break;
            case Qt::Key_Down:
                item->top = t + step;
                dirty = QRect(l, t, item->width, item->height + step);
                break;
            default:
                item->top = t - step;
                dirty = QRect(l, item->top, item->width, item->height + step);
                break;
            }
            item->selected = true;
            Canvas1->update(dirty);
        }
        if (remove) {
            items.erase(items.begin() + n);
            EditHistory::current().recordRemove(item, n);
            Canvas1->update(item->box());
            was = true;
        }
    }
    EditHistory::current().endEdit();
    // A nudge that moved the item in focus to another foot is read, as is a delete.
    describeSelection();
    return false;
}

// Where the keyboard places: at the pointer while it rests on the stage floor, as a click
// there would, else in the middle of the floor above the input-list band.
QPoint StageWindow::keyboardPlacePoint() const {
    const QRect floor(0, 0, Canvas1->width(), std::max(1, Canvas1->height() - G.band_height));
    const QPoint global = QCursor::pos();
    const QWidget *under = QApplication::widgetAt(global);
    const QPoint local = Canvas1->mapFromGlobal(global);
    if (under && (under == Canvas1 || Canvas1->isAncestorOf(under)) && floor.contains(local))
        return local;
    return floor.center();
}

// The placing click, press and release, made from the keyboard.
void StageWindow::placeFromKeyboard() {
    const QPoint at = keyboardPlacePoint();
    const InstrumentPtr item = placeItem(at.x(), at.y());
    endPlacing();
    if (item) {
        // The placed item is selected alone: a keyboard user has no pointer to pick it out
        // with, and the arrows, which move the selected items, then bring it into place.
        for (const InstrumentPtr &it : Plot::current().items)
            it->selected = it == item;
        CommandDispatch::requestEnable();
    }
    describeSelection();
    Canvas1->update();
}

// Walks the selection through the items in painting order, round from the last to the
// first: the next after the topmost selected item, or the one before the lowest. Alone, that
// item becomes the selection; added, it joins it, and the walk passes over the items already
// selected. Like a click, selecting changes nothing that is saved.
void StageWindow::selectNeighbour(int step, bool add) {
    const auto &items = Plot::current().items;
    const int count = int(items.size());
    int from = step > 0 ? -1 : count;
    for (int n = 0; n < count; ++n) {
        if (!items[std::size_t(n)]->selected)
            continue;
        if (step < 0) {
            from = n;
            break;
        }
        from = n;
    }
    // Hidden items are not on the plot as shown; the walk passes them by.
    int to = -1;
    for (int tries = 0, n = from; tries < count; ++tries) {
        n = ((n + step) % count + count) % count;
        const instrument &it = *items[std::size_t(n)];
        if (it.seen && !(add && it.selected)) {
            to = n;
            break;
        }
    }
    if (to < 0)
        return;
    for (int n = 0; n < count; ++n)
        if (!add || n == to)
            items[std::size_t(n)]->selected = n == to;
    describeSelection();
    CommandDispatch::requestEnable();
    Canvas1->update();
}

// A screen reader follows the selection: the item it moved to takes the reader's focus.
void StageWindow::describeSelection() {
    if (Canvas1)
        StageAccessible::selectionChanged(Canvas1);
}

// The item chosen from a menu waits for its click on the stage; Escape, where the user chose it,
// takes it back as the palette's Cancel does (the palette answers Escape too when in front).
void StageWindow::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (LoadInWindow *palette = LoadInWindow::existing(); palette && palette->takeBackArmed()) {
            e->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}
