#pragma once
// Copy, Cut and Paste of one item. The system clipboard carries only the picture; the item's
// base label and attributes stay in the program's clipboard record, so that Paste can rebuild an
// item from whatever picture the clipboard holds then. The record goes on to the next plot
// opened over this one, so that what was copied in one plot pastes into the next.
#include "plot/Plot.h"
#include "plot/StageItem.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace PlotClipboard {

// What a copy of an item takes from it besides its picture, place and label: the note's text,
// colour, size and weight, the turn, and the kinds (imported, not resizable, resized, riser,
// reversed). The note's font and alignment stay behind: a pasted note has neither.
void copyAttributes(const StageItem &from, StageItem &to);

// What Copy or Cut kept of the item besides its picture.
struct Record {
    QString onclip;       // the item's base label; empty when nothing was copied
    StageItem attributes; // what copyAttributes takes, on an item with no picture
};
Record &record();
// Nothing copied (the stage window closed with no plot opened over it).
void forget();

// The first item from the bottom that is selected or shows its resize grip, or end().
std::vector<InstrumentPtr>::iterator firstChosen(Plot &plot);
// The item's picture onto the system clipboard and the rest of it into the record.
void copy(const StageItem &item);
// Takes the first chosen item out of the plot after copying it; returns it and where it stood
// (nullptr and -1 when none is chosen).
std::pair<InstrumentPtr, int> cut(Plot &plot);
// The picture the system clipboard holds, when something was copied and it holds one; else null.
QImage pasteable();
// A new item from `image` (see-through parts become white) and the record: its label is the
// record's base label, for the caller to make unique; its place is the caller's.
InstrumentPtr itemFrom(const QImage &image);

} // namespace PlotClipboard
