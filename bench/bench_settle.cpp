// The step that runs where every user action ends: it works out whether the plot is changed
// (a digest of what Save would write) and keeps the history and the title up to it. Timed on a
// plot of 1,000 items, each with a picture of its own, after an action that moved one item: the
// action comes as an event, as a user's does, and its end settles once for what it changed and
// again for the input that brought it (which finds nothing new). Goal: at most 1 ms per action.
#include "BenchEnvironment.h"
#include "BenchPlots.h"
#include "app/App.h"
#include "app/Globals.h"
#include "document/PlotState.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    QTemporaryDir config;
    benchEnvironment(config);
    QApplication qapp(argc, argv);
    std::unique_ptr<App> app = App::create_app();
    StageWindow &w = StageWindow::instance();
    for (int i = 0; i < 1000; ++i) {
        auto item = std::make_shared<instrument>();
        item->p = Picture(benchPicture(i, 48, 36), 1);
        item->width = 48;
        item->height = 36;
        item->left = (i * 37) % 680;
        item->top = (i * 53) % 400;
        item->nom = w.do_list(QStringLiteral("Item"));
        Plot::current().items.push_back(item);
    }
    PlotState::markSaved();

    std::vector<double> times, again, asks;
    for (int run = 0; run < 200; ++run) {
        instrument &moved = *Plot::current().items[std::size_t(run * 7 % 1000)];
        // The action: one item nudged, delivered as an event.
        QMetaObject::invokeMethod(
            &w, [&moved, run] { moved.left += run % 2 ? 1 : -1; }, Qt::QueuedConnection);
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
    std::printf("end of an action (settle twice), 1,000 items: median %.3f ms, worst %.3f ms (goal <= 1 ms)\n",
                median(total), worst(total));
    std::printf("  its parts: settle %.3f ms, the second settle %.3f ms; changed() %.3f ms (medians)\n",
                median(times), median(again), median(asks));
    PlotState::markSaved(); // nothing to ask on the way out
    w.close();
    app.reset();
    return 0;
}
