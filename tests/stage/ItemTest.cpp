// The placed item's own hit tests and move history.
#include "StageFixture.h"
#include "document/PlotState.h"
#include "plot/ItemLabels.h"

// Checks how an item answers a point, how its moves are undone and redone, and how its label is
// made. The hit tests take stage coordinates and set them against the item's box, its picture's
// pixels and its selected or toresize flag. The history test records a placement and two moves by
// hand, then walks back and forth through them. The label tests run tables through
// ItemLabels::take, labelKey and baseLabel.
TEST_F(StageTest, PixelHitTestMissesPureWhiteAndHitsTheFrameOfASelectedItem) {
    auto it = addItem(100, 100, 40, 30, "Amp");
    QImage img = it->p.image();
    img.setPixel(20, 15, qRgb(255, 255, 255)); // a see-through hole
    img.setPixel(0, 0, qRgb(255, 255, 255));   // a white corner, where the frame lies
    // The changed image has to be put back into the item, with 1 as its transparent setting; the
    // last check reads that value again.
    it->p = Picture(img, 1);

    EXPECT_TRUE(it->within(110, 110, w.canvasSize()));
    // Point (120, 115) less the item's corner (100, 100) is the hole at (20, 15).
    EXPECT_FALSE(it->within(120, 115, w.canvasSize())) << "pure white lets the click pass";
    EXPECT_FALSE(it->within(100, 100, w.canvasSize()));
    EXPECT_FALSE(it->within(99, 99, w.canvasSize())) << "outside the box";
    it->selected = true;
    EXPECT_TRUE(it->within(100, 100, w.canvasSize())) << "the selection frame counts";
    EXPECT_FALSE(it->within(120, 115, w.canvasSize())) << "the inside of the frame does not";
    EXPECT_EQ(it->p.Transparent(), 1) << "the hit test leaves the picture as it is";
}

TEST_F(StageTest, GripHotZoneIsNineByNineInsideTheCorner) {
    auto it = addItem(50, 60, 40, 30, "Amp");
    // The right edge is 50 + 40 and the bottom 60 + 30. The zone runs from 81 to 89 both ways, so
    // 80 and 90 miss.
    const int R = 90, B = 90;
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{R - 1, B - 1, true},   {R - 9, B - 9, true}, {R - 10, B - 1, false},
                 {R - 1, B - 10, false}, {R, B - 1, false},    {R - 1, B, false}};
    for (const Case &c : cases)
        EXPECT_FALSE(it->intheblue(c.x, c.y)) << "only in resize mode";
    it->toresize = true;
    for (const Case &c : cases)
        EXPECT_EQ(it->intheblue(c.x, c.y), c.hit) << c.x << "," << c.y;
}

// Moves are kept by the history alone: Undo walks back through them, and past the placement
// takes the item out of the plot.
TEST_F(StageTest, UndoWalksBackThroughMovesThenRemovesTheItem) {
    auto it = addItem(0, 0, 20, 20, "Amp");
    EditHistory &history = EditHistory::current();
    history.recordAdd(it);
    for (const QPoint to : {QPoint(5, 6), QPoint(10, 10)}) {
        history.beginEdit();
        // The move is recorded while the item still has its old position, which is what Undo
        // restores. Each begin and end pair makes one step.
        history.recordMove(it);
        it->left = to.x();
        it->top = to.y();
        history.endEdit();
    }
    ASSERT_TRUE(history.undoLast());
    EXPECT_EQ(QPoint(it->left, it->top), QPoint(5, 6));
    ASSERT_TRUE(history.undoLast());
    EXPECT_EQ(QPoint(it->left, it->top), QPoint(0, 0));
    EXPECT_TRUE(history.redoLast());
    EXPECT_TRUE(history.redoLast());
    EXPECT_EQ(QPoint(it->left, it->top), QPoint(10, 10));
    EXPECT_FALSE(history.redoLast()) << "nothing left to redo";
    EXPECT_EQ(QPoint(it->left, it->top), QPoint(10, 10));

    // Two undos take back the moves and the third the placement.
    for (int i = 0; i < 3; ++i)
        history.undoLast();
    EXPECT_TRUE(Plot::current().items.empty()) << "the placement taken back";
}

TEST_F(StageTest, UniqueLabelsFollowTheHandedOutList) {
    // Labels are compared whole and without regard to case, so "Harpsichord" does not block
    // "Harp", while "upright" meets "Upright" and keeps its own spelling. The number goes after
    // the full name asked for, as in "Upright.2.2".
    struct Case {
        QStringList list;
        QString name, expect;
    } cases[] = {
        {{}, "Upright", "Upright"},
        {{"Upright"}, "Upright", "Upright.2"},
        {{"Upright", "Upright.2"}, "Upright", "Upright.3"},
        {{"Harpsichord"}, "Harp", "Harp"},
        {{"Upright.2", "Upright"}, "Upright", "Upright.2"},
        {{"Upright"}, "upright", "upright.2"},
        {{"Upright.2"}, "Upright.2", "Upright.2.2"},
    };
    for (const Case &c : cases) {
        w.plot.takenLabels = c.list;
        EXPECT_EQ(ItemLabels::take(w.plot, c.name), c.expect) << c.list.join(",").toStdString();
        EXPECT_EQ(w.plot.takenLabels.last(), c.expect);
    }
}

// One rule for the text before the first ".": the view dictionary's key, and the label a
// copied or cloned item starts from.
TEST(LabelRule, KeyAndBaseLabelOfOddLabels) {
    // A label that starts with a dot is kept whole. A note's base gets its three dots back after
    // the cut, so "Hello there....3" loses only its number.
    struct Case {
        const char *nom;
        bool note;
        const char *key;
        const char *base;
    } cases[] = {
        {"Guitar", false, "Guitar", "Guitar"},
        {"Guitar.2", false, "Guitar", "Guitar"},
        {"UprightLA.12", false, "UprightLA", "UprightLA"},
        {"a.b.c", false, "a", "a"},
        {"Amp.", false, "Amp", "Amp"},
        {"", false, "", ""},
        {".", false, ".", "."},
        {".hidden", false, ".hidden", ".hidden"},
        {".5 mic...", true, ".5 mic...", ".5 mic..."},
        {"Hello there...", true, "Hello there", "Hello there..."},
        {"Hello there....3", true, "Hello there", "Hello there..."},
        {"Vox 1.5 left...", true, "Vox 1", "Vox 1..."},
    };
    for (const Case &c : cases) {
        const QString nom = QString::fromUtf8(c.nom);
        EXPECT_EQ(labelKey(nom), QString::fromUtf8(c.key)) << c.nom;
        EXPECT_EQ(baseLabel(nom, c.note), QString::fromUtf8(c.base)) << c.nom;
    }
}
