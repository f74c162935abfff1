// The input list through Edit > Undo and Redo as a user reaches them: the band shows the list
// the plot holds put back, an editor of a list style the plot no longer has goes, and the band a
// Save writes belongs to the save rather than being a step of its own. And where the list meets
// File > New, Save in another style and a refused grid page: each leaves the plot as the user
// made it.
#include "FlowFixture.h"

#include "dialogs/PrefsWindow.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "menus/MenuMarks.h"
#include "plot/EditHistory.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

class ListUndoFlow : public FlowTest {
  protected:
    // "Number to" `n` and OK on the empty list, then "Write To Stage".
    void numberAndWrite(int n) {
        InputListWindow &list = listWindow();
        clickWidget(list.numberToBox);
        list.countToField->setText(QString::number(n));
        clickWidget(list.buttonGo);
        clickWidget(list.PushButtonWrite);
    }
    bool undo() {
        focusStage();
        return choose("EditUndo");
    }
    bool redo() {
        focusStage();
        return choose("EditRedo");
    }
    // More > Preferences; `change` sets its controls as the user does, then Save.
    void preferences(const std::function<void(PrefsWindow &)> &change) {
        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *prefs = shown<PrefsWindow>();
        ASSERT_NE(prefs, nullptr);
        change(*prefs);
        clickWidget(prefs->acceptButton);
    }
    // The list band as the stage shows it.
    QImage band() const {
        const QImage canvas = w->stageCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return canvas.copy(0, canvas.height() - Plot::current().bandHeight(), canvas.width(),
                           Plot::current().bandHeight());
    }
    static int darkPixels(const QImage &img, QRect r) { return StageSession::darkPixels(img, r); }

    // A list of 45 lines written: the stage widens to 900 for its fifth column. Then `edit`, a
    // click on the empty stage and Edit > Undo: the band shows the list as written, all five
    // columns, as it did before the edit (and as print and export draw it).
    void bandAfterUndoOf(const std::function<void()> &edit) {
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); // a screen wide enough for five columns
        numberAndWrite(45);
        ASSERT_EQ(w->stageCanvas->width(), 900);
        const QImage written = band();
        ASSERT_GT(darkPixels(written, QRect(724, 2, 170, written.height() - 4)), 20)
            << "line 41 on in column 5";
        edit();
        click({600, 60});
        ASSERT_TRUE(undo());
        const QImage after = band();
        EXPECT_GT(darkPixels(after, QRect(724, 2, 170, after.height() - 4)), 20) << "column 5 blank";
        EXPECT_EQ(after, written);
        EXPECT_EQ(Plot::current().listWritten, Plot::current().listText);
    }
};

TEST_F(ListUndoFlow, UndoOfTypingShowsTheWholeListAsWritten) {
    bandAfterUndoOf([this] { type(QStringLiteral("x")); });
}

TEST_F(ListUndoFlow, UndoOfAPlacedItemShowsTheWholeListAsWritten) {
    bandAfterUndoOf([this] { ASSERT_NE(placeText(QStringLiteral("Drums"), {300, 150}), nullptr); });
}

// Preferences > Use Sub-Columns, Save; Window > Input List opens the grid; Edit > Undo puts the
// free-text style back: the grid window goes with its style (nothing can be typed where the plot
// keeps nothing), Window > Input List opens the free-text list, and Preferences shows the style in
// force. Redo brings the grid style back, and the free-text window goes in its turn.
TEST_F(ListUndoFlow, AListWindowGoesWithTheStyleUndoTakesBack) {
    preferences([](PrefsWindow &p) { clickWidget(p.buttonsub); });
    ASSERT_TRUE(Plot::current().listSubcolumns);
    ASSERT_TRUE(choose("windowInputList"));
    ASSERT_NE(GridListWindow::existing(), nullptr);
    ASSERT_TRUE(GridListWindow::existing()->isVisible());
    click({600, 60});

    ASSERT_TRUE(undo());
    EXPECT_FALSE(Plot::current().listSubcolumns);
    EXPECT_EQ(Plot::current().bandHeight(), 153);
    EXPECT_TRUE(!GridListWindow::existing() || !GridListWindow::existing()->isVisible())
        << "the grid window stays open";
    EXPECT_FALSE(MenuMarks::checked("windowInputList"));

    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *prefs = shown<PrefsWindow>();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->button60->isChecked());
    prefs->close();
    settle();

    InputListWindow *list = &listWindow();
    EXPECT_TRUE(MenuMarks::checked("windowInputList"));

    ASSERT_TRUE(redo());
    EXPECT_TRUE(Plot::current().listSubcolumns);
    EXPECT_EQ(Plot::current().bandHeight(), 130);
    EXPECT_FALSE(list->isVisible()) << "the free-text window stays open over the grid style";
    EXPECT_FALSE(MenuMarks::checked("windowInputList"));
    ASSERT_TRUE(choose("windowInputList"));
    EXPECT_TRUE(GridListWindow::existing() && GridListWindow::existing()->isVisible());
}

