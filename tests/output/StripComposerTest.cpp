// Strips whose steps wait for something still being made (a text block's glyphs) go on with the
// steps after them that touch none of the same pixels, and draw the waiting ones in their order
// once ready: the raster is the same as every step drawn in order on one painter, whatever the
// number of threads and however late the awaited results come. Where the finished strips are
// followed, each is told once, only when every step that reaches it is drawn.
#include "output/StripComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {
struct Drawn {
    QRect rect;
    QColor colour;
    int waitsFor = -1;      // the result it awaits first, if any
    bool knownPlace = true; // whether it says where it will draw while it waits
};

// Half see-through rectangles, so that any two drawn out of order over the same pixels show it.
std::vector<Drawn> plan(int count, int waiting, std::mt19937 &rng) {
    std::uniform_int_distribution<int> x(-20, 280), y(-20, 980), side(5, 160), channel(0, 255);
    std::vector<Drawn> out;
    for (int i = 0; i < count; ++i) {
        Drawn d{QRect(x(rng), y(rng), side(rng), side(rng)),
                QColor(channel(rng), channel(rng), channel(rng), 128)};
        if (i % (count / waiting) == 3) {
            d.waitsFor = int(out.size()) % waiting;
            d.knownPlace = i % 3 != 0;
        }
        out.push_back(d);
    }
    return out;
}
} // namespace

TEST(StripComposerTest, StepsThatWaitAreDrawnInTheirOrderAsTheyGetReady) {
    struct Case {
        const char *what;
        int threads;
        int lateMs;    // how long after the run starts each result comes, one after another
        bool followed; // the finished strips told as they are done
    } cases[] = {
        {"one thread, results at once", 1, 0, false},
        {"one thread, results late", 1, 3, false},
        {"many threads, results at once", 7, 0, false},
        {"many threads, results late", 7, 3, false},
        {"one thread, results late, strips followed", 1, 3, true},
        {"many threads, results late, strips followed", 7, 3, true},
        {"many threads, results at once, strips followed", 7, 0, true},
    };
    std::mt19937 rng(3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        constexpr int kWaiting = 6;
        const std::vector<Drawn> drawn = plan(120, kWaiting, rng);

        QImage expected(300, 1000, QImage::Format_RGB32);
        {
            QPainter g(&expected);
            g.fillRect(expected.rect(), Qt::white);
            for (const Drawn &d : drawn)
                g.fillRect(d.rect, d.colour);
        }

        std::vector<std::promise<int>> made(kWaiting);
        std::vector<std::shared_future<int>> results;
        for (std::promise<int> &p : made)
            results.push_back(p.get_future().share());
        QImage raster(300, 1000, QImage::Format_RGB32);
        StripComposer strips;
        strips.add({}, [](QPainter &g) { g.fillRect(0, 0, 300, 1000, Qt::white); });
        for (const Drawn &d : drawn) {
            if (d.waitsFor < 0) {
                strips.add(d.rect, [d](QPainter &g) { g.fillRect(d.rect, d.colour); });
                continue;
            }
            const std::shared_future<int> result = results[std::size_t(d.waitsFor)];
            strips.add({}, [d, result](QPainter &g) {
                StripComposer::await(result, d.knownPlace ? d.rect : QRect());
                g.fillRect(d.rect.translated(0, result.get()), d.colour);
            });
        }
        std::thread maker([&] {
            for (std::promise<int> &p : made) {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.lateMs));
                p.set_value(0);
            }
        });
        std::mutex toldLock;
        std::vector<int> told(std::size_t(raster.height()), 0);
        int unfinishedRows = 0;
        const auto finished = [&](const QImage &rows, int top) {
            const std::lock_guard<std::mutex> hold(toldLock);
            for (int y = 0; y < rows.height(); ++y) {
                ++told[std::size_t(top + y)];
                unfinishedRows += std::memcmp(rows.constScanLine(y), expected.constScanLine(top + y),
                                              std::size_t(rows.width()) * 4) != 0;
            }
        };
        StripComposer::setThreads(c.threads);
        const bool ok = c.followed ? strips.run(raster, finished) : strips.run(raster);
        StripComposer::setThreads(0);
        maker.join();
        ASSERT_TRUE(ok);
        if (c.followed) {
            EXPECT_EQ(std::count(told.begin(), told.end(), 1), raster.height()) << "every row told once";
            EXPECT_EQ(unfinishedRows, 0) << "rows told before they were finished";
        }
        int differing = 0;
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                differing += raster.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}
