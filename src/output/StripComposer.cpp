#include "output/StripComposer.h"

#include "platform/SharedWork.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace {
int g_threads = 0;

// Strips thinner than this cost more in set-up than they save.
constexpr int kMinRows = 32;

int threadCount() { return g_threads > 0 ? g_threads : std::clamp(QThread::idealThreadCount(), 1, 8); }

} // namespace

void StripComposer::setThreads(int n) { g_threads = std::max(0, n); }

void StripComposer::add(QRect reach, Step step) { steps_.push_back({reach, std::move(step)}); }

bool StripComposer::run(QImage &target) {
    std::vector<Queued> steps;
    steps.swap(steps_);
    if (target.isNull())
        return false;
    if (steps.empty())
        return true;
    const int width = target.width();
    const int rows = target.height();
    const qsizetype stride = target.bytesPerLine();
    uchar *const bits = target.bits(); // detached here, on the calling thread
    const QImage::Format format = target.format();

    auto drawRows = [&](int top, int bottom) {
        // A view on the strip's own rows: no copy, and no pixel outside it can be touched.
        QImage strip(bits + top * stride, width, bottom - top, stride, format);
        QPainter g(&strip);
        g.setRenderHint(QPainter::Antialiasing, false);
        g.translate(0, -top);
        const QRect band(0, top, width, bottom - top);
        for (const Queued &q : steps)
            if (q.reach.isNull() || q.reach.intersects(band))
                q.step(g);
    };

    // A failure on a helper thread must not end the program: it is noted and reported.
    std::atomic<bool> failed{false};
    auto drawStrip = [&](int top, int bottom) noexcept {
        try {
            drawRows(top, bottom);
        } catch (...) {
            failed = true;
        }
    };
    // More strips than threads, taken in turn as each thread gets free: the work is rarely
    // spread evenly over the raster (a plot's items crowd the stage, not the list band).
    const int threads = threadCount();
    const int stripRows = std::max(kMinRows, rows / (threads * 4));
    const int count = (rows + stripRows - 1) / stripRows;
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++)
            drawStrip(i * stripRows, std::min(rows, (i + 1) * stripRows));
    };
    QThreadPool &pool = SharedWork::outputThreads();
    const int wanted = std::min(threads, count) - 1;
    pool.setMaxThreadCount(std::max(1, wanted));
    SharedWork::run(pool, wanted, work);
    return !failed;
}
