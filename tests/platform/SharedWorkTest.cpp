// Work shared with helper threads: every part is done exactly once, whether the helpers start
// at once, late or not at all, or other threads help between pieces of their own work, and none
// of them touches the work once the call has returned.
#include "platform/SharedWork.h"

#include <QSemaphore>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {
struct Round {
    explicit Round(int n) : parts(n), done(std::make_unique<std::atomic<int>[]>(std::size_t(n))) {}
    int parts;
    std::atomic<int> next{0};
    std::unique_ptr<std::atomic<int>[]> done;
};

// Runs `rounds` pieces of work of 1 to 40 parts on `pool` and checks each as it returns, then
// again a while after the last: a helper that went on after its call returned shows there.
void expectEveryPartOnce(QThreadPool &pool, int helpers, int rounds, bool offered = false) {
    std::vector<std::unique_ptr<Round>> all;
    for (int r = 0; r < rounds; ++r) {
        all.push_back(std::make_unique<Round>(1 + r % 40));
        Round &round = *all.back();
        const auto work = [&round]() noexcept {
            for (int i = round.next++; i < round.parts; i = round.next++) {
                if (i % 7 == 3)
                    std::this_thread::yield(); // parts of uneven length
                ++round.done[std::size_t(i)];
            }
        };
        if (offered)
            SharedWork::runOffered(pool, helpers, work, [&round] { return round.next.load() < round.parts; });
        else
            SharedWork::run(pool, helpers, work);
        int wrong = 0;
        for (int i = 0; i < round.parts; ++i)
            wrong += round.done[std::size_t(i)] != 1;
        ASSERT_EQ(wrong, 0) << "round " << r;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (const auto &round : all)
        for (int i = 0; i < round->parts; ++i)
            ASSERT_EQ(round->done[std::size_t(i)], 1);
}
} // namespace

TEST(SharedWork, EveryPartIsDoneOnceWithHelpersFreeOrBusy) {
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    expectEveryPartOnce(pool, 3, 400);
    expectEveryPartOnce(pool, 0, 20); // no helper asked for: all on this thread

    // Every thread of the pool busy: no helper can start, and the caller does it all.
    QSemaphore release;
    QSemaphore busy;
    for (int i = 0; i < pool.maxThreadCount(); ++i)
        pool.start([&] {
            busy.release();
            release.acquire();
        });
    busy.acquire(pool.maxThreadCount());
    expectEveryPartOnce(pool, 3, 20);
    release.release(pool.maxThreadCount());
    pool.waitForDone();
}

// Work offered to threads busy with their own, which help between pieces of it.
TEST(SharedWork, OfferedWorkIsTakenUpByThreadsThatHelp) {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int t = 0; t < 3; ++t)
        busy.emplace_back([&stop] {
            while (!stop)
                SharedWork::help();
        });
    expectEveryPartOnce(pool, 0, 300, true);
    expectEveryPartOnce(pool, 1, 300, true);
    stop = true;
    for (std::thread &t : busy)
        t.join();
    SharedWork::help(); // nothing offered: returns at once
}
