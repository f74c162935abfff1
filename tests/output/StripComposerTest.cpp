// Strips whose steps wait for something still being made (a text block's glyphs) go on with the
// steps after them that touch none of the same pixels, and draw the waiting ones in their order
// once ready: the raster is the same as every step drawn in order on one painter, whatever the
// number of threads and however late the awaited results come. Where the finished strips are
// followed, each is told once, only when every step that reaches it is drawn.
#include "output/StripComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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

// A step that learns where it draws only once something is made (a text block's layout) and
// draws later still (its glyphs): once its reach is known, a strip it cannot touch goes past it,
// and a strip that sets it aside goes on with what lies beside it, however many such steps
// follow one another. Here a step beside a set-aside one is drawn before the set-aside one
// can be, and the raster comes out as every step drawn in order.
TEST(StripComposerTest, AStepWhoseReachComesLateHoldsBackOnlyWhatLiesOverIt) {
    struct Case {
        const char *what;
        int threads;
        bool followed;         // the finished strips told as they are done
        bool reachKnownAtOnce; // else it comes while the strips are under way
    } cases[] = {
        {"one thread, reach known at once", 1, false, true},
        {"one thread, reach comes later, strips followed", 1, true, false},
        {"many threads, reach comes later", 7, false, false},
        {"many threads, reach comes later, strips followed", 7, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect first(0, 0, 60, 1000);     // where the first waiting step draws
        const QRect second(0, 700, 60, 200);   // the second, in other rows
        const QRect beside(100, 0, 100, 1000); // a plain step after both, beside the first
        const QRect over(30, 40, 100, 20);     // a plain step over the first one's pixels
        const QRect teller(250, 300, 10, 10);  // a step that tells the reach where it is drawn

        std::promise<QRect> reachFirst, reachSecond, reachNone;
        std::once_flag told;
        const auto tellReach = [&] {
            std::call_once(told, [&] {
                reachFirst.set_value(first);
                reachSecond.set_value(second.translated(-5, -7)); // told from the step's own origin
                reachNone.set_value(QRect());
            });
        };
        std::promise<int> glyphs;
        const std::shared_future<int> drawn = glyphs.get_future().share();
        std::atomic<bool> besideDrawn{false};
        std::atomic<bool> besideBeforeGlyphs{false};
        std::atomic<bool> released{false};

        StripComposer strips;
        strips.add({}, [](QPainter &g) { g.fillRect(0, 0, 300, 1000, Qt::white); });
        strips.add(teller, [&](QPainter &) { tellReach(); });
        const auto waiting = [&drawn](QRect rect, QColor colour) {
            return [rect, colour, drawn](QPainter &g) {
                StripComposer::await(drawn, rect);
                g.fillRect(rect, colour);
            };
        };
        strips.add({}, StripComposer::LateReach{reachFirst.get_future().share(), QPoint(0, 0),
                                                waiting(first, QColor(200, 0, 0, 128))});
        strips.add({}, StripComposer::LateReach{reachSecond.get_future().share(), QPoint(5, 7),
                                                waiting(second, QColor(0, 0, 200, 128))});
        // One that turns out to draw nothing at all.
        strips.add({},
                   StripComposer::LateReach{reachNone.get_future().share(), QPoint(0, 0), [](QPainter &) {}});
        strips.add(beside, [&](QPainter &g) {
            g.fillRect(beside, QColor(0, 150, 0, 128));
            if (!released)
                besideBeforeGlyphs = true;
            besideDrawn = true;
        });
        strips.add(over, [over](QPainter &g) { g.fillRect(over, QColor(250, 200, 0, 128)); });

        if (c.reachKnownAtOnce)
            tellReach();
        std::thread maker([&] {
            // The glyphs come once the step beside them is drawn, or after a long while.
            for (int i = 0; i < 2000 && !besideDrawn; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            released = true;
            glyphs.set_value(0);
        });
        QImage raster(300, 1000, QImage::Format_RGB32);
        StripComposer::setThreads(c.threads);
        const bool ok = c.followed ? strips.run(raster, [](const QImage &, int) {}) : strips.run(raster);
        StripComposer::setThreads(0);
        maker.join();
        ASSERT_TRUE(ok);
        EXPECT_TRUE(besideBeforeGlyphs) << "a step beside the one set aside waited for its glyphs";

        QImage expected(300, 1000, QImage::Format_RGB32);
        {
            QPainter g(&expected);
            g.fillRect(expected.rect(), Qt::white);
            g.fillRect(first, QColor(200, 0, 0, 128));
            g.fillRect(second, QColor(0, 0, 200, 128));
            g.fillRect(beside, QColor(0, 150, 0, 128));
            g.fillRect(over, QColor(250, 200, 0, 128));
        }
        EXPECT_TRUE(raster == expected) << "the steps were drawn out of their order";
    }
}
