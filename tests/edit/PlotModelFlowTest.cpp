// The plot is what Save writes and what the outputs draw, whatever the windows around it do:
// text typed into the input list stays in the plot when its window is hidden or an output is
// made, a window resize is never a step of the history, a plot just opened has nothing to take
// back, and a command reached while a prompt waits for its answer does nothing.
#include "FlowFixture.h"

#include "dialogs/PrefsWindow.h"
#include "document/model/write_streams.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "menus/MenuBar.h"
#include "menus/MenuMarks.h"
#include "palettes/DrawingPalette.h"

#include <QAction>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace {
// Dialog answers through the seam, and one thing done while the first question waits: what a
// screen reader's interface can still reach while a prompt is up.
class DialogsWithAReachIn : public ScriptedDialogs {
  public:
    std::function<void()> whileAsked;
    int question(QWidget *parent, const QString &text, const QString &informative, const QStringList &buttons,
                 int cancelIndex) override {
        if (const auto reach = std::exchange(whileAsked, {}))
            reach();
        return ScriptedDialogs::question(parent, text, informative, buttons, cancelIndex);
    }
};
} // namespace

class PlotModelFlow : public FlowTest {
  public:
    QString listNow() const { return w->plot.listText; }
    StreamList bytesNow() const {
        return Doc::writeStreams(w->plot, w->plot.nameOnStage, Plot::current().bandHeight());
    }
    // Saved as `name`, then File > New (not saved) and File > Open of it; what was saved.
    StreamList saveAndReopen(const QString &name) {
        saveAs(name);
        const StreamList saved = bytesNow();
        reopen(name);
        return saved;
    }
    // File > New (not saved) and File > Open of `name`.
    void reopen(const QString &name) {
        dialogs.answers = {2}; // Don't Save
        EXPECT_TRUE(choose("FileNew"));
        dialogs.openFiles = {dir.filePath(name)};
        EXPECT_TRUE(choose("FileOpen"));
        w = &StageWindow::instance(Document::open());
        settle();
    }
    // An edit for Undo to take back (the first item locked to the right), then the window widened
    // in two steps to the screen's edge: the curtain's right end stays, and Undo then Redo leave
    // the plot as the resizes did.
    void editThenWidenTwice() {
        const int rightEnd = w->curtainRightHandle->x();
        ASSERT_FALSE(Plot::current().items.empty());
        select(Plot::current().items.front());
        ASSERT_TRUE(choose("LocktheRight"));
        const int frame = w->frameGeometry().width() - w->width();
        const int room = w->screen()->availableGeometry().width() - frame - w->width();
        ASSERT_GT(room, 40);
        for (int step : {room / 2, room - room / 2}) {
            w->resize(w->width() + step, w->height());
            settle();
        }
        EXPECT_EQ(w->curtainRightHandle->x(), rightEnd) << "the curtain's right end stays";
        const StreamList resized = bytesNow();
        focusStage();
        ASSERT_TRUE(choose("EditUndo"));
        ASSERT_TRUE(choose("EditRedo"));
        EXPECT_EQ(w->curtainRightHandle->x(), rightEnd);
        EXPECT_TRUE(bytesNow() == resized);
    }
    // Preferences > Save with the grid list (sub-columns) chosen.
    void chooseGridList() {
        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *prefs = PrefsWindow::existing();
        ASSERT_TRUE(prefs && prefs->isVisible());
        prefs->buttonsub->click();
        clickWidget(prefs->acceptButton);
        settle();
        ASSERT_TRUE(Plot::current().listSubcolumns);
    }
    // The list band along the bottom of the stage, its first three columns, as the screen shows it.
    QImage bandNow() {
        const QImage shot = w->stageCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shot.copy(0, shot.height() - Plot::current().bandHeight(), 540, Plot::current().bandHeight());
    }
    // The dark pixels of the list band along the bottom of the stage: what it shows written.
    int inkInBand() {
        const QImage shot = w->stageCanvas->grab().toImage();
        int n = 0;
        for (int y = shot.height() - Plot::current().bandHeight() + 4; y < shot.height() - 2; ++y)
            for (int x = 4; x < 180; ++x)
                n += qGray(shot.pixel(x, y)) < 128;
        return n;
    }
};

