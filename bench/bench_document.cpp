// Saving and opening a plot of 500, 1,000 and 5,000 items, every picture distinct (the worst
// case: nothing is shared), against writing and reading the same stream bytes straight through
// SQLite. Saves are timed round by round beside a raw write of the same bytes, on disk and in
// memory; prints the median ratio to raw SQLite (save goal at most 1.3 at 1,000 items and 1.5 at
// 5,000) with the save's parts, open against its floor (at most 1.5), how the time grows from 500
// to 1,000 items (at most 2.2) and the process's peak memory.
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
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <tuple>
#include <utility>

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

void exec(sqlite3 *db, const char *sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The same bytes in the same table as a document's, one transaction, with SQLite's own settings
// and safety (its rollback journal, synced): the floor a save can reach. Returns how long the
// commit took (the journal and the file synced, the journal deleted).
double rawWrite(const QString &path, const StreamList &streams) {
    QFile::remove(path);
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    exec(db, "BEGIN");
    const QByteArray id = "PRAGMA application_id=" +
                          QByteArray::number(VirtualVolume::applicationId(VirtualVolume::Kind::Document));
    exec(db, id.constData());
    exec(db, "CREATE TABLE streams(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB NOT NULL)");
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
    QElapsedTimer commit;
    commit.start();
    exec(db, "COMMIT");
    sqlite3_close(db);
    return double(commit.nsecsElapsed()) / 1e6;
}

// The settings a raw write ran with (a new connection's, which it keeps) and the page size the
// document has (from its file's header), so that the figures say what they compare.
void printSettings(const QString &raw, const QString &doc) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(raw).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    auto pragma = [db](const char *sql) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        QByteArray value = sqlite3_step(st) == SQLITE_ROW
                               ? QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)))
                               : QByteArray("?");
        sqlite3_finalize(st);
        return value;
    };
    const QByteArray page = pragma("PRAGMA page_size"), journal = pragma("PRAGMA journal_mode"),
                     sync = pragma("PRAGMA synchronous");
    sqlite3_close(db);
    QFile file(doc);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(18) : QByteArray();
    const int docPage = head.size() == 18 ? qFromBigEndian<quint16>(head.constData() + 16) : 0;
    std::printf(
        "raw SQLite: page size %s, journal_mode %s, synchronous %s (2: full), one transaction, the same "
        "table as a document's\n"
        "document:   page size %d, built whole in memory (no journal), then written beside the file, synced, "
        "renamed over it and the folder synced\n",
        page.constData(), journal.constData(), sync.constData(), docPage == 1 ? 65536 : docPage);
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

// The figures of a save against raw SQLite, taken round by round: each round times one save and
// one raw write of the same bytes back to back (their order switching every round), so a flush
// or a burst of load elsewhere falls on both alike; the median of the rounds' ratios is the
// figure, beside the best of each.
struct SaveFigures {
    int rounds = 0;
    double ratio = 0, ratioLow = 0, ratioHigh = 0; // median and quartiles of the rounds' ratios
    double bestSave = 0, bestRaw = 0, medianSave = 0, medianRaw = 0;
    // Medians of the parts of a save: the streams built, the file's bytes made (SQLite in
    // memory, no journal), those bytes written beside the file and synced, the rename over it,
    // the folder synced; and of the raw write's commit (its journal and file synced).
    double streams = 0, image = 0, flushed = 0, renamed = 0, folder = 0, rawCommit = 0;
    // Medians of the page faults a save and a raw write take: the memory each touches anew.
    double saveFaults = 0, rawFaults = 0;
};

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

double ms(qint64 from, qint64 to) {
    return double(to - from) / 1e6;
}

