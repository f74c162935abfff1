#pragma once
// "Write To Stage": the free-text input list written onto the stage's band.
#include "output/ListBandLayout.h"

class StageView;

// The plot's free-text list as the band of a window W wide and B high shows it now, in the
// editor's font and text options.
FreeTextBand freeTextBand(int W, int B);

// The list as typed becomes the list the band shows: the plot's band picture is laid out again
// for the stage `view` shows, and the window widens, a column at a time, for a list that needs
// more columns than it is wide.
void writeList(StageView &view);
