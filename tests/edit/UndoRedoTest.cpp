// Undo and Redo of item changes and of drawn shapes.
#include "EditFixture.h"
#include "document/PlotState.h"

#include <functional>

namespace {
// A nudge as the arrow key makes it: one step that records the item and moves it.
void nudge(const InstrumentPtr &it, int dx) {
    EditHistory::current().beginEdit();
    EditHistory::current().recordMove(it);
    it->left += dx;
    EditHistory::current().endEdit();
}
} // namespace

TEST_F(EditTest, UndoWithNothingRecordedChangesNothing) {
    auto a = addItem(10, 10, 20, 20, "A");
    PlotState::markSaved();
    EXPECT_FALSE(EditHistory::current().canUndo());
    runCommand("EditUndo");
    runCommand("EditRedo");
    EXPECT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(a->left, 10);
    EXPECT_FALSE(PlotState::changed());
}

// A placement is one step: Undo takes the item out, Redo puts it back where it stood.
TEST_F(EditTest, UndoOfAPlacementRemovesTheItemAndRedoPutsItBack) {
    addItem(0, 0, 20, 20, "Under");
    auto a = addItem(10, 10, 20, 20, "A");
    addItem(50, 50, 20, 20, "Over");
    EditHistory::current().recordAdd(a);
    runCommand("EditUndo");
    EXPECT_EQ(labels(), (QStringList{"Under", "Over"}));
    EXPECT_EQ(EditHistory::current().suspect(), QStringList{"A"});
    EXPECT_TRUE(PlotState::changed());
    runCommand("EditRedo");
    EXPECT_EQ(labels(), (QStringList{"Under", "A", "Over"})) << "back in its place in the drawing order";
    EXPECT_EQ(Plot::current().items[1], a);
    EXPECT_TRUE(EditHistory::current().suspect().isEmpty());
    EXPECT_EQ(EditHistory::current().culprit(), QStringList{"A"});
}

TEST_F(EditTest, UndoAndRedoStepThroughNudges) {
    auto a = addItem(100, 10, 20, 20, "A");
    for (int i = 0; i < 3; ++i)
        nudge(a, 1);
    ASSERT_EQ(a->left, 103);
    for (int i = 0; i < 3; ++i)
        runCommand("EditUndo");
    EXPECT_EQ(a->left, 100);
    runCommand("EditRedo");
    runCommand("EditRedo");
    EXPECT_EQ(a->left, 102);
    EXPECT_EQ(EditHistory::current().culprit(), (QStringList{"A", "A"}));
}

TEST_F(EditTest, UndoWithSeveralSelectedTakesBackOnlyTheirStep) {
    auto earlier = addItem(0, 0, 10, 10, "Earlier");
    EditHistory::current().recordAdd(earlier); // a placement recorded before the nudges
    std::vector<InstrumentPtr> group;
    for (const char *n : {"A", "B", "C"})
        group.push_back(addItem(50, 50, 10, 10, n, true));
    EditHistory::current().beginEdit();
    for (auto &it : group) {
        EditHistory::current().recordMove(it);
        it->left += 5;
    }
    EditHistory::current().endEdit();
    runCommand("EditUndo");
    EXPECT_EQ(EditHistory::current().culprit(), QStringList{"Earlier"});
    for (auto &it : group)
        EXPECT_EQ(it->left, 50);
    EXPECT_EQ(labels(), (QStringList{"Earlier", "A", "B", "C"})) << "the earlier placement stays";
    // Whatever is selected when Redo is chosen, the step comes back whole.
    for (auto &it : group)
        it->selected = false;
    runCommand("EditRedo");
    for (auto &it : group)
        EXPECT_EQ(it->left, 55);
}

// Two items of one name: Undo takes back the one the step moved, whichever lies on top.
TEST_F(EditTest, UndoTakesBackTheItemMovedNotItsNamesake) {
    auto lower = addItem(100, 0, 10, 10, "Twin");
    auto upper = addItem(200, 0, 10, 10, "Twin");
    nudge(lower, 5);
    runCommand("EditUndo");
    EXPECT_EQ(lower->left, 100);
    EXPECT_EQ(upper->left, 200);
}

TEST_F(EditTest, DrawModeUndoAndRedoMoveTheLastShape) {
    TA::drawing(*w) = true;
    Drawing &d = w->plot.drawing;
    // A line, then a rectangle, which is also the rectangle tool's working shape.
    const DrawnShape line{DrawnShape::Kind::Line, {1, 2}, {3, 4}, {}, {}};
    const DrawnShape rectangle{DrawnShape::Kind::Rectangle, {10, 20}, {30, 40}, {}, {}};
    d.add(line);
    d.add(rectangle);
    d.rectangleStart = {10, 20};
    d.rectangleEnd = {30, 40};

    runCommand("EditUndo");
    EXPECT_EQ(d.shapes, std::vector<DrawnShape>{line}) << "the line stays";
    EXPECT_EQ(d.undone, std::vector<DrawnShape>{rectangle});
    EXPECT_EQ(QRect(d.rectangleStart, d.rectangleEnd), QRect(QPoint(0, 0), QPoint(0, 0)));

    runCommand("EditRedo");
    EXPECT_EQ(d.shapes, (std::vector<DrawnShape>{line, rectangle}));
    EXPECT_TRUE(d.undone.empty());
    EXPECT_EQ(QRect(d.rectangleStart, d.rectangleEnd), QRect(QPoint(10, 20), QPoint(30, 40)));
    EXPECT_TRUE(PlotState::changed());
}

TEST_F(EditTest, DrawModeUndoWithNoShapeChangesNothing) {
    TA::drawing(*w) = true;
    w->plot.drawing.hasContent = true; // the plot has a drawing layer, which Save writes
    EXPECT_FALSE(EditHistory::current().canUndo());
    runCommand("EditUndo");
    runCommand("EditRedo");
    EXPECT_TRUE(w->plot.drawing.shapes.empty());
    EXPECT_TRUE(w->plot.drawing.undone.empty());
    EXPECT_FALSE(EditHistory::current().canRedo());
}

// Undo and Redo in draw mode move one shape of each kind, whole, between the drawing and the
// shapes it took back, and mark the plot changed each way.
TEST_F(EditTest, DrawModeUndoAndRedoMoveEachKindOfShapeWhole) {
    const DrawnShape cases[] = {
        {DrawnShape::Kind::Line, {1, 2}, {3, 4}, {}, {}},
        {DrawnShape::Kind::Oval, {5, 6}, {}, {7, 8}, {}},
        {DrawnShape::Kind::Fill, {9, 10}, {}, {}, QColor(Qt::red)},
    };
    TA::drawing(*w) = true;
    Drawing &d = w->plot.drawing;
    for (const DrawnShape &shape : cases) {
        SCOPED_TRACE(int(shape.kind));
        d.add(shape);
        const std::vector<DrawnShape> drawn = d.shapes;
        PlotState::markSaved();
        runCommand("EditUndo");
        EXPECT_EQ(d.shapes.size(), drawn.size() - 1);
        ASSERT_EQ(d.undone.size(), 1u);
        EXPECT_EQ(d.undone.back(), shape);
        EXPECT_TRUE(PlotState::changed());
        PlotState::markSaved();
        runCommand("EditRedo");
        EXPECT_EQ(d.shapes, drawn);
        EXPECT_TRUE(d.undone.empty());
        EXPECT_TRUE(PlotState::changed());
    }
    EXPECT_EQ(QRect(d.ovalCorner, d.ovalSize), QRect(5, 6, 7, 8)) << "a redone oval is live again";
}