// `rounds` saves of `plot` into `folder`, each beside one raw write of the same bytes there; a
// first round, not counted, lets the save take the pictures' stored bytes in hand as the first
// save of a plot read from a file has them.
SaveFigures saveFigures(const Plot &plot, const QString &folder, int rounds) {
    const QString doc = QDir(folder).filePath(QStringLiteral("plot%1.bnx").arg(plot.items.size()));
    const QString raw = QDir(folder).filePath(QStringLiteral("raw%1.db").arg(plot.items.size()));
    const StreamList streams = streamsOf(plot);
    QElapsedTimer clock;
    clock.start();
    // When the save reached each of its steps: started writing, synced, renamed.
    qint64 steps[3] = {};
    Doc::setSaveStepHookForTesting([&](Doc::SaveStep step) { steps[int(step)] = clock.nsecsElapsed(); });
    std::vector<double> ratio, save, rawTime, built, image, flushed, renamed, folderSynced, rawCommit,
        saveFaults, rawFaults;
    auto timeSave = [&] {
        const long faults = pageFaults();
        const qint64 start = clock.nsecsElapsed();
        const StreamList made = streamsOf(plot);
        const qint64 madeAt = clock.nsecsElapsed();
        (void)Doc::saveAsNew(doc, made);
        const qint64 end = clock.nsecsElapsed();
        const auto [started, synced, renamedAt] = steps;
        built.push_back(ms(start, madeAt));
        image.push_back(ms(madeAt, started));
        flushed.push_back(ms(started, synced));
        renamed.push_back(ms(synced, renamedAt));
        folderSynced.push_back(ms(renamedAt, end));
        saveFaults.push_back(double(pageFaults() - faults));
        return ms(start, end);
    };
    auto timeRaw = [&] {
        const long faults = pageFaults();
        const qint64 start = clock.nsecsElapsed();
        rawCommit.push_back(rawWrite(raw, streams));
        const double took = ms(start, clock.nsecsElapsed());
        rawFaults.push_back(double(pageFaults() - faults));
        return took;
    };
    for (int round = -1; round < rounds; ++round) {
        double s = 0, r = 0;
        if (round % 2 == 0) {
            s = timeSave();
            r = timeRaw();
        } else {
            r = timeRaw();
            s = timeSave();
        }
        if (round < 0) { // the warm-up round
            for (auto *v :
                 {&built, &image, &flushed, &renamed, &folderSynced, &rawCommit, &saveFaults, &rawFaults})
                v->clear();
            continue;
        }
        save.push_back(s);
        rawTime.push_back(r);
        ratio.push_back(s / r);
    }
    Doc::setSaveStepHookForTesting({});
    SaveFigures f;
    f.rounds = rounds;
    f.ratio = median(ratio);
    f.ratioLow = quantile(ratio, 0.25);
    f.ratioHigh = quantile(ratio, 0.75);
    f.bestSave = *std::min_element(save.begin(), save.end());
    f.bestRaw = *std::min_element(rawTime.begin(), rawTime.end());
    f.medianSave = median(save);
    f.medianRaw = median(rawTime);
    f.streams = median(built);
    f.image = median(image);
    f.flushed = median(flushed);
    f.renamed = median(renamed);
    f.folder = median(folderSynced);
    f.rawCommit = median(rawCommit);
    f.saveFaults = median(saveFaults);
    f.rawFaults = median(rawFaults);
    return f;
}

void printSave(int count, const char *where, const SaveFigures &f, double goal) {
    const QByteArray bound =
        goal > 0 ? QByteArray("; goal <= ") + QByteArray::number(goal, 'f', 1) : QByteArray();
    std::printf(
        "%5d items  save %-9s ratio to raw SQLite %.2f (median of %d rounds, quartiles %.2f-%.2f%s)   best "
        "save %7.2f ms, best raw %7.2f ms (ratio %.2f)\n",
        count, where, f.ratio, f.rounds, f.ratioLow, f.ratioHigh, bound.constData(), f.bestSave, f.bestRaw,
        f.bestSave / f.bestRaw);
    std::printf(
        "             medians: save %.2f ms, raw %.2f ms; save's parts: streams built %.2f ms, file's bytes "
        "made %.2f ms, written beside and synced %.2f ms, renamed %.2f ms, folder synced %.2f ms; raw's "
        "commit "
        "(journal and file synced) %.2f ms; page faults: save %.0f, raw %.0f\n",
        f.medianSave, f.medianRaw, f.streams, f.image, f.flushed, f.renamed, f.folder, f.rawCommit,
        f.saveFaults, f.rawFaults);
}