// Type, Write To Stage, type, File > Save: the Save writes the list typed since onto the band, as
// the file keeps it, and is clean; the first Undo after it takes back the last typing (not only
// the band the Save wrote) and marks the plot changed, so that Quit asks.
TEST_F(ListUndoFlow, TheBandASaveWritesIsNoStepOfItsOwn) {
    saveAs(QStringLiteral("Gig.bnx"));
    type(QStringLiteral("Kick"));
    clickWidget(listWindow().PushButtonWrite);
    type(QStringLiteral(" Snare"));
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(PlotState::changed());
    EXPECT_EQ(Plot::current().listWritten, QStringLiteral("Kick Snare"));

    ASSERT_TRUE(undo());
    EXPECT_EQ(Plot::current().listText, QStringLiteral("Kick"));
    EXPECT_TRUE(PlotState::changed());
    EXPECT_TRUE(w->isWindowModified());
}

// Lines numbered to 45 into the free-text list and not written, then `last`, then File > Save
// As: the Save writes the list onto the band and the stage widens to 900 for its fifth column.
// Edit > Undo takes back the user's last action, and Redo gives back the very plot as saved,
// the wider stage and the written band with it, so that it is clean again.
TEST_F(ListUndoFlow, RedoAfterASaveThatWroteTheListGivesBackThePlotAsSaved) {
    const struct {
        const char *last;
        std::function<void()> act;
    } cases[] = {
        {"the typing", [] {}},
        {"an item placed",
         [this] {
             ASSERT_NE(placeText(QStringLiteral("Drums"), {300, 150}), nullptr);
         }},
        {"an item placed and undone",
         [this] {
             ASSERT_NE(placeText(QStringLiteral("Drums"), {300, 150}), nullptr);
             ASSERT_TRUE(undo());
         }},
    };
    int at = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last);
        if (at > 0) {
            ASSERT_TRUE(choose("FileNew"));
            w = &StageWindow::instance(Document::open());
            settle();
        }
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); // a screen wide enough for five columns
        InputListWindow &list = listWindow();
        if (!list.numberToBox->isChecked())
            clickWidget(list.numberToBox);
        list.countToField->setText(QStringLiteral("45"));
        clickWidget(list.buttonGo);
        c.act();
        ASSERT_EQ(w->stageCanvas->width(), 720);
        saveAs(QStringLiteral("Widened%1.bnx").arg(++at));
        ASSERT_EQ(w->stageCanvas->width(), 900);
        ASSERT_FALSE(PlotState::changed());

        ASSERT_TRUE(undo());
        EXPECT_TRUE(PlotState::changed());
        ASSERT_TRUE(redo());
        EXPECT_EQ(w->stageCanvas->width(), 900);
        EXPECT_EQ(Plot::current().listWritten, Plot::current().listText);
        EXPECT_FALSE(PlotState::changed()) << "Redo gives back another plot than the one saved";
        EXPECT_FALSE(w->isWindowModified());
    }
}

// ---- Where the input list meets New, Save, a refused page and Undo ----

