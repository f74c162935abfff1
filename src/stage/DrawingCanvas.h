#pragma once
// The drawing canvas over the stage, shown while the drawing tools are out: a press, a drag and
// a release draw a line, a rectangle or an oval with the tool chosen, a click fills. The shape
// in progress is the plot's drawing layer's; whether the tools are out, their pen, the picture of
// the layer as last composed and whether the press has been dragged are this canvas's.
#include "platform/Picture.h"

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
    // Over the stage `view` shows; `composeLayer` gives the picture of the layer as the
    // composition paints it now.
    DrawingCanvas(StageView &view, std::function<Picture()> composeLayer);
    CanvasControl *make(QWidget *stage);
    CanvasControl *canvas() const { return canvas_; }
    // Once every control exists: the canvas covers the stage above the list band.
    void open();

    // Whether the drawing tools are out (Window > Draw): the stage edits its drawing layer.
    bool isOut() const { return out_; }
    void setOut(bool out) { out_ = out; }
    // The drawing tools' pen colour.
    QColor pen() const { return pen_; }
    void setPen(const QColor &colour) { pen_ = colour; }
    // The layer's picture as this canvas last kept it (null until its next paint).
    const Picture &layer() const { return layer_; }
    void forgetLayer() { layer_ = Picture(); }

  private:
    void enter();
    bool press(int x, int y);
    void drag(int x, int y);
    void release(int x, int y);
    void paint(QPainter &g);

    StageView &view_;
    std::function<Picture()> composeLayer_;
    CanvasControl *canvas_ = nullptr;
    bool out_ = false;
    QColor pen_ = Qt::black;
    Picture layer_;
    bool moved_ = false; // the press has been dragged
    // The outline tools' working values as the press found them: a click that never moves puts
    // them back, so it changes nothing a save writes.
    struct WorkingValues {
        QPoint dragStart, lineEnd, rectangleStart, rectangleEnd, ovalCorner;
        QSize ovalSize;
    } pressedOver_;

    friend struct StageWindowTestAccess;
};
