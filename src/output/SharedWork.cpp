#include "output/SharedWork.h"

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