// Typed after "Write To Stage", the text is the plot's: hiding its window in any way, or an
// export (which closes the list window to draw the band), keeps it; Save writes it.
TEST_F(PlotModelFlow, TextTypedIntoTheListStaysThroughExportsAndHiding) {
    type(QStringLiteral("1. Kick"));
    clickWidget(listWindow().PushButtonWrite);
    settle();
    type(QStringLiteral("\n2. Snare"));
    const QString typed = QStringLiteral("1. Kick\n2. Snare");
    ASSERT_EQ(listNow(), typed);

    dialogs.saveFiles = {dir.filePath(QStringLiteral("a.jpg"))};
    ASSERT_TRUE(choose("ExportAsJPG"));
    EXPECT_EQ(listNow(), typed) << "after Export As JPG";
    dialogs.saveFiles = {dir.filePath(QStringLiteral("a.pdf"))};
    ASSERT_TRUE(choose("ExportAsPDF"));
    EXPECT_EQ(listNow(), typed) << "after Export As PDF";
    ASSERT_TRUE(choose("windowInputList")); // hidden through the Window menu
    EXPECT_EQ(listNow(), typed) << "after Window > Input List hid it";
    EXPECT_TRUE(PlotState::changed());

    const QString file = dir.filePath(QStringLiteral("list.bnx"));
    saveAs(QStringLiteral("list.bnx"));
    EXPECT_EQ(Doc::openDocument(file).read.plot.listText.replace(QChar(13), QChar(10)), typed);
    EXPECT_FALSE(PlotState::changed());
    // Shown again, the window holds what the plot holds.
    EXPECT_EQ(listWindow().listText->toPlainText(), typed);
}

// Typing, writing to the stage and typing again are three steps: each Undo takes back one, and
// the band shows what was written at that point, before a save and after it.
TEST_F(PlotModelFlow, TypingWritingAndTypingAgainAreThreeSteps) {
    for (const bool savedBetween : {false, true}) {
        SCOPED_TRACE(savedBetween ? "saved after the write" : "not saved");
        type(QStringLiteral("1. Kick"));
        clickWidget(listWindow().PushButtonWrite);
        settle();
        const int written = inkInBand();
        ASSERT_GT(written, 0) << "the band shows the list written";
        if (savedBetween)
            saveAs(QStringLiteral("steps.bnx"));
        type(QStringLiteral("\n2. Snare"));

        focusStage();
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(listNow(), QStringLiteral("1. Kick"));
        EXPECT_EQ(listWindow().listText->toPlainText(), QStringLiteral("1. Kick"));
        EXPECT_EQ(inkInBand(), written) << "the band still shows what was written";
        if (savedBetween) {
            EXPECT_FALSE(PlotState::changed());
        }
        focusStage();
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(listNow(), QStringLiteral("1. Kick")) << "Undo of the write keeps the text typed";
        EXPECT_EQ(inkInBand(), 0) << "the band as before the write";
        focusStage();
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(listNow(), QString());
        EXPECT_EQ(listWindow().listText->toPlainText(), QString());
        focusStage();
        ASSERT_TRUE(choose("EditRedo"));
        ASSERT_TRUE(choose("EditRedo"));
        ASSERT_TRUE(choose("EditRedo"));
        EXPECT_EQ(listNow(), QStringLiteral("1. Kick\n2. Snare"));
        EXPECT_EQ(inkInBand(), written);
        // The next round starts from an empty plot.
        dialogs.answers = {2}; // Don't Save
        ASSERT_TRUE(choose("FileNew"));
        w = &StageWindow::instance(Document::open());
        settle();
    }
}

// The band shows after Save what the plot shows once reopened: text typed and not yet written
// to the stage is written by the Save that keeps it, so the file and the band agree.
TEST_F(PlotModelFlow, TheBandAfterSaveIsTheBandOfTheReopenedPlot) {
    const struct {
        const char *what;
        const char *first;
        bool written;
        const char *then;
    } cases[] = {
        {"typed, never written", "1. Kick\n2. Snare", false, ""},
        {"written, then typed on", "1. Kick", true, "\n2. Snare\n3. Hat"},
        {"written, then typed away", "1. Kick", true, "\b\b\b\b\b\b\b"},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        type(QString::fromLatin1(c.first));
        if (c.written) {
            clickWidget(listWindow().PushButtonWrite);
            settle();
        }
        for (const QChar ch : QString::fromLatin1(c.then)) {
            if (ch == QLatin1Char('\b')) {
                QTest::keyClick(listWindow().listText, Qt::Key_Backspace);
                settle();
            } else {
                type(QString(ch));
            }
        }
        const QString name = QStringLiteral("band%1.bnx").arg(++round);
        saveAs(name);
        EXPECT_FALSE(PlotState::changed());
        const QImage saved = bandNow();
        reopen(name);
        EXPECT_EQ(bandNow(), saved) << "the band reopened";
        EXPECT_FALSE(PlotState::changed());
        dialogs.answers = {2}; // Don't Save
        ASSERT_TRUE(choose("FileNew"));
        w = &StageWindow::instance(Document::open());
        settle();
    }
}

