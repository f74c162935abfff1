// The step that runs where every user action ends: it works out whether the plot is changed
// (a digest of what Save would write) and keeps the history and the title up to it. Timed on a
// plot of 1,000 items, each with a picture of its own, after an action that moved one item.
// Goal: at most 2 ms per action.
#include "BenchEnvironment.h"
#include "app/App.h"
#include "app/Globals.h"
#include "document/PlotState.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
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
        QImage image(48, 36, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter g(&image);
            g.setPen(Qt::black);
            g.drawRect(1, 1, 45, 33);
            g.drawLine(1, 1, 1 + i % 46, 34);
        }
        auto item = std::make_shared<instrument>();
        item->p = Picture(image, 1);
        item->width = 48;
        item->height = 36;
        item->left = (i * 37) % 680;
        item->top = (i * 53) % 400;
        item->nom = w.do_list(QStringLiteral("Item"));
        G.stage_items.push_back(item);
    }
    PlotState::markSaved();

    std::vector<double> times;
    for (int run = 0; run < 200; ++run) {
        instrument &moved = *G.stage_items[std::size_t(run * 7 % 1000)];
        moved.left += run % 2 ? 1 : -1; // the action: one item nudged
        QElapsedTimer t;
        t.start();
        PlotState::settle();
        const bool changed = PlotState::changed();
        times.push_back(t.nsecsElapsed() / 1e6);
        if (!changed && run % 2 == 0)
            std::fprintf(stderr, "bench_settle: a moved item did not mark the plot changed\n");
    }
    std::sort(times.begin(), times.end());
    std::printf("settle + changed, 1,000 items: median %.3f ms, worst %.3f ms (goal <= 2 ms)\n",
                times[times.size() / 2], times.back());
    PlotState::markSaved(); // nothing to ask on the way out
    w.close();
    app.reset();
    return 0;
}
