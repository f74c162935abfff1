// Align and the Lock commands.
#include "EditFixture.h"
#include "document/PlotState.h"

// Drives the align and lock commands through runCommand on items placed by addItem, then reads the
// items themselves for the outcome. Two shared records are checked beside the coordinates: the
// changed flag of PlotState, and the names that EditHistory lists for its steps. Both outlive a
// single command, so the tests reset them or count them before the step they want to look at. Only
// selected items may react, which is why unselected ones stand among them as controls.
TEST_F(EditTest, AlignLinesUpTheSelectedItems) {
    struct Item {
        int left, top, width, height;
        bool selected;
    };
    struct Case {
        const char *name;
        const char *command; // the menu item
        std::vector<Item> items;
        std::vector<int> expect; // the moved coordinate of each item afterwards
        bool vertical;           // top moves (else left)
    };
    // The line is the outermost edge of the selected items. Bottom: 10 + 50 = 60 beats 30 + 20 =
    // 50, so the second top becomes 60 - 20 = 40. Right: 0 + 100 = 100, so the second left becomes
    // 100 - 20 = 80. Left: the smallest selected left is 120, and the unselected item at 50 has no
    // say.
    const Case cases[] = {
        {"top", "AlignTop", {{0, 40, 10, 10, true}, {0, 100, 10, 10, true}}, {40, 40}, true},
        {"bottom", "AlignBottom", {{0, 10, 10, 50, true}, {0, 30, 10, 20, true}}, {10, 40}, true},
        {"right", "AlignRight", {{0, 0, 100, 10, true}, {50, 0, 20, 10, true}}, {0, 80}, false},
        {"left, unselected item stays",
         "AlignLeft",
         {{300, 0, 10, 10, true}, {50, 0, 10, 10, false}, {120, 0, 10, 10, true}, {210, 0, 10, 10, true}},
         {120, 50, 120, 120},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one plot. Leftover items would shift the indexes compared below, and
        // leftover history would add names to the culprit list.
        Plot::current().items.clear();
        EditHistory::current().clear();
        PlotState::markSaved();
        int n = 0;
        for (const Item &i : c.items)
            addItem(i.left, i.top, i.width, i.height, QStringLiteral("I%1").arg(n++), i.selected);
        EXPECT_TRUE(runCommand(c.command));
        QStringList expectedNames;
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            const StageItem &it = *Plot::current().items[k];
            EXPECT_EQ(c.vertical ? it.top : it.left, c.expect[k]) << k;
            // The coordinate across the direction of alignment has to stay as it was placed.
            EXPECT_EQ(c.vertical ? it.left : it.top, c.vertical ? c.items[k].left : c.items[k].top);
            if (c.items[k].selected)
                expectedNames << it.label;
        }
        // A selected item is named even if it already stood on the line, as I0 does in the top row
        // at 40.
        EXPECT_EQ(EditHistory::current().culprit(), expectedNames);
        EXPECT_TRUE(PlotState::changed()) << "the moved items are saved where they are now";
        // One Undo puts every item back where it stood.
        EXPECT_TRUE(runCommand("EditUndo"));
        for (std::size_t k = 0; k < c.items.size(); ++k)
            EXPECT_EQ(QPoint(Plot::current().items[k]->left, Plot::current().items[k]->top),
                      QPoint(c.items[k].left, c.items[k].top))
                << k;
    }
}

TEST_F(EditTest, AlignRefusesMoreThanEight) {
    // The tops run from 100 to 108, all different, so a move of any item but the first would show.
    for (int n = 0; n < 9; ++n)
        addItem(n * 10, 100 + n, 5, 5, QStringLiteral("I%1").arg(n), true);
    runCommand("AlignTop");
    EXPECT_EQ(dialogs.shown, QStringList{"Maximum to Align is 8."});
    EXPECT_TRUE(EditHistory::current().culprit().isEmpty());
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(Plot::current().items[std::size_t(n)]->top, 100 + n);

    // With the ninth item out of the selection the same command goes through: the count of dialogs
    // stays at one, and the eighth item goes from 107 to 100, the smallest top.
    Plot::current().items.back()->selected = false; // eight
    runCommand("AlignTop");
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(Plot::current().items[7]->top, 100);
}