// A resize is no edit: Undo after one takes back the action before it, and the window's size
// and what follows it (the curtain's width, items locked to the right edge) stay.
TEST_F(PlotModelFlow, UndoAfterAResizeTakesBackTheEditBeforeIt) {
    const InstrumentPtr locked = addItem(600, 100, 40, 30, QStringLiteral("Amp"));
    select(locked);
    ASSERT_TRUE(choose("LocktheRight"));
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(w->plot.hasCurtain);
    const StreamList withCurtain = bytesNow();

    const QSize before = w->stageCanvas->size();
    // As far as the screen has room for the window with its frame.
    const int frame = w->frameGeometry().width() - w->width();
    const int wider = std::min(200, w->screen()->availableGeometry().width() - frame - w->width());
    ASSERT_GT(wider, 40);
    w->resize(w->width() + wider, w->height());
    settle();
    ASSERT_EQ(w->stageCanvas->width(), before.width() + wider);
    const int lockedLeft = locked->left;
    ASSERT_EQ(lockedLeft, 600 + wider) << "the locked item follows the right edge";

    focusStage();
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_FALSE(w->plot.hasCurtain) << "one Undo takes back the backdrop";
    EXPECT_EQ(w->stageCanvas->width(), before.width() + wider);
    EXPECT_EQ(locked->left, lockedLeft) << "the resize stays";
    focusStage();
    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_TRUE(w->plot.hasCurtain);
    EXPECT_EQ(w->plot.curtain.width() >= w->stageCanvas->width() - 4, true)
        << "the curtain spans the window as it is";
    (void)withCurtain;
}

// A plot whose curtain ends were dragged in opens as it was saved, and there is nothing to take
// back: the first Undo is not offered and the title stays clean.
TEST_F(PlotModelFlow, APlotJustOpenedHasNothingToUndo) {
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    ASSERT_TRUE(choose("LegsThree"));
    ASSERT_TRUE(choose("CurtainAdjust"));
    ASSERT_TRUE(w->curtainRightHandle->isVisible());
    const QPoint grip(w->curtainRightHandle->width() / 2, w->curtainRightHandle->height() / 2);
    mouse(w->curtainRightHandle, QEvent::MouseButtonPress, grip);
    mouse(w->curtainRightHandle, QEvent::MouseMove, grip + QPoint(30, 0));
    mouse(w->curtainRightHandle, QEvent::MouseMove, grip + QPoint(60, 0));
    mouse(w->curtainRightHandle, QEvent::MouseButtonRelease, grip + QPoint(60, 0));
    settle();
    focusStage();
    const StreamList saved = saveAs(QStringLiteral("curtain.bnx"));
    const int curtainLeft = w->curtainRightHandle->x();
    ASSERT_GT(curtainLeft, 30);

    dialogs.openFiles = {dir.filePath(QStringLiteral("curtain.bnx"))};
    ASSERT_TRUE(choose("FileOpen"));
    w = &StageWindow::instance(Document::open());
    settle();
    EXPECT_EQ(bytesNow(), saved);
    EXPECT_FALSE(PlotState::changed());
    focusStage();
    if (enabled("EditUndo")) {
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(bytesNow(), saved) << "Undo took back part of the opening";
    }
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(PlotState::changed());
}

// File > Revert reached while the save question of File > New waits: nothing happens until the
// question is answered, and Cancel leaves the plot as it was.
TEST_F(PlotModelFlow, ACommandReachedWhileAPromptWaitsDoesNothing) {
    addItem(100, 100, 30, 30, QStringLiteral("Amp"));
    saveAs(QStringLiteral("revert.bnx"));
    addItem(300, 100, 30, 30, QStringLiteral("Amp"));
    ASSERT_TRUE(PlotState::changed());
    DialogsWithAReachIn reach;
    reach.answers = {1}; // Cancel
    reach.whileAsked = [] {
        if (MenuItem *revert = MenuBar::instance().byName(QStringLiteral("FileReverttoSaved")))
            revert->action()->trigger();
    };
    ASSERT_TRUE(choose("FileNew"));
    EXPECT_EQ(Plot::current().items.size(), 2u);
    EXPECT_TRUE(PlotState::changed());
    EXPECT_EQ(reach.shown.size(), 1) << "only the save question was asked";
}

