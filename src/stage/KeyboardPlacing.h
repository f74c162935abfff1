#pragma once
// The canvas's keys for what the mouse does: Return or Space places what is armed, and "]" / "["
// select the next / previous placed item alone; with Shift they add it to the selection, as a
// Shift-click does. A screen reader's focus follows the selection to the item it moved to.
#include "plot/StageItem.h"

#include <QPoint>
#include <memory>

class CanvasControl;
class StageCanvasInput;
struct Plot;

class KeyboardPlacing {
  public:
    KeyboardPlacing(Plot &plot, CanvasControl *canvas, StageCanvasInput &input);
    // Where the keyboard places, and the placing click made there.
    QPoint placePoint() const;
    void place();
    void selectNeighbour(int step, bool add = false);
    void describeSelection() const;

  private:
    Plot &plot_;
    CanvasControl *canvas_;
    StageCanvasInput &input_;
    std::weak_ptr<StageItem> walked_; // the item "]" or "[" reached last
};
