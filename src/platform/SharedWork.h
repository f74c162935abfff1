#pragma once
// One piece of work done by this thread together with a few kept helper threads.
#include <QThreadPool>
#include <functional>

namespace SharedWork {
// Runs `work` on this thread and on up to `helpers` of `pool`'s threads at once, and returns
// once every one of them has finished. `work` takes its share from state they all share (a
// counter of parts, say), so a helper that cannot start, or starts late, leaves its share to
// the others: the work is done whatever the pool can give. `work` must not throw.
void run(QThreadPool &pool, int helpers, const std::function<void()> &work);

// The helper threads that draw an output's raster by strips and shrink it to its page, kept
// from one output to the next (and given back after a while idle): an output runs its strips
// two or three times, and new threads each time cost their start and the clearing of their
// stacks.
QThreadPool &outputThreads();
} // namespace SharedWork
