#pragma once
// What the dressing's steps ask of a view, answered with no window: the canvas is a size the
// test sets (and the dressing may grow), and everything shown is left unshown.
#include "app/PlotScreen.h"

#include <QColor>

class PlotOnlyView : public PlotScreen {
  public:
    explicit PlotOnlyView(QSize canvas) : canvas_(canvas) {}

    QSize canvasSize() const override { return canvas_; }
    void setStageSize(int width, int height) override { canvas_ = QSize(width, height); }
    QColor selectionColour() const override { return Qt::black; }
    void repaintStage() override {}
    void repaintStage(const QRect &) override {}
    void showBackdrop(const Picture &) override {}
    void do_grid(std::int32_t) override {}
    void showDressing() override {}
    void noteItemsTouched() override {}

  private:
    QSize canvas_;
};
