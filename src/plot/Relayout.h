#pragma once
// The plot laid out again for a new canvas size: the floor centred again as the backdrop with
// its locked stairs, the curtain spread across the stage or kept as the user set it, wings and
// legs hung for the new height, the grid, and the items by their lock rules. Each changes the
// plot alone for the canvas size it is given; the window's side (stage/StageDressing.h) runs them
// in turn with what it shows. `band` is the height of the list band under the stage area.
#include <QPoint>
#include <QSize>

struct Plot;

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

// The floor centred again on `canvas` and composed as the backdrop.
void centreFloor(Plot &plot, QSize canvas, int band);
// Where the grid takes the floor's top while the floor is laid out again.
void floorTopUnderGrid(Plot &plot);
// The curtain across a whole stage `canvasWidth` wide while its ends are the window's, with the
// depth handle in the middle.
void curtainAcrossCanvas(Plot &plot, int canvasWidth);
// The curtain kept as the user set it, with the depth handle between its ends.
void curtainBetweenEnds(Plot &plot);
// The wings hang from the curtain's ends (without a curtain picture the handles still say how
// wide the curtain is).
void wingsAtCurtain(Plot &plot);

// ---- The curtain's handles ----
// The depth handle dragged `dy` pixels: the depth (kept within 0 to 300) and the curtain cut
// for it; the legs and the wings are hung again for it after.
void dragDepth(Plot &plot, int dy);
// The left end handle dragged `dx` pixels on a canvas `canvasWidth` wide; with `mirrored` both
// ends move about the curtain's middle.
void dragLeftEnd(Plot &plot, int dx, bool mirrored, int canvasWidth);
// The right end handle, likewise.
void dragRightEnd(Plot &plot, int dx, bool mirrored, int canvasWidth);

} // namespace Relayout
