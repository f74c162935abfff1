#pragma once
// Drawing work for one large raster, shared out among threads. The work is queued in painting
// order; run() cuts the raster into horizontal strips and has each thread draw every queued
// step that reaches its strip, in the same order, through a painter clipped to that strip.
// Each pixel is drawn by one thread only and sees the steps in their order, so the result is
// the same pixel for pixel as drawing everything on one thread.
//
// A step may run on any thread and on several at once: it may only read what it captured
// (share pictures by value, made ready on the calling thread) and must leave the painter's
// state as it found it.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <vector>

class StripComposer {
  public:
    using Step = std::function<void(QPainter &)>;

    // `reach`: the raster pixels the step can touch; a null rectangle means anywhere.
    void add(QRect reach, Step step);
    bool empty() const { return steps_.empty(); }

    // Draws the queued steps into `target` and empties the queue. `target` must not be shared
    // with another image while this runs. False when a step failed (out of memory, say): the
    // raster is then incomplete and must not be used.
    bool run(QImage &target);

    // How many threads run() uses (0: one for each processor, at most eight). Tests set 1 to
    // have the same work drawn on one thread.
    static void setThreads(int n);

  private:
    struct Queued {
        QRect reach;
        Step step;
    };
    std::vector<Queued> steps_;
};
