#include "stage/PlotSnapshot.h"
#include "plot/Plot.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"
#include "plot/InputListHooks.h"
#include "menus/MenuMarks.h"

#include <algorithm>

namespace {

// Copies `from` into `to`: one direction of the mirror.
template <class T> void pass(T &snapshot, T &window, bool toWindow) {
    if (toWindow)
        window = snapshot;
    else
        snapshot = window;
}

} // namespace

PlotSnapshot PlotSnapshot::of(StageView &w, const PlotSnapshot *previous) {
    PlotSnapshot s;
    const auto &items = Plot::current().items;
    s.items_.reserve(items.size());
    std::size_t at = 0; // where the item would stand in `previous` if nothing came or went
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            continue;
        const bool kept = previous && at < previous->items_.size() && previous->items_[at].first == items[i] &&
                          previous->items_[at].second->matches(*items[i], int(i));
        s.items_.emplace_back(items[i], kept ? previous->items_[at].second
                                             : std::make_shared<const ItemState>(ItemState::of(*items[i], int(i))));
        ++at;
    }
    s.mirror(w, false);
    s.shown_ = w.shownParts();
    return s;
}

PlotSnapshot PlotSnapshot::ofOpenWindow(const PlotSnapshot *previous) {
    return of(*StageView::existing(), previous);
}

void PlotSnapshot::mirror(StageView &w, bool to) {
    // The plot's parts pass here; its items, kept with their states, go their own way
    // (restoreItems), so they are set aside rather than copied.
    std::vector<InstrumentPtr> items = std::move(w.plot.items);
    pass(plot_, w.plot, to);
    w.plot.items = std::move(items);

    pass(scale_to_stage_, G.scale_to_stage, to);
}

void PlotSnapshot::restoreItems(StageView &w) const {
    auto &items = Plot::current().items;
    for (const InstrumentPtr &item : items)
        if (item)
            w.repaintStage(item->box());
    items.clear();
    items.reserve(items_.size());
    for (const auto &[item, state] : items_) {
        ItemState::patch(*item, *state, ItemState::of(*item, state->order));
        items.push_back(item);
    }
    w.noteItemsTouched();
    w.repaintStage();
}

bool PlotSnapshot::sameItems(const PlotSnapshot &other) const {
    return std::equal(items_.begin(), items_.end(), other.items_.begin(), other.items_.end(),
                      [](const auto &a, const auto &b) {
                          return a.first == b.first && (a.second == b.second || a.second->sameAs(*b.second));
                      });
}

void PlotSnapshot::restoreParts(StageView &w) const {
    // Toward the window the mirror only reads the snapshot.
    const_cast<PlotSnapshot *>(this)->mirror(w, true);
    // What the drawing layer and the grid painted last was drawn from the parts replaced.
    w.showParts(shown_);

    MenuMarks::markDressing(plot_);

    // The list window shows the list put back, so that what it shows stays the plot's.
    const InputListHooks::Hooks &hooks = InputListHooks::hooks();
    if (hooks.setText)
        hooks.setText(plot_.listText);
    if (hooks.showStoredPage)
        hooks.showStoredPage();
    if (hooks.plotPutBack)
        hooks.plotPutBack();

    w.repaintStage();
    w.repaintDrawing();
    CommandDispatch::requestEnable();
}

void PlotSnapshot::restore(StageView &w) const {
    restoreParts(w);
    restoreItems(w);
    // Taken at another size: the window's own controls and the stage follow the size it has
    // now, as they do when the window is resized.
    w.followCanvasSize(plot_.canvasSize);
}
