// Closing and quitting: the close check asks about unsaved changes and never loses them silently.
#include "AppFixture.h"
#include "document/PlotState.h"

#include "menus/CommandDispatch.h"
#include "plot/Plot.h"

#include <QApplication>

using QuitTest = AppFixture;

namespace {
enum Button { Save = 0, Cancel = 1, DontSave = 2 };

// File > Quit as the menu reaches it: the command, then the quit item's own action.
void quit() {
    CommandDispatch::choose(MenuBar::instance().byName(QStringLiteral("FileQuit")));
}

// Something Save would write differently: a list entry on the plot.
void changeThePlot() {
    Plot::current().listText += QStringLiteral("1. Kick\n");
}
} // namespace

TEST_F(QuitTest, QuitWithoutChangesAsksNothing) {
    ScriptedDialogs dialogs;
    StageWindow::instance(Document::open());
    PlotState::markSaved();
    quit();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(StageWindow::existing(), nullptr);
    EXPECT_FALSE(StageView::isOpen());
}

TEST_F(QuitTest, CancelKeepsThePlotAndTheProgram) {
    ScriptedDialogs dialogs;
    dialogs.answers = {Cancel};
    StageWindow &w = StageWindow::instance(Document::open());
    w.plot.nameOnStage = QStringLiteral("Tour plot");
    quit();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_NE(StageWindow::existing(), nullptr);
    EXPECT_TRUE(PlotState::changed());
    EXPECT_FALSE(theApp().quitting);
    EXPECT_EQ(StageWindow::existing()->plot.nameOnStage, QStringLiteral("Tour plot"));
}

TEST_F(QuitTest, DontSaveClosesWithoutWriting) {
    ScriptedDialogs dialogs;
    dialogs.answers = {DontSave};
    StageWindow::instance(Document::open());
    changeThePlot();
    quit();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(StageWindow::existing(), nullptr);
    EXPECT_TRUE(dialogs.saveFiles.empty());
}

TEST_F(QuitTest, SaveWritesTheDocumentBeforeClosing) {
    ScriptedDialogs dialogs;
    dialogs.answers = {Save};
    const QString target = dir.filePath(QStringLiteral("plot.bnx"));
    dialogs.saveFiles = {target};
    StageWindow::instance(Document::open());
    changeThePlot();
    quit();
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(StageWindow::existing(), nullptr);
    EXPECT_FALSE(PlotState::changed());
}

// A cancelled Save dialog from the prompt keeps the window: nothing is lost.
TEST_F(QuitTest, CancelledSaveDialogKeepsTheWindow) {
    ScriptedDialogs dialogs;
    dialogs.answers = {Save, Cancel};
    StageWindow::instance(Document::open());
    changeThePlot();
    quit();
    QApplication::processEvents();
    EXPECT_NE(StageWindow::existing(), nullptr);
    EXPECT_TRUE(PlotState::changed());
}

// Opening a file that is not a document names it and leaves the plot in use alone.
TEST_F(QuitTest, RefusedDocumentLeavesThePlot) {
    ScriptedDialogs dialogs;
    StageWindow &w = StageWindow::instance(Document::open());
    w.plot.nameOnStage = QStringLiteral("Keep me");
    const QString bogus = file(QStringLiteral("bogus.bnx"));
    AppEvents::openDocument(*app, bogus);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.front().contains(QStringLiteral("bogus.bnx")));
    ASSERT_NE(StageWindow::existing(), nullptr);
    EXPECT_EQ(StageWindow::existing()->plot.nameOnStage, QStringLiteral("Keep me"));
    EXPECT_TRUE(app->recentPaths().isEmpty());
    EXPECT_FALSE(app->document.file().has_value());
}

// File > Open goes down the open-document road: a changed plot is asked about first.
TEST_F(QuitTest, OpenOverAChangedPlotAsksFirst) {
    ScriptedDialogs dialogs;
    // Save a plot to open later.
    const QString saved = dir.filePath(QStringLiteral("saved.bnx"));
    dialogs.saveFiles = {saved};
    StageWindow::instance(Document::open());
    FileCommands::saveAs(*app);
    ASSERT_TRUE(QFile::exists(saved));
    dialogs.shown.clear();
    changeThePlot();

    dialogs.openFiles = {saved};
    dialogs.answers = {Cancel};
    FileCommands::open(*app);
    EXPECT_EQ(dialogs.shown.size(), 1); // the save-changes question
    EXPECT_TRUE(PlotState::changed());  // cancelled: the changed plot stays
}
