// File > New with a plot on screen: the plot in use is closed the way an open over it closes it
// (a changed plot asks to be saved first), and an empty plot comes up in a new stage window.
#include "FlowFixture.h"
#include "common/QStringPrinter.h"
#include "document/PlotState.h"

#include <QFileInfo>
#include <QPointer>

class NewPlotFlow : public FlowFixture {
  protected:
    // The window on screen is a new one showing an empty, unchanged plot with no file.
    void expectEmptyPlotIn(const QPointer<StageWindow> &previous) {
        EXPECT_TRUE(previous.isNull()) << "the plot before is closed with its window";
        EXPECT_EQ(visibleStageWindows(), 1);
        ASSERT_NE(StageWindow::existing(), nullptr);
        EXPECT_TRUE(Plot::current().items.empty());
        EXPECT_FALSE(PlotState::changed());
        EXPECT_TRUE(app->document.fileName().isEmpty());
        EXPECT_FALSE(app->document.file().has_value());
        EXPECT_TRUE(enabled("FileNew"));
    }

    ScriptedDialogs dialogs;
};

TEST_F(NewPlotFlow, NewOverAnUnchangedPlotAsksNothing) {
    const QString plot = path(QStringLiteral("Club.bnx"));
    placeUpright(QPoint(200, 150));
    saveAs(dialogs, plot);
    dialogs.shown.clear();
    ASSERT_TRUE(enabled("FileNew")) << "offered with a plot open";

    QPointer<StageWindow> before(&stage());
    ASSERT_TRUE(choose("FileNew"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    expectEmptyPlotIn(before);
    EXPECT_EQ(itemsIn(plot), 1);

    // The new plot is a plot like any other: it takes items and saves to a file of its own.
    placeUpright(QPoint(300, 200));
    const QString second = path(QStringLiteral("Second.bnx"));
    saveAs(dialogs, second);
    EXPECT_EQ(itemsIn(second), 1);
    EXPECT_EQ(itemsIn(plot), 1);
}

TEST_F(NewPlotFlow, NewOverAChangedPlotDoesWhatTheAnswerSays) {
    struct Case {
        const char *name;
        bool onDisk; // the changed plot has a file of its own
        int answer;
        bool replaced;   // an empty plot is on screen afterwards
        int itemsOnDisk; // in the changed plot's file afterwards; -1: there is no file
    };
    const Case cases[] = {
        {"Save", true, Save, true, 2},
        {"Save, never saved before (Save As)", false, Save, true, 2},
        {"Don't Save", true, DontSave, true, 1},
        {"Don't Save, never saved before", false, DontSave, true, -1},
        {"Cancel", true, Cancel, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString plot = path(QStringLiteral("Plot-%1-%2.bnx").arg(c.answer).arg(c.onDisk));
        ASSERT_TRUE(choose("FileNew"));
        placeUpright(QPoint(200, 150));
        if (c.onDisk) {
            saveAs(dialogs, plot);
            placeUpright(QPoint(400, 150));
        } else {
            placeUpright(QPoint(400, 150));
            dialogs.saveFiles = {plot};
        }
        ASSERT_TRUE(PlotState::changed());
        dialogs.shown.clear();

        QPointer<StageWindow> before(&stage());
        dialogs.answers = {c.answer};
        ASSERT_TRUE(choose("FileNew"));
        EXPECT_EQ(dialogs.shown.size(), 1) << "one save question, asked once";
        if (c.itemsOnDisk < 0) {
            EXPECT_FALSE(QFile::exists(plot));
        } else {
            EXPECT_EQ(itemsIn(plot), c.itemsOnDisk);
        }
        if (c.replaced) {
            expectEmptyPlotIn(before);
        } else {
            EXPECT_EQ(StageWindow::existing(), before.data()) << "Cancel keeps the window";
            EXPECT_EQ(visibleStageWindows(), 1);
            EXPECT_EQ(Plot::current().items.size(), 2u);
            EXPECT_TRUE(PlotState::changed());
            EXPECT_EQ(app->document.fileName(), QFileInfo(plot).fileName());
        }
        dialogs.saveFiles.clear();
        dialogs.answers = {DontSave};
    }
}

// The program lives as long as its stage window: the window New brought up is the last one, and
// closing it closes the plot for good (nothing is kept for a next window).
TEST_F(NewPlotFlow, ClosingTheNewPlotsWindowLeavesNoStageWindow) {
    placeUpright(QPoint(200, 150));
    dialogs.answers = {DontSave};
    ASSERT_TRUE(choose("FileNew"));
    ASSERT_EQ(visibleStageWindows(), 1);
    EXPECT_TRUE(stage().close());
    settle();
    EXPECT_EQ(visibleStageWindows(), 0);
    EXPECT_EQ(StageWindow::existing(), nullptr);
}

// The plot closes with the window that showed it: what it had (its grid, its own stage size, its
// floor's size) is gone at once, not only once another window is made. A window made then shows
// the plot it finds, as a document read that fills the plot before its window exists needs:
// making a view writes nothing into the plot.
TEST_F(NewPlotFlow, ThePlotClosesWithItsWindowAndAWindowShowsThePlotItFinds) {
    placeUpright(QPoint(200, 150));
    Plot &plot = stage().plot;
    plot.gridShown = true;
    plot.gridStep = 36;
    plot.showAs = true;
    plot.userSizeText = QStringLiteral("Stage area: 40' X 30'");
    plot.floorSizeWidth = QStringLiteral("30");
    PlotState::markSaved();
    ASSERT_TRUE(AppEvents::closePlotInUse(*app, false));
    settle();
    EXPECT_TRUE(plot.items.empty());
    EXPECT_FALSE(plot.gridShown);
    EXPECT_FALSE(plot.showAs);
    EXPECT_TRUE(plot.userSizeText.isEmpty());
    EXPECT_TRUE(plot.floorSizeWidth.isEmpty());

    plot.nameOnStage = QStringLiteral("Friday");
    plot.gridShown = true;
    plot.gridStep = 54;
    StageView &shown = StageView::instance();
    EXPECT_EQ(&shown.plot, &plot);
    EXPECT_EQ(plot.nameOnStage, QStringLiteral("Friday"));
    EXPECT_TRUE(plot.gridShown);
    EXPECT_EQ(plot.gridStep, 54);
}
