// Undo and Redo of item changes and of drawn shapes.
#include "EditFixture.h"
#include "document/PlotState.h"

#include <functional>

namespace {
// What a nudge records before it moves the item.
void nudge(StageWindow &w, const InstrumentPtr &it, int dx) {
    w.recordMove(it);
    it->left += dx;
}
} // namespace

TEST_F(EditTest, UndoWithNothingRecordedChangesNothing) {
    auto a = addItem(10, 10, 20, 20, "A");
    PlotState::markSaved();
    EXPECT_FALSE(w->canUndo());
    w->EditUndo_Action();
    w->EditRedo_Action();
    EXPECT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(a->left, 10);
    EXPECT_FALSE(PlotState::changed());
}

// A placement is one step: Undo takes the item out, Redo puts it back where it stood.
TEST_F(EditTest, UndoOfAPlacementRemovesTheItemAndRedoPutsItBack) {
    addItem(0, 0, 20, 20, "Under");
    auto a = addItem(10, 10, 20, 20, "A");
    addItem(50, 50, 20, 20, "Over");
    w->recordAdd(a);
    w->EditUndo_Action();
    EXPECT_EQ(labels(), (QStringList{"Under", "Over"}));
    EXPECT_EQ(w->suspect(), QStringList{"A"});
    EXPECT_TRUE(PlotState::changed());
    w->EditRedo_Action();
    EXPECT_EQ(labels(), (QStringList{"Under", "A", "Over"})) << "back in its place in the drawing order";
    EXPECT_EQ(Plot::current().items[1], a);
    EXPECT_TRUE(w->suspect().isEmpty());
    EXPECT_EQ(w->culprit(), QStringList{"A"});
}

TEST_F(EditTest, UndoAndRedoStepThroughNudges) {
    auto a = addItem(100, 10, 20, 20, "A");
    for (int i = 0; i < 3; ++i)
        nudge(*w, a, 1);
    ASSERT_EQ(a->left, 103);
    for (int i = 0; i < 3; ++i)
        w->EditUndo_Action();
    EXPECT_EQ(a->left, 100);
    w->EditRedo_Action();
    w->EditRedo_Action();
    EXPECT_EQ(a->left, 102);
    EXPECT_EQ(w->culprit(), (QStringList{"A", "A"}));
}

TEST_F(EditTest, UndoWithSeveralSelectedTakesBackOnlyTheirStep) {
    auto earlier = addItem(0, 0, 10, 10, "Earlier");
    w->recordAdd(earlier); // a placement recorded before the nudges
    std::vector<InstrumentPtr> group;
    for (const char *n : {"A", "B", "C"})
        group.push_back(addItem(50, 50, 10, 10, n, true));
    w->beginEdit();
    for (auto &it : group) {
        w->recordMove(it);
        it->left += 5;
    }
    w->endEdit();
    w->EditUndo_Action();
    EXPECT_EQ(w->culprit(), QStringList{"Earlier"});
    for (auto &it : group)
        EXPECT_EQ(it->left, 50);
    EXPECT_EQ(labels(), (QStringList{"Earlier", "A", "B", "C"})) << "the earlier placement stays";
    // Whatever is selected when Redo is chosen, the step comes back whole.
    for (auto &it : group)
        it->selected = false;
    w->EditRedo_Action();
    for (auto &it : group)
        EXPECT_EQ(it->left, 55);
}

// Two items of one name: Undo takes back the one the step moved, whichever lies on top.
TEST_F(EditTest, UndoTakesBackTheItemMovedNotItsNamesake) {
    auto lower = addItem(100, 0, 10, 10, "Twin");
    auto upper = addItem(200, 0, 10, 10, "Twin");
    nudge(*w, lower, 5);
    upper->last_x.push_back(150);
    upper->last_y.push_back(0);
    w->EditUndo_Action();
    EXPECT_EQ(lower->left, 100);
    EXPECT_EQ(upper->left, 200);
}

