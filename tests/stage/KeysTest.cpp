// Nudging and deleting selected items with the keyboard.
#include "StageFixture.h"
#include "menus/CommandDispatch.h"

// Sends key presses to the window and checks their effect on the selected items, on the history
// and on curtain adjust mode. Arrow keys change left and top and add one undo step per press,
// while a removal of several items is a single step. The cases in a table build on each other, so
// their order matters.
TEST_F(StageTest, ArrowsNudgeSelectedItemsOnePixelOrFiveWithShiftEachUndoable) {
    auto a = addItem(100, 50, 40, 30, "A");
    auto b = addItem(200, 50, 40, 30, "B");
    a->selected = true;
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        // The positions add up from case to case: x goes 100, 99, 94, 95 and y goes 50, 55, 50.
        QPoint expect;
    } cases[] = {{Qt::Key_Left, {}, {99, 50}},
                 {Qt::Key_Left, Qt::ShiftModifier, {94, 50}},
                 {Qt::Key_Right, {}, {95, 50}},
                 {Qt::Key_Down, Qt::ShiftModifier, {95, 55}},
                 {Qt::Key_Up, Qt::ShiftModifier, {95, 50}}};
    for (const Case &c : cases) {
        key(c.key, c.mods);
        EXPECT_EQ(QPoint(a->left, a->top), c.expect);
    }
    EXPECT_EQ(QPoint(b->left, b->top), QPoint(200, 50)) << "unselected items stay";
    // One entry per key press, and so five undos to get back.
    EXPECT_EQ(EditHistory::current().culprit().size(), 5);
    for (int i = 0; i < 5; ++i)
        CommandDispatch::run(QStringLiteral("EditUndo"));
    EXPECT_EQ(QPoint(a->left, a->top), QPoint(100, 50));
    CommandDispatch::run(QStringLiteral("EditRedo"));
    EXPECT_EQ(QPoint(a->left, a->top), QPoint(99, 50)) << "the first nudge again";
}

TEST_F(StageTest, BackspaceAndDeleteRemoveTheSelectedItems) {
    for (int k : {int(Qt::Key_Backspace), int(Qt::Key_Delete)}) {
        // The Undo of the first round brought all three items back, so the second round starts by
        // emptying the plot.
        Plot::current().items.clear();
        auto keep = addItem(10, 10, 20, 20, "Keep");
        addItem(50, 10, 20, 20, "Gone1")->selected = true;
        addItem(90, 10, 20, 20, "Gone2")->selected = true;
        // Cleared first, so that a true value afterwards comes from this key press.
        TA::was(w) = false;
        key(k);
        ASSERT_EQ(Plot::current().items.size(), 1u);
        EXPECT_EQ(Plot::current().items[0], keep);
        EXPECT_TRUE(TA::was(w));
        EXPECT_TRUE(EditHistory::current().culprit().isEmpty())
            << "a removal names no item on the list of changes";
        // One Undo puts both back where they stood.
        CommandDispatch::run(QStringLiteral("EditUndo"));
        ASSERT_EQ(Plot::current().items.size(), 3u);
        EXPECT_EQ(Plot::current().items[2]->label, "Gone2");
    }
}

TEST_F(StageTest, ReturnAndKeypadEnterEndCurtainAdjustMode) {
    for (int k : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // The mode is set directly, without a curtain, because only leaving it is tested.
        TA::adjust(w) = true;
        w.curtainDepthHandle->show();
        key(k);
        EXPECT_FALSE(TA::adjust(w));
        EXPECT_TRUE(w.curtainDepthHandle->isHidden());
    }
}
