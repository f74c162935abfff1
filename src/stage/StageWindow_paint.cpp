// Painting the stage canvas, the grid picture, the stage-area label and the list band.
#include "inputlist/ListWriting.h"
#include "output/PrintText.h"
#include "plot/Curtain.h"
#include "plot/Pen.h"
#include "stage/CurtainHandles.h"
#include "stage/DrawingCanvas.h"
#include "stage/ProgramHooks.h"
#include "stage/ShownGrid.h"
#include "stage/StageCanvasInput.h"
#include "stage/StageSizeLabel.h"
#include "stage/StageWindow.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Marks draw_stage as running for its whole length, whatever ends it.
struct PaintScope {
    bool &flag;
    explicit PaintScope(bool &f) : flag(f) { flag = true; }
    ~PaintScope() { flag = false; }
};
} // namespace

PlotScene StageWindow::scene() {
    PlotScene shown;
    shown.canvas = stageCanvas->size();
    shown.backdrop = stageCanvas->Backdrop();
    shown.adjusting = curtainHandles->adjusting();
    shown.selection = selectionColour();
    shown.curtainArt = &Curtain::picture;
    shown.listBand = plot.listBand;
    shown.freeText = [this, W = shown.canvas.width()] { return freeTextBand(plot, W, plot.bandHeight()); };
    shown.sizeLabel = [label = QPointer<QLabel>(sizeLabelControl)] {
        PlotScene::Label shownLabel;
        if (!label || label->text().isEmpty())
            return shownLabel;
        shownLabel.geometry = label->geometry();
        shownLabel.draw = [label](QPainter &g) {
            if (label)
                label->render(&g, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        };
        return shownLabel;
    };
    shown.notesDone = [this] { PrintText::reset(printText); };
    return shown;
}

void StageWindow::draw_stage(QPainter &g) {
    if (!g.isActive())
        return;
    PaintScope scope(in_paint);
    Pen::prepare(g);
    // The paint shows the plot as it is and writes nothing into it: the floor's place is laid
    // out where what it follows changes, never here; the grid goes where the plot's floor and
    // step put it, its picture made beforehand where the stage changes.
    if (plot.sizeLabelShown)
        sizeLabel->place();
    sizeLabel->showIfDue();

    if (canvasInput->paintRubberBand(g))
        return;
    // The plot as every output composes it, with what only the canvas shows laid in between:
    // the drawing's shape in progress, the rotation preview and the item being placed.
    ScreenPlot screen(g, {}, [this](PlotLayer done, QPainter &p) {
        if (done == PlotLayer::Drawing) {
            canvasInput->paintOverDrawing(p);
        } else if (done == PlotLayer::ItemsOverBand) {
            if (rotation.previewing)
                rotation.preview.drawOn(p, rotation.left, rotation.top);
        } else if (done == PlotLayer::Frame) {
            canvasInput->paintGhost(p);
        }
    });
    composer.compose(plot, scene(), screen);
    // The drawing canvas's picture of the layer is made again at its next paint.
    drawingCanvas->forgetLayer();
}

// The grid picture made for the canvas as it is; the canvas shows it at its next paint.
void StageWindow::do_grid(std::int32_t step) {
    composer.layOutGrid(plot, stageCanvas->size(), Curtain::height(), step);
    if (!in_paint)
        stageCanvas->update();
}

PlotComposer::Grid StageWindow::shownGrid() const {
    return composer.gridOn(plot, stageCanvas->size(), Curtain::height());
}

// Laying out the same grid again keeps its picture.
void layOutShownGrid(StageWindow &w) {
    if (w.plot.gridShown && !ProgramHooks::closingPlot())
        w.do_grid(toInt32(w.plot.gridStep));
}

void StageWindow::do_measure() {
    sizeLabel->measure();
}
void StageWindow::do_usersize() {
    sizeLabel->showUserSize();
}
