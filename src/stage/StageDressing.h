#pragma once
// The dressing and the layout for a new canvas size as the stage runs them: the plot's own steps
// (plot/Dressing.h, plot/Relayout.h) in turn with what the window does between them. Letting the
// curtain down over a floor grows the canvas before the next step reads its size, showing a
// backdrop can grow it again and lay out the grid, and every change ends with the dressing shown.
// `band` is the height of the list band under the stage area.
#include "app/PlotScreen.h"

struct Plot;

namespace StageDressing {

// The curtain let down: across the stage, or over the floor in use, composed on it.
void lowerCurtain(Plot &plot, PlotScreen &view, int band);
// The curtain taken down, and a floor in use laid out again without it.
void raiseCurtain(Plot &plot, PlotScreen &view, int band);
// The curtain taken down with its wings and legs.
void undress(Plot &plot, PlotScreen &view);

// The wings hung from the curtain's depth, or composed on the floor with the curtain.
void hangWings(Plot &plot, PlotScreen &view, int band);
// The wings taken off, and the floor composed with the curtain alone.
void takeWingsOff(Plot &plot, PlotScreen &view, int band);
// The strip of `count` legs hung (see Dressing::hangLegs), or taken off.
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

// ---- A new canvas size ----
// Every step of a resize: the floor centred again as the backdrop (its locked stairs with it),
// the curtain across the whole stage while its ends are the window's or else kept as set, and
// the items by their lock rules.
void forCanvas(Plot &plot, PlotScreen &view, int band, bool curtainSetByHand, bool stairsLocked);
// The end of a resize: the grid and the dressing for the new size, then the items by their lock
// rules.
void afterResize(Plot &plot, PlotScreen &view, int band);
// The wings (or the legs with their wing edge) hung again for a canvas `canvasHeight` high
// (a new list band height).
void wingsForBand(Plot &plot, PlotScreen &view, int canvasHeight, int band);
// The depth handle dragged `dy` pixels: the depth (kept within 0 to 300), then the curtain, the
// legs and the wings laid out for it, the same depth a reopened plot lays them out for.
void dragDepth(Plot &plot, PlotScreen &view, int band, int dy);

} // namespace StageDressing
