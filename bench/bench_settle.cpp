// The step that runs where every user action ends: when the action noted an edit it works out
// whether the plot is changed (its snapshot against the one last seen) and keeps the history and the
// title up to it; when it noted none there is nothing to look at. Timed on a plot of 1,000 items,
// each with a picture of its own, after an action that moved one item: the action comes as an
// event, as a user's does, and its end settles once for what it changed and again for the input
// that brought it (which finds nothing new). Goal: at most 1 ms per action.
// Then the end of opening a plot of 5,000 items (every picture distinct) as File > Open opens it:
// the plot read and laid out, and what it is as saved taken as where "changed" starts. Printed
// as the processor time on the main thread, which is what a user waits on once the pictures are
// decoded, beside all threads' and the wall clock.
#include "BenchEnvironment.h"
#include "BenchPlots.h"
#include "app/App.h"
#include "document/PlotState.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "plot/EditHistory.h"
#include "plot/ItemLabels.h"
#include "program/AppEvents.h"
#include "program/InstallHooks.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// File > Open of a 5,000-item plot, `runs` times (each closes the plot before it): the medians
// of the main thread's processor time, all threads' and the wall clock.
void openLargePlot(App &app, const QTemporaryDir &dir, int runs) {
    const QString file = dir.filePath(QStringLiteral("festival.bnx"));
    // As this program saves it: its name already written onto the stage, so it opens unchanged.
    Plot plot = benchPlot(5000);
    plot.converted = true;
    Doc::saveAsNew(file, streamsOf(plot));
    std::vector<double> main, all, wall;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        const double main0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), all0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        t.start();
        const bool opened = AppEvents::openDocument(app, file, false);
        wall.push_back(t.nsecsElapsed() / 1e6);
        main.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - main0);
        all.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - all0);
        if (!opened || PlotState::changed())
            std::fprintf(stderr, "bench_settle: the 5,000-item plot did not open unchanged\n");
        // The paint and the closed window's deletion, outside the figure.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf(
        "File > Open of 5,000 items (every picture distinct), median of %d: main thread %.1f ms of processor "
        "time, all threads %.1f ms, wall %.1f ms\n",
        runs, median(main), median(all), median(wall));
}
} // namespace

int main(int argc, char **argv) {
    QTemporaryDir config;
    benchEnvironment(config);
    QApplication qapp(argc, argv);
    installHooks(); // as the program's start installs them
    std::unique_ptr<App> app = Program::create_app();
    PlotState::checkEdits(false); // as the program runs
    StageWindow &w = StageWindow::instance(Document::open());
    for (int i = 0; i < 1000; ++i) {
        auto item = std::make_shared<StageItem>();
        item->p = Picture(benchPicture(i, 48, 36), 1);
        item->width = 48;
        item->height = 36;
        item->left = (i * 37) % 680;
        item->top = (i * 53) % 400;
        item->label = ItemLabels::take(w.plot, QStringLiteral("Item"));
        Plot::current().items.push_back(item);
    }
    PlotState::markSaved();

    std::vector<double> times, again, asks;
    const std::uint64_t digests = PlotState::digestsTaken();
    for (int run = 0; run < 200; ++run) {
        StageItem &moved = *Plot::current().items[std::size_t(run * 7 % 1000)];
        // The action: one item nudged, delivered as an event.
        QMetaObject::invokeMethod(
            &w,
            [&moved, run] { EditHistory::current().edit([&moved, run] { moved.left += run % 2 ? 1 : -1; }); },
            Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        PlotState::settle();
        times.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        PlotState::settle(); // the input's own settle, after the command's
        again.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const bool changed = PlotState::changed(); // as the menus' enabling pass asks
        asks.push_back(t.nsecsElapsed() / 1e6);
        if (!changed && run % 2 == 0)
            std::fprintf(stderr, "bench_settle: a moved item did not mark the plot changed\n");
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto worst = [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); };
    std::vector<double> total(times.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        total[i] = times[i] + again[i];
    std::printf(
        "end of an action (settle twice), 1,000 items: median %.3f ms, worst %.3f ms (goal <= 1 ms)\n",
        median(total), worst(total));
    std::printf("  its parts: settle %.3f ms, the second settle %.3f ms; changed() %.3f ms (medians)\n",
                median(times), median(again), median(asks));
    std::printf("  whole-plot digests taken in them: %llu\n",
                static_cast<unsigned long long>(PlotState::digestsTaken() - digests));
    PlotState::markSaved(); // nothing to ask on the way out
    openLargePlot(*app, config, 7);
    PlotState::markSaved();
    StageWindow::instance(Document::open()).close();
    app.reset();
    return 0;
}