TEST_F(EditTest, DrawModeUndoAndRedoMoveTheLastShape) {
    TA::drawing(*w) = true;
    w->plot.hasDrawing = true; // the plot has a drawing layer, which Save writes
    // A line, then a rectangle.
    w->plot.oldx.push_back(1);
    w->plot.oldy.push_back(2);
    w->plot.oldendx.push_back(3);
    w->plot.oldendy.push_back(4);
    w->plot.oldstartrectx.push_back(10);
    w->plot.oldstartrecty.push_back(20);
    w->plot.oldendrectx.push_back(30);
    w->plot.oldendrecty.push_back(40);
    TA::whichdraw(*w) << QStringLiteral("line") << QStringLiteral("square");
    w->plot.startrectx = 10;
    w->plot.startrecty = 20;
    w->plot.moverectx = 30;
    w->plot.moverecty = 40;

    w->EditUndo_Action();
    EXPECT_EQ(w->plot.oldstartrectx.size(), 1u);
    EXPECT_EQ(w->plot.newstartrectx, (std::vector<std::int32_t>{0, 10}));
    EXPECT_EQ(w->plot.oldx.size(), 2u) << "the line stays";
    EXPECT_EQ(w->plot.startrectx + w->plot.startrecty + w->plot.moverectx + w->plot.moverecty, 0);
    EXPECT_EQ(w->plot.lastdraw.last(), QStringLiteral("square"));

    w->EditRedo_Action();
    EXPECT_EQ(w->plot.oldendrecty, (std::vector<std::int32_t>{0, 40}));
    EXPECT_EQ(w->plot.newstartrectx.size(), 1u);
    EXPECT_EQ(
        QRect(QPoint(w->plot.startrectx, w->plot.startrecty), QPoint(w->plot.moverectx, w->plot.moverecty)),
        QRect(QPoint(10, 20), QPoint(30, 40)));
    EXPECT_EQ(TA::whichdraw(*w).last(), QStringLiteral("square"));
    EXPECT_TRUE(PlotState::changed());
}

TEST_F(EditTest, DrawModeUndoWithNoShapeChangesNothing) {
    TA::drawing(*w) = true;
    w->plot.hasDrawing = true; // the plot has a drawing layer, which Save writes
    w->EditUndo_Action();
    w->EditRedo_Action();
    EXPECT_EQ(TA::whichdraw(*w).size(), 1);
    EXPECT_EQ(w->plot.lastdraw.size(), 1);
    EXPECT_EQ(w->plot.oldx.size(), 1u);
}

// Undo and Redo in draw mode move one shape of each kind between the drawing and its undone
// side, all its arrays together, and mark the plot changed each way.
TEST_F(EditTest, DrawModeUndoAndRedoMoveEachKindOfShapeWhole) {
    struct Case {
        const char *word;
        std::function<void(StageWindow &)> add;
        std::function<std::vector<std::size_t>(StageWindow &)> sizes; // drawn arrays, then undone
    };
    const Case cases[] = {
        {"line",
         [](StageWindow &s) {
             s.plot.oldx.push_back(1), s.plot.oldy.push_back(2), s.plot.oldendx.push_back(3),
                 s.plot.oldendy.push_back(4);
         },
         [](StageWindow &s) {
             return std::vector<std::size_t>{
                 s.plot.oldx.size(), s.plot.oldy.size(), s.plot.oldendx.size(), s.plot.oldendy.size(),
                 s.plot.newx.size(), s.plot.newy.size(), s.plot.newendx.size(), s.plot.newendy.size()};
         }},
        {"circle",
         [](StageWindow &s) {
             s.plot.oldcircx.push_back(5), s.plot.oldcircy.push_back(6), s.plot.oldendcircw.push_back(7),
                 s.plot.oldendcirch.push_back(8);
         },
         [](StageWindow &s) {
             return std::vector<std::size_t>{s.plot.oldcircx.size(),    s.plot.oldcircy.size(),
                                             s.plot.oldendcircw.size(), s.plot.oldendcirch.size(),
                                             s.plot.newcircx.size(),    s.plot.newcircy.size(),
                                             s.plot.newendcircw.size(), s.plot.newendcirch.size()};
         }},
        {"fill",
         [](StageWindow &s) {
             s.plot.fillx.push_back(9), s.plot.filly.push_back(10), s.plot.fillc.push_back(Qt::red);
         },
         [](StageWindow &s) {
             return std::vector<std::size_t>{s.plot.fillx.size(),    s.plot.filly.size(),
                                             s.plot.fillc.size(),    s.plot.newfillx.size(),
                                             s.plot.newfilly.size(), s.plot.newfillc.size()};
         }},
    };
    TA::drawing(*w) = true;
    w->plot.hasDrawing = true; // the plot has a drawing layer, which Save writes
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        c.add(*w);
        TA::whichdraw(*w) << QLatin1String(c.word);
        const std::size_t half = c.sizes(*w).size() / 2;
        const std::vector<std::size_t> drawn = c.sizes(*w);
        PlotState::markSaved();
        w->EditUndo_Action();
        std::vector<std::size_t> after = c.sizes(*w);
        for (std::size_t i = 0; i < half; ++i) {
            EXPECT_EQ(after[i], drawn[i] - 1) << i;
            EXPECT_EQ(after[half + i], drawn[half + i] + 1) << i;
        }
        EXPECT_TRUE(PlotState::changed());
        PlotState::markSaved();
        w->EditRedo_Action();
        EXPECT_EQ(c.sizes(*w), drawn);
        EXPECT_TRUE(PlotState::changed());
    }
    EXPECT_EQ(QRect(w->plot.circx, w->plot.circy, w->plot.circw, w->plot.circh), QRect(5, 6, 7, 8))
        << "a redone oval is live again";
}
