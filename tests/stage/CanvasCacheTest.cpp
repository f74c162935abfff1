// What the pointer work keeps between events instead of rendering the whole canvas each time.
#include "StageFixture.h"

namespace {
Picture strip(QColor left, QColor right) {
    QImage img(95, 120, QImage::Format_RGB32);
    img.fill(left);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 50; x < img.width(); ++x)
            img.setPixel(x, y, right.rgb());
    return Picture(img, 1);
}
} // namespace

// The canvas under a rubber band is kept for one gesture only: the next gesture shows the plot
// as it is then.
TEST_F(StageTest, RubberBandShowsThePlotAsItIsAtEachGesture) {
    auto item = addItem(400, 300, 40, 40, "A");
    press({100, 100}, Qt::ShiftModifier);
    drag({200, 150}, Qt::ShiftModifier);
    release({200, 150}, Qt::ShiftModifier);
    item->left = 500; // moved between the gestures
    w.stageCanvas->update();
    press({100, 100}, Qt::ShiftModifier);
    drag({200, 150}, Qt::ShiftModifier);
    drag({210, 160}, Qt::ShiftModifier);
    const QImage shown = painted();
    EXPECT_EQ(rgb(shown, 420, 320), 0xFFFFFFu) << "nothing left where the item was";
    EXPECT_NE(rgb(shown, 520, 320), 0xFFFFFFu) << "the item where it is now";
    release({210, 160}, Qt::ShiftModifier);
}

// The left leg is the right one mirrored, made again when the right one changes.
TEST_F(StageTest, LeftLegFollowsTheRightOne) {
    w.plot.rightLegs = strip(QColor(200, 0, 0), QColor(0, 0, 200));
    (void)painted();
    EXPECT_EQ(TA::legpic_l(w).pixel(0, 10) & 0xFFFFFF, QColor(0, 0, 200).rgb() & 0xFFFFFF);
    const qint64 kept = TA::legpic_l(w).image().cacheKey();
    (void)painted();
    EXPECT_EQ(TA::legpic_l(w).image().cacheKey(), kept) << "not mirrored again for a repaint";
    w.plot.rightLegs = strip(QColor(0, 150, 0), QColor(90, 90, 90));
    (void)painted();
    EXPECT_EQ(TA::legpic_l(w).pixel(0, 10) & 0xFFFFFF, QColor(90, 90, 90).rgb() & 0xFFFFFF);
    EXPECT_EQ(TA::legpic_l(w).pixel(94, 10) & 0xFFFFFF, QColor(0, 150, 0).rgb() & 0xFFFFFF);
}
