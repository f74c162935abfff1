#pragma once
// The drawing canvas over the stage, shown while the drawing tools are out: a press, a drag and
// a release draw a line, a rectangle or an oval with the tool chosen, a click fills. The shape
// in progress is the plot's drawing layer's; whether the press has been dragged is this canvas's.
#include <QColor>
#include <QPoint>
#include <QSize>
#include <functional>

class CanvasControl;
class QPainter;
class QWidget;
class StageView;

class DrawingCanvas {
  public:
    // Over the stage `view` shows; `penColour` is the drawing tools' pen, `keepLayer` keeps the
    // picture of the layer as the composition paints it now.
    DrawingCanvas(StageView &view, std::function<QColor()> penColour, std::function<void()> keepLayer);
    CanvasControl *make(QWidget *stage);
    // Once every control exists: the canvas covers the stage above the list band.
    void open();

  private:
    void enter();
    bool press(int x, int y);
    void drag(int x, int y);
    void release(int x, int y);
    void paint(QPainter &g);

    StageView &view_;
    std::function<QColor()> penColour_;
    std::function<void()> keepLayer_;
    CanvasControl *canvas_ = nullptr;
    bool moved_ = false; // the press has been dragged
    // The outline tools' working values as the press found them: a click that never moves puts
    // them back, so it changes nothing a save writes.
    struct WorkingValues {
        QPoint dragStart, lineEnd, rectangleStart, rectangleEnd, ovalCorner;
        QSize ovalSize;
    } pressedOver_;
};
