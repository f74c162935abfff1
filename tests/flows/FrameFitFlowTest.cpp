// The stage window's fit to its screen: a size the program gives (a new stage size) leaves the
// window whole on the screen, while a size the user gives is left as the user made it.
#include "FlowFixture.h"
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
