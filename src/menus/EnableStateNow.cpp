/*
 * Takes a snapshot of the plot, the stage window and the clipboard as plain values, so the
 * enabling rules can decide without touching live objects. Whether there is a file to revert to
 * comes through a hook that setRevertible fills.
 */
#include "menus/EnableStateNow.h"

#include "app/StageView.h"
#include "document/PlotState.h"
#include "platform/Hook.h"
#include "plot/Plot.h"
#include "plot/StageItem.h"

namespace {
struct Table {
    Hook<bool()> revertible;
};
Hook<bool()> &revertible() {
    return hookTable<Table>().revertible;
}
} // namespace

void setRevertible(std::function<bool()> r) {
    installOnce<Table>();
    revertible() = std::move(r);
}

EnableState currentEnableState(const Plot &plot) {
    EnableState s;
    s.stage_open = StageView::isOpen();
    s.plot_changed = PlotState::changed();
    // Revert is offered only while there is a file to revert to.
    s.beensaved = revertible()();
    s.plot_name = plot.name;
    s.list_text = plot.listText;
    s.list_off = plot.listOff;
    s.open_recent_count = openRecentCount();
    // With no stage window these fields keep their defaults, so appEnabling sees no floor and
    // switches StageCreate on.
    if (const StageView *w = StageView::existing()) {
        s.name1 = w->plot.nameOnStage;
        s.drawing = w->isDrawing();
        s.rotate_open = w->rotation.open;
        s.drop = w->plot.hasCurtain;
        s.sides = w->plot.hasWings;
        s.that_stage = w->plot.hasFloor;
        s.stage_floor = !w->plot.floor.isNull();
    }
    s.clipboard_picture = clipboardHoldsPicture();
    s.items.reserve(plot.items.size());
    // Values go in by position, so they must follow PlacedItemFacts' member order; swapped bools
    // would still compile.
    for (const InstrumentPtr &item : plot.items)
        s.items.push_back({item->label, item->selected, item->note, item->imported, item->isagroup,
                           item->riser, item->reversed, item->ineligible});
    return s;
}
