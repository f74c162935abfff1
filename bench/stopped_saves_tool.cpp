// The plots and the reading of them for stopped_saves.sh, which kills the real program during
// its saves:
//   stopped_saves_tool make PATH ITEMS     a plot of ITEMS items (the benchmarks' plot)
//   stopped_saves_tool state PATH...       what opening each name finds, one line each:
//       "whole DX"        every item DX pixels right of where the made plot has it
//       "mixed A-B"       items at different places (A to B pixels right): part old, part new
//       "stopped COPY"    a stopped save naming its complete plot COPY, which holds a whole plot
//       "refused MESSAGE" any other refusal
//   stopped_saves_tool next PATH [FROM]   the next good save through PATH: the plot FROM holds
//       (PATH when not given; a stopped save is put back first, as the offer's Restore does),
//       every item one pixel further right; prints "whole DX" of what was saved
//   stopped_saves_tool journal PATH        leaves beside PATH the journal of a writer through
//       SQLite killed part-way through a transaction that had written into the file
//   stopped_saves_tool oldmark PATH        marks PATH as written whole long ago, its write never
//       finished (no hash)
#include "BenchPlots.h"
#include "document/model/DocumentFile.h"
#include "document/model/read_streams.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>
#include <limits>
#include <sqlite3.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Where the made plot has item "Item.<i>".
int madeLeft(const StageItem &item) {
    static const QRegularExpression number(QStringLiteral("^Item\\.(\\d+)$"));
    const QRegularExpressionMatch m = number.match(item.label);
    return m.hasMatch() ? m.captured(1).toInt() % 700 : std::numeric_limits<int>::min();
}

// "whole DX" or "mixed A-B" of a plot read.
QString placesOf(const Plot &plot) {
    int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
    for (const InstrumentPtr &item : plot.items) {
        // (the notes' names are the program's own once it has saved them: told by the others)
        if (madeLeft(*item) == std::numeric_limits<int>::min())
            continue;
        const int dx = item->left - madeLeft(*item);
        low = std::min(low, dx);
        high = std::max(high, dx);
    }
    if (low > high)
        return QStringLiteral("mixed: no item of the made plot");
    return low == high ? QStringLiteral("whole %1").arg(low)
                       : QStringLiteral("mixed %1-%2").arg(low).arg(high);
}

QString stateOf(const QString &path) {
    try {
        return placesOf(Doc::openDocument(path).read.plot);
    } catch (const Doc::DocumentError &e) {
        if (e.completeCopy().isEmpty())
            return QStringLiteral("refused ") + e.message();
        QString copy = e.completeCopy();
        try {
            const QString kept = placesOf(Doc::openDocument(copy).read.plot);
            if (!kept.startsWith(QStringLiteral("whole")))
                copy += QStringLiteral(" (which holds ") + kept + QLatin1Char(')');
        } catch (const Doc::DocumentError &k) {
            copy += QStringLiteral(" (which is refused: ") + k.message() + QLatin1Char(')');
        }
        return QStringLiteral("stopped ") + copy;
    }
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 3 && args[0] == QLatin1String("make")) {
            // Pictures of noise, which no compression shrinks: a file the size of a large plot
            // (some 70 MB at 2,000 items), whose save takes long enough to be stopped anywhere.
            Plot plot = benchPlot(args[2].toInt());
            quint32 seed = 1;
            for (const InstrumentPtr &item : plot.items) {
                QImage image(96, 96, QImage::Format_RGB32);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        image.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
                item->p = Picture(image, 0);
            }
            Doc::saveAsNew(args[1], streamsOf(plot));
            return 0;
        }
        if (args.size() >= 2 && args[0] == QLatin1String("state")) {
            for (const QString &path : args.mid(1))
                std::printf("%s\n", qPrintable(stateOf(path)));
            return 0;
        }
        if ((args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("next")) {
            const QString from = args.value(2, args[1]);
            Doc::restoreStoppedSave(from);
            Plot plot = Doc::openDocument(from).read.plot;
            for (const InstrumentPtr &item : plot.items)
                item->left += 1;
            Doc::saveAsNew(args[1], streamsOf(plot));
            std::printf("%s\n", qPrintable(placesOf(plot)));
            return 0;
        }
        if (args.size() == 2 && args[0] == QLatin1String("journal")) {
            const pid_t child = ::fork();
            if (child == 0) {
                sqlite3 *db = nullptr;
                sqlite3_open(QFile::encodeName(args[1]).constData(), &db);
                // a cache this small spills the change into the file before the commit
                sqlite3_exec(db,
                             "PRAGMA cache_size=2; BEGIN; UPDATE streams SET data=randomblob(length(data)); "
                             "DELETE FROM streams WHERE rowid % 3 = 0",
                             nullptr, nullptr, nullptr);
                ::raise(SIGKILL);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            return QFile::exists(args[1] + QStringLiteral("-journal")) ? 0 : 1;
        }
        if (args.size() == 2 && args[0] == QLatin1String("oldmark")) {
            const QByteArray mark("1.0");
            return ::setxattr(QFile::encodeName(args[1]).constData(), "user.bandlayouter.whole",
                              mark.constData(), size_t(mark.size()), 0) == 0
                       ? 0
                       : 1;
        }
    } catch (const Doc::DocumentError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    std::fprintf(
        stderr,
        "usage: stopped_saves_tool make PATH ITEMS | state PATH... | next PATH [FROM] | journal PATH | "
        "oldmark PATH\n");
    return 2;
}
