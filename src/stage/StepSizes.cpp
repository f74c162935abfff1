/*
 * Keeps at most one pair of sizes per history place and matches on both place and present size.
 */
#include "stage/StepSizes.h"

#include <QUndoStack>
#include <algorithm>

StepSizes::Place StepSizes::placeIn(const QUndoStack &steps) {
    const int index = steps.index();
    // With no step done there is no last command; at index 3 it is command(2).
    return {index, index > 0 ? steps.command(index - 1) : nullptr};
}

void StepSizes::grew(Place from, QSize shown, QSize grown) {
    std::erase_if(kept_, [&from](const Kept &k) { return k.place == from; });
    kept_.push_back({from, shown, grown});
}

QSize StepSizes::shownAt(Place at, QSize now) const {
    const auto found =
        std::find_if(kept_.begin(), kept_.end(), [&at](const Kept &k) { return k.place == at; });
    return found != kept_.end() && found->grown == now ? found->shown : QSize();
}
