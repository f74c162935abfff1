// Start-up benchmark: time from process start to the stage window's first paint, next to
// a minimal Qt program that opens one empty 720 x 576 window; prints both and the ratio. Then
// the first paint with a plot of 5,000 items (every picture distinct) given on the command line,
// and the program's peak memory at that paint.
//   bench_startup <bandlayouter> <minimal_window> [runs]
//   bench_startup --config <folder>   (only writes that configuration there, and the 5,000-item plot as
//                                      festival.bnx, for profiling a start by hand)
// Runs on the offscreen platform with a fresh configuration in which the licence is accepted.
#include "BenchPlots.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "library/PrefsWrites.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Start {
    double ms = -1;     // process start to the "first paint" line
    double peakMb = -1; // the process's peak resident memory at that moment
    double faults = -1; // the page faults the process has taken by then, every thread's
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
            out.peakMb = peakMbOf(p.processId());
            out.faults = faultsOf(p.processId());
            break;
        }
    }
    p.kill();
    p.waitForFinished();
    return out;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--config") {
        qputenv("XDG_CONFIG_HOME", argv[2]);
        if (!PrefsWrites::writeConcur(true))
            return 1;
        Doc::saveAsNew(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("festival.bnx")),
                       Doc::writeStreams(benchPlot(5000)));
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup <bandlayouter> <minimal_window> [runs]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (!PrefsWrites::writeConcur(true))
        return 1;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("bandlayouter.startup.debug=true"));
    const QString ours = QString::fromLocal8Bit(argv[1]), minimal = QString::fromLocal8Bit(argv[2]);

    // Each round starts both, in turns first, and keeps their ratio: on a machine whose load comes
    // and goes the ratios of the rounds spread less than the times do.
    // Beside the clock, the page faults each start takes: where touching a page first costs as much
    // as it does on a virtual machine, they follow the clock, without its noise.
    std::vector<double> a, b, ratios, faultsA, faultsB;
    const auto start = [&](const QString &program, std::vector<double> &ms, std::vector<double> &faults) {
        const Start s = firstPaint(program, {}, env);
        ms.push_back(s.ms);
        faults.push_back(s.faults);
    };
    for (int i = 0; i < runs; ++i) {
        const bool oursFirst = i % 2 == 1;
        if (oursFirst)
            start(ours, a, faultsA);
        start(minimal, b, faultsB);
        if (!oursFirst)
            start(ours, a, faultsA);
        if (a.back() > 0 && b.back() > 0)
            ratios.push_back(a.back() / b.back());
    }
    const double ma = median(a), mb = median(b);
    std::sort(ratios.begin(), ratios.end());
    const auto quartile = [&ratios](std::size_t q) {
        return ratios.empty() ? 0.0 : ratios[(ratios.size() - 1) * q / 4];
    };
    std::printf("start-up to first paint (median of %d): bandlayouter %.1f ms, minimal Qt window %.1f ms, "
                "ratio %.2f (goal <= 1.3); round by round %.2f, middle half %.2f to %.2f\n",
                runs, ma, mb, mb > 0 ? ma / mb : 0.0, quartile(2), quartile(1), quartile(3));
    std::printf("page faults to the first paint (median): bandlayouter %.0f, minimal Qt window %.0f\n", median(faultsA),
                median(faultsB));

    const QString plot = config.filePath(QStringLiteral("festival.bnx"));
    Doc::saveAsNew(plot, Doc::writeStreams(benchPlot(5000)));
    std::vector<double> big, peak;
    for (int i = 0; i < std::max(3, runs / 3); ++i) {
        const Start s = firstPaint(ours, {plot}, env);
        big.push_back(s.ms);
        peak.push_back(s.peakMb);
    }
    std::printf("start-up to first paint of a 5,000-item plot on the command line (median of %zu): %.1f ms "
                "(goal <= 600 ms), peak memory %.0f MB\n",
                big.size(), median(big), median(peak));
    return ma > 0 && mb > 0 && median(big) > 0 ? 0 : 1;
}
