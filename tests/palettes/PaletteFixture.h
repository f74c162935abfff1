#pragma once
// The application fixture's App and menu bar, plus a stage window per test with the palettes'
// commands and hooks bound on it, and scripted message boxes.
#include "../app/AppFixture.h"
#include "app/App.h"
#include "common/QStringPrinter.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "menus/MenuMarks.h"
#include "palettes/DrawingPalette.h"
#include "palettes/StageSizeReadout.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/Dialogs.h"
#include "program/StageCommands.h"
#include "stage/DrawingCanvas.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <ostream>

// Reaches the stage window's own state that these tests set up or check.
struct StageWindowTestAccess {
    static bool &drawing(StageWindow &w) { return w.drawingCanvas->out_; }
    static QColor penColour(StageWindow &w) { return w.drawingCanvas->pen(); }
    static bool &readoutSilenced(StageWindow &w) { return w.readoutSilenced; }
    static std::function<void()> &showSizeReadout(StageWindow &w) { return w.showSizeReadout; }
};
using TA = StageWindowTestAccess;

class PaletteTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        StageSession::listStyleWithBand(153);
        w = &StageWindow::instance(Document::open());
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        StageCommands::bindPalettes(*w);
        PlotState::markSaved(); // the plot as the test starts it is the saved one
    }
    void TearDown() override {
        TextPalette::setColorPicker({});
        // The text palette and the readout close as the program closes them, and the event loop's
        // deferred deletes take them; the drawing palette only hides (Done), and goes with the
        // stage window it floats over when that closes.
        EXPECT_TRUE(StageSession::closeAndLetGo({TextPalette::existing(), StageSizeReadout::existing()}));
        AppFixture::TearDown();
        EXPECT_EQ(DrawingPalette::existing(), nullptr);
    }

    // Presses and releases the left button on a widget (a tool canvas, a button, the stage).
    static void mouse(QWidget *target, QEvent::Type type, QPoint p) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), target->mapToGlobal(QPointF(p)), Qt::LeftButton, held, {});
        QApplication::sendEvent(target, &e);
    }
    static void click(QWidget *target, QPoint p = {5, 5}) {
        mouse(target, QEvent::MouseButtonPress, p);
        mouse(target, QEvent::MouseButtonRelease, p);
    }

    TextPalette &textPalette() { return TextPalette::instance(Document::open()); }
    TextPaletteEntry &entry() { return *TextPalette::instance(Document::open()).textplace1; }

    ScriptedDialogs dialogs;
    StageWindow *w = nullptr;
};
