#include "platform/PixelArena.h"
#include "SampleImages.h"

#include <QColor>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

// Pictures held from several threads at once keep their pixels, each in memory of its own, and
// keep that memory alive after the arena's maker has let go of it; an edited copy gets pixels
// of its own. A picture that no longer fits, or is not 32-bit, stays as it was; the memory goes
// with the last picture.
TEST(PixelArena, HoldsPicturesFromSeveralThreadsAndOutlivesItsMaker) {
    constexpr int perThread = 200, threads = 4, w = 70, h = 50;
    std::shared_ptr<PixelArena> arena = PixelArena::create(PixelArena::bytesFor(w, h) * perThread * threads + 4096);
    ASSERT_NE(arena, nullptr);
    std::vector<QImage> held(perThread * threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = t * perThread; i < (t + 1) * perThread; ++i)
                held[i] = arena->hold(sample(w, h, i));
        });
    for (std::thread &worker : workers)
        worker.join();
    // Filled up: what does not fit is handed back as it is.
    int more = 0;
    for (;; ++more) {
        const QImage extra = sample(w, h, 1);
        if (arena->hold(extra).constBits() == extra.constBits())
            break;
        ASSERT_LT(more, 100000);
    }
    const QImage indexed = arena->hold(sample(8, 8, 2).convertToFormat(QImage::Format_Indexed8));
    std::weak_ptr<PixelArena> alive = arena;
    arena.reset();
    ASSERT_FALSE(alive.expired()) << "the pictures keep the memory";
    for (int i = 0; i < perThread * threads; ++i) {
        ASSERT_EQ(held[i], sample(w, h, i)) << i;
        if (i > 0) {
            ASSERT_NE(held[i].constBits(), held[i - 1].constBits());
        }
    }
    QImage copy = held[5];
    copy.fill(Qt::black);
    EXPECT_EQ(held[5], sample(w, h, 5));
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    held.clear();
    copy = QImage();
    EXPECT_TRUE(alive.expired()) << "the last picture gives the memory back";
}

TEST(PixelArena, NoBlockForAFewSmallPictures) {
    EXPECT_EQ(PixelArena::create(PixelArena::bytesFor(64, 48) * 10), nullptr);
    EXPECT_EQ(PixelArena::bytesFor(0, 10), 0u);
}
