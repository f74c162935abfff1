#pragma once
// "Write To Stage": the free-text input list written onto the stage's band.
#include "output/ListBandLayout.h"

class StageView;
struct Plot;

// The plot's free-text list as the band of a window W wide and B high shows it now, in the
// editor's font and text options.
FreeTextBand freeTextBand(const Plot &plot, int W, int B);

// The plot's band picture laid out again from the list as last written, for the plot's list
// style and the stage `view` shows, as wide as the stage is (the window is not widened): what
// the band shows wherever one of those changes apart from "Write To Stage" (Undo, Redo). The
// window width that would show more of the list (0 when it fits).
int layOutBand(StageView &view);

// The widest stage the window showing `view` can take on its screen: the list widens it no
// further.
int widestStage(StageView &view);

// The list as typed becomes the list the band shows: the plot's band picture is laid out again
// for the stage `view` shows, and the window widens, a column at a time, for a list that needs
// more columns than it is wide.
void writeList(StageView &view);
