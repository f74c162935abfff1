// Start-up benchmark: time from process start to the stage window's first paint, next to a
// plain Qt Widgets window with the same menu bar drawing one line of text (menu_window, what any
// Qt program of this kind pays) and, as the floor, one empty 720 x 576 window (minimal_window);
// prints the three and the ratios. Then the first paint with a plot of 5,000 items (every picture
// distinct) given on the command line, and the program's peak memory at that paint.
// menu_window's bar is the one the program shows: a child of this benchmark starts the program's
// own steps in the same configuration, completes its menus, and writes what its bar holds to a
// file (a line an entry: depth, kind, shown or hidden, caption, shortcut) that menu_window reads.
//   bench_startup <bandlayouter> <minimal_window> <menu_window> [runs]
//   bench_startup --menu-bar <file>   (only writes the program's bar there, in the configuration
//                                      that XDG_CONFIG_HOME names)
//   bench_startup --config <folder>   (only writes that configuration there, and the 5,000-item plot as
//                                      festival.bnx, for profiling a start by hand)
// Runs on the offscreen platform with a fresh configuration in which the licence is accepted.
#include "BenchPlots.h"
#include "app/App.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "library/PrefsWrites.h"
#include "menus/MenuBar.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {
struct Start {
    double ms = -1;     // process start to the "first paint" line
    double peakMb = -1; // the process's peak resident memory at that moment
    double faults = -1; // the page faults the process has taken by then, every thread's
    double cpuMs = -1;  // the processor time it has taken by then, every thread's
};

double peakMbOf(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// The page faults of a running process, minor and major (fields 10 and 12 of its stat line, counted
// after the parenthesised name, which may hold blanks).
double faultsOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 9 ? fields[7].toDouble() + fields[9].toDouble() : -1;
}

// The processor time a process has taken, every thread's, in ms (each thread's schedstat starts
// with its time on a processor in ns).
double cpuMsOf(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double ns = 0;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns > 0 ? ns / 1e6 : -1;
}

Start firstPaint(const QString &program, const QStringList &args, const QProcessEnvironment &env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // The line comes on standard error: wait on that channel, so each wait returns as soon as
    // the line is written instead of timing out on the silent standard output.
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    Start out;
    QByteArray err;
    while (clock.elapsed() < 30000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(int(std::max<qint64>(1, 30000 - clock.elapsed())));
        err += p.readAllStandardError();
        if (err.contains("first paint")) {
            out.ms = double(clock.nsecsElapsed()) / 1e6;
            // Held where it is while it is measured: the program goes on with the work it leaves
            // until after its first paint, which is not the start's.
            ::kill(pid_t(p.processId()), SIGSTOP);
            out.cpuMs = cpuMsOf(p.processId());
            out.peakMb = peakMbOf(p.processId());
            out.faults = faultsOf(p.processId());
            break;
        }
    }
    p.kill();
    p.waitForFinished();
    return out;
}

// `count` items that all show one large picture (a photograph of the stage stored with each).
Plot sharedPicturePlot(int count, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter g(&image);
        g.setPen(QPen(Qt::black, side / 100));
        g.drawEllipse(QRect(side / 8, side / 8, side * 3 / 4, side * 3 / 4));
        g.drawLine(0, side, side, 0);
    }
    const Picture picture(image, 0);
    Plot p;
    p.nameOnStage = QStringLiteral("Shared");
    for (int i = 0; i < count; ++i) {
        StageItem item;
        item.left = 10 + (i % 8) * 80;
        item.top = 10 + (i / 8) * 90;
        item.label = QStringLiteral("Photo.%1").arg(i);
        item.p = picture;
        p.items.push_back(std::make_shared<StageItem>(item));
        p.takenLabels << item.label;
    }
    return p;
}

