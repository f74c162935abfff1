// Mirroring, flipping and trimming item pictures.
#include "EditFixture.h"
#include "plot/ItemPictures.h"

namespace {
// A picture whose every pixel differs, so any misplaced pixel shows.
Picture gradient(int width, int height) {
    // Red repeats only after 256 columns and green only after 256 rows, since 7 and 11 are odd, so
    // no two pixels match up to that size.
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
        // A deep copy shares no pixels with the source, so a write into the source's buffer would
        // show in the comparison below.
        const QImage before = src.image().copy();
        const Picture out = c.op(src);
        ASSERT_EQ(out.image().size(), QSize(13, 7));
        EXPECT_EQ(src.image(), before);
        EXPECT_EQ(out.Transparent(), 0);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x) {
                // For the 13 x 7 picture, column 0 comes from column 12 when mirrored, and row 0
                // from row 6 when flipped.
                const QRgb expected = c.mirror ? src.pixel(12 - x, y) : src.pixel(x, 6 - y);
                ASSERT_EQ(out.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << x << "," << y;
            }
        const Picture twice = c.op(out);
        // Applying the operation twice must restore the source. QImage equality also compares
        // formats, hence the conversion to the RGB32 that the source was built in.
        EXPECT_EQ(twice.image().convertToFormat(QImage::Format_RGB32), src.image());
    }
    // One pixel across the mirrored axis: an unchanged copy.
    const Picture thin = gradient(1, 9);
    EXPECT_EQ(ItemPictures::reversed(thin).image().convertToFormat(QImage::Format_RGB32), thin.image());
    const Picture flat = gradient(9, 1);
    EXPECT_EQ(ItemPictures::upsideDown(flat).image().convertToFormat(QImage::Format_RGB32), flat.image());
}
