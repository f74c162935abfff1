// The one reduction for a small stage: 0.8 of each side, rounded down, never below a pixel,
// white see-through. Placing from the palette and reading a plot both use it.
#include "StageFixture.h"
#include "app/PrefsStore.h"

#include "document/StageApply.h"
#include "plot/ItemPictures.h"

TEST(ScaleToStage, FourFifthsOfEachSideRoundedDown) {
    struct Case {
        int w, h, sw, sh;
    } cases[] = {{100, 50, 80, 40}, {72, 36, 57, 28}, {3, 7, 2, 5}, {1, 1, 1, 1}, {1, 400, 1, 320}};
    for (const Case &c : cases) {
        Picture source(c.w, c.h);
        source.edit().fill(QColor(40, 40, 40));
        const Picture small = ItemPictures::scaledToStage(source);
        ASSERT_FALSE(small.isNull()) << c.w << "x" << c.h;
        EXPECT_EQ(small.width(), c.sw) << c.w << "x" << c.h;
        EXPECT_EQ(small.height(), c.sh) << c.w << "x" << c.h;
        EXPECT_EQ(small.Transparent(), 1);
    }
    EXPECT_TRUE(ItemPictures::scaledToStage(Picture()).isNull());
}

// A plot read into a floor stage that scales new items shows them as placing would.
TEST_F(StageTest, ReadItemIsReducedLikeAPlacedOne) {
    w.plot.hasFloor = true;
    PrefsStore::prefs().scaleToStage = true;
    Plot::current().floorKeepsItemSizes = false;
    Picture pic(100, 50);
    pic.edit().fill(QColor(40, 40, 40));
    auto item = std::make_shared<StageItem>();
    Doc::completeStoredItem(w.plot, w.prefs, QStringLiteral("Amp.2"), pic, 10, 20, item);
    const Picture expected = ItemPictures::scaledToStage(pic);
    EXPECT_TRUE(item->scaled);
    EXPECT_EQ(item->width, expected.width());
    EXPECT_EQ(item->height, expected.height());
    EXPECT_EQ(item->p.image().convertToFormat(QImage::Format_RGB32),
              expected.image().convertToFormat(QImage::Format_RGB32));
}