class ListSeamsFlow : public ListUndoFlow {
  protected:
    // Preferences > "Use Sub-Columns - 8 lines per column" > Save, then Window > Input List.
    GridListWindow &gridWindow() {
        if (!Plot::current().listSubcolumns)
            preferences([](PrefsWindow &p) { clickWidget(p.buttonsub); });
        if (!MenuMarks::checked("windowInputList")) {
            EXPECT_TRUE(choose("windowInputList"));
        }
        GridListWindow *grid = GridListWindow::existing();
        EXPECT_TRUE(grid && grid->isVisible());
        return *grid;
    }
    // A click into the cell of `row` (0..7) in the first of three columns, and `text` typed.
    static void typeInCell(GridListWindow &grid, int row, const QString &text) {
        GridCell *cell = grid.cellAt(row * 3);
        clickWidget(cell);
        QTest::keyClicks(cell, text);
        settle();
    }
    // Whether the band shows ink in `row` (0..7) of grid page 1.
    bool inkInPageRow(int row) {
        const QImage b = band();
        return darkPixels(b, QRect(4, 3 + 16 * row + 2, 60, 12)) > 0;
    }
    static int steps() { return EditHistory::current().stack().count(); }
};

// File > New with the grid window open: the window goes with its plot, so a page typed for the
// new plot holds the new plot's rows alone, on the band and in its file.
TEST_F(ListSeamsFlow, ANewPlotsGridPageHoldsNothingOfThePlotBefore) {
    GridListWindow *grid = &gridWindow();
    const QStringList channels = {"Kick",    "Snare", "Hat",        "Tom",
                                  "Bass DI", "Vox",   "OH L KM184", "OH R KM184"};
    for (int row = 0; row < 8; ++row)
        typeInCell(*grid, row, channels[row]);
    clickWidget(grid->writeButton);
    saveAs(QStringLiteral("Old.bnx"));
    ASSERT_TRUE(inkInPageRow(7));

    ASSERT_TRUE(choose("FileNew"));
    w = &StageWindow::instance(Document::open());
    settle();
    ASSERT_TRUE(Plot::current().listSubcolumns) << "a new plot takes the style of the one before";
    grid = &gridWindow();
    for (int row = 0; row < 6; ++row)
        EXPECT_TRUE(grid->cellAt(row * 3)->text().isEmpty()) << "row " << row + 1;
    for (int row = 0; row < 6; ++row)
        typeInCell(*grid, row, QStringLiteral("Ch %1").arg(row + 1));
    clickWidget(grid->writeButton);

    EXPECT_TRUE(inkInPageRow(5));
    EXPECT_FALSE(inkInPageRow(6)) << "row 7 of the plot before on the new band";
    EXPECT_FALSE(inkInPageRow(7)) << "row 8 of the plot before on the new band";
    saveAs(QStringLiteral("New.bnx"));
    const Doc::OpenedDocument saved = Doc::openDocument(dir.filePath(QStringLiteral("New.bnx")));
    const QStringList *cells = saved.read.plot.page(1);
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->size(), 24);
    EXPECT_EQ(cells->at(15), QStringLiteral("Ch 6"));
    EXPECT_EQ(cells->at(18), QString()) << "row 7 of the plot before in the new file";
    EXPECT_EQ(cells->at(21), QString()) << "row 8 of the plot before in the new file";
}

// A free-text list written wide and typed on, then the grid style chosen: Save lays out no free
// text in the grid style, so the stage keeps its width and so does the file; the text typed
// stays the plot's list, kept in the file, and goes onto the band when the free-text style is
// chosen again.
TEST_F(ListSeamsFlow, SaveInTheGridStyleKeepsTheStageAsItIs) {
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    numberAndWrite(45);
    ASSERT_EQ(w->stageCanvas->width(), 900);
    type(QStringLiteral("x"));
    preferences([](PrefsWindow &p) { clickWidget(p.buttonsub); });
    ASSERT_TRUE(Plot::current().listSubcolumns);
    ASSERT_EQ(w->stageCanvas->width(), 900);
    const QImage before = w->stageCanvas->grab().toImage();

    saveAs(QStringLiteral("Grid.bnx"));
    EXPECT_EQ(w->stageCanvas->width(), 900);
    EXPECT_EQ(w->stageCanvas->grab().toImage(), before) << "Save changed what the stage shows";
    const Doc::OpenedDocument saved = Doc::openDocument(dir.filePath(QStringLiteral("Grid.bnx")));
    EXPECT_EQ(saved.read.plot.canvasSize.width(), 900);
    EXPECT_TRUE(saved.read.plot.listText.endsWith(QStringLiteral("x"))) << "the text typed is kept";
    EXPECT_FALSE(PlotState::changed());

    preferences([](PrefsWindow &p) { clickWidget(p.button60); });
    EXPECT_EQ(Plot::current().listWritten, Plot::current().listText) << "the text typed is on the band";
}

