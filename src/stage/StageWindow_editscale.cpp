// Scale to Stage: selected items reduced to stage scale (their full-size picture kept) and
// given back their full size. Notes and risers are never scaled. One command is one step for
// Undo.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "catalogue/ViewDictionary.h"
#include "menus/CommandDispatch.h"
#include "platform/ImageKit.h"
#include "stage/EditHooks.h"

namespace {

// The item's current picture is the view under its whole label.
void storeView(const instrument &item) {
    if (ViewDictionary *views = ViewDictionary::inUse())
        views->set(item.nom, item.p);
}

} // namespace

bool StageWindow::ScaletoStageDo_Action() {
    scale_this(QStringLiteral("yes"));
    return true;
}

bool StageWindow::ScaletoStageUndo_Action() {
    scale_this(QStringLiteral("no"));
    return true;
}

// Do moves a reduced item right and down by a quarter of its new size and Undo moves it back
// by a fifth of its full size (0.25 x 0.8 = 0.2), so the two moves cancel.
void StageWindow::scale_this(const QString &how) {
    const bool doIt = how == QLatin1String("yes");
    std::vector<InstrumentPtr> selected;
    for (const InstrumentPtr &item : Plot::current().items)
        if (item && item->selected)
            selected.push_back(item);
    const EditHistory::States before = statesOf(selected);
    for (const InstrumentPtr &item : Plot::current().items) {
        if (!item || !item->selected)
            continue;
        item->selected = item->toresize = item->inside = false;
        if (item->note || item->riser)
            continue;
        if (doIt && !item->scaled) {
            inserting.handScaledCopyBack = true;
            const Picture reduced = EditHooks::reduceToStage(item->p);
            inserting.handScaledCopyBack = false;
            if (reduced.isNull())
                continue;
            item->oldpic = item->p;
            item->p = reduced;
            item->width = reduced.width();
            item->height = reduced.height();
            storeView(*item);
            item->left = toInt32(item->left + 0.25 * item->width);
            item->top = toInt32(item->top + 0.25 * item->height);
            item->scaled = true;
        } else if (!doIt && item->scaled) {
            if (!item->oldpic.isNull()) {
                item->p = item->oldpic;
                item->width = item->p.width();
                item->height = item->p.height();
                storeView(*item);
                item->left = toInt32(item->left - 0.2 * item->width);
                item->top = toInt32(item->top - 0.2 * item->height);
            } else {
                // Placed reduced, with no full-size picture kept: enlarged from its top-left.
                const int w = std::max(1, toInt32(item->p.width() * 1.25));
                const int h = std::max(1, toInt32(item->p.height() * 1.25));
                ImageKit big(item->p);
                big.scale(w, h);
                item->p = big.CopyPicture();
                item->width = w;
                item->height = h;
                storeView(*item);
            }
            item->scaled = false;
        }
    }
    recordChanges(before);
    if (plot.gridShown)
        do_grid(toInt32(plot.gridStep));
    Canvas1->update();
    CommandDispatch::requestEnable();
}
