// Resizing an item by its grip.
#include "StageFixture.h"

TEST_F(StageTest, GripDragPreviewsAProportionalFrameAndTheReleaseResizes) {
    auto it = addItem(100, 100, 40, 30, "Amp");
    // The resize state is set by hand on both sides: the item's own flag and the canvas input's
    // mode.
    it->selected = it->toresize = true;
    TA::scaling(w) = true;
    press({138, 128});
    EXPECT_TRUE(TA::instsize(w));
    drag({180, 200});
    EXPECT_TRUE(TA::do_on(w));
    // The width follows the pointer, 180 - 100 = 80, and the height keeps the 40:30 shape, 80 * 30
    // / 40 = 60, although the pointer is 100 below the item's top.
    EXPECT_EQ(TA::wid(w), 80);
    EXPECT_EQ(TA::hig(w), 60);
    const QImage preview = painted();
    // The previewed frame's corner is at (180, 160), so this pixel lies just inside it.
    EXPECT_EQ(rgb(preview, 175, 155), 0x0000FFu) << "the new grip";
    release({180, 200});
    EXPECT_EQ(QSize(it->width, it->height), QSize(80, 60));
    EXPECT_FALSE(TA::scaling(w));
}

TEST_F(StageTest, GripDragLeftOfTheItemPreviewsNothingAndResizesNothing) {
    auto it = addItem(100, 100, 40, 30, "Amp");
    it->selected = it->toresize = true;
    TA::scaling(w) = true;
    press({138, 128});
    // The pointer is 10 left of the item's left edge, which leaves no positive width, however far
    // down it goes.
    drag({90, 200});
    release({90, 200});
    EXPECT_EQ(QSize(it->width, it->height), QSize(40, 30));
    // The grip's gesture ended with its release: a drag over the empty stage afterwards neither
    // shows the item's frame nor resizes it.
    press({400, 300});
    drag({450, 350});
    EXPECT_FALSE(TA::instsize(w));
    EXPECT_FALSE(TA::do_on(w)) << "no frame follows a drag on the empty stage";
    release({450, 350});
    EXPECT_EQ(QSize(it->width, it->height), QSize(40, 30));
}

TEST_F(StageTest, APressElsewhereEndsResizeMode) {
    auto it = addItem(100, 100, 40, 30, "Amp");
    it->selected = it->toresize = true;
    TA::scaling(w) = true;
    // The point is clear of the item, which spans 100 to 140 across and 100 to 130 down.
    click({400, 300});
    EXPECT_FALSE(it->toresize);
    EXPECT_FALSE(TA::scaling(w));
}
