#pragma once
// The application object, the stage window and the input-list windows over a clean
// preferences folder; the band is read back from the pixels of the rendered stage.
#include "app/Document.h"
#include "common/StageSession.h"
#include "inputlist/InputListCommands.h"

#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "menus/MenuMarks.h"
#include "stage/StageCanvasInput.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

struct StageWindowTestAccess {
    static bool &readoutSilenced(StageWindow &w) { return w.readoutSilenced; }
    static const Picture &inlist(StageWindow &w) { return w.plot.listBand; }
    static bool islist(StageWindow &w) { return w.plot.listBandHasText; }
    static QImage render(StageWindow &w) { return w.canvasInput->renderCanvas(); }
};
using TA = StageWindowTestAccess;

class InputListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = StageSession::freshApp();
        stage = &StageWindow::instance(Document::open());
        InputListCommands::bind();
        MenuMarks::setChecked("windowInputList", false);
    }
    void TearDown() override {
        // Closed as at Quit (the list window only hides itself otherwise), and let go by the
        // event loop's deferred deletes, as the running program lets them go.
        theApp().quitting = true;
        EXPECT_TRUE(StageSession::closeAndLetGo({GridListWindow::existing(), InputListWindow::existing()}));
        app->close_me = true;
        StageSession::closeAll(app);
    }
    // The grid style, with the grid window open on a fresh model.
    GridListWindow &openGrid() {
        Plot::current().listSubcolumns = true;
        return GridListWindow::instance(Document::open());
    }
    static QRgb rgb(const QImage &img, int x, int y) { return StageSession::rgb(img, x, y); }
    static int darkPixels(const QImage &img, QRect r) { return StageSession::darkPixels(img, r); }

    std::unique_ptr<App> app;
    StageWindow *stage = nullptr;
};
