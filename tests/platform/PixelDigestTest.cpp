// A picture's pixel digest is kept with its pixels and is only ever that of the pixels as they
// are: every way of changing an image in place gives the changed pixels their own digest, equal
// to the one worked out afresh from a copy, and pictures digested on several threads at once
// are found with the right digest afterwards.
#include "SampleImages.h"
#include "platform/Picture.h"

#include <QColor>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// The digest worked out from nothing: the same pixels, in the same format, in an image no digest
// was ever kept for.
QByteArray afresh(const Picture &picture) {
    Picture copy;
    copy.edit() = picture.image().copy();
    EXPECT_TRUE(copy.keptPixelDigest().isEmpty());
    return copy.pixelDigest();
}

} // namespace

// Each way an image can be changed in place, on a picture whose pixels nothing else shares: the digest taken
// afterwards is of the new pixels, never the one kept for the old. Most of these write where the
// pixels lie; reinterpreting the format even keeps the image's cache key.
TEST(PixelDigest, EveryChangeInPlaceGivesTheNewPixelsTheirOwnDigest) {
    struct Change {
        const char *name;
        std::function<void(QImage &)> apply;
    };
    const Change changes[] = {
        {"setPixel", [](QImage &i) { i.setPixel(3, 4, qRgb(1, 2, 3)); }},
        {"fill", [](QImage &i) { i.fill(Qt::black); }},
        {"painter",
         [](QImage &i) {
             QPainter g(&i);
             g.fillRect(2, 2, 5, 5, Qt::red);
         }},
        {"scanLine", [](QImage &i) { reinterpret_cast<QRgb *>(i.scanLine(7))[9] = qRgb(9, 9, 9); }},
        {"bits", [](QImage &i) { reinterpret_cast<QRgb *>(i.bits())[0] = qRgb(4, 5, 6); }},
        {"invertPixels", [](QImage &i) { i.invertPixels(); }},
        {"mirror", [](QImage &i) { i.mirror(true, false); }},
        {"rgbSwap", [](QImage &i) { i.rgbSwap(); }},
        {"convertTo", [](QImage &i) { i.convertTo(QImage::Format_ARGB32_Premultiplied); }},
        {"reinterpretAsFormat", [](QImage &i) { i.reinterpretAsFormat(QImage::Format_ARGB32); }},
    };
    const int w = 40, h = 30;
    int seed = 0;
    for (const Change &change : changes) {
        {
            SCOPED_TRACE(change.name);
            Picture picture(sample(w, h, ++seed), 1);
            const QByteArray before = picture.pixelDigest();
            ASSERT_EQ(picture.keptPixelDigest(), before);
            ASSERT_EQ(before, afresh(picture));
            change.apply(picture.edit());
            const QByteArray kept = picture.keptPixelDigest();
            EXPECT_TRUE(kept.isEmpty() || kept != before) << "the old pixels' digest is not the new pixels'";
            const QByteArray after = picture.pixelDigest();
            EXPECT_NE(after, before);
            EXPECT_EQ(after, afresh(picture));
            EXPECT_EQ(picture.keptPixelDigest(), after);
        }
    }
}

// The same pixels give the same digest, whatever image holds them and whether Transparent is on;
// a null picture has none.
TEST(PixelDigest, FollowsThePixelsAlone) {
    const QImage image = sample(16, 9, 5);
    EXPECT_EQ(Picture(image, 0).pixelDigest(), Picture(image.copy(), 1).pixelDigest());
    EXPECT_NE(Picture(image, 0).pixelDigest(), Picture(sample(16, 9, 6), 0).pixelDigest());
    EXPECT_NE(Picture(image, 0).pixelDigest(), Picture(image.copy(0, 0, 9, 16), 0).pixelDigest())
        << "the size is part of it";
    EXPECT_TRUE(Picture().pixelDigest().isEmpty());
    EXPECT_TRUE(Picture().keptPixelDigest().isEmpty());
}

// Pictures digested on several threads at once, as a document's are while they are decoded: each
// is found afterwards with its own pixels' digest, and far more pictures than are kept at once
// still give the right digest.
TEST(PixelDigest, DigestsTakenOnSeveralThreadsAreFoundWithTheirPixels) {
    constexpr int perThread = 300, threads = 4;
    std::vector<Picture> pictures(perThread * threads);
    std::vector<QByteArray> digests(pictures.size());
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = t * perThread; i < (t + 1) * perThread; ++i) {
                pictures[i] = Picture(sample(12, 10, i), 0);
                digests[i] = pictures[i].pixelDigest();
            }
        });
    for (std::thread &worker : workers)
        worker.join();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_EQ(pictures[i].keptPixelDigest(), digests[i]) << i;
        ASSERT_EQ(digests[i], afresh(pictures[i])) << i;
    }
    // Enough other pictures to push these out of what is kept: worked out again, still right.
    for (int i = 0; i < 45000; ++i)
        (void)Picture(sample(2, 2, i), 0).pixelDigest();
    for (std::size_t i = 0; i < pictures.size(); i += 97)
        EXPECT_EQ(pictures[i].pixelDigest(), digests[i]) << i;
}