struct Times {
    SaveFigures save;
    double open, rawOpen, floorOpen;
};

Times measure(int count, const QTemporaryDir &dir, int rounds) {
    const Plot plot = benchPlot(count);
    const QString doc = dir.filePath(QStringLiteral("plot%1.bnx").arg(count));
    const QString raw = dir.filePath(QStringLiteral("raw%1.db").arg(count));
    Times t{};
    t.save = saveFigures(plot, dir.path(), rounds);
    t.open = bestOf(5, [&] { (void)Doc::openDocument(doc); });
    t.rawOpen = bestOf(5, [&] { (void)rawRead(raw); });
    t.floorOpen = bestOf(5, [&] { (void)rawReadAndDecode(doc); });
    return t;
}

} // namespace

// Only the save of one plot, `rounds` times (each beside a raw write), for profiling it by hand:
// in memory where the system has it (no disk flush to hide the program's own part), else in `dir`.
int saveOnly(int count, int rounds, const QTemporaryDir &dir) {
    QTemporaryDir memory(QStringLiteral("/dev/shm/bench_document-XXXXXX"));
    const QString folder = memory.isValid() ? memory.path() : dir.path();
    printSave(count, memory.isValid() ? "in memory" : "on disk",
              saveFigures(benchPlot(count), folder, rounds), 0);
    return 0;
}

int main(int argc, char **argv) {
    // The allocator keeps what is freed, as in a program that has run a while, rather than giving
    // the large buffers of each save back to the system and faulting them in again on the next:
    // on some virtual machines a page fault costs more than the save's own work on that page, and
    // whether the allocator gave memory back or not flipped the figures between two regimes.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (argc >= 3 && QByteArray(argv[1]) == "save")
        return saveOnly(std::max(1, QByteArray(argv[2]).toInt()),
                        argc >= 4 ? std::max(1, QByteArray(argv[3]).toInt()) : 20, dir);
    const Times t500 = measure(500, dir, 21);
    const Times t1000 = measure(1000, dir, 31);
    const Times t5000 = measure(5000, dir, 21);
    printSettings(dir.filePath(QStringLiteral("raw1000.db")), dir.filePath(QStringLiteral("plot1000.bnx")));
    printSave(500, "on disk", t500.save, 1.3);
    printSave(1000, "on disk", t1000.save, 1.3);
    printSave(5000, "on disk", t5000.save, 1.5);
    // The disk's flush takes most of a save, and on a shared machine it varies from run to run far
    // more than the rest: the same saves again in memory (no flush) show the program's own part.
    QTemporaryDir memory(QStringLiteral("/dev/shm/bench_document-XXXXXX"));
    if (memory.isValid()) {
        for (const auto &[n, goal, rounds] : {std::tuple{1000, 1.3, 201}, std::tuple{5000, 1.5, 61}})
            printSave(n, "in memory", saveFigures(benchPlot(n), memory.path(), rounds), goal);
    }
    for (const auto &[n, t] : {std::pair{500, t500}, std::pair{1000, t1000}, std::pair{5000, t5000}})
        std::printf("%5d items  open %8.2f ms (raw %8.2f ms, ratio %.2f); against the floor (raw read + each "
                    "distinct "
                    "PNG decoded once) %8.2f ms: ratio %.2f (goal <= 1.5)\n",
                    n, t.open, t.rawOpen, t.open / t.rawOpen, t.floorOpen, t.open / t.floorOpen);
    std::printf("growth 500 -> 1000 items: save %.2fx, open %.2fx (goal <= 2.2x)\n",
                t1000.save.bestSave / t500.save.bestSave, t1000.open / t500.open);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the benchmark (all three plots): %.0f MB\n", double(usage.ru_maxrss) / 1024);
    std::printf(
        "note: the document's open decodes every picture; its save stores the PNG bytes a picture was\n"
        "      read from or last encoded to (the first save, a warm-up round not counted, encodes them).\n");
    return 0;
}
