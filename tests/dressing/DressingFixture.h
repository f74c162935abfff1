#pragma once
// A fresh application and stage window per test, with the menu bar (check marks) and the
// window free to grow past the test screen's size.
#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "library/PrefsStore.h"
#include "menus/MenuBar1.h"
#include "stage/MenuMarks.h"
#include "stage/InputListHooks.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

// Reaches the window's protected dressing state (the class names this struct its friend).
struct StageWindowTestAccess {
    static bool &justed(StageWindow &w) { return w.justed; }
    static bool &adjust(StageWindow &w) { return w.adjust; }
    static bool &islist(StageWindow &w) { return w.islist; }
    static Picture &inlist(StageWindow &w) { return w.inlist; }
    static void dropcurtain(StageWindow &w) { w.dropcurtain(); }
    static void do_adjust(StageWindow &w) { w.do_adjust(); }
    static void resized(StageWindow &w) { w.Event_Resized(); }
    static QImage render(StageWindow &w) { return w.renderCanvas(); }
};
using TA = StageWindowTestAccess;

class DressingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QFile::remove(PrefsStore::path());
        PrefsStore::resetForTesting();
        G = Globals();
        G.band_height = 153;
        app = App::create_app();
        w = &StageWindow::instance();
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->setStageSize(720, 576);
        w->bindDressingCommands();
        // The band is laid out from the stored list text, without the input-list window.
        InputListHooks::install({});
        G.doc_changed = false;
    }
    void TearDown() override {
        if (StageWindow *sw = StageWindow::existing()) {
            G.doc_changed = false;
            sw->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed window goes
            StageWindow::releaseTools();
        }
        app.reset();
        MenuBar1::release();
        QFile::remove(PrefsStore::path());
    }

    // The canvas as it stands on the screen (what was last painted there), pending paints done.
    QImage onScreen() {
        QApplication::processEvents();
        QApplication::processEvents();
        const QPoint at = w->Canvas1->mapTo(w, QPoint());
        return w->screen()
            ->grabWindow(w->winId(), at.x(), at.y(), w->Canvas1->width(), w->Canvas1->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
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
    static QRgb rgb(const QImage &img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<App> app;
    StageWindow *w = nullptr;
};
