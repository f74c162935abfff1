// Align and the Lock commands.
#include "EditFixture.h"
#include "document/PlotState.h"

TEST_F(EditTest, AlignLinesUpTheSelectedItems) {
    struct Item {
        int left, top, width, height;
        bool selected;
    };
    struct Case {
        const char *name;
        bool (StageWindow::*command)();
        std::vector<Item> items;
        std::vector<int> expect; // the moved coordinate of each item afterwards
        bool vertical;           // top moves (else left)
    };
    const Case cases[] = {
        {"top",
         &StageWindow::AlignTop_Action,
         {{0, 40, 10, 10, true}, {0, 100, 10, 10, true}},
         {40, 40},
         true},
        {"bottom",
         &StageWindow::AlignBottom_Action,
         {{0, 10, 10, 50, true}, {0, 30, 10, 20, true}},
         {10, 40},
         true},
        {"right",
         &StageWindow::AlignRight_Action,
         {{0, 0, 100, 10, true}, {50, 0, 20, 10, true}},
         {0, 80},
         false},
        {"left, unselected item stays",
         &StageWindow::AlignLeft_Action,
         {{300, 0, 10, 10, true}, {50, 0, 10, 10, false}, {120, 0, 10, 10, true}, {210, 0, 10, 10, true}},
         {120, 50, 120, 120},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Plot::current().items.clear();
        EditHistory::current().clear();
        PlotState::markSaved();
        int n = 0;
        for (const Item &i : c.items)
            addItem(i.left, i.top, i.width, i.height, QStringLiteral("I%1").arg(n++), i.selected);
        EXPECT_TRUE(std::invoke(c.command, w));
        QStringList expectedNames;
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            const instrument &it = *Plot::current().items[k];
            EXPECT_EQ(c.vertical ? it.top : it.left, c.expect[k]) << k;
            EXPECT_EQ(c.vertical ? it.left : it.top, c.vertical ? c.items[k].left : c.items[k].top);
            if (c.items[k].selected) {
                expectedNames << it.nom;
                EXPECT_EQ(it.last_x, std::vector<std::int32_t>{c.items[k].left});
                EXPECT_EQ(it.last_y, std::vector<std::int32_t>{c.items[k].top});
            } else {
                EXPECT_TRUE(it.last_x.empty());
            }
        }
        EXPECT_EQ(EditHistory::current().culprit(), expectedNames);
        EXPECT_FALSE(TA::topedges(*w) || TA::bottomedges(*w) || TA::leftedges(*w) || TA::rightedges(*w));
        EXPECT_TRUE(PlotState::changed()) << "the moved items are saved where they are now";
    }
}

TEST_F(EditTest, AlignRefusesMoreThanEight) {
    for (int n = 0; n < 9; ++n)
        addItem(n * 10, 100 + n, 5, 5, QStringLiteral("I%1").arg(n), true);
    w->AlignTop_Action();
    EXPECT_EQ(dialogs.shown, QStringList{"Maximum to Align is 8."});
    EXPECT_TRUE(EditHistory::current().culprit().isEmpty());
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(Plot::current().items[std::size_t(n)]->top, 100 + n);
        EXPECT_TRUE(Plot::current().items[std::size_t(n)]->last_y.empty());
    }
    EXPECT_FALSE(TA::topedges(*w));

    Plot::current().items.back()->selected = false; // eight
    w->AlignTop_Action();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(Plot::current().items[7]->top, 100);
}

TEST_F(EditTest, AlignRefreshesStoredLockDistances) {
    const int H = w->Canvas1->height();
    auto locked = addItem(0, 500, 10, 10, "Locked", true);
    locked->LockBottom = true;
    locked->LockB = H - 500;
    auto released = addItem(0, 450, 10, 10, "Released", true);
    released->LockB = H - 450; // its lock removed, its distance kept
    auto never = addItem(0, 300, 10, 10, "Never", true);
    w->AlignTop_Action();
    EXPECT_EQ(locked->LockB, H - 300);
    EXPECT_EQ(released->LockB, H - 300);
    EXPECT_EQ(never->LockB, 0);
    EXPECT_EQ(TA::dbl(*w), 300.0);

    // One Undo takes every move back (the group is still selected).
    w->EditUndo_Action();
    EXPECT_EQ(locked->top, 500);
    EXPECT_EQ(released->top, 450);
}

TEST_F(EditTest, LockCommandsStoreTheRuleUnlockKeepsTheValue) {
    const int W = w->Canvas1->width();
    const int H = w->Canvas1->height();
    auto sel = addItem(180, 144, 10, 10, "Sel", true);
    auto other = addItem(180, 144, 10, 10, "Other");

    w->LocktheRight_Action();
    w->LocktheBottom_Action();
    w->LockHorizontal_Action();
    w->LockVertical_Action();
    EXPECT_TRUE(sel->LockRight && sel->LockBottom && sel->lockH && sel->LockV);
    EXPECT_EQ(sel->LockR, W - 180);
    EXPECT_EQ(sel->LockB, H - 144);
    EXPECT_DOUBLE_EQ(sel->centered, 180.0 / W);
    EXPECT_DOUBLE_EQ(sel->middle, 144.0 / H);
    EXPECT_FALSE(other->LockRight || other->LockBottom || other->lockH || other->LockV);
    EXPECT_EQ(QPoint(sel->left, sel->top), QPoint(180, 144)) << "locking moves nothing";
    EXPECT_TRUE(PlotState::changed());
    EXPECT_EQ(EditHistory::current().culprit(), QStringList(4, QStringLiteral("Sel"))) << "each command is one step, of the selected item";

    PlotState::markSaved();
    w->UnlockRight_Action();
    w->UnlockBottom_Action();
    w->UnlockHorizontal_Action();
    w->UnlockVertical_Action();
    EXPECT_FALSE(sel->LockRight || sel->LockBottom || sel->lockH || sel->LockV);
    EXPECT_EQ(sel->LockR, W - 180);
    EXPECT_EQ(sel->LockB, H - 144);
    EXPECT_TRUE(PlotState::changed()) << "the rules are saved: losing them is a change";

    // Unlocking an item that holds no rule changes nothing and records no step.
    PlotState::markSaved();
    const qsizetype steps = EditHistory::current().culprit().size();
    w->UnlockRight_Action();
    EXPECT_FALSE(PlotState::changed());
    EXPECT_EQ(EditHistory::current().culprit().size(), steps);
}
