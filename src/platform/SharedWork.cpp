#include "platform/SharedWork.h"

#include <QSemaphore>

void SharedWork::run(QThreadPool &pool, int helpers, const std::function<void()> &work) {
    QSemaphore finished;
    int started = 0;
    for (int i = 0; i < helpers; ++i) {
        if (!pool.tryStart([&] {
                work();
                finished.release();
            }))
            break;
        ++started;
    }
    work();
    finished.acquire(started); // the helpers use the caller's state until they are done
}

QThreadPool &SharedWork::outputThreads() {
    static QThreadPool *pool = new QThreadPool; // never deleted: it may be in use until the end
    return *pool;
}
