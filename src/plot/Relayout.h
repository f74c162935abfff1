#pragma once
// The plot laid out again for a new canvas size: the floor centred again as the backdrop with
// its locked stairs, the curtain spread across the stage or kept as the user set it, wings and
// legs hung for the new height, the grid, and the items by their lock rules. Each changes the
// plot alone; the view is asked only for what it shows (the backdrop, a repaint). `band` is the
// height of the list band under the stage area.
#include <QPoint>
#include <QSize>

struct Plot;
class PlotScreen;

namespace Relayout {

// The top-left corner of the floor in use (with the curtain composed on it while that is down)
// as the backdrop shows it on a canvas of `canvas`: stairs are measured from it and put back
// against it.
QPoint floorCorner(const Plot &plot, QSize canvas, int band);

// The stairs locked to the floor stand at their distances from its corner as the backdrop shows
// it now (the floor centred again, or moved by the curtain composed on it).
void stairsToFloor(Plot &plot, QSize canvas, int band);

// The plot follows the canvas from the size it was laid out for to `canvas`: the curtain's right
// end keeps its distance from the right edge while it follows it (no floor, not set by hand),
// and on a floor the items keep their places on it (stairs unlocked from the floor stay, unless
// `stairsLocked`). Returns how far the floor moved.
QPoint followCanvas(Plot &plot, QSize canvas, int band, bool curtainSetByHand, bool stairsLocked);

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

// ---- The curtain's handles ----
// The depth handle dragged `dy` pixels: the depth (kept within 0 to 300), then the curtain, the
// legs and the wings laid out for it, the same depth a reopened plot lays them out for.
void dragDepth(Plot &plot, PlotScreen &view, int band, int dy);
// The left end handle dragged `dx` pixels on a canvas `canvasWidth` wide; with `mirrored` both
// ends move about the curtain's middle.
void dragLeftEnd(Plot &plot, int dx, bool mirrored, int canvasWidth);
// The right end handle, likewise.
void dragRightEnd(Plot &plot, int dx, bool mirrored, int canvasWidth);

} // namespace Relayout
