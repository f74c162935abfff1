#pragma once
// The stage floor on the plot: laid under the items, built, imported, got back from the library
// and taken off. Each floor lies centred left to right, at the top of the stage area or in its
// middle (the plot's floorAtTop). These change the plot and ask the view only to show it; what asks the
// user first is bound with the Stage menu's commands (dialogs/FloorCommands.h).
#include "platform/Picture.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

class Plot;
class StageView;
class StageItem;

namespace FloorPlacing {

// Composes `floor` into the plot's backdrop at its alignment, shows it, and returns its top.
std::int32_t place(Plot &plot, StageView &view, const Picture &floor, int band);

// The floor in use leaves the plot with the curtain and grid laid on it (the library keeps its
// floors). True when the grid was shown: it went with the floor.
bool takeOff(Plot &plot, StageView &view);

// The floor built at `size` (Stage > Create) goes on the stage, the stage grown to show it
// whole above the list band. `step` is called between the drawing's steps.
void build(Plot &plot, StageView &view, QSize size, int band, const std::function<void()> &step);

// The picture `image` goes on the stage as a floor `stageWidth` units wide. Nothing changes
// unless it fits: the answer is then empty, else the message that says why it does not.
QString import(Plot &plot, StageView &view, const Picture &image, std::int32_t stageWidth, int pixelsPerUnit,
               bool metric, int band, QRect screen);

// The floor the library gave (Stage > Get) goes on the stage.
void useGot(Plot &plot, StageView &view, int band);

} // namespace FloorPlacing
