#pragma once
// What the dressing's and the layout's steps (stage/StageDressing.h) ask of the window that shows
// the plot between the plot's own steps: the canvas's size, and growing it where the dressing
// needs room; showing the backdrop and grid composed; repaints; the selection frame's colour.
// The stage window answers as StageView.
#include <QRect>
#include <QSize>
#include <cstdint>

class Picture;
class QColor;

class PlotScreen {
  public:
    // The stage canvas's size; resizes the window so that the canvas becomes width x height.
    virtual QSize canvasSize() const = 0;
    virtual void setStageSize(int width, int height) = 0;
    // The colour the preferences give an item's selection frame.
    virtual QColor selectionColour() const = 0;
    // Repaints of the stage canvas (whole, a part).
    virtual void repaintStage() = 0;
    virtual void repaintStage(const QRect &part) = 0;
    // The backdrop the canvas paints under the items.
    virtual void showBackdrop(const Picture &backdrop) = 0;
    // The grid picture drawn again with lines every `step` pixels.
    virtual void do_grid(std::int32_t step) = 0;
    // The plot's curtain, wings or legs changed: the curtain's handles go where the plot has
    // them, the menus show the dressing, and the stage repaints.
    virtual void showDressing() = 0;
    // An item was selected, moved or deleted since the flag was last cleared.
    virtual void noteItemsTouched() = 0;

  protected:
    PlotScreen() = default;
    virtual ~PlotScreen() = default;
    PlotScreen(const PlotScreen &) = delete;
    PlotScreen &operator=(const PlotScreen &) = delete;
};
