#include "AppFixture.h"
#include "app/PrefsStore.h"
#include "common/StageSession.h"
#include "document/PlotState.h"
#include "palettes/StageSizeReadout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

using StageWindowShellTest = AppFixture;

TEST_F(StageWindowShellTest, OneWindowAtTheDesignSize) {
    StageWindow &w = StageWindow::instance(Document::open());
    EXPECT_EQ(&StageWindow::instance(Document::open()), &w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stage[*]"));
    EXPECT_EQ(w.stageCanvas->size(), QSize(720, 576));
    EXPECT_TRUE(w.stageCanvas->isVisible());
    EXPECT_FALSE(w.drawingLayer->isVisible());
    EXPECT_FALSE(w.curtainDepthHandle->isVisible());
    EXPECT_FALSE(w.curtainLeftHandle->isVisible());
    EXPECT_FALSE(w.curtainRightHandle->isVisible());
    EXPECT_TRUE(StageView::isOpen());
    EXPECT_TRUE(EditHistory::current().culprit().isEmpty());
    EXPECT_TRUE(w.plot.drawing.shapes.empty());
    // What the user sees of a fresh window (this one without a list band): nothing over the
    // stage, no size readout, and nothing drawn on it within its frame.
    EXPECT_EQ(StageSizeReadout::existing(), nullptr);
    ASSERT_EQ(w.plot.bandHeight(), 0);
    const QImage shown = StageSession::canvasOnScreen(w);
    EXPECT_EQ(StageSession::darkPixels(shown, shown.rect().adjusted(1, 1, -1, -1)), 0) << "inside the frame";
}

TEST_F(StageWindowShellTest, NeverSmallerThanTheDesignSizeAndAnchorsFollow) {
    StageWindow &w = StageWindow::instance(Document::open());
    const int labelRight = w.stageCanvas->width() - w.sizeLabelControl->geometry().right();
    w.resize(400, 300);
    QApplication::processEvents();
    EXPECT_GE(w.stageCanvas->width(), 720);
    EXPECT_GE(w.stageCanvas->height(), 576);

    // The window may grow up to the screen's available size (800 wide on the test screen).
    const QSize before = w.size();
    w.resize(before.width() + 50, before.height());
    QApplication::processEvents();
    EXPECT_EQ(w.stageCanvas->width(), 770);
    EXPECT_EQ(w.curtainRightHandle->x(), 770 - 25);
    EXPECT_EQ(w.curtainLeftHandle->x(), 0);
    EXPECT_EQ(w.stageCanvas->width() - w.sizeLabelControl->geometry().right(), labelRight);
}

TEST_F(StageWindowShellTest, ClosingAndReopeningGivesAFreshWindow) {
    StageWindow *first = &StageWindow::instance(Document::open());
    first->plot.nameOnStage = QStringLiteral("old plot");
    PlotState::markSaved();
    EXPECT_TRUE(first->close());
    QApplication::processEvents();
    EXPECT_FALSE(StageView::isOpen());
    StageWindow &second = StageWindow::instance(Document::open());
    EXPECT_TRUE(second.plot.nameOnStage.isEmpty());
    EXPECT_TRUE(StageView::isOpen());
}

// Building the window writes nothing into the plot: it shows the plot it finds (the close of a
// window before it is what starts a new one).
TEST_F(StageWindowShellTest, BuildingTheWindowLeavesThePlotAsItIs) {
    Plot::current().nameOnStage = QStringLiteral("Kept");
    Plot::current().gridStep = 18;
    Plot::current().takenLabels = QStringList{QStringLiteral("Upright")};
    StageWindow &w = StageWindow::instance(Document::open());
    EXPECT_EQ(w.plot.nameOnStage, QStringLiteral("Kept"));
    EXPECT_EQ(w.plot.gridStep, 18);
    EXPECT_EQ(w.plot.takenLabels, QStringList{QStringLiteral("Upright")});
}

// The stage-area label: its top and text by list style and unit, on a new 720 x 576 window.
TEST_F(StageWindowShellTest, StageAreaLabel) {
    struct Case {
        bool listOff, metric;
        int band;
        int top;
        const char *text;
    } cases[] = {
        {false, false, 153, 403, "Stage area: 40' X 25'"}, {false, true, 153, 403, "Stage area: 12m. X 7m."},
        {false, false, 125, 431, "Stage area: 40' X 26'"}, {false, true, 130, 426, "Stage area: 12m. X 8m."},
        {true, false, 0, 554, "Stage area: 40' X 32'"},    {true, true, 0, 554, "Stage area: 12m. X 9m."},
    };
    for (const Case &c : cases) {
        Plot::current().sizeLabelShown = true;
        PrefsStore::prefs().metric = c.metric;
        StageSession::listStyleWithBand(c.band);
        ASSERT_EQ(Plot::current().listOff, c.listOff);
        StageWindow &w = StageWindow::instance(Document::open());
        EXPECT_EQ(w.sizeLabelControl->y(), c.top) << c.text;
        EXPECT_EQ(w.sizeLabelControl->text(), QString::fromUtf8(c.text));
        StageSession::closeStage();
    }
}

TEST_F(StageWindowShellTest, LabelUntouchedWithoutShowSize) {
    Plot::current().sizeLabelShown = false;
    StageWindow &w = StageWindow::instance(Document::open());
    EXPECT_TRUE(w.sizeLabelControl->text().isEmpty());
}
