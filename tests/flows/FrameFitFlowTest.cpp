// The stage window's fit to its screen: a size the program gives (a new stage size) leaves the
// window whole on the screen, while a size the user gives is left as the user made it.
#include "FloorFlowFixture.h"
#include "common/PlotBytes.h"
#include "document/model/write_streams.h"

#include <QScreen>

class FrameFitFlow : public FlowFixture {};

TEST_F(FrameFitFlow, OnlyASizeTheProgramGivesIsFittedToTheScreen) {
    StageWindow &w = stage();
    const QRect avail = w.screen()->availableGeometry();
    // Narrow, with its right edge just inside the screen's.
    w.resize(w.minimumWidth(), w.height());
    settle();
    w.move(avail.right() - w.frameGeometry().width() - 4, w.y());
    settle();
    ASSERT_LE(w.width() + 40, w.maximumWidth());

    // The user widens it past the screen's edge: it stays where the user has it.
    const QPoint at = w.pos();
    w.resize(w.width() + 40, w.height());
    settle();
    EXPECT_EQ(w.pos(), at);
    EXPECT_GT(w.frameGeometry().right(), avail.right());

    // A stage widened by the program is brought back whole onto the screen.
    w.setStageSize(w.stageCanvas->width() + 10, w.stageCanvas->height());
    settle();
    EXPECT_LE(w.frameGeometry().right(), avail.right());
    EXPECT_GE(w.frameGeometry().left(), avail.left());
}

// A size the user gives stays the user's, also when the user drags the window back to the size
// the program gave it last (the size the plot was opened at): Undo and Redo of a step taken at
// another size then leave the window as the user has it, and Redo gives back the very plot that
// Undo took back.
TEST_F(FrameFitFlow, UndoAndRedoLeaveTheSizeTheUserDraggedBackTo) {
    ScriptedDialogs dialogs;
    const QString file = path(QStringLiteral("opened.bnx"));
    ASSERT_TRUE(choose("CurtainBackdrop"));
    saveAs(dialogs, file);
    open(dialogs, file);
    StageWindow &w = stage();
    const QSize opened = w.size();
    const auto bytesNow = [] {
        return Doc::writeStreams(stage().plot, stage().plot.nameOnStage, Plot::current().bandHeight());
    };

    // Widened, the curtain hung lower by its depth handle, then narrowed back by hand.
    w.resize(opened + QSize(76, 0));
    settle();
    ASSERT_TRUE(choose("CurtainAdjust"));
    drag(w.curtainDepthHandle, 0, 73);
    ASSERT_TRUE(choose("CurtainAdjust"));
    w.resize(opened);
    settle();
    ASSERT_EQ(w.size(), opened);
    const StreamList done = bytesNow();

    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(w.size(), opened) << "Undo leaves the window at the user's size";
    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_EQ(w.size(), opened) << "and so does Redo";
    EXPECT_TRUE(bytesNow() == done) << "Undo then Redo give back the plot as it was";
}

class FrameFitFloorFlow : public FloorFlowFixture {
  protected:
    static StreamList bytesNow() {
        return Doc::writeStreams(stage().plot, stage().plot.nameOnStage, Plot::current().bandHeight());
    }
};

// The floor taken off, the user makes the window smaller than it showed. Undo puts the floor back
// and the window grows to show it whole; Redo takes it off again and the window goes back to the
// size the user gave it, so that Redo gives back the very plot Undo took back.
TEST_F(FrameFitFloorFlow, RedoGivesBackTheSizeTheUserGaveBeforeAFloorGrewTheWindow) {
    StageWindow &w = stage();
    const QSize before = w.size();
    createFloor("30", "34");
    const QSize grown = w.size();
    ASSERT_GT(grown.height(), before.height()) << "a floor deeper than the stage grows the window";
    dialogs.answers = {0}; // Yes, take the floor off the plot
    ASSERT_TRUE(choose("StageRemove"));
    dialogs.answers.clear();
    ASSERT_TRUE(w.plot.floor.isNull());
    w.resize(before);
    settle();
    ASSERT_EQ(w.size(), before);
    const StreamList removed = bytesNow();

    ASSERT_TRUE(choose("EditUndo"));
    ASSERT_FALSE(w.plot.floor.isNull());
    EXPECT_GE(w.height(), grown.height()) << "the floor put back shows whole";
    ASSERT_TRUE(choose("EditRedo"));
    ASSERT_TRUE(w.plot.floor.isNull());
    EXPECT_EQ(w.size(), before) << "the size the user gave";
    EXPECT_TRUE(bytesNow() == removed)
        << "Undo then Redo give back the plot as it was: " << PlotBytes::differing(removed, bytesNow());
}