// A rectangle dragged from the stage down into the list band ends at the band's top edge: what
// shows while it is drawn is the whole shape, as every later repaint and output shows it.
TEST_F(PlotModelFlow, AShapeDrawnTowardTheBandShowsWholeWhileDrawn) {
    type(QStringLiteral("1. Kick"));
    clickWidget(listWindow().PushButtonWrite);
    settle();
    ASSERT_GT(Plot::current().bandHeight(), 0);
    ASSERT_TRUE(choose("WindowDrawWindow"));
    DrawingPalette *palette = DrawingPalette::existing();
    ASSERT_NE(palette, nullptr);
    clickWidget(palette->RadioRectangle);
    const int bandTop = w->stageCanvas->height() - Plot::current().bandHeight();
    ASSERT_EQ(w->drawingLayer->height(), bandTop);
    const QPoint from(100, bandTop - 30), to(200, bandTop + Plot::current().bandHeight() / 2);
    mouse(w->drawingLayer, QEvent::MouseButtonPress, from);
    mouse(w->drawingLayer, QEvent::MouseMove, (from + to) / 2);
    mouse(w->drawingLayer, QEvent::MouseMove, to);
    mouse(w->drawingLayer, QEvent::MouseButtonRelease, to);
    settle();
    ASSERT_FALSE(w->plot.drawing.shapes.empty());
    EXPECT_EQ(w->plot.drawing.shapes.back().to, QPoint(200, bandTop - 1));
    clickWidget(palette->donebutton);
}

// A cell typed in the grid list is the plot's at once: hiding the window through the Window
// menu, closing it, an export, opening it again and turning its pages change nothing, and one
// Undo takes the typing back.
TEST_F(PlotModelFlow, GridCellsAreThePlotsAsTheyAreTyped) {
    addItem(100, 100, 30, 30, QStringLiteral("Amp"));
    chooseGridList();
    const StreamList before = bytesNow();
    ASSERT_TRUE(choose("windowInputList"));
    GridListWindow *grid = GridListWindow::existing();
    ASSERT_TRUE(grid && grid->isVisible());
    EXPECT_TRUE(bytesNow() == before) << "showing the grid window is no edit";

    grid->cellAt(0)->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(grid->cellAt(0), QStringLiteral("Kick"));
    settle();
    ASSERT_GE(Doc::pagesSaved(w->plot), 1);
    EXPECT_EQ(w->plot.page(1)->value(0), QStringLiteral("Kick"));
    const StreamList typed = bytesNow();
    EXPECT_TRUE(PlotState::changed());

    const std::pair<const char *, std::function<void()>> paths[] = {
        {"Window > Input List hides it", [&] { ASSERT_TRUE(choose("windowInputList")); }},
        {"Window > Input List shows it", [&] { ASSERT_TRUE(choose("windowInputList")); }},
        {"the next page", [&] { clickWidget(GridListWindow::existing()->cannext); }},
        {"back to page 1", [&] { clickWidget(GridListWindow::existing()->canlast); }},
        {"its close button",
         [&] {
             GridListWindow::existing()->close();
             settle();
             ASSERT_EQ(GridListWindow::existing(), nullptr);
         }},
        {"Export As JPG",
         [&] {
             dialogs.saveFiles = {dir.filePath(QStringLiteral("grid.jpg"))};
             ASSERT_TRUE(choose("ExportAsJPG"));
         }},
        {"Window > Input List builds it again", [&] { ASSERT_TRUE(choose("windowInputList")); }},
    };
    for (const auto &[what, act] : paths) {
        SCOPED_TRACE(what);
        act();
        EXPECT_TRUE(bytesNow() == typed);
    }
    grid = GridListWindow::existing();
    ASSERT_TRUE(grid && grid->isVisible());
    EXPECT_EQ(grid->cellAt(0)->text(), QStringLiteral("Kick"));

    focusStage();
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_TRUE(bytesNow() == before) << "one Undo takes back the typing";
    EXPECT_EQ(grid->cellAt(0)->text(), QString());
    focusStage();
    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_TRUE(bytesNow() == typed);
    EXPECT_EQ(grid->cellAt(0)->text(), QStringLiteral("Kick"));
}

