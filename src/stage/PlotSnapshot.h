#pragma once
// The plot as the stage window and the application hold it, kept whole so that Undo and Redo
// can put it back: the items (the very objects, in drawing order, each with its state) and
// every other part a save writes (floor, curtain, wings, legs, grid, drawing layer, input list
// and its band, stage-size label), with the pictures the stage shows for them. Pictures and
// texts are shared rather than copied, so keeping one costs little.
//
// The window's size is not put back with it: a window is sized by the user and the desktop, not
// by editing. A plot taken at another size is laid out again for the size the window has.
#include "plot/Plot.h"
#include "plot/EditHistory.h"
#include "plot/StageView.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class PlotSnapshot {
  public:
    // An item whose state `previous` holds unchanged shares that state rather than a copy.
    static PlotSnapshot of(StageView &w, const PlotSnapshot *previous = nullptr);
    // The same, of the open stage window (one must be open).
    static PlotSnapshot ofOpenWindow(const PlotSnapshot *previous = nullptr);
    // Puts the whole plot back as it was taken.
    void restore(StageView &w) const;
    // Puts back all but the items.
    void restoreParts(StageView &w) const;
    // The items as they stood (order and state), restored in place.
    void restoreItems(StageView &w) const;
    // The same items, in the same order and state.
    bool sameItems(const PlotSnapshot &other) const;

  private:
    // Copies every part between the snapshot and the window, in the direction given.
    void mirror(StageView &w, bool toWindow);

    std::vector<std::pair<InstrumentPtr, std::shared_ptr<const ItemState>>> items_;
    // The plot's own parts (floor, curtain and its handles, wings, legs, grid, drawing layer,
    // labels) and the stage size it was laid out for.
    Plot plot_;
    // What the window shows of them: the canvas's backdrop, the left legs, the stage-size
    // label, the drawing layer as last painted.
    StageView::ShownParts shown_;
    // Plot identity and scaling
    bool scale_to_stage_ = false;
};
