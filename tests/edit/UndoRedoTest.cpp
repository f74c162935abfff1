// Undo and Redo of item changes and of drawn shapes.
#include "EditFixture.h"
#include "app/DrawingTools.h"
#include "document/PlotState.h"

#include <QMouseEvent>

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

namespace {
// A shape drawn in draw mode as the user draws it: the tool chosen, a press, a drag and a
// release on the drawing layer; the release ends the action.
void drawShape(StageWindow &w, DrawingTools::Tool tool, QPoint from, QPoint to) {
    // What the command before did is settled, as the input that followed it settles it.
    PlotState::settle();
    DrawingTools::setTool(tool);
    for (const auto &[type, at] : {std::pair{QEvent::MouseButtonPress, from},
                                   {QEvent::MouseMove, to},
                                   {QEvent::MouseButtonRelease, to}}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), w.drawingLayer->mapToGlobal(QPointF(at)), button, held, {});
        QApplication::sendEvent(w.drawingLayer, &e);
    }
    DrawingTools::setTool(DrawingTools::Tool::None);
    PlotState::settle();
}
} // namespace

// A shape drawn is a step of the plot's history: Undo in draw mode takes the last one back,
// a rectangle's rubber band with it, and Redo brings it back.
TEST_F(EditTest, DrawModeUndoAndRedoMoveTheLastShape) {
    TA::drawing(*w) = true;
    Drawing &d = w->plot.drawing;
    drawShape(*w, DrawingTools::Tool::Line, {10, 20}, {30, 40});
    drawShape(*w, DrawingTools::Tool::Rectangle, {100, 120}, {130, 140});
    ASSERT_EQ(d.shapes.size(), 2u);
    const std::vector<DrawnShape> both = d.shapes;

    runCommand("EditUndo");
    EXPECT_EQ(d.shapes, std::vector<DrawnShape>{both.front()}) << "the line stays";
    EXPECT_EQ(QRect(d.rectangleStart, d.rectangleEnd), QRect(QPoint(0, 0), QPoint(0, 0)));
    EXPECT_TRUE(EditHistory::current().canRedo());

    runCommand("EditRedo");
    EXPECT_EQ(d.shapes, both);
    EXPECT_EQ(QRect(d.rectangleStart, d.rectangleEnd), QRect(QPoint(100, 120), QPoint(130, 140)));
    EXPECT_TRUE(PlotState::changed());
}

TEST_F(EditTest, DrawModeUndoWithNoShapeChangesNothing) {
    TA::drawing(*w) = true;
    EXPECT_FALSE(EditHistory::current().canUndo());
    runCommand("EditUndo");
    runCommand("EditRedo");
    EXPECT_TRUE(w->plot.drawing.shapes.empty());
    EXPECT_FALSE(EditHistory::current().canRedo());
    EXPECT_FALSE(PlotState::changed());
}

// Undo and Redo in draw mode take back and bring back one shape of each kind, whole, and mark
// the plot changed each way; a shape drawn after an Undo ends what Redo could bring back, as
// any other action does.
TEST_F(EditTest, DrawModeUndoAndRedoMoveEachKindOfShapeWhole) {
    struct Case {
        DrawingTools::Tool tool;
        QPoint from, to;
    } const cases[] = {
        {DrawingTools::Tool::Line, {10, 20}, {30, 40}},
        {DrawingTools::Tool::Oval, {50, 60}, {120, 140}},
        {DrawingTools::Tool::Fill, {300, 300}, {300, 300}},
    };
    TA::drawing(*w) = true;
    Drawing &d = w->plot.drawing;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.tool));
        const std::vector<DrawnShape> before = d.shapes;
        drawShape(*w, c.tool, c.from, c.to);
        const std::vector<DrawnShape> drawn = d.shapes;
        ASSERT_EQ(drawn.size(), before.size() + 1);
        PlotState::markSaved();
        runCommand("EditUndo");
        EXPECT_EQ(d.shapes, before);
        EXPECT_TRUE(PlotState::changed());
        PlotState::markSaved();
        runCommand("EditRedo");
        EXPECT_EQ(d.shapes, drawn);
        EXPECT_TRUE(PlotState::changed());
    }
    EXPECT_EQ(QRect(d.ovalCorner, d.ovalSize), QRect(50, 60, 70, 80)) << "a redone oval is live again";

    runCommand("EditUndo");
    drawShape(*w, DrawingTools::Tool::Line, {200, 20}, {230, 40});
    EXPECT_FALSE(EditHistory::current().canRedo()) << "the fill undone is not brought back after a new shape";
    runCommand("EditRedo");
    EXPECT_EQ(d.shapes.back().kind, DrawnShape::Kind::Line);
}
