#pragma once
// The application object, the stage window and the input-list windows over a clean
// preferences folder; the band is read back from the pixels of the rendered stage.
#include "app/App.h"
#include "app/Globals.h"
#include "inputlist/InputListWindow.h"
#include "inputlist/new_win.h"
#include "library/PrefsStore.h"
#include "menus/MenuBar1.h"
#include "stage/MenuMarks.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

struct StageWindowTestAccess {
    static const Picture &inlist(StageWindow &w) { return w.inlist; }
    static bool islist(StageWindow &w) { return w.islist; }
    static QImage render(StageWindow &w) { return w.renderCanvas(); }
};
using TA = StageWindowTestAccess;

class InputListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QFile::remove(PrefsStore::path());
        PrefsStore::resetForTesting();
        G = Globals();
        G.band_height = 153;
        app = App::create_app();
        stage = &StageWindow::instance();
        stage->bindInputListCommands();
        MenuMarks::setChecked("windowInputList", false);
    }
    void TearDown() override {
        if (new_win *g = new_win::existing())
            delete g;
        if (InputListWindow *f = InputListWindow::existing())
            delete f;
        if (StageWindow *w = StageWindow::existing()) {
            G.doc_changed = false;
            app->close_me = true;
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed window goes
            StageWindow::releaseTools();
        }
        app.reset();
        MenuBar1::release();
        QFile::remove(PrefsStore::path());
    }
    // The grid style, with the grid window open on a fresh model.
    new_win &openGrid() {
        G.use_subcolumns = true;
        G.band_height = 130;
        return new_win::instance();
    }
    static QRgb rgb(const QImage &img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
    // Dark pixels in a rectangle of an image.
    static int darkPixels(const QImage &img, QRect r) {
        int n = 0;
        r = r.intersected(img.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ++n;
        return n;
    }

    std::unique_ptr<App> app;
    StageWindow *stage = nullptr;
};
