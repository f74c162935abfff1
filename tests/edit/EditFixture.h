#pragma once
// The real stage window over one application object per test, with a view dictionary of the
// test's own and scripted message boxes; items are added straight to the item list.
#include "app/App.h"
#include "app/PrefsStore.h"
#include "catalogue/ViewDictionary.h"
#include "common/QStringPrinter.h"
#include "common/StageSession.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "platform/Dialogs.h"
#include "plot/EditHooks.h"
#include "plot/ItemEdits.h"
#include "plot/PlotClipboard.h"
#include "stage/DrawingCanvas.h"
#include "stage/EditCommands.h"
#include "stage/ItemResize.h"
#include "stage/StageCanvasInput.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Reaches the window's protected editing state (the class names this struct its friend).
struct StageWindowTestAccess {
    static bool &drawing(StageWindow &w) { return w.drawingCanvas->out_; }
    static bool &was(StageWindow &w) { return w.canvasInput->itemsTouched_; }
    static bool &sel_all(StageWindow &w) { return w.canvasInput->allSelected_; }
    static bool &scaling(StageWindow &w) { return w.canvasInput->resizeMode_; }
    // What the window's own binding of the Edit menu tells it of Select All and Resize mode.
    static EditGestures editGestures(StageWindow &w) {
        return {[&w] { w.canvasInput->noteAllSelected(); }, [&w] { w.canvasInput->beginResizeMode(); }};
    }
    static QString &onclip(StageWindow &) { return PlotClipboard::record().onclip; }
    static int &pixindex(StageWindow &w) { return w.canvasInput->item_; }
    static int &wid(StageWindow &w) { return w.canvasInput->frameSize_.rwidth(); }
    static int &hig(StageWindow &w) { return w.canvasInput->frameSize_.rheight(); }
    // The grip's drag ending at wid x hig on the item at pixindex.
    static void do_scale(StageWindow &w) {
        const auto &items = w.plot.items;
        const int index = pixindex(w);
        if (index >= 0 && index < int(items.size()) && items[std::size_t(index)])
            ItemEdits::resizeTo(*items[std::size_t(index)], QSize(wid(w), hig(w)), ItemResize::sources());
    }
};
using TA = StageWindowTestAccess;

// A command of the window run as its menu item runs it.
inline bool runCommand(const char *item) {
    return CommandDispatch::run(QLatin1String(item));
}

class EditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = StageSession::freshApp(0);
        ViewDictionary::setInUse(&dict);
        w = &StageWindow::instance(Document::open());
        EditHooks::standInForStageReducer({});
        PlotState::markSaved(); // the plot as the test starts it is the saved one
    }
    void TearDown() override {
        EditHooks::dropStageReducerStandIn();
        StageSession::closeStage();
        ViewDictionary::setInUse(nullptr);
        StageSession::dropApp(app);
    }

    // A solid picture; `mark` paints its left column in another colour so mirroring shows.
    static Picture solid(int width, int height, QColor colour = QColor(40, 40, 40), bool mark = false) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        if (mark)
            for (int y = 0; y < height; ++y)
                img.setPixel(0, y, qRgb(200, 0, 0));
        return Picture(img);
    }

    InstrumentPtr addItem(int left, int top, int width, int height, const QString &nom,
                          bool selected = false) {
        return StageSession::placeItem(solid(width, height), QRect(left, top, width, height), nom, selected);
    }

    static QStringList labels() { return StageSession::itemLabels(); }

    ViewDictionary dict;
    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
    StageWindow *w = nullptr;
};
