#pragma once
// The real stage window, driven through its canvas with synthetic mouse and key events,
// and read back from the pixels of the rendered stage.
#include "app/Document.h"
#include "app/PrefsStore.h"
#include "common/QStringPrinter.h"
#include "common/SolidPicture.h"
#include "common/StageSession.h"
#include "document/PlotState.h"
#include "stage/CurtainHandles.h"
#include "stage/DrawingCanvas.h"
#include "stage/StageCanvasInput.h"
#include "stage/StageDressing.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>
#include <ostream>

// Reaches the window's protected gesture state (the class names this struct its friend).
struct StageWindowTestAccess {
    static bool &was(StageWindow &w) { return w.canvasInput->itemsTouched_; }
    static bool &adjust(StageWindow &w) { return w.curtainHandles->adjusting_; }
    static bool &scaling(StageWindow &w) { return w.canvasInput->resizeMode_; }
    // A grip's press began a resize; its drag shows the frame.
    static bool instsize(StageWindow &w) {
        return w.canvasInput->gesture_ == StageCanvasInput::Gesture::GripResize;
    }
    static bool do_on(StageWindow &w) { return !w.canvasInput->frame_.isNull(); }
    static Picture &off(StageWindow &w) { return w.canvasInput->band_; }
    static int &wid(StageWindow &w) { return w.canvasInput->frameSize_.rwidth(); }
    static int &hig(StageWindow &w) { return w.canvasInput->frameSize_.rheight(); }
    static int &gpx(StageWindow &w) { return w.canvasInput->ghostAt_.rx(); }
    static bool &justed(StageWindow &w) { return w.curtainHandles->setByHand_; }
    // The left leg strip as the composition last mirrored it.
    static const Picture &legpic_l(StageWindow &w) { return w.composer.legsMirrored_; }
    static void do_adjust(StageWindow &w) { w.curtainHandles->adjust(); }
    static void lose_adjust(StageWindow &w) { w.curtainHandles->leave(); }
    static void losecurtain(StageWindow &w) {
        StageDressing::raiseCurtain(w.plot, w, Plot::current().bandHeight());
    }
    static void do_wings(StageWindow &w) {
        StageDressing::hangWings(w.plot, w, Plot::current().bandHeight());
    }
    static void lose_legs(StageWindow &w) { StageDressing::takeLegsOff(w.plot, w); }
    static void clearset(StageWindow &w) { w.clearset(); }
    // What the drawing canvas shows over the stage: the dressing, the grid where the stage
    // shows it, and the drawing layer with the items on it.
    static void Draw4Me(StageWindow &w, QPainter &g) {
        const PlotComposer::DrawingCanvas shown = w.composer.drawingCanvas(w.plot, w.scene());
        w.drawingCanvas->layer_ = shown.layer;
        shown.dressing.drawOn(g, 0, 0);
        const PlotComposer::Grid grid = w.shownGrid();
        if (!grid.picture.isNull())
            grid.picture.drawOn(g, grid.at.x(), grid.at.y());
        shown.layer.drawOn(g, 0, 0);
    }
    static void do_bigbff(StageWindow &w, double xs, double ys, Picture &p) {
        w.composer.replayDrawing(w.plot, w.scene(), xs, ys, p);
    }
    static void do_setupwindow(StageWindow &w) { w.do_setupwindow(); }
    static QImage render(StageWindow &w) { return w.canvasInput->renderCanvas(); }
    static void resetGesture(StageWindow &w) {
        StageCanvasInput &input = *w.canvasInput;
        w.curtainHandles->adjusting_ = false;
        input.gesture_ = StageCanvasInput::Gesture::None;
        input.resizeMode_ = input.frameFits_ = input.allSelected_ = false;
        input.frame_ = input.band_ = Picture();
        input.ghostAt_ = QPoint();
    }
};
using TA = StageWindowTestAccess;

class StageTest : public ::testing::Test {
  protected:
    StageWindow &w = StageWindow::instance(Document::open());

    void SetUp() override {
        Plot::current().items.clear();
        Document::open().pending.clear();
        StageSession::listStyleWithBand(153);
        PrefsStore::prefs().selectColor = Qt::black;
        w.plot.takenLabels.clear();
        EditHistory::current().clear();
        w.plot.gridShown = false;
        w.plot.gridStep = 0;
        w.plot.hasCurtain = w.plot.hasWings = false;
        w.plot.curtain = w.plot.rightWing = w.plot.leftWing = w.plot.rightLegs = Picture();
        w.plot.legCount = 0;
        w.plot.hasFloor = false;
        w.plot.floor = w.plot.floorWithCurtain = w.plot.backdrop = Picture();
        w.stageCanvas->setBackdrop(Picture());
        w.rotation.open = false;
        w.clearset();
        TA::resetGesture(w);
        w.plot.depthHandleX = 348;
        w.plot.curtainTop = 0;
        w.plot.curtainLeftHandleX = 0;
        w.plot.curtainRightHandleX = w.stageCanvas->width() - 25;
        w.placeCurtainHandles();
        w.plot.rightWingX = 0;
        w.plot.leftWingX = 0;
        PlotState::markSaved(); // the plot as the test starts it is the saved one
    }

    // An item with a solid picture of `colour` (or a white hole in its middle).
    InstrumentPtr addItem(int left, int top, int width, int height, const QString &nom,
                          QColor colour = QColor(40, 40, 40)) {
        return StageSession::placeItem(solidPicture(width, height, colour, 1),
                                       QRect(left, top, width, height), nom);
    }

    void mouse(QWidget *target, QEvent::Type type, QPoint p, Qt::KeyboardModifiers mods = {},
               Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : button;
        QMouseEvent e(type, QPointF(p), target->mapToGlobal(QPointF(p)), b, held, mods);
        QApplication::sendEvent(target, &e);
    }
    void hover(QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w.stageCanvas->mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::NoButton, {});
        QApplication::sendEvent(w.stageCanvas, &e);
    }
    void press(QPoint p, Qt::KeyboardModifiers m = {}) {
        mouse(w.stageCanvas, QEvent::MouseButtonPress, p, m);
    }
    void drag(QPoint p, Qt::KeyboardModifiers m = {}) { mouse(w.stageCanvas, QEvent::MouseMove, p, m); }
    void release(QPoint p, Qt::KeyboardModifiers m = {}) {
        mouse(w.stageCanvas, QEvent::MouseButtonRelease, p, m);
    }
    void click(QPoint p, Qt::KeyboardModifiers m = {}) {
        press(p, m);
        release(p, m);
    }
    void doubleClick(QPoint p, Qt::KeyboardModifiers m = {}) {
        click(p, m);
        mouse(w.stageCanvas, QEvent::MouseButtonDblClick, p, m);
        release(p, m);
    }
    void key(int k, Qt::KeyboardModifiers m = {}) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(w.stageCanvas, &e);
    }
    // The stage as painted, without the overlays of a gesture in progress.
    QImage stage() { return TA::render(w); }
    // The canvas painted afresh with everything it shows, overlays included.
    QImage painted() { return w.stageCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The canvas as it stands on the screen (what was last painted there), pending paints done.
    QImage onScreen() { return StageSession::canvasOnScreen(w); }
    static QRgb rgb(const QImage &img, int x, int y) { return StageSession::rgb(img, x, y); }
};
