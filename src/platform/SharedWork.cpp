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
    const std::function<bool()> *more = nullptr; // whether a share is left to take, when offered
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

// Takes `offered` out of the offers; false when it was out already.
bool withdraw(const std::shared_ptr<Shared> &offered) {
    const auto found = std::find(g_offered.begin(), g_offered.end(), offered);
    if (found == g_offered.end())
        return false;
    g_offered.erase(found);
    --g_offeredCount;
    return true;
}

void share(QThreadPool &pool, int helpers, const std::function<void()> &work,
           const std::function<bool()> *more) {
    const auto shared = std::make_shared<Shared>();
    shared->work = &work;
    shared->more = more;
    const bool offer = more != nullptr;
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
        withdraw(shared);
    }
    shared->finished.acquire(entered); // those helpers use the caller's state until they are done
}
} // namespace

void SharedWork::run(QThreadPool &pool, int helpers, const std::function<void()> &work) {
    share(pool, helpers, work, nullptr);
}

void SharedWork::runOffered(QThreadPool &pool, int helpers, const std::function<void()> &work,
                            const std::function<bool()> &more) {
    share(pool, helpers, work, &more);
}

void SharedWork::help() {
    if (g_offeredCount.load(std::memory_order_relaxed) == 0)
        return;
    std::shared_ptr<Shared> joined;
    {
        // Work with no share left is withdrawn here, so that the threads that help go back to
        // their own at the cost of one look at a counter; its caller is still waiting for the
        // helpers at work on it, so what it shares is there to ask.
        const std::lock_guard<std::mutex> hold(g_offeredLock);
        for (std::size_t i = 0; i < g_offered.size() && !joined;) {
            const std::shared_ptr<Shared> offered = g_offered[i];
            if (!(*offered->more)())
                withdraw(offered);
            else if (offered->enter())
                joined = offered;
            else
                ++i;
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
