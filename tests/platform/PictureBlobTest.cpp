#include "platform/PictureBlob.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

Picture fixture() {
    QImage img(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 30, y * 50, (x + y) * 10));
    return Picture(img, 1);
}

QByteArray encoded(const QImage &img, const char *format) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter(&buf, format).write(img);
    return bytes;
}

TEST(PictureBlob, RoundTripsThePixelsExactly) {
    const Picture p = fixture();
    const QByteArray bytes = PictureBlob::encode(p);
    ASSERT_TRUE(bytes.startsWith("\x89PNG"));
    const auto back = PictureBlob::decode(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->image().convertToFormat(QImage::Format_RGB32), p.image());
    EXPECT_TRUE(PictureBlob::encode(Picture()).isEmpty());
}

TEST(PictureBlob, RefusesBytesThatAreNotASmallEnoughPng) {
    const QByteArray good = PictureBlob::encode(fixture());
    QByteArray corrupt = good;
    for (qsizetype i = 40; i < corrupt.size(); ++i)
        corrupt[i] = char(0x5A);
    QByteArray hugeHeader = good; // IHDR claims 100000 × 5
    hugeHeader[16] = 0;
    hugeHeader[17] = 1;
    hugeHeader[18] = char(0x86);
    hugeHeader[19] = char(0xA0);
    QImage wide(PictureBlob::maxSide + 1, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);

    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"signature only", good.left(8)},
        {"cut after the header", good.left(40)},
        {"corrupt data", corrupt},
        {"header beyond the limit", hugeHeader},
        {"a real PNG one pixel too wide", encoded(wide, "png")},
        {"a BMP", encoded(fixture().image(), "bmp")},
        {"text", QByteArray("not a picture")},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(PictureBlob::decode(c.bytes, &error).has_value()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

// Each distinct picture is counted once; a picture that would go beyond the budget is
// refused and counts nothing, so a smaller one may still come in after it.
TEST(PictureBlob, PixelBudgetCountsDistinctPicturesOnce) {
    constexpr qint64 quarter = PictureBlob::kPlotPixelBudget / 4;
    PictureBlob::PixelBudget budget;
    EXPECT_TRUE(budget.admit(1, quarter));
    EXPECT_TRUE(budget.admit(1, quarter)); // the same picture again
    EXPECT_TRUE(budget.admit(2, 2 * quarter));
    EXPECT_EQ(budget.used(), 3 * quarter);
    EXPECT_FALSE(budget.admit(3, quarter + 1));
    EXPECT_EQ(budget.used(), 3 * quarter);
    EXPECT_TRUE(budget.admit(4, quarter));
    EXPECT_FALSE(budget.admit(5, 1));
    EXPECT_FALSE(budget.admit(6, -1));

    // Pictures that are there already are counted whatever the total; copies share pixels.
    PictureBlob::PixelBudget plot;
    const Picture p = fixture();
    plot.add(p);
    plot.add(Picture(p));
    EXPECT_EQ(plot.used(), 35);
    EXPECT_EQ(PictureBlob::pngSize(PictureBlob::encode(p)), QSize(7, 5));
    EXPECT_FALSE(PictureBlob::pngSize(QByteArray("not a picture")).has_value());
}

TEST(PictureBlob, StoredPictureIsItsLengthThenItsBytes) {
    BinaryStream s;
    PictureBlob::writeStored(s, fixture());
    PictureBlob::writeStored(s, Picture());
    s.WriteInt32(42); // the field after the pictures still lines up

    BinaryStream in(s.data());
    const std::int32_t n = in.ReadInt32();
    EXPECT_EQ(n, PictureBlob::encode(fixture()).size());
    in.setPosition(0);
    const auto first = PictureBlob::readStored(in);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->width(), 7);
    EXPECT_EQ(in.Position(), 4 + n);
    EXPECT_FALSE(PictureBlob::readStored(in).has_value());
    EXPECT_EQ(in.ReadInt32(), 42);
}

TEST(PictureBlob, ReadingAStoredPictureIsBoundedByTheStream) {
    const QByteArray png = PictureBlob::encode(fixture());
    {
        BinaryStream s; // length larger than what is left
        s.WriteInt32(std::int32_t(png.size() + 1));
        s.Write(png);
        s.setPosition(0);
        EXPECT_THROW(PictureBlob::readStored(s), StreamError);
    }
    {
        BinaryStream s;
        s.WriteInt32(-4);
        s.setPosition(0);
        EXPECT_THROW(PictureBlob::readStored(s), StreamError);
    }
    {
        BinaryStream s; // bytes that do not decode are skipped, not fatal
        s.WriteInt32(3);
        s.Write("abc");
        s.WriteBoolean(true);
        s.setPosition(0);
        EXPECT_FALSE(PictureBlob::readStored(s).has_value());
        EXPECT_TRUE(s.ReadBoolean());
    }
}

TEST(Picture, DrawableCutsPureWhiteOnlyWhileTransparentIsOne) {
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 255, 255));
    img.setPixel(1, 0, qRgb(254, 255, 255));
    img.setPixel(2, 0, qRgb(0, 0, 0));
    Picture p(img, 0);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(qAlpha(p.drawable().pixel(x, 0)), 255) << x;

    p.setTransparent(1);
    EXPECT_EQ(qAlpha(p.drawable().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(p.drawable().pixel(1, 0)), 255);
    EXPECT_EQ(qAlpha(p.drawable().pixel(2, 0)), 255);

    // Editing the pixels drops the cached mask.
    p.edit().setPixel(2, 0, qRgb(255, 255, 255));
    EXPECT_EQ(qAlpha(p.drawable().pixel(2, 0)), 0);

    // A copy keeps its own pixels when the original is edited.
    Picture copy = p;
    p.edit().setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_TRUE(copy.isPureWhite(0, 0));
}

} // namespace
