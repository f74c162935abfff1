// Mirroring, flipping and trimming item pictures.
#include "EditFixture.h"
#include "plot/ItemPictures.h"

namespace {
// A picture whose every pixel differs, so any misplaced pixel shows.
Picture gradient(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return Picture(img);
}
} // namespace

TEST_F(EditTest, ReverseAndFlipMovePixelsKeepSizeAndLeaveTheArgumentAlone) {
    struct Case {
        const char *name;
        Picture (*op)(const Picture &);
        bool mirror; // columns move (else rows)
    };
    const Case cases[] = {{"reversed", &ItemPictures::reversed, true},
                          {"upsideDown", &ItemPictures::upsideDown, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Picture src = gradient(13, 7);
        const QImage before = src.image().copy();
        const Picture out = c.op(src);
        ASSERT_EQ(out.image().size(), QSize(13, 7));
        EXPECT_EQ(src.image(), before);
        EXPECT_EQ(out.Transparent(), 0);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x) {
                const QRgb expected = c.mirror ? src.pixel(12 - x, y) : src.pixel(x, 6 - y);
                ASSERT_EQ(out.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << x << "," << y;
            }
        const Picture twice = c.op(out);
        EXPECT_EQ(twice.image().convertToFormat(QImage::Format_RGB32), src.image());
    }
    // One pixel across the mirrored axis: an unchanged copy.
    const Picture thin = gradient(1, 9);
    EXPECT_EQ(ItemPictures::reversed(thin).image().convertToFormat(QImage::Format_RGB32), thin.image());
    const Picture flat = gradient(9, 1);
    EXPECT_EQ(ItemPictures::upsideDown(flat).image().convertToFormat(QImage::Format_RGB32), flat.image());
}

TEST_F(EditTest, TrimInstTrimsEachRotatedItemOnce) {
    QImage framed(20, 10, QImage::Format_RGB32);
    framed.fill(Qt::white);
    for (int y = 2; y < 8; ++y)
        for (int x = 3; x < 15; ++x)
            framed.setPixel(x, y, qRgb(10, 10, 10));
    auto rotated = addItem(0, 0, 20, 10, "A");
    rotated->p = Picture(framed);
    rotated->rotated = true;
    auto plain = addItem(0, 0, 20, 10, "B");
    plain->p = Picture(framed);
    auto solidRotated = addItem(0, 0, 5, 5, "C");
    solidRotated->rotated = true;

    TA::Trim_inst(*w);
    EXPECT_EQ(rotated->p.image().size(), QSize(12, 6));
    EXPECT_TRUE(rotated->cut);
    EXPECT_EQ(plain->p.image().size(), QSize(20, 10));
    EXPECT_FALSE(plain->cut);
    EXPECT_EQ(solidRotated->p.image().size(), QSize(5, 5));
    EXPECT_TRUE(solidRotated->cut);
    EXPECT_EQ(QSize(rotated->width, rotated->height), QSize(20, 10)) << "size fields are left alone";

    // Already cut: a second call leaves the picture as it is.
    rotated->p = Picture(framed);
    TA::Trim_inst(*w);
    EXPECT_EQ(rotated->p.image().size(), QSize(20, 10));
}
