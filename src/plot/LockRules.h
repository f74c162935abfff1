#pragma once
// Where the plot's items go when the stage changes size: items locked to the stage's edges or
// to a share of its size follow them, and on a floor in use every item keeps its place on the
// floor instead.
#include <QPoint>
#include <QSize>

struct Plot;
class StageItem;

namespace LockRules {

// A floor in use is what the items stand on: a new stage size moves them with it.
bool floorHoldsItems(const Plot &plot);
// Items move by their lock rules for a canvas of `canvas` (none while a floor holds them):
// right, bottom, then horizontal and vertical, a later rule overriding an earlier one.
void apply(Plot &plot, QSize canvas);
// The same for one item.
void applyTo(const Plot &plot, StageItem &item, QSize canvas);
// The values of the rules the item holds follow its place on a canvas of `canvas` now (after
// it moved), so that the rules keep it where it stands.
void followPlace(StageItem &item, QSize canvas);
// Every item goes `by` with the floor, and what was drawn on it; stairs unlocked from the
// floor (`stairsStay`) stay where the user put them.
void moveWithFloor(Plot &plot, QPoint by, bool stairsStay);

// Records how far a stair stands from the floor's corner while stairs are locked to the floor,
// in whole pixels, so a resize or a reopen leaves it where it was. With stairs not locked to
// the floor (`locked` false) nothing is recorded.
void recordStairDistance(const Plot &plot, StageItem &stair, QSize canvas, int band, bool locked);
// The same for every stair of the plot: as stairs are locked to the floor again, and as a floor
// comes into use (stairs set before it stay where they stand, and from then on keep their place
// on it).
void recordStairDistances(Plot &plot, QSize canvas, int band, bool locked);

} // namespace LockRules
