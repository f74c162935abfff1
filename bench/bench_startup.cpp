// Start-up benchmark: time from process start to the stage window's first paint, next to
// a minimal Qt program that opens one empty 720 x 576 window; prints both and the ratio.
//   bench_startup <bandlayouter> <minimal_window> [runs]
// Runs on the offscreen platform with a fresh configuration in which the licence is accepted.
#include "library/PrefsWrites.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double firstPaintMs(const QString &program, const QProcessEnvironment &env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // The line comes on standard error: wait on that channel, so each wait returns as soon as
    // the line is written instead of timing out on the silent standard output.
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    double ms = -1;
    QByteArray err;
    while (clock.elapsed() < 30000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(int(std::max<qint64>(1, 30000 - clock.elapsed())));
        err += p.readAllStandardError();
        if (err.contains("first paint")) {
            ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    p.kill();
    p.waitForFinished();
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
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

    std::vector<double> ours, plain;
    for (int i = 0; i < runs; ++i) {
        plain.push_back(firstPaintMs(QString::fromLocal8Bit(argv[2]), env));
        ours.push_back(firstPaintMs(QString::fromLocal8Bit(argv[1]), env));
    }
    const double a = median(ours), b = median(plain);
    std::printf("start-up to first paint (median of %d): bandlayouter %.1f ms, minimal Qt window %.1f ms, "
                "ratio %.2f (goal <= 1.3)\n",
                runs, a, b, b > 0 ? a / b : 0.0);
    return a > 0 && b > 0 ? 0 : 1;
}