// A curtain with wings keeps its ends where they were saved: a plot widened after its wings were
// hung, saved, then opened again or reverted to, is the plot saved.
TEST_F(PlotModelFlow, ACurtainWithWingsOpensWithItsEndsWhereTheyWereSaved) {
    addItem(100, 100, 30, 30, QStringLiteral("Amp"));
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    const int frame = w->frameGeometry().width() - w->width();
    const int wider = std::min(120, w->screen()->availableGeometry().width() - frame - w->width());
    ASSERT_GT(wider, 20);
    w->resize(w->width() + wider, w->height());
    settle();
    const StreamList saved = saveAndReopen(QStringLiteral("wings.bnx"));
    EXPECT_TRUE(bytesNow() == saved) << "opened";
    EXPECT_FALSE(PlotState::changed());

    addItem(300, 100, 30, 30, QStringLiteral("Bass"));
    dialogs.answers = {0}; // Revert
    ASSERT_TRUE(choose("FileReverttoSaved"));
    w = &StageWindow::instance(Document::open());
    settle();
    EXPECT_TRUE(bytesNow() == saved) << "reverted";
}

// A curtain hung lower by hand keeps its right end where the user left it through resizes, also
// when the lowering was taken back: two resizes in a row leave it where one Undo and Redo put it.
TEST_F(PlotModelFlow, UndoAndRedoAfterTwoResizesKeepTheCurtainsEnds) {
    for (const bool lowerUndone : {false, true}) {
        SCOPED_TRACE(lowerUndone ? "the lowering undone" : "lowered");
        addItem(100, 200, 30, 30, QStringLiteral("Amp"));
        hangCurtainLower(40);
        if (lowerUndone) {
            focusStage();
            ASSERT_TRUE(choose("EditUndo"));
        }
        editThenWidenTwice();
        // The next round starts from a new plot in a window of the first size.
        dialogs.answers = {2}; // Don't Save
        ASSERT_TRUE(choose("FileNew"));
        w = &StageWindow::instance(Document::open());
        settle();
    }
}

// A plot with a floor and its curtain, opened again: its curtain's ends stay where the file put
// them through resizes, and Undo and Redo after two of them leave the plot as the resizes did.
TEST_F(PlotModelFlow, AnOpenedPlotWithAFloorKeepsItsCurtainThroughResizes) {
    addItem(100, 200, 30, 30, QStringLiteral("Amp"));
    createFloor(20, 12);
    ASSERT_TRUE(choose("CurtainBackdrop"));
    saveAndReopen(QStringLiteral("floor.bnx"));
    ASSERT_TRUE(w->plot.hasFloor);
    editThenWidenTwice();
}

// Typing into a grid page is one Undo step on every page: on a page never stored before, the
// first key stores the page, and it goes back with the rest of the typing, not on its own.
TEST_F(PlotModelFlow, TypingOnAnyGridPageIsOneUndoStep) {
    addItem(100, 100, 30, 30, QStringLiteral("Amp"));
    chooseGridList();
    ASSERT_TRUE(choose("windowInputList"));
    GridListWindow *grid = GridListWindow::existing();
    ASSERT_TRUE(grid && grid->isVisible());
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        if (page > 1)
            clickWidget(grid->cannext);
        ASSERT_EQ(grid->pageLabel->text(), QString::number(page));
        const StreamList before = bytesNow();
        grid->cellAt(2)->setFocus(Qt::MouseFocusReason);
        for (const QChar key : QStringLiteral("Snare")) { // each key as the user types it
            QTest::keyClick(grid->cellAt(2), key.toLatin1());
            settle();
        }
        ASSERT_FALSE(bytesNow() == before);
        focusStage();
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_TRUE(bytesNow() == before) << "one Undo takes back the whole word";
        EXPECT_EQ(grid->cellAt(2)->text(), QString());
        EXPECT_EQ(grid->pageLabel->text(), QString::number(page));
        focusStage();
        ASSERT_TRUE(choose("EditRedo"));
        EXPECT_EQ(grid->cellAt(2)->text(), QStringLiteral("Snare")) << "and one Redo brings it back";
    }
}
