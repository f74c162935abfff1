/*
 * Converts between an item's place and its lock values: applyTo derives the place from the values
 * for a new canvas, and followPlace derives the values from the place after a move. While a floor
 * is shown the lock rules are suspended, and moveWithFloor shifts the items instead.
 */
#include "plot/LockRules.h"

#include "plot/Plot.h"
#include "plot/Relayout.h"
#include "plot/StageItem.h"

#include <cstdlib>

namespace LockRules {

bool floorHoldsItems(const Plot &plot) {
    return !plot.floorShown().isNull();
}

void applyTo(const Plot &plot, StageItem &item, QSize canvas) {
    if (floorHoldsItems(plot))
        return;
    const int W = canvas.width();
    const int H = canvas.height();
    if (item.LockRight)
        item.left = W - item.LockR;
    if (item.LockBottom)
        item.top = H - item.LockB;
    // Replaces a place set by the right lock above: a share of 0.25 on a canvas 1000 wide gives
    // 250.
    if (item.lockH)
        item.left = toInt32(item.centered * W);
    if (item.LockV)
        item.top = toInt32(item.middle * H);
}

void apply(Plot &plot, QSize canvas) {
    if (floorHoldsItems(plot))
        return;
    for (const InstrumentPtr &item : plot.items)
        applyTo(plot, *item, canvas);
}

void followPlace(StageItem &it, QSize canvas) {
    const int W = canvas.width();
    const int H = canvas.height();
    if (it.LockBottom)
        it.LockB = H - it.top;
    if (it.LockRight)
        it.LockR = W - it.left;
    // An empty canvas leaves the old share standing, since dividing by zero would destroy it.
    if (it.lockH && W > 0)
        it.centered = double(it.left) / W;
    if (it.LockV && H > 0)
        it.middle = double(it.top) / H;
}

void moveWithFloor(Plot &plot, QPoint by, bool stairsStay) {
    if (by.isNull())
        return;
    for (const InstrumentPtr &item : plot.items) {
        if (!item || (item->stair && stairsStay))
            continue;
        item->left += by.x();
        item->top += by.y();
    }
    // The drawing takes the same offset, so it stays lined up with the items.
    plot.drawing.moveBy(by);
}

void recordStairDistance(const Plot &plot, StageItem &stair, QSize canvas, int band, bool locked) {
    if (!locked || plot.floor.isNull() || plot.backdrop.isNull())
        return;
    const QPoint at = Relayout::floorCorner(plot, canvas, band);
    // Stored without sign, so the side of the corner the stair stands on is not recorded.
    stair.stairtop = std::abs(stair.top - at.y());
    stair.stairleft = std::abs(stair.left - at.x());
}

void recordStairDistances(Plot &plot, QSize canvas, int band, bool locked) {
    for (const InstrumentPtr &item : plot.items)
        if (item && item->stair)
            recordStairDistance(plot, *item, canvas, band, locked);
}

} // namespace LockRules
