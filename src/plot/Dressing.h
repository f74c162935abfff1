#pragma once
// The stage's dressing as edits of the plot: the backdrop curtain let down and raised, the wings
// and the legs hung beside it, and a floor composed with them. Each changes the plot alone; it
// asks the view for the canvas's size (and to grow it where the dressing needs room), hands it
// the backdrop it composed, and tells it when the dressing changed so that it shows it.
// `band` is the height of the list band under the stage area.
#include "platform/Picture.h"

struct Plot;
class PlotScreen;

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

// The curtain let down: across the stage, or over the floor in use, composed on it.
void lowerCurtain(Plot &plot, PlotScreen &view, int band);
// The curtain goes and its end handles return to the edges of a stage `stageWidth` wide.
void takeDownCurtain(Plot &plot, int stageWidth);
// The curtain taken down, and a floor in use laid out again without it.
void raiseCurtain(Plot &plot, PlotScreen &view, int band);
// The curtain taken down with its wings and legs.
void undress(Plot &plot, PlotScreen &view);

// The wings hung from the curtain's depth, or composed on the floor with the curtain.
void hangWings(Plot &plot, PlotScreen &view, int band);
// The wings taken off, and the floor composed with the curtain alone.
void takeWingsOff(Plot &plot, PlotScreen &view, int band);

// The legs strips' width: composed over a dressed floor, each reaches this much less the wing's
// width into the floor from its side.
constexpr int kLegsWidth = 95;

// The right legs strip: `count` - 1 legs spaced down it, the Grande piece at its foot and, with
// `wingEdge`, the wing's edge on its outer side; held to 0 .. 7. With a dressed floor the
// curtain and both strips are composed on it.
void hangLegs(Plot &plot, PlotScreen &view, int band, int count, bool wingEdge);
void takeLegsOff(Plot &plot, PlotScreen &view);

// ---- The Curtain and Legs commands ----
// Backdrop: the curtain let down, or raised while it is down.
void toggleCurtain(Plot &plot, PlotScreen &view, int band);
// Wings: the wings hung, or taken off with the legs.
void toggleWings(Plot &plot, PlotScreen &view, int band);
// A Legs item: the strip of `count` legs hung, or, while it is the strip in use, taken off with
// the wings hung again alone.
void chooseLegs(Plot &plot, PlotScreen &view, int band, int count);

} // namespace Dressing