// Every entry of a menu, its submenus' entries after their head, one line each.
void writeMenu(QTextStream &out, const QList<QAction *> &actions, int depth) {
    for (QAction *a : actions) {
        const char *kind = a->isSeparator() ? "separator" : a->menu() ? (depth ? "submenu" : "menu") : "item";
        out << depth << '\t' << kind << '\t' << (a->isVisible() ? "shown" : "hidden") << '\t' << a->text()
            << '\t' << a->shortcut().toString(QKeySequence::PortableText) << '\n';
        if (a->menu())
            writeMenu(out, a->menu()->actions(), depth + 1);
    }
}

// The bar of the program's stage window once the program has started and completed its menus.
int writeProgramMenuBar(int argc, char **argv, const QString &path) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    std::unique_ptr<App> app = Program::boot();
    if (!app)
        return 1;
    Program::startUp(*app, {});
    MenuBar::completeMenus();
    QApplication::processEvents();
    const StageWindow *w = StageWindow::existing();
    QSaveFile file(path);
    if (!w || !file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    {
        QTextStream out(&file);
        writeMenu(out, w->menuBar()->actions(), 0);
    }
    const bool written = file.commit();
    Program::shutDown(std::move(app));
    return written ? 0 : 1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--menu-bar")
        return writeProgramMenuBar(argc, argv, QString::fromLocal8Bit(argv[2]));
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--config") {
        qputenv("XDG_CONFIG_HOME", argv[2]);
        if (!PrefsWrites::writeConcur(true))
            return 1;
        Doc::saveAsNew(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("festival.bnx")),
                       streamsOf(benchPlot(5000)));
        return 0;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_startup <bandlayouter> <minimal_window> <menu_window> [runs]\n");
        return 2;
    }
    const int runs = argc > 4 ? std::max(1, atoi(argv[4])) : 5;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (!PrefsWrites::writeConcur(true))
        return 1;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("bandlayouter.startup.debug=true"));
    const QString ours = QString::fromLocal8Bit(argv[1]), minimal = QString::fromLocal8Bit(argv[2]),
                  withMenus = QString::fromLocal8Bit(argv[3]);
    const QString bar = config.filePath(QStringLiteral("menu-bar.tsv"));
    {
        QProcess dump;
        QProcessEnvironment quiet = env; // its own first paint is not one of the figures
        quiet.remove(QStringLiteral("QT_LOGGING_RULES"));
        dump.setProcessEnvironment(quiet);
        dump.setProcessChannelMode(QProcess::ForwardedChannels);
        dump.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--menu-bar"), bar});
        if (!dump.waitForFinished(60000) || dump.exitCode() != 0) {
            std::fprintf(stderr, "bench_startup: could not write the program's menu bar\n");
            return 1;
        }
        QProcess count;
        count.start(withMenus, {bar, QStringLiteral("--count")});
        count.waitForFinished(30000);
        std::printf("the program's menu bar, as menu_window builds it: %s",
                    count.readAllStandardOutput().constData());
    }
    const QStringList table{bar};

    // Each round starts the three, in turns first, and keeps the ratios: on a machine whose load
    // comes and goes the ratios of the rounds spread less than the times do.
    // Beside the clock, the page faults each start takes: where touching a page first costs as much
    // as it does on a virtual machine, they follow the clock, without its noise; and the processor
    // time it takes, which does not count the waits for a processor that a busy machine adds.
    struct Side {
        QString program;
        QStringList args;
        std::vector<double> ms, faults, cpuMs;
    } sides[3] = {{ours, {}, {}, {}, {}}, {withMenus, table, {}, {}, {}}, {minimal, {}, {}, {}, {}}};
    std::vector<double> toMenus, toEmpty, cpuToMenus;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            Side &side = sides[(i + k) % 3];
            const Start s = firstPaint(side.program, side.args, env);
            side.ms.push_back(s.ms);
            side.faults.push_back(s.faults);
            side.cpuMs.push_back(s.cpuMs);
        }
        if (sides[0].ms.back() > 0 && sides[1].ms.back() > 0 && sides[2].ms.back() > 0) {
            toMenus.push_back(sides[0].ms.back() / sides[1].ms.back());
            toEmpty.push_back(sides[0].ms.back() / sides[2].ms.back());
        }
        if (sides[0].cpuMs.back() > 0 && sides[1].cpuMs.back() > 0)
            cpuToMenus.push_back(sides[0].cpuMs.back() / sides[1].cpuMs.back());
    }
    const double ma = median(sides[0].ms), mm = median(sides[1].ms), mb = median(sides[2].ms);
    const auto spread = [](std::vector<double> r) {
        std::sort(r.begin(), r.end());
        const auto q = [&r](std::size_t i) { return r.empty() ? 0.0 : r[(r.size() - 1) * i / 4]; };
        return std::vector<double>{q(2), q(1), q(3)};
    };
    const std::vector<double> rm = spread(toMenus), re = spread(toEmpty);
    std::printf("start-up to first paint (median of %d): bandlayouter %.1f ms, plain Qt window with the same "
                "menu bar and a line of text %.1f ms, empty Qt window %.1f ms\n",
                runs, ma, mm, mb);
    std::printf(
        "ratio to the window with the menu bar %.2f (goal <= 1.0; round by round %.2f, middle half %.2f to "
        "%.2f); to the empty window %.2f (round by round %.2f, middle half %.2f to %.2f)\n",
        mm > 0 ? ma / mm : 0.0, rm[0], rm[1], rm[2], mb > 0 ? ma / mb : 0.0, re[0], re[1], re[2]);
    std::printf(
        "page faults to the first paint (median): bandlayouter %.0f, with the menu bar %.0f, empty %.0f\n",
        median(sides[0].faults), median(sides[1].faults), median(sides[2].faults));
    // A busy machine blurs the processor time less than the clock: it counts no wait for a processor.
    const std::vector<double> rc = spread(cpuToMenus);
    std::printf(
        "processor time to the first paint, every thread's (median): bandlayouter %.1f ms, with the menu "
        "bar %.1f ms, empty %.1f ms; round by round to the window with the menu bar %.2f (middle half %.2f "
        "to %.2f)\n",
        median(sides[0].cpuMs), median(sides[1].cpuMs), median(sides[2].cpuMs), rc[0], rc[1], rc[2]);

    const QString plot = config.filePath(QStringLiteral("festival.bnx"));
    Doc::saveAsNew(plot, streamsOf(benchPlot(5000)));
    std::vector<double> big, peak;
    for (int i = 0; i < std::max(3, runs / 3); ++i) {
        const Start s = firstPaint(ours, {plot}, env);
        big.push_back(s.ms);
        peak.push_back(s.peakMb);
    }
    std::printf("start-up to first paint of a 5,000-item plot on the command line (median of %zu): %.1f ms "
                "(goal <= 600 ms), peak memory %.0f MB\n",
                big.size(), median(big), median(peak));

    // Items that share a picture share its pixels: the plot's memory is the picture's, once.
    const QString shared = config.filePath(QStringLiteral("shared.bnx"));
    Doc::saveAsNew(shared, streamsOf(sharedPicturePlot(40, 6000)));
    std::vector<double> sharedMs, sharedPeak;
    for (int i = 0; i < 3; ++i) {
        const Start s = firstPaint(ours, {shared}, env);
        sharedMs.push_back(s.ms);
        sharedPeak.push_back(s.peakMb);
    }
    std::printf(
        "first paint of 40 items sharing one 6000 x 6000 picture (%.0f MB of pixels; median of 3): %.0f ms, "
        "peak memory %.0f MB\n",
        6000.0 * 6000 * 4 / (1 << 20), median(sharedMs), median(sharedPeak));
    return ma > 0 && mm > 0 && mb > 0 && median(big) > 0 ? 0 : 1;
}
