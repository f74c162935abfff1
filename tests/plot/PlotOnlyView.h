#pragma once
// What the plot's own code asks of a view, answered with no window: the canvas is a size the
// test sets (and the dressing may grow), and everything shown is left unshown.
#include "plot/StageView.h"

#include <QColor>
#include <cstdlib>

class PlotOnlyView : public StageView {
  public:
    explicit PlotOnlyView(QSize canvas) : canvas_(canvas) {}

    QWidget &widget() override { std::abort(); }
    QWidget &canvas() override { std::abort(); }
    QSize canvasSize() const override { return canvas_; }
    QColor selectionColour() const override { return Qt::black; }
    void repaintStage() override {}
    void repaintStage(const QRect &) override {}
    void repaintStageNow() override {}
    void repaintDrawing() override {}
    void bringToFront() override {}
    void setPlotTitle(const QString &) override {}
    void setStageSize(int width, int height) override { canvas_ = QSize(width, height); }
    void widenWithoutReadout(int width) override { canvas_.setWidth(width); }
    void showBackdrop(const Picture &) override {}
    void startSplashTimer() override {}
    void layOutForBand() override {}
    void hideSizeLabel() override {}
    void placeSizeLabelAtBottom() override {}
    void do_usersize() override {}
    void do_measure() override {}
    void showStageSize() override {}
    bool isDrawing() const override { return false; }
    void setPenColour(const QColor &) override {}
    void backtostage() override {}
    void noteItemsTouched() override {}
    void followRestoredPlot(const Plot &) override {}
    void do_grid(std::int32_t) override {}
    void showDressing() override {}
    void clearset() override {}
    void placeCurtainHandles() override {}
    void keepCurtainAsSet() override {}
    void redrawSoon(Soon) override {}
    void moveSizeLabelTo(int) override {}
    void writeNameInFirstStyle() override {}

  private:
    QSize canvas_;
};
