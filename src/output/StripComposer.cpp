#include "output/StripComposer.h"

#include "platform/SharedWork.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <utility>

namespace {
int g_threads = 0;

// Strips thinner than this cost more in set-up than they save.
constexpr int kMinRows = 32;

int threadCount() {
    return g_threads > 0 ? g_threads : std::clamp(QThread::idealThreadCount(), 1, 8);
}

} // namespace

void StripComposer::setThreads(int n) {
    g_threads = std::max(0, n);
}

void StripComposer::add(QRect reach, Step step) {
    Queued q{reach, std::move(step), {}, {}};
    if (const LateReach *late = q.step.target<LateReach>(); late && reach.isNull()) {
        q.late = late->reach;
        q.at = late->at;
    }
    steps_.push_back(std::move(q));
}

namespace {
// Whether a step drawn on this thread now may be put off rather than wait.
thread_local bool t_mayPutOff = false;
} // namespace

void StripComposer::putOffOrWait(const std::function<void()> &wait, QRect touches) {
    if (t_mayPutOff)
        throw PutOff{touches};
    wait();
}

bool StripComposer::run(QImage &target, const Finished &finished, int rowsMultiple) {
    std::vector<Queued> steps;
    steps.swap(steps_);
    if (target.isNull())
        return false;
    if (steps.empty() && !finished)
        return true;
    const int width = target.width();
    const int rows = target.height();
    const qsizetype stride = target.bytesPerLine();
    uchar *const bits = target.bits(); // detached here, on the calling thread
    const QImage::Format format = target.format();

    // More strips than threads, taken in turn as each thread gets free: the work is rarely
    // spread evenly over the raster (a plot's items crowd the stage, not the list band).
    const int threads = threadCount();
    const int multiple = std::max(1, rowsMultiple);
    const int stripRows = (std::max(kMinRows, rows / (threads * 4)) + multiple - 1) / multiple * multiple;
    const int count = (rows + stripRows - 1) / stripRows;

    // Where each strip stands: its next step, and the steps before it still to draw, each
    // with the pixels it touches (null: any). A step that waits for what is still being made
    // (a text block's glyphs) is put off, and the strip goes on with the steps after it that
    // touch none of the pixels of those put off: they could not show which came first. The
    // steps put off are drawn in their order as they get ready.
    struct Later {
        std::size_t step;
        QRect touches;
        bool none = false; // it turned out to touch no pixel at all
    };
    struct Strip {
        std::size_t next = 0;
        std::vector<Later> later;
    };
    std::vector<Strip> strips(static_cast<std::size_t>(count));
    // The pixels step `i` touches as far as is known now (null: any); `nowhere` when it is
    // known to touch none at all.
    const auto reachNow = [&steps](std::size_t i, bool &nowhere) {
        const Queued &q = steps[i];
        nowhere = false;
        if (!q.reach.isNull() || !q.late.valid() ||
            q.late.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return q.reach;
        try {
            const QRect reach = q.late.get();
            nowhere = reach.isEmpty();
            return reach.translated(q.at);
        } catch (...) {
            return QRect(); // its failure is told where it is drawn
        }
    };
    const auto meets = [](QRect a, QRect b) { return a.isNull() || b.isNull() || a.intersects(b); };
    // Of a step set aside while its reach was not known yet, the reach is asked again.
    const auto learn = [&reachNow](Later &l) {
        if (l.touches.isNull() && !l.none)
            l.touches = reachNow(l.step, l.none);
    };
    // Whether a step that touches `touches` must wait for one set aside before it.
    const auto heldBy = [&meets, &learn](std::vector<Later> &later, QRect touches) {
        return std::any_of(later.begin(), later.end(), [&](Later &l) {
            learn(l);
            return !l.none && meets(l.touches, touches);
        });
    };

    // Draws what strip `i` can draw now; true when it is done. `mustGo`: none of it can be
    // drawn meanwhile by another thread's share, so the first step put off is waited for.
    auto drawStrip = [&](int i, bool mustGo) {
        Strip &strip = strips[std::size_t(i)];
        const int top = i * stripRows;
        const int bottom = std::min(rows, top + stripRows);
        // A view on the strip's own rows: no copy, and no pixel outside it can be touched.
        // Its painter starts as every strip's does: the steps leave it as they found it.
        QImage view(bits + top * stride, width, bottom - top, stride, format);
        QPainter g(&view);
        g.setRenderHint(QPainter::Antialiasing, false);
        g.translate(0, -top);
        const QRect band(0, top, width, bottom - top);
        std::vector<Later> later;
        const auto draw = [&](std::size_t step) {
            t_mayPutOff = !(mustGo && later.empty());
            try {
                steps[step].step(g);
            } catch (const PutOff &off) {
                later.push_back({step, off.touches});
            }
            t_mayPutOff = false;
        };
        for (Later l : std::exchange(strip.later, {})) {
            learn(l);
            if (l.none || (!l.touches.isNull() && !l.touches.intersects(band)))
                continue; // nothing of it lies in this strip after all
            if (heldBy(later, l.touches))
                later.push_back(l);
            else
                draw(l.step);
        }
        for (; strip.next < steps.size(); ++strip.next) {
            SharedWork::help(); // what the output waits for (a text block's glyphs) goes first
            bool nowhere = false;
            const QRect reach = reachNow(strip.next, nowhere);
            if (nowhere || (!reach.isNull() && !reach.intersects(band)))
                continue;
            if (heldBy(later, reach))
                later.push_back({strip.next, reach});
            else
                draw(strip.next);
        }
        strip.later = std::move(later);
        return strip.later.empty();
    };

    // A strip that is not done is set aside while untaken strips remain, and taken up again
    // once none does. Where the finished strips are followed (a file written from the top as
    // they come), the first strip set aside is tried again before each untaken one: what it
    // waits for may be ready by then, and every row below it waits for it.
    std::atomic<int> next{0};
    std::mutex asideLock;
    std::deque<int> aside;
    // A failure on a helper thread must not end the program: it is noted and reported.
    std::atomic<bool> failed{false};
    const auto done = [&](int i) {
        if (finished) {
            const int top = i * stripRows;
            finished(
                QImage(bits + top * stride, width, std::min(rows, top + stripRows) - top, stride, format),
                top);
        }
    };
    const auto retryAside = [&] {
        int i = 0;
        {
            const std::lock_guard<std::mutex> hold(asideLock);
            if (aside.empty())
                return;
            i = aside.front();
            aside.pop_front();
        }
        if (drawStrip(i, false)) {
            done(i);
        } else {
            const std::lock_guard<std::mutex> hold(asideLock);
            aside.push_front(i);
        }
    };
    auto work = [&]() noexcept {
        try {
            for (;;) {
                int i = next++;
                const bool fresh = i < count;
                if (fresh && finished)
                    retryAside();
                if (!fresh) {
                    const std::lock_guard<std::mutex> hold(asideLock);
                    if (aside.empty())
                        break;
                    i = aside.front();
                    aside.pop_front();
                }
                if (!drawStrip(i, !fresh)) {
                    const std::lock_guard<std::mutex> hold(asideLock);
                    aside.push_back(i);
                } else {
                    done(i);
                }
            }
        } catch (...) {
            t_mayPutOff = false;
            failed = true;
        }
    };
    QThreadPool &pool = SharedWork::outputThreads();
    const int wanted = std::min(threads, count) - 1;
    pool.setMaxThreadCount(std::max(1, wanted));
    SharedWork::run(pool, wanted, work);
    return !failed;
}
