#pragma once
// Drawing work for one large raster, shared out among threads. The work is queued in painting
// order; run() cuts the raster into horizontal strips and has each thread draw every queued
// step that reaches its strip, in the same order, through a painter clipped to that strip.
// Each pixel is drawn by one thread at a time and sees the steps in their order (a strip set
// aside at a step that waits is taken up again at that step, by whichever thread is free), so
// the result is the same pixel for pixel as drawing everything on one thread.
//
// A step may run on any thread and on several at once: it may only read what it captured
// (share pictures by value, made ready on the calling thread) and must leave the painter's
// state as it found it.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <chrono>
#include <functional>
#include <future>
#include <vector>

class StripComposer {
  public:
    using Step = std::function<void(QPainter &)>;

    // `reach`: the raster pixels the step can touch; a null rectangle means anywhere.
    void add(QRect reach, Step step);

    // A step that can say which pixels it touches only once something it is drawn from is
    // made (a text block's layout, long before its glyphs). Added with a null reach, it
    // touches nothing outside `reach` (raster pixels from `at`) once that is ready, and until
    // then anywhere: a strip whose rows it cannot reach goes on past it, and one that has set
    // it aside holds back only what is drawn over its pixels.
    struct LateReach {
        std::shared_future<QRect> reach;
        QPoint at;
        Step step;
        void operator()(QPainter &g) const { step(g); }
    };
    bool empty() const { return steps_.empty(); }

    // Draws the queued steps into `target` and empties the queue. `target` must not be shared
    // with another image while this runs. False when a step failed (out of memory, say): the
    // raster is then incomplete and must not be used. `finished`, when given, is called with
    // each strip's rows (and the first row's number) by the thread that drew them as soon as
    // they are done, while they are fresh in its caches; every strip but the last is then a
    // whole number of `rowsMultiple` rows.
    using Finished = std::function<void(const QImage &rows, int top)>;
    bool run(QImage &target, const Finished &finished = {}, int rowsMultiple = 1);

    // For a step that needs what another thread is still making, before it touches the
    // painter: returns once `wait` has waited for it, or, where the strip can go on
    // meanwhile, leaves the step (by an exception run() catches) to run it again from its
    // start later, after what it waits for and before anything drawn over `touches` (the
    // raster pixels the step will touch; null: not known yet, any).
    static void putOffOrWait(const std::function<void()> &wait, QRect touches = {});
    // The same for a result still being made.
    template <class T> static void await(const std::shared_future<T> &result, QRect touches = {}) {
        if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            putOffOrWait([&result] { result.wait(); }, touches);
    }

    // How many threads run() uses (0: one for each processor, at most eight). Tests set 1 to
    // have the same work drawn on one thread.
    static void setThreads(int n);

  private:
    struct PutOff {
        QRect touches;
    };
    struct Queued {
        QRect reach;
        Step step;
        std::shared_future<QRect> late; // while `reach` is null: the reach once it is known
        QPoint at;
    };
    std::vector<Queued> steps_;
};
