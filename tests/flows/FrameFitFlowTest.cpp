// The stage window's fit to its screen: a size the program gives (a new stage size) leaves the
// window whole on the screen, while a size the user gives is left as the user made it.
#include "FlowFixture.h"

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
