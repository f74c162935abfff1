// Opening a 100-item plot through File > Open's own path (read, put on the stage, the list laid
// out in its band, handed to its editor) with a 1 MB free-text input list, against the same
// plot with none.
// Goal: at most 1.5 x. Prints the best of nine opens of each in processor time, and of reading
// the file alone (the document layer's part: the file read whole, its streams parsed).
// Run by hand: QT_QPA_PLATFORM=offscreen bench_open_list
#include "BenchEnvironment.h"
#include "app/App.h"
#include "document/PlotState.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "menus/MenuBar.h"
#include "program/AppEvents.h"
#include "program/InstallHooks.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <time.h>

namespace {

// A plot of a full band's stage: 100 items, each its own picture of 40 to 110 pixels a side
// as catalogue pictures are, a note every tenth.
Plot plotWithList(const QString &list) {
    Plot p;
    p.canvasSize = QSize(720, 576);
    p.nameOnStage = QStringLiteral("Benchmark");
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> side(40, 110), x(0, 640), y(0, 380);
    for (int i = 0; i < 100; ++i) {
        const int w = side(rng), h = side(rng);
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter g(&image);
            g.setPen(Qt::black);
            g.setBrush(QColor(60 + i, 90, 140 - i));
            g.drawEllipse(1, 1, w - 3, h - 3);
            g.drawLine(2, 2, w - 3, h - 3 - i % 20);
            g.drawRect(w / 4, h / 4, w / 2, h / 3);
        }
        StageItem item;
        item.left = x(rng);
        item.top = y(rng);
        item.label = QStringLiteral("Item.%1").arg(i);
        item.p = Picture(image, 1);
        item.note = i % 10 == 0;
        item.message = QStringLiteral("note %1").arg(i);
        p.items.push_back(std::make_shared<StageItem>(item));
    }
    p.listText = list;
    return p;
}

// About 1 MB of list lines such as a long festival's input list would have, numbered from `first`.
QString megabyteList(int first) {
    QString text;
    for (int i = first; text.size() < 1024 * 1024; ++i)
        text += QStringLiteral("%1  Kick In %2  Beta 91A  short stand  48 V\n").arg(i % 64 + 1).arg(i);
    return text;
}

// The machine is shared: the time taken is this thread's processor time, which other programs'
// load does not stretch.
double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Every timed open replaces a plot of its own kind, as a user going from one such plot to
// another does: a first, untimed open puts one on the stage, so neither figure gains from
// replacing the empty stage of the start or loses by replacing the other kind. The two files
// of a kind take turns, so no open finds the very plot it reads already there.
double bestOpen(App &app, const QString (&paths)[2]) {
    PlotState::markSaved();
    AppEvents::openDocument(app, paths[1], false);
    QApplication::processEvents();
    double best = 1e99;
    for (int run = 0; run < 9; ++run) {
        const QString &path = paths[run % 2];
        PlotState::markSaved(); // nothing to ask before the next open
        const double start = threadMillis();
        const bool opened = AppEvents::openDocument(app, path, false);
        QApplication::processEvents();
        best = std::min(best, threadMillis() - start);
        if (!opened)
            std::printf("  %s did not open\n", qPrintable(path));
    }
    return best;
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir dir;
    benchEnvironment(dir);
    QApplication qapp(argc, argv);
    Plot::current() = Plot{};
    installHooks(); // as the program's start installs them
    auto app = Program::create_app();
    StageWindow::instance(Document::open()).show();

    const QString without[2] = {dir.filePath(QStringLiteral("without1.bnx")),
                                dir.filePath(QStringLiteral("without2.bnx"))};
    const QString with[2] = {dir.filePath(QStringLiteral("with1.bnx")),
                             dir.filePath(QStringLiteral("with2.bnx"))};
    const QString list = megabyteList(1);
    for (int k = 0; k < 2; ++k) {
        Doc::saveAsNew(without[k],
                       Doc::writeStreams(plotWithList(QString()), QStringLiteral("Benchmark"), 0));
        Doc::saveAsNew(with[k], Doc::writeStreams(plotWithList(k == 0 ? list : megabyteList(2)),
                                                  QStringLiteral("Benchmark"), 0));
    }

    auto bestRead = [](const QString &path) {
        double best = 1e99;
        for (int run = 0; run < 9; ++run) {
            const double start = threadMillis();
            (void)Doc::openDocument(path);
            best = std::min(best, threadMillis() - start);
        }
        return best;
    };
    std::printf("reading the file alone: with the list %8.1f ms, without %8.1f ms\n", bestRead(with[0]),
                bestRead(without[0]));
    const double base = bestOpen(*app, without);
    const double listed = bestOpen(*app, with);
    std::printf("open with a %.1f MB input list %8.1f ms, without %8.1f ms: ratio %.2f (goal <= 1.5)\n",
                list.toUtf8().size() / 1048576.0, listed, base, listed / base);
    PlotState::markSaved(); // nothing to ask before the next open
    std::fflush(stdout);
    std::_Exit(0); // the figures are printed; skip the teardown
}
