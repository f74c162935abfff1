// The input list through Edit > Undo and Redo as a user reaches them: the band shows the list
// the plot holds put back, an editor of a list style the plot no longer has goes, and the band a
// Save writes belongs to the save rather than being a step of its own.
#include "FlowFixture.h"

#include "dialogs/PrefsWindow.h"
#include "inputlist/InputListWindow.h"
#include "inputlist/GridListWindow.h"
#include "menus/MenuMarks.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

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
        return canvas.copy(0, canvas.height() - Plot::current().bandHeight(), canvas.width(), Plot::current().bandHeight());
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
    EXPECT_TRUE(!GridListWindow::existing() || !GridListWindow::existing()->isVisible()) << "the grid window stays open";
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
