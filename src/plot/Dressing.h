#pragma once
// The stage's dressing as edits of the plot: the backdrop curtain let down and raised, the wings
// and the legs hung beside it, and a floor composed with them. Each changes the plot alone for
// the canvas size it is given and says whether it composed a new backdrop; the window's side
// (stage/StageDressing.h) shows it, grows the canvas where the dressing needs room, and shows the
// dressing changed. `band` is the height of the list band under the stage area.
#include "platform/Picture.h"

#include <QSize>

struct Plot;

namespace Dressing {

// The right wing, "wingright.png" stretched to `height` pixels (at least one), see-through.
Picture rightWing(int height);
// The left wing: the right one mirrored, see-through.
Picture leftWingOf(const Picture &right);
// Both wings hung `height` pixels long.
void cutWings(Plot &plot, int height);
// The wings run from the curtain's top down to this far above the stage area's foot.
constexpr int kWingFoot = 26;
// How long the wings hang from the curtain's depth on a canvas `canvasHeight` high over a list
// band `band` high: what the stage hangs and a save stores.
int wingLength(const Plot &plot, int canvasHeight, int band);

// ---- The curtain let down ----
// Over a floor, the curtain is composed on it when it has none yet and the catalogue has its
// picture.
bool curtainGoesOverFloor(const Plot &plot);
// The floor with the curtain begun, blank, wide enough for the floor and both wings: returns
// its width, which the canvas must reach.
int beginCurtainOverFloor(Plot &plot);
// The curtain cut `width` wide and composed over the floor.
void composeCurtainOverFloor(Plot &plot, int width);
// The floor with its curtain placed in the stage area of `canvas` and composed as the backdrop.
void placeCurtainOverFloor(Plot &plot, QSize canvas, int band);
// The wings and the curtain's end handles at the ends of the curtain composed over the floor,
// centred on a canvas `canvasWidth` wide.
void curtainEndsOverFloor(Plot &plot, int canvasWidth);
// Where the grid takes the floor's top as the curtain over the floor is let down.
void floorTopUnderGrid(Plot &plot, QSize canvas, int band);
// With no floor: the curtain across a stage `stageWidth` wide, when it is not down already.
void curtainAcrossStage(Plot &plot, int stageWidth);

// The curtain goes and its end handles return to the edges of a stage `stageWidth` wide.
void takeDownCurtain(Plot &plot, int stageWidth);
// The curtain taken down, and a floor in use laid out again without it: returns whether it
// composed a new backdrop.
bool raiseCurtain(Plot &plot, QSize canvas, int band);
// The curtain taken down with its wings and legs.
void undress(Plot &plot, int stageWidth);

// The wings hung from the curtain's depth, or composed on the floor with the curtain: returns
// whether it composed a new backdrop.
bool hangWings(Plot &plot, QSize canvas, int band);
// The floor composed with the curtain alone: returns whether it composed a new backdrop.
bool composeWithoutWings(Plot &plot, QSize canvas, int band);
// The wings' pictures taken off.
void dropWings(Plot &plot);

// The legs strips' width: composed over a dressed floor, each reaches this much less the wing's
// width into the floor from its side.
constexpr int kLegsWidth = 95;

// The right legs strip: `count` - 1 legs spaced down it, the Grande piece at its foot and, with
// `wingEdge`, the wing's edge on its outer side; held to 0 .. 7. With a dressed floor the
// curtain and both strips are composed on it: returns whether it composed a new backdrop.
bool hangLegs(Plot &plot, QSize canvas, int band, int count, bool wingEdge);
void takeLegsOff(Plot &plot);

} // namespace Dressing
