#include "platform/SharedWork.h"

#include <QSemaphore>
#include <memory>
#include <mutex>

namespace {
// What the caller and its helpers share. A helper that starts only after the caller has
// finished its own share finds the work closed and leaves at once: it never touches the
// caller's state, and the caller does not wait for it.
struct Shared {
    std::mutex lock;
    bool closed = false;
    int entered = 0;
    QSemaphore finished;
};
} // namespace

void SharedWork::run(QThreadPool &pool, int helpers, const std::function<void()> &work) {
    const auto shared = std::make_shared<Shared>();
    const std::function<void()> *const job = &work;
    for (int i = 0; i < helpers; ++i) {
        const bool started = pool.tryStart([shared, job] {
            {
                const std::lock_guard<std::mutex> hold(shared->lock);
                if (shared->closed)
                    return; // the caller has moved on
                ++shared->entered;
            }
            (*job)();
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
    shared->finished.acquire(entered); // those helpers use the caller's state until they are done
}

QThreadPool &SharedWork::outputThreads() {
    static QThreadPool *pool = new QThreadPool; // never deleted: it may be in use until the end
    return *pool;
}
