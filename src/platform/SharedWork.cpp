#include "platform/SharedWork.h"

#include <QSemaphore>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {
// What the caller and its helpers share. A helper that starts only after the caller has
// finished its own share finds the work closed and leaves at once: it never touches the
// caller's state, and the caller does not wait for it.
struct Shared {
    const std::function<void()> *work = nullptr;
    std::mutex lock;
    bool closed = false;
    int entered = 0;
    QSemaphore finished;

    // Enters the work unless it is closed.
    bool enter() {
        const std::lock_guard<std::mutex> hold(lock);
        if (closed)
            return false;
        ++entered;
        return true;
    }
};

// Work offered to any thread that helps between pieces of its own.
std::mutex g_offeredLock;
std::vector<std::shared_ptr<Shared>> g_offered;
std::atomic<int> g_offeredCount{0};

void share(QThreadPool &pool, int helpers, const std::function<void()> &work, bool offer) {
    const auto shared = std::make_shared<Shared>();
    shared->work = &work;
    if (offer) {
        const std::lock_guard<std::mutex> hold(g_offeredLock);
        g_offered.push_back(shared);
        ++g_offeredCount;
    }
    for (int i = 0; i < helpers; ++i) {
        const bool started = pool.tryStart([shared] {
            if (!shared->enter())
                return; // the caller has moved on
            (*shared->work)();
            shared->finished.release();
        });
        if (!started)
            break;
    }
    work();
    // No share is left to take once this thread's work returns: only the helpers at work on
    // theirs are waited for, not those still waiting for a processor.
    int entered = 0;
    {
        const std::lock_guard<std::mutex> hold(shared->lock);
        shared->closed = true;
        entered = shared->entered;
    }
    if (offer) {
        const std::lock_guard<std::mutex> hold(g_offeredLock);
        g_offered.erase(std::find(g_offered.begin(), g_offered.end(), shared));
        --g_offeredCount;
    }
    shared->finished.acquire(entered); // those helpers use the caller's state until they are done
}
} // namespace

void SharedWork::run(QThreadPool &pool, int helpers, const std::function<void()> &work) {
    share(pool, helpers, work, false);
}

void SharedWork::runOffered(QThreadPool &pool, int helpers, const std::function<void()> &work) {
    share(pool, helpers, work, true);
}

void SharedWork::help() {
    if (g_offeredCount.load(std::memory_order_relaxed) == 0)
        return;
    std::shared_ptr<Shared> joined;
    {
        const std::lock_guard<std::mutex> hold(g_offeredLock);
        for (const std::shared_ptr<Shared> &offered : g_offered)
            if (offered->enter()) {
                joined = offered;
                break;
            }
    }
    if (!joined)
        return;
    (*joined->work)();
    joined->finished.release();
}

QThreadPool &SharedWork::outputThreads() {
    static QThreadPool *pool = new QThreadPool; // never deleted: it may be in use until the end
    return *pool;
}