TEST_F(EditTest, AlignRefreshesStoredLockDistances) {
    const int H = w->stageCanvas->height();
    auto locked = addItem(0, 500, 10, 10, "Locked", true);
    locked->LockBottom = true;
    // The distance runs from the bottom of the canvas up to the item's top edge, not to its lower
    // edge.
    locked->LockB = H - 500;
    auto released = addItem(0, 450, 10, 10, "Released", true);
    released->LockB = H - 450; // its lock removed, its distance kept
    auto never = addItem(0, 300, 10, 10, "Never", true);
    runCommand("AlignTop");
    // Every top ends at 300, so a distance in use becomes H - 300 whether or not its lock is still
    // on. A distance of zero stays zero.
    EXPECT_EQ(locked->LockB, H - 300);
    EXPECT_EQ(released->LockB, H - 300);
    EXPECT_EQ(never->LockB, 0);
    EXPECT_EQ(locked->top, 300);
    EXPECT_EQ(never->top, 300);

    // One Undo takes every move back (the group is still selected).
    runCommand("EditUndo");
    EXPECT_EQ(locked->top, 500);
    EXPECT_EQ(released->top, 450);
}

TEST_F(EditTest, LockCommandsStoreTheRuleUnlockKeepsTheValue) {
    const int W = w->stageCanvas->width();
    const int H = w->stageCanvas->height();
    auto sel = addItem(180, 144, 10, 10, "Sel", true);
    // It stands in the same place as the selected item, so selection is the only difference
    // between the two.
    auto other = addItem(180, 144, 10, 10, "Other");

    runCommand("LocktheRight");
    runCommand("LocktheBottom");
    runCommand("LockHorizontal");
    runCommand("LockVertical");
    EXPECT_TRUE(sel->LockRight && sel->LockBottom && sel->lockH && sel->LockV);
    EXPECT_EQ(sel->LockR, W - 180);
    EXPECT_EQ(sel->LockB, H - 144);
    // The horizontal and vertical rules keep a fraction of the canvas, where the other two keep
    // pixels. The 180.0 forces floating-point division; whole numbers would give 0.
    EXPECT_DOUBLE_EQ(sel->centered, 180.0 / W);
    EXPECT_DOUBLE_EQ(sel->middle, 144.0 / H);
    EXPECT_FALSE(other->LockRight || other->LockBottom || other->lockH || other->LockV);
    EXPECT_EQ(QPoint(sel->left, sel->top), QPoint(180, 144)) << "locking moves nothing";
    EXPECT_TRUE(PlotState::changed());
    EXPECT_EQ(EditHistory::current().culprit(), QStringList(4, QStringLiteral("Sel")))
        << "each command is one step, of the selected item";

    // Marked saved first, so that the flag checked after the unlocking comes from the unlocking
    // alone.
    PlotState::markSaved();
    runCommand("UnlockRight");
    runCommand("UnlockBottom");
    runCommand("UnlockHorizontal");
    runCommand("UnlockVertical");
    EXPECT_FALSE(sel->LockRight || sel->LockBottom || sel->lockH || sel->LockV);
    EXPECT_EQ(sel->LockR, W - 180);
    EXPECT_EQ(sel->LockB, H - 144);
    EXPECT_TRUE(PlotState::changed()) << "the rules are saved: losing them is a change";

    // Unlocking an item that holds no rule changes nothing and records no step.
    PlotState::markSaved();
    // The count is taken after all eight commands, as only a further entry would betray a recorded
    // step.
    const qsizetype steps = EditHistory::current().culprit().size();
    runCommand("UnlockRight");
    EXPECT_FALSE(PlotState::changed());
    EXPECT_EQ(EditHistory::current().culprit().size(), steps);
}
