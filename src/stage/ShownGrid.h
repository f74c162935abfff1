#pragma once
// The grid follows the stage area it covers (the canvas above the band, or the floor as shown):
// the window lays it out again wherever that changes, and the paint only shows it.
class StageWindow;

void layOutShownGrid(StageWindow &w);
