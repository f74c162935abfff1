#pragma once
// A fresh application and stage window per test, with the menu bar (check marks) and the
// window free to grow past the test screen's size.
#include "common/StageSession.h"
#include "document/PlotState.h"

#include "app/InputListHooks.h"
#include "catalogue/Catalogue.h"
#include "menus/MenuMarks.h"
#include "plot/Plot.h"
#include "stage/CurtainHandles.h"
#include "stage/StageCanvasInput.h"
#include "stage/StageDressing.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

// Reaches the window's protected dressing state (the class names this struct its friend).
struct StageWindowTestAccess {
    static bool &readoutSilenced(StageWindow &w) { return w.readoutSilenced; }
    static std::function<void(const QString &)> &sizeReadout(StageWindow &w) { return w.sizeReadout; }
    static bool &justed(StageWindow &w) { return w.curtainHandles->setByHand_; }
    static bool &adjust(StageWindow &w) { return w.curtainHandles->adjusting_; }
    static bool &islist(StageWindow &w) { return w.plot.listBandHasText; }
    static Picture &inlist(StageWindow &w) { return w.plot.listBand; }
    static void dropcurtain(StageWindow &w) {
        StageDressing::lowerCurtain(w.plot, w, Plot::current().bandHeight());
    }
    static void do_adjust(StageWindow &w) { w.curtainHandles->adjust(); }
    static QImage render(StageWindow &w) { return w.canvasInput->renderCanvas(); }
};
using TA = StageWindowTestAccess;

class DressingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = StageSession::freshApp();
        w = &StageSession::roomyStage();
        w->bindDressingCommands();
        PlotState::markSaved(); // the plot as the test starts it is the saved one
    }
    void TearDown() override { StageSession::closeAll(app); }

    QImage onScreen() { return StageSession::canvasOnScreen(*w); }

    // The free-text list as the user types it into the input-list window.
    static void setList(const QString &text) {
        Plot::current().listText = text;
        InputListHooks::hooks().setText(text);
    }

    static int curtainHeight() { return Catalogue::picture(QStringLiteral("curtainold.png")).height(); }

    // A stage floor picture: a grey plank field, `width` x `height`.
    static Picture floorPicture(int width, int height) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(QColor(150, 110, 70));
        return Picture(img);
    }

    void mouse(QWidget *target, QEvent::Type type, QPoint p, Qt::KeyboardModifiers mods = {}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), target->mapToGlobal(QPointF(p)), b, held, mods);
        QApplication::sendEvent(target, &e);
    }
    // Presses a handle at (5, 5), drags it by dx in one step and, with `letGo`, releases it.
    void dragHandle(QWidget *handle, int dx, Qt::KeyboardModifiers mods = {}, bool letGo = true) {
        mouse(handle, QEvent::MouseButtonPress, QPoint(5, 5), mods);
        mouse(handle, QEvent::MouseMove, QPoint(5 + dx, 5), mods);
        if (letGo)
            mouse(handle, QEvent::MouseButtonRelease, QPoint(5 + dx, 5), mods);
    }
    static QRgb rgb(const QImage &img, int x, int y) { return StageSession::rgb(img, x, y); }

    std::unique_ptr<App> app;
    StageWindow *w = nullptr;
};
