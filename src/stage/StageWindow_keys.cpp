// The stage canvas's keys: Return or Enter ends curtain adjust mode, the arrows nudge the
// selected items (5 pixels with Shift), Backspace and Delete remove them; Undo takes either
// back whole. Escape anywhere in the window takes back an item armed for placing.
#include "app/Globals.h"
#include "insert/LoadInWindow.h"
#include "stage/StageWindow.h"

#include <QKeyEvent>

bool StageWindow::Canvas1_KeyDown(QKeyEvent *key) {
    if (!key)
        return false;
    const int k = key->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && adjust)
        lose_adjust();
    const bool remove = k == Qt::Key_Backspace || k == Qt::Key_Delete;
    const bool arrow = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Down || k == Qt::Key_Up;
    if (!remove && !arrow)
        return false;
    const int step = (key->modifiers() & Qt::ShiftModifier) ? 5 : 1;
    auto &items = G.stage_items;
    // One key press is one step for Undo, however many items it moves or removes.
    beginEdit();
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        const InstrumentPtr item = items[std::size_t(n)];
        if (!item->selected)
            continue;
        if (arrow) {
            const int l = item->left;
            const int t = item->top;
            recordMove(item);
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
            G.doc_changed = true;
            Canvas1->update(dirty);
        }
        if (remove) {
            items.erase(items.begin() + n);
            recordRemove(item, n);
            Canvas1->update(item->box());
            G.doc_changed = true;
            was = true;
        }
    }
    endEdit();
    return false;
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
