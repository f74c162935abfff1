#pragma once
// A copy of the plot, kept whole so that Undo and Redo can put it back: the items (the very
// objects, in drawing order, each with its state) and every other part a save writes (floor,
// curtain, wings, legs, grid, drawing layer, input list and its band, stage-size label).
// Pictures and texts are shared rather than copied, so keeping one costs little.
//
// What a window shows beside the plot (its backdrop, the drawing layer as last painted, the
// size label) is no part of it: the window works that out from the plot put back. Nor is the
// window's size: a window is sized by the user and the desktop, not by editing, and a plot taken
// at another size is laid out again for the size the window has.
#include "plot/EditHistory.h"
#include "plot/Plot.h"

#include <memory>
#include <utility>
#include <vector>

class PlotSnapshot {
  public:
    // An item whose state `previous` holds unchanged shares that state rather than a copy.
    static PlotSnapshot of(const Plot &plot, const PlotSnapshot *previous = nullptr);
    // Puts `plot` back as it was taken: its parts, and its items (order and state) in place.
    void restore(Plot &plot) const;
    // The same items, in the same order and state.
    bool sameItems(const PlotSnapshot &other) const;
    // Items of which Save writes the same, in the same order (the very objects or not).
    bool itemsSaveAs(const PlotSnapshot &other) const;
    bool hasItems() const { return !items_.empty(); }
    // The plot's parts as taken (its item list is empty: the items are kept with their states).
    const Plot &parts() const { return plot_; }

  private:
    std::vector<std::pair<InstrumentPtr, std::shared_ptr<const ItemState>>> items_;
    Plot plot_;
};
