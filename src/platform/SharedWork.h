#pragma once
// One piece of work done by this thread together with a few kept helper threads.
#include <QThreadPool>
#include <functional>

namespace SharedWork {
// Runs `work` on this thread and on up to `helpers` of `pool`'s threads at once, and returns
// once this thread and every helper that took part have finished. `work` takes its share from
// state they all share (a counter of parts, say), so a helper that cannot start, or starts
// late, leaves its share to the others: the work is done whatever the pool can give. A helper
// that has not started by the time this thread's own `work` returns (on a busy machine a
// thread can wait milliseconds for a processor) is not waited for, and does nothing when it
// does start. `work` must not throw, and must return only once no share is left to take.
void run(QThreadPool &pool, int helpers, const std::function<void()> &work);

// The same, and meanwhile `work` is offered to any thread that calls help(), as long as `more`
// says a share is left to take: work that the rest of a task waits for, done first by threads
// that have other work too. `more` is asked on other threads while this runs.
void runOffered(QThreadPool &pool, int helpers, const std::function<void()> &work,
                const std::function<bool()> &more);
// Takes a share of work offered by runOffered() under way, if there is any, and returns once
// that share is done (at once when there is none). Cheap when nothing is offered.
void help();

// The helper threads that draw an output's raster by strips and shrink it to its page, kept
// from one output to the next (and given back after a while idle): an output runs its strips
// two or three times, and new threads each time cost their start and the clearing of their
// stacks.
QThreadPool &outputThreads();
} // namespace SharedWork
