/*
 * Captures a plot as item pointers paired with constant states, plus a copy of the remaining
 * parts, and puts it back or compares two captures. States that have not changed are shared
 * between successive snapshots, which saves memory and lets comparisons stop at equal pointers.
 */
#include "plot/PlotSnapshot.h"

#include <algorithm>

PlotSnapshot PlotSnapshot::of(const Plot &plot, const PlotSnapshot *previous) {
    PlotSnapshot s;
    const auto &items = plot.items;
    s.items_.reserve(items.size());
    std::size_t at = 0; // where the item would stand in `previous` if nothing came or went
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            continue;
        // Matching is by position: with A, B before and X, A, B now, nothing is shared, and each
        // item gets a new state.
        const bool kept = previous && at < previous->items_.size() &&
                          previous->items_[at].first == items[i] &&
                          previous->items_[at].second->matches(*items[i], int(i));
        s.items_.emplace_back(items[i],
                              kept ? previous->items_[at].second
                                   : std::make_shared<const ItemState>(ItemState::of(*items[i], int(i))));
        ++at;
    }
    // The items go with their states, not in the copy of the parts.
    s.plot_ = plot;
    s.plot_.items = {};
    return s;
}

void PlotSnapshot::restore(Plot &plot) const {
    // Taken out first because assigning `plot_`, whose list is empty, would overwrite it; the
    // emptied vector is then refilled in recorded order.
    std::vector<InstrumentPtr> items = std::move(plot.items);
    plot = plot_;
    items.clear();
    items.reserve(items_.size());
    for (const auto &[item, state] : items_) {
        ItemState::patch(*item, *state, ItemState::of(*item, state->order));
        items.push_back(item);
    }
    plot.items = std::move(items);
}

bool PlotSnapshot::sameItems(const PlotSnapshot &other) const {
    // Lists of different lengths compare unequal.
    return std::equal(items_.begin(), items_.end(), other.items_.begin(), other.items_.end(),
                      [](const auto &a, const auto &b) {
                          return a.first == b.first && (a.second == b.second || a.second->sameAs(*b.second));
                      });
}

bool PlotSnapshot::itemsSaveAs(const PlotSnapshot &other) const {
    // Unlike sameItems, this ignores which item objects hold the states.
    return std::equal(
        items_.begin(), items_.end(), other.items_.begin(), other.items_.end(),
        [](const auto &a, const auto &b) { return a.second == b.second || a.second->savesAs(*b.second); });
}
