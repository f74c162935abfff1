#pragma once
// What a screen reader meets on the stage: the canvas is a container whose children are the
// placed items, each named by what it is and where it stands, in the stage's units, with its
// selected state. The item the selection last moved to holds the reader's focus, so that
// placing, walking with "]" and "[", adding with Shift and deleting are spoken; what is armed
// for placing is part of the stage's name while it waits for its click.
#include "stage/instrument.h"

#include <QString>

class CanvasControl;

namespace StageAccessible {

// Makes `canvas` (the stage window's Canvas1) the reader's view of the plot: installs the
// interface factory once, and gives the reader's focus back to the current item whenever the
// canvas takes the keys.
void attach(CanvasControl *canvas);

// The selection, or the place of the item in focus, may have changed: the newly selected item
// takes the reader's focus (the stage itself when nothing is selected any more), and a moved
// item in focus says its new place.
void selectionChanged(CanvasControl *canvas);

// Something else is armed for placing (or nothing): the stage's name says so, once.
void armedChanged();

// The words for a catalogue label ("P_bass.2" is "Electric Bass 2"): the menu path of the item
// under its top menu, the view suffix dropped; the label itself, underscores as spaces, when no
// menu item places it.
QString readableLabel(const QString &nom);

// "Electric Bass, 6 ft from the left, 4 ft from the front": what the item is and where its
// middle stands on a floor whose front edge is `floorBottom` pixels down the canvas.
QString itemName(const instrument &item, int floorBottom, bool metric);

} // namespace StageAccessible
