// The Shift-drag selection rectangle, on the real canvas: anchor (100, 100) - 1.
#include "StageFixture.h"

#include "stage/RubberBand.h"

TEST_F(StageTest, ShiftDragSelectsByTheNineRules) {
    struct Case {
        const char *what;
        QPoint from, to;
        QRect item;
        bool caught;
    } cases[] = {
        {"1: down-right, left and top inside", {100, 100}, {300, 250}, {150, 120, 100, 300}, true},
        {"2: down-right, left and bottom inside", {100, 100}, {300, 250}, {150, 20, 40, 100}, true},
        {"3: down-left, right and top inside", {300, 100}, {100, 250}, {50, 120, 100, 100}, true},
        {"4: down-left, right and bottom inside", {300, 100}, {100, 250}, {50, 20, 100, 100}, true},
        {"5: up-right, right and top inside", {100, 250}, {300, 100}, {50, 120, 100, 100}, true},
        {"6: up-right, left and bottom inside", {100, 250}, {300, 100}, {150, 20, 40, 100}, true},
        {"8: up-left, spanning, top inside", {300, 250}, {100, 100}, {50, 120, 400, 50}, true},
        {"wholly inside, dragged up-left", {300, 250}, {100, 100}, {150, 150, 20, 20}, true},
        {"left edge outside, right edge inside", {100, 100}, {300, 250}, {50, 10, 100, 80}, false},
        {"left edge on the border is not inside", {100, 100}, {300, 250}, {99, 200, 50, 20}, false},
        {"an item under the release point is left alone",
         {100, 100},
         {300, 250},
         {150, 120, 300, 300},
         false},
        {"down-right, spanning the whole width", {100, 100}, {300, 250}, {50, 120, 400, 20}, false},
    };
    for (const Case &c : cases) {
        Plot::current().items.clear();
        auto it = addItem(c.item.x(), c.item.y(), c.item.width(), c.item.height(), "I");
        press(c.from, Qt::ShiftModifier);
        drag((c.from + c.to) / 2, Qt::ShiftModifier);
        EXPECT_FALSE(TA::off(w).isNull()) << c.what;
        drag(c.to, Qt::ShiftModifier);
        release(c.to, Qt::ShiftModifier);
        EXPECT_EQ(it->selected, c.caught) << c.what;
        EXPECT_TRUE(TA::off(w).isNull());
    }
}

TEST(RubberBand, EveryComparisonIsStrict) {
    // Anchor (99, 99), release (300, 250): an item whose left edge lies on the release column.
    EXPECT_FALSE(RubberBand::catches(99, 99, 300, 250, 300, 120, 310, 130));
    EXPECT_TRUE(RubberBand::catches(99, 99, 300, 250, 299, 120, 310, 130));
    // Up-right: right edge and top inside (test 5), and the spanning tests 8 and 9.
    EXPECT_TRUE(RubberBand::catches(100, 250, 300, 100, 50, 120, 150, 400));
    EXPECT_TRUE(RubberBand::catches(100, 250, 300, 100, 50, 20, 400, 120));
}

// Each drag step shows the rectangle from the anchor to the pointer, and only that one: the
// rectangles of earlier steps leave no trail.
TEST_F(StageTest, ShiftDragShowsOnlyTheCurrentRectangle) {
    press({100, 100}, Qt::ShiftModifier);
    drag({300, 250}, Qt::ShiftModifier);
    drag({250, 200}, Qt::ShiftModifier);
    drag({200, 180}, Qt::ShiftModifier);
    const QImage shown = painted();
    // The anchor is (99, 99): the current rectangle's right edge is x = 199, its bottom y = 179.
    EXPECT_EQ(rgb(shown, 199, 140), 0x969696u) << "the current rectangle";
    EXPECT_EQ(rgb(shown, 150, 179), 0x969696u);
    for (QPoint earlier : {QPoint(299, 200), QPoint(250, 249), QPoint(249, 150), QPoint(220, 199)})
        EXPECT_EQ(rgb(shown, earlier.x(), earlier.y()), 0xFFFFFFu) << earlier.x() << "," << earlier.y();
    release({200, 180}, Qt::ShiftModifier);
    const QImage after = painted();
    EXPECT_EQ(rgb(after, 199, 140), 0xFFFFFFu) << "the release takes the rectangle away";
}

// While the band is dragged the canvas is the stage as it stood, with the band's edges laid
// over it and under the items: an item crossing an edge hides the edge there, a selected
// item keeps its frame, the grid and the list band stay, and the band never reaches into the
// list band.
TEST_F(StageTest, ShiftDragLaysTheBandUnderTheItems) {
    w.plot.gridShown = true;
    w.plot.gridStep = 18;
    const std::vector<InstrumentPtr> items{
        addItem(180, 120, 40, 40, "across the right edge", QColor(200, 30, 30)),
        addItem(120, 90, 20, 20, "across the top edge", QColor(30, 30, 200)),
        addItem(300, 400, 60, 60, "into the list band", QColor(30, 160, 30)),
    };
    items[1]->selected = true;
    const QImage before = painted();
    const QRect aboveBand(0, 0, w.stageCanvas->width(),
                          w.stageCanvas->height() - Plot::current().bandHeight());
    press({100, 100}, Qt::ShiftModifier); // the anchor is (99, 99)
    for (const QPoint to : {QPoint(300, 250), QPoint(200, 180), QPoint(340, 520), QPoint(40, 60)}) {
        drag(to, Qt::ShiftModifier);
        const QImage shown = painted();
        const QRect band(std::min(99, to.x()), std::min(99, to.y()), std::abs(to.x() - 99),
                         std::abs(to.y() - 99));
        int wrong = 0, edge = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool onEdge =
                    aboveBand.contains(x, y) && band.contains(x, y) &&
                    (x == band.left() || x == band.right() || y == band.top() || y == band.bottom());
                const bool underItem = std::any_of(items.begin(), items.end(), [&](const InstrumentPtr &it) {
                    return it->box().contains(x, y);
                });
                const QRgb expected = onEdge && !underItem ? 0x969696u : rgb(before, x, y);
                edge += onEdge && !underItem;
                if (rgb(shown, x, y) != expected && ++wrong <= 3)
                    ADD_FAILURE() << "to " << to.x() << "," << to.y() << ": at " << x << "," << y << " "
                                  << std::hex << rgb(shown, x, y) << " for " << expected;
            }
        EXPECT_EQ(wrong, 0) << "to " << to.x() << "," << to.y();
        EXPECT_GT(edge, 100) << "the band shows";
    }
    release({40, 60}, Qt::ShiftModifier);
}
