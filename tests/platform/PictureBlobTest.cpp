#include "platform/PictureBlob.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

Picture samplePicture() {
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
    const Picture p = samplePicture();
    const QByteArray bytes = PictureBlob::encode(p);
    ASSERT_TRUE(bytes.startsWith("\x89PNG"));
    const auto back = PictureBlob::decode(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->image().convertToFormat(QImage::Format_RGB32), p.image());
    EXPECT_TRUE(PictureBlob::encode(Picture()).isEmpty());
}

TEST(PictureBlob, RefusesBytesThatAreNotASmallEnoughPng) {
    const QByteArray good = PictureBlob::encode(samplePicture());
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
        {"a BMP", encoded(samplePicture().image(), "bmp")},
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
    const Picture p = samplePicture();
    plot.add(p);
    plot.add(Picture(p));
    EXPECT_EQ(plot.used(), 35);
    EXPECT_EQ(PictureBlob::pngSize(PictureBlob::encode(p)), QSize(7, 5));
    EXPECT_FALSE(PictureBlob::pngSize(QByteArray("not a picture")).has_value());
}

TEST(PictureBlob, StoredPictureIsItsLengthThenItsBytes) {
    BinaryStream s;
    PictureBlob::writeStored(s, samplePicture());
    PictureBlob::writeStored(s, Picture());
    s.WriteInt32(42); // the field after the pictures still lines up

    BinaryStream in(s.data());
    const std::int32_t n = in.ReadInt32();
    EXPECT_EQ(n, PictureBlob::encode(samplePicture()).size());
    in.setPosition(0);
    const auto first = PictureBlob::readStored(in);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->width(), 7);
    EXPECT_EQ(in.Position(), 4 + n);
    EXPECT_FALSE(PictureBlob::readStored(in).has_value());
    EXPECT_EQ(in.ReadInt32(), 42);
}

TEST(PictureBlob, ReadingAStoredPictureIsBoundedByTheStream) {
    const QByteArray png = PictureBlob::encode(samplePicture());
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

namespace {
// `pixel` (premultiplied) laid over `ground`, as a painter blends it.
QRgb over(QRgb pixel, QRgb ground) {
    const int a = qAlpha(pixel);
    const auto mix = [a](int top, int below) { return top + below * (255 - a) / 255; };
    return qRgb(mix(qRed(pixel), qRed(ground)), mix(qGreen(pixel), qGreen(ground)),
                mix(qBlue(pixel), qBlue(ground)));
}
int sum(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c);
}
} // namespace

// A subject's edge was drawn blended with the white ground: drawn see-through, it looks as it
// did over white, and over a dark floor it shows no light fringe. The inside of a subject, and
// the edge of a light fill, stay opaque.
TEST(Picture, DrawableTakesTheEdgeApartFromTheWhiteGround) {
    const QRgb ground = qRgb(20, 70, 30); // a dark green floor
    struct Case {
        const char *name;
        QRgb edge, ink; // ground | edge | ink | ink
        bool seeThrough;
    } const cases[] = {
        {"grey softening a black outline", qRgb(127, 127, 127), qRgb(0, 0, 0), true},
        {"light brown softening a brown body", qRgb(212, 154, 128), qRgb(169, 52, 0), true},
        {"the edge of a near-white fill", qRgb(254, 254, 254), qRgb(254, 254, 254), false},
        {"the edge of a light grey fill", qRgb(240, 240, 240), qRgb(240, 240, 240), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage img(4, 1, QImage::Format_RGB32);
        img.setPixel(0, 0, qRgb(255, 255, 255));
        img.setPixel(1, 0, c.edge);
        img.setPixel(2, 0, c.ink);
        img.setPixel(3, 0, c.ink);
        const Picture p(img, 1);
        const QImage &d = p.drawable();
        EXPECT_EQ(d.format(), QImage::Format_ARGB32_Premultiplied);
        const QRgb edge = d.pixel(1, 0); // unpremultiplied by pixel()
        const QRgb edgePremultiplied = reinterpret_cast<const QRgb *>(d.constScanLine(0))[1];
        // Over white, exactly what was drawn (to a unit of rounding).
        EXPECT_LE(std::abs(sum(over(edgePremultiplied, qRgb(255, 255, 255))) - sum(c.edge)), 3);
        EXPECT_EQ(qAlpha(edge) < 255, c.seeThrough);
        if (c.seeThrough) {
            // Over the floor, no lighter than the lighter of the floor and the ink.
            EXPECT_LE(sum(over(edgePremultiplied, ground)), std::max(sum(ground), sum(c.ink)) + 3);
        }
        EXPECT_EQ(qAlpha(d.pixel(3, 0)), 255) << "the inside stays opaque";
    }
}
