// Saving and opening a plot of 500, 1,000 and 5,000 items, every picture distinct (the worst
// case: nothing is shared), against writing and reading the same stream bytes straight through
// SQLite. Prints the times, the ratio to raw SQLite (save goal at most 1.3 at 1,000 items and
// 1.5 at 5,000), open against its floor (at most 1.5), how the time grows from 500 to 1,000
// items (at most 2.2) and the process's peak memory.
#include "BenchPlots.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QtEndian>
#include <tuple>
#include <utility>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

double bestOf(int runs, const std::function<void()> &body) {
    double best = 1e99;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        body();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void exec(sqlite3 *db, const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The same bytes, one transaction, no document layer: the floor a save can reach.
void rawWrite(const QString &path, const StreamList &streams) {
    QFile::remove(path);
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    exec(db, "CREATE TABLE streams(name TEXT PRIMARY KEY, data BLOB NOT NULL)");
    exec(db, "BEGIN");
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO streams VALUES(?, ?)", -1, &st, nullptr);
    for (const auto &[name, data] : streams) {
        const QByteArray n = name.toUtf8();
        sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 2, data.constData(), int(data.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

// Every stored stream's bytes, read straight through SQLite with no document layer.
void forEachStream(const QString &path, const std::function<void(const QByteArray &)> &use) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT data FROM streams", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        use(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
}

qint64 rawRead(const QString &path) {
    qint64 total = 0;
    forEachStream(path, [&](const QByteArray &data) { total += data.size(); });
    return total;
}

// The honest floor of an open: the raw read plus decoding each distinct PNG once, as the
// document's reader must. The pictures are found in the stored bytes by their signature and
// the length stored before them.
qint64 rawReadAndDecode(const QString &path) {
    qint64 pixels = 0;
    QSet<QByteArray> seen;
    static const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    forEachStream(path, [&](const QByteArray &data) {
        for (qsizetype at = data.indexOf(png); at >= 4; at = data.indexOf(png, at + 8)) {
            const qint64 n = qFromBigEndian<qint32>(data.constData() + at - 4);
            if (n <= 0 || at + n > data.size())
                continue;
            const QByteArray bytes = data.mid(at, n);
            if (seen.contains(bytes))
                continue;
            seen.insert(bytes);
            const QImage image = QImage::fromData(bytes, "PNG");
            pixels += qint64(image.width()) * image.height();
        }
    });
    return pixels;
}

struct Times {
    double save, open, rawSave, rawOpen, floorOpen;
};

// The best of `runs` saves of `plot` into `folder`, and of the same bytes written raw there.
std::pair<double, double> saveTimes(const Doc::PlotModel &plot, const QString &folder, int runs) {
    const QString doc = QDir(folder).filePath(QStringLiteral("plot%1.bnx").arg(plot.items.size()));
    const QString raw = QDir(folder).filePath(QStringLiteral("raw%1.db").arg(plot.items.size()));
    const StreamList streams = Doc::writeStreams(plot);
    const double save = bestOf(runs, [&] { Doc::saveAsNew(doc, Doc::writeStreams(plot)); });
    return {save, bestOf(runs, [&] { rawWrite(raw, streams); })};
}

Times measure(int count, const QTemporaryDir &dir) {
    const Doc::PlotModel plot = benchPlot(count);
    const QString doc = dir.filePath(QStringLiteral("plot%1.bnx").arg(count));
    const QString raw = dir.filePath(QStringLiteral("raw%1.db").arg(count));
    Times t{};
    std::tie(t.save, t.rawSave) = saveTimes(plot, dir.path(), 5);
    t.open = bestOf(5, [&] { (void)Doc::openDocument(doc); });
    t.rawOpen = bestOf(5, [&] { (void)rawRead(raw); });
    t.floorOpen = bestOf(5, [&] { (void)rawReadAndDecode(doc); });
    return t;
}

} // namespace

// Only the save of one plot, `runs` times, for profiling it by hand: in memory where the
// system has it (no disk flush to hide the program's own part), else in `dir`.
int saveOnly(int count, int runs, const QTemporaryDir &dir) {
    QTemporaryDir memory(QStringLiteral("/dev/shm/bench_document-XXXXXX"));
    const QString folder = memory.isValid() ? memory.path() : dir.path();
    const auto [save, raw] = saveTimes(benchPlot(count), folder, runs);
    std::printf("%5d items  save%s %8.2f ms (raw SQLite %8.2f ms, ratio %.2f)\n", count,
                memory.isValid() ? " in memory" : "", save, raw, save / raw);
    return 0;
}

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (argc >= 3 && QByteArray(argv[1]) == "save")
        return saveOnly(QByteArray(argv[2]).toInt(), argc >= 4 ? QByteArray(argv[3]).toInt() : 20, dir);
    const Times t500 = measure(500, dir);
    const Times t1000 = measure(1000, dir);
    const Times t5000 = measure(5000, dir);
    auto row = [](int n, const Times &t, double goal) {
        std::printf("%5d items  save %8.2f ms (raw SQLite %8.2f ms, ratio %.2f, goal <= %.1f)   open %8.2f ms (raw "
                    "%8.2f ms, ratio %.2f)\n",
                    n, t.save, t.rawSave, t.save / t.rawSave, goal, t.open, t.rawOpen, t.open / t.rawOpen);
    };
    row(500, t500, 1.3);
    row(1000, t1000, 1.3);
    row(5000, t5000, 1.5);
    for (const auto &[n, t] : {std::pair{500, t500}, std::pair{1000, t1000}, std::pair{5000, t5000}})
        std::printf("%5d items  open %8.2f ms against the floor (raw read + each distinct PNG decoded once) %8.2f "
                    "ms: ratio %.2f (goal <= 1.5)\n",
                    n, t.open, t.floorOpen, t.open / t.floorOpen);
    // The disk's flush takes most of a save, and on a shared machine it varies from run to run far
    // more than the rest: the same saves again in memory (no flush) show the program's own part.
    QTemporaryDir memory(QStringLiteral("/dev/shm/bench_document-XXXXXX"));
    if (memory.isValid()) {
        for (const auto &[n, goal] : {std::pair{1000, 1.3}, std::pair{5000, 1.5}}) {
            const auto [save, raw] = saveTimes(benchPlot(n), memory.path(), 5);
            std::printf("%5d items  save in memory, no disk flush %8.2f ms (raw SQLite %8.2f ms, ratio %.2f, goal <= "
                        "%.1f)\n",
                        n, save, raw, save / raw, goal);
        }
    }
    std::printf("growth 500 -> 1000 items: save %.2fx, open %.2fx (goal <= 2.2x)\n", t1000.save / t500.save,
                t1000.open / t500.open);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the benchmark (all three plots): %.0f MB\n", double(usage.ru_maxrss) / 1024);
    std::printf("note: the document's open decodes every picture; its save stores the PNG bytes a picture was\n"
                "      read from or last encoded to (the first of the five saves encodes them).\n");
    return 0;
}