// A long free text typed and never written, the grid style chosen, Save As, then the file opened
// again: the grid style lays out no free text on a read either, so the plot opens as wide as it
// was saved.
TEST_F(ListSeamsFlow, AGridStylePlotWithLongTypedTextOpensAsWideAsSaved) {
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    InputListWindow &list = listWindow();
    clickWidget(list.numberToBox);
    list.countToField->setText(QStringLiteral("45"));
    clickWidget(list.buttonGo);
    ASSERT_EQ(Plot::current().listText.count(QLatin1Char('\n')), 45);
    preferences([](PrefsWindow &p) { clickWidget(p.buttonsub); });
    ASSERT_TRUE(Plot::current().listSubcolumns);
    const int width = w->stageCanvas->width();
    ASSERT_LT(width, 900);
    saveAs(QStringLiteral("Typed.bnx"));

    ASSERT_TRUE(choose("FileNew"));
    w = &StageWindow::instance(Document::open());
    settle();
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ASSERT_TRUE(openThrough(dialogs, dir.filePath(QStringLiteral("Typed.bnx"))));
    w = &StageWindow::instance(Document::open());
    settle();
    EXPECT_EQ(w->stageCanvas->width(), width) << "the reopened plot was widened for a list it does not show";
    EXPECT_FALSE(PlotState::changed());
}

// Page 9 of the grid on a screen too narrow for it (the test's screen is 800 wide): "Write to Stage" says so
// and changes nothing, neither the stage's width nor the edit history.
TEST_F(ListSeamsFlow, ARefusedGridPageChangesNothing) {
    ASSERT_LT(w->maximumWidth() - (w->width() - w->stageCanvas->width()), 1620)
        << "a screen wide enough for page 9";
    GridListWindow &grid = gridWindow();
    for (int turn = 0; turn < 8; ++turn)
        clickWidget(grid.cannext);
    ASSERT_EQ(grid.pageShown(), 9);
    typeInCell(grid, 0, QStringLiteral("Spare"));
    const int width = w->stageCanvas->width();
    const int stepsBefore = steps();
    const bool changedBefore = PlotState::changed();

    dialogs.shown.clear();
    clickWidget(grid.writeButton);
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral(
                                 "Input list page 9 cannot be written to the stage on this screen.")});
    EXPECT_EQ(w->stageCanvas->width(), width) << "the refusal widened the stage";
    EXPECT_EQ(steps(), stepsBefore) << "the refusal is a step of the edit history";
    EXPECT_EQ(PlotState::changed(), changedBefore);
    EXPECT_TRUE(w->plot.listPages[8].isNull());
    EXPECT_EQ(Plot::current().page(9)->value(0), QStringLiteral("Spare")) << "the cell typed is the plot's";
}

// Number to 45, OK, Write To Stage, then Undo twice and Redo twice, with the list window shown
// or closed meanwhile: at every step the window shows the list the plot holds, Redo brings the
// 45 lines back, and the next edit goes on from them.
TEST_F(ListSeamsFlow, TheListWindowFollowsUndoAndRedoOfTheFirstWrite) {
    for (const bool closedMeanwhile : {false, true}) {
        SCOPED_TRACE(closedMeanwhile ? "window closed meanwhile" : "window shown");
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (listWindow().numberToBox->isChecked())
            clickWidget(listWindow().numberToBox);
        numberAndWrite(45);
        const QString numbered = Plot::current().listText;
        ASSERT_EQ(numbered.count(QLatin1Char('\n')), 45);
        const QStringList expected = {numbered, QString(), numbered, numbered};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i < 2 ? "Undo" : "Redo");
            if (closedMeanwhile)
                listWindow().close();
            ASSERT_TRUE(i < 2 ? undo() : redo());
            EXPECT_EQ(Plot::current().listText, expected[i]);
            EXPECT_EQ(listWindow().listText->toPlainText(), expected[i]);
        }
        EXPECT_EQ(Plot::current().listWritten, numbered);
        type(QStringLiteral("46."));
        EXPECT_EQ(Plot::current().listText, numbered + QStringLiteral("46."));
        dialogs.answers = {2}; // Don't Save
        ASSERT_TRUE(choose("FileNew"));
        w = &StageWindow::instance(Document::open());
        settle();
    }
}
