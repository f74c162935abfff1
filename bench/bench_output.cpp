// Printing and export within a fixed memory budget and time.
//  - Peak resident memory of a process that prints the standard 720 x 576 plot (and a 900-wide
//    one) to a PDF file at 300 to 2400 dpi. Goal: at most 400 MB at any resolution.
//  - Time of printing (1200 dpi), JPEG export and PDF export of a 300-item plot, against
//    encoding the same final raster alone (everything but the composition: the printer taking
//    the raster the print composes at its own scale, timed by turns with the print; the PDF
//    writer taking the raster; or the JPEG's scaling and writing). Its text notes are at their
//    own size. Goal: print and PDF at most 3 x, JPEG at most 5 x.
//  - When the export's save dialog appears, against the whole export. Goal: before the render.
//  - JPEG and PDF export of a plot whose free-text input list is 15.9 MB (under the 16 MB limit),
//    against the same plot with no list: the band shows a few dozen lines, so neither the time
//    nor the memory of an output may grow with the rest. Goal: at most 1.2 x in time, and the
//    export's own rise of the peak memory no more than 50 MB over the plot without a list.
// Usage: bench_output            (runs every figure; children measure the memory)
//        bench_output rss <dpi> <width>   (one print in this process, prints its peak RSS)
//        bench_output list <bytes> <jpg|pdf>   (one export of a plot with a list that long)
//        bench_output times [threads] [print|jpg|pdf] [runs]   (only the times of the outputs
//                         against their encoding, the composition on that many threads; one output
//                         alone and as many runs of it as asked: to profile)
#include "BenchEnvironment.h"
#include "app/App.h"
#include "dialogs/PrinterSeam.h"
#include "inputlist/InputListCommands.h"
#include "inputlist/ListWriting.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "output/OutputRaster.h"
#include "output/PageSize.h"
#include "output/PlotRender.h"
#include "output/StripComposer.h"
#include "platform/Dialogs.h"
#include "plot/Plot.h"
#include "plot/TextStyle.h"
#include "program/InstallHooks.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {
QString g_printFile;
int g_dpi = 1200;

void installPrinter() {
    PrinterSeam::Hooks h;
    h.newSetup = [] {
        auto p = std::make_shared<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(g_printFile);
        p->setResolution(g_dpi);
        return p;
    };
    h.printDialog = [](QPrinter &, QWidget *) { return true; };
    h.pageSetupDialog = [](QPrinter &, QWidget *) { return true; };
    PrinterSeam::install(h);
}

// `count` items of 20 to 90 pixels a side over the stage, a text note every fiftieth, each at
// its own size (its picture is its text, as a placed note's is), or `stretched` over the picture
// of the item it replaces (up to about thirty times its text's height at an output's scale: a
// case no user makes, kept as a figure of its own).
void fillPlot(int count, bool stretched = false) {
    Plot::current().items.clear();
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> size(20, 90), x(0, 640), y(0, 330);
    for (int i = 0; i < count; ++i) {
        auto it = std::make_shared<StageItem>();
        const int w = size(rng), h = size(rng);
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter g(&img);
            g.setBrush(QColor(60 + i % 120, 90, 110));
            g.drawEllipse(1, 1, w - 3, h - 3);
        }
        it->p = Picture(img, 1);
        if (i % 50 == 49) {
            it->note = true;
            it->message = QStringLiteral("Note %1").arg(i);
            it->notesize = 12;
            it->fontname = QStringLiteral("DejaVu Sans");
            if (!stretched)
                it->p = renderTextBlock(it->message, TextStyle::of(it->fontname, 12, false, Qt::black, 0));
        }
        it->width = it->p.width();
        it->height = it->p.height();
        it->left = x(rng);
        it->top = y(rng);
        Plot::current().items.push_back(it);
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The processor time of one run: on the calling thread, and on all of the process's threads.
// On a busy machine the wall clock says little; these say what the work itself costs.
struct CpuOf {
    double thread = 0, all = 0;
};
struct CpuClock {
    double thread0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), all0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    CpuOf spent() const {
        return {cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread0, cpuMs(CLOCK_PROCESS_CPUTIME_ID) - all0};
    }
};
CpuOf medianCpu(std::vector<CpuOf> v) {
    std::vector<double> thread, all;
    for (const CpuOf &c : v) {
        thread.push_back(c.thread);
        all.push_back(c.all);
    }
    return {median(thread), median(all)};
}

double timeOf(int runs, const std::function<void()> &body, CpuOf *cpu = nullptr) {
    std::vector<double> t;
    std::vector<CpuOf> spent;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer c;
        const CpuClock clock;
        c.start();
        body();
        t.push_back(c.nsecsElapsed() / 1e6);
        spent.push_back(clock.spent());
    }
    if (cpu)
        *cpu = medianCpu(spent);
    return median(t);
}

void printCpu(const char *what, CpuOf output, CpuOf alone) {
    std::printf("    %s processor time: %.1f ms on the main thread, %.1f ms on all threads; "
                "alone %.1f and %.1f ms\n",
                what, output.thread, output.all, alone.thread, alone.all);
}

// Records when the save dialog was asked for, then answers it with a file.
struct TimedDialogs : ScriptedDialogs {
    QElapsedTimer *clock = nullptr;
    double askedAt = -1;
    QString answer;
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &,
                            const QString &) override {
        askedAt = clock->nsecsElapsed() / 1e6;
        return answer;
    }
};

long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Written as the export must write it: through a QSaveFile, whose commit flushes the file to the
// disk before it takes the file's name.
void pdfOfRaster(const QImage &raster, const QString &path, QSizeF page) {
    QSaveFile file(path);
    QPdfWriter pdf(&file);
    pdf.setResolution(72);
    pdf.setPageLayout(QPageLayout(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    QPainter g;
    if (!file.open(QIODevice::WriteOnly) || !g.begin(&pdf)) {
        std::fprintf(stderr, "the PDF could not be written alone\n");
        return;
    }
    g.drawImage(QRectF(QPointF(0, 0), page), raster);
    if (!g.end() || !file.commit())
        std::fprintf(stderr, "the PDF could not be written alone\n");
}
} // namespace

int main(int argc, char **argv) {
    QTemporaryDir dir;
    benchEnvironment(dir);
    QApplication qapp(argc, argv);
    g_printFile = dir.filePath(QStringLiteral("printed.pdf"));
    Plot::current() = Plot{};
    installHooks(); // as the program's start installs them
    auto app = Program::create_app();
    StageWindow &w = StageWindow::instance(Document::open());
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.plot.gridShown = true;
    w.plot.gridStep = 18;
    Plot::current().gridPrinted = true;
    installPrinter();

    const QStringList args = QApplication::arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("list")) {
        InputListCommands::bind();
        w.setStageSize(720, 576);
        fillPlot(300);
        // Numbered lines of a typical length, as a long list pasted into the editor would be.
        const qsizetype bytes = args[2].toLongLong();
        QString list;
        list.reserve(bytes);
        for (int n = 1; list.size() < bytes; ++n)
            list += QStringLiteral("%1. Vocal mic SM58 on a tall boom stand\n").arg(n);
        list.truncate(bytes);
        Plot::current().listText = list;
        Plot::current().listSubcolumns = false;
        Plot::current().listOff = false;
        writeList(w);
        w.setStageSize(720, 576); // the same canvas with and without a list
        const bool jpg = args[3] == QLatin1String("jpg");
        const QString file = dir.filePath(jpg ? QStringLiteral("list.jpg") : QStringLiteral("list.pdf"));
        TimedDialogs dialogs;
        QElapsedTimer c;
        dialogs.clock = &c;
        dialogs.answer = file;
        const long before = peakRssKb();
        c.start();
        CommandDispatch::run(jpg ? QStringLiteral("ExportAsJPG") : QStringLiteral("ExportAsPDF"));
        const double ms = c.nsecsElapsed() / 1e6;
        std::printf("%.1f %ld %ld %d\n", ms, before, peakRssKb(), QFile(file).size() > 0 ? 1 : 0);
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (args.size() >= 4 && args[1] == QLatin1String("rss")) {
        g_dpi = args[2].toInt();
        w.setStageSize(args[3].toInt(), 576);
        fillPlot(300);
        const long before = peakRssKb();
        CommandDispatch::run(QStringLiteral("FilePrint"));
        std::printf("%ld %ld %d\n", before, peakRssKb(), QFile(g_printFile).size() > 0 ? 1 : 0);
        Plot::current().items.clear();
        std::fflush(stdout);
        std::_Exit(0); // the figure is printed; skip the teardown
    }

    const bool timesOnly = args.size() >= 2 && args[1] == QLatin1String("times");
    if (timesOnly && args.size() >= 3)
        StripComposer::setThreads(args[2].toInt());
    const QString only = timesOnly && args.size() >= 4 ? args[3] : QString();
    const auto wanted = [&only](const char *kind) { return only.isEmpty() || only == QLatin1String(kind); };
    if (!timesOnly)
        std::printf(
            "== Peak resident memory while printing a 300-item plot to a PDF file (goal <= 400 MB)\n");
    for (int width : {720, 900}) {
        if (timesOnly)
            break;
        for (int dpi : {300, 600, 1200, 2400}) {
            QProcess child;
            child.start(QApplication::applicationFilePath(),
                        {QStringLiteral("rss"), QString::number(dpi), QString::number(width)});
            child.waitForFinished(600000);
            const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
            if (f.size() < 3) {
                std::printf("  %4d x 576 at %4d dpi: failed\n", width, dpi);
                continue;
            }
            std::printf("  %4d x 576 at %4d dpi: peak %6.0f MB (%.0f MB before printing)%s\n", width, dpi,
                        f[1].toDouble() / 1024, f[0].toDouble() / 1024,
                        f[2] == "1" ? "" : "  NOTHING PRINTED");
        }
    }

    w.setStageSize(720, 576);
    fillPlot(300);
    const int runs = timesOnly && args.size() >= 5 ? std::max(1, args[4].toInt()) : 15;
    std::printf("== A 300-item plot, median of %d runs, against encoding its final raster alone\n", runs);

    // Printing at 1200 dpi, against the printer taking the same raster.
    g_dpi = 1200;
    CpuOf printCpu_, printAloneCpu;
    if (wanted("print")) {
        // The printer as the print sets it up, and where the print lays the plot on its page:
        // fitted to the printable area, centred.
        const auto printer = [&] {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(dir.filePath(QStringLiteral("alone.pdf")));
            p->setResolution(g_dpi);
            p->setPageOrientation(QPageLayout::Landscape);
            return p;
        };
        const auto placeOn = [](const QPrinter &p) {
            const QRect printable = p.pageLayout().paintRectPixels(p.resolution());
            return PageSize::fitCentred(QSizeF(720, 576), QRectF(QPointF(0, 0), QSizeF(printable.size())));
        };
        // The raster the print composes and hands the printer: the plot at the print's own scale,
        // the page's 300 dots an inch.
        QImage printRaster;
        {
            const auto p = printer();
            const double dots = placeOn(*p).width() / 720;
            const QSizeF scale = OutputRaster::scaleFor(
                720, 576, dots, dots, OutputRaster::kMaxScale * dots / (p->resolution() / 72.0));
            printRaster = PlotRender::compose(w.composer.composition(w.plot, w.scene()), w.plot,
                                              scale.width(), scale.height())
                              .image();
        }
        // A print and the printer taking its raster alone by turns, so that a change of the
        // machine's load falls on both alike.
        std::vector<double> printed, alone;
        std::vector<CpuOf> printedCpu, aloneCpu;
        for (int i = 0; i < runs; ++i) {
            printed.push_back(timeOf(
                1, [] { CommandDispatch::run(QStringLiteral("FilePrint")); }, &printCpu_));
            printedCpu.push_back(printCpu_);
            alone.push_back(timeOf(
                1,
                [&] {
                    const auto p = printer();
                    QPainter g(p.get());
                    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
                    g.drawImage(placeOn(*p), printRaster);
                },
                &printAloneCpu));
            aloneCpu.push_back(printAloneCpu);
        }
        const double print = median(printed), printAlone = median(alone);
        printCpu_ = medianCpu(printedCpu);
        printAloneCpu = medianCpu(aloneCpu);
        std::printf("  print at 1200 dpi: %8.1f ms, the printer taking its %dx%d raster alone %8.1f ms, "
                    "ratio %.2f (goal <= 3)\n",
                    print, printRaster.width(), printRaster.height(), printAlone, print / printAlone);
        printCpu("print's", printCpu_, printAloneCpu);
    }

    // Exports, against writing the same raster: each export followed by that raster written alone,
    // by turns, so that a change of the machine's load falls on both alike.
    const QImage raster =
        PlotRender::forExport(w.composer.composition(w.plot, w.scene()), w.plot, w.outputs).image();
    struct Timed {
        double time = 0, dialogAt = 0, alone = 0;
        CpuOf cpu, aloneCpu;
    };
    auto exportTime = [&](const char *command, const QString &file, const std::function<void()> &alone) {
        std::vector<double> t, d, a;
        std::vector<CpuOf> spent, aloneSpent;
        for (int i = 0; i < runs; ++i) {
            QFile::remove(file);
            QElapsedTimer c;
            TimedDialogs dialogs;
            dialogs.clock = &c;
            dialogs.answer = file;
            const CpuClock clock;
            c.start();
            CommandDispatch::run(QString::fromLatin1(command));
            t.push_back(c.nsecsElapsed() / 1e6);
            spent.push_back(clock.spent());
            d.push_back(dialogs.askedAt);
            CpuOf aloneCpu;
            a.push_back(timeOf(1, alone, &aloneCpu));
            aloneSpent.push_back(aloneCpu);
        }
        return Timed{median(t), median(d), median(a), medianCpu(spent), medianCpu(aloneSpent)};
    };
    const auto jpgAlone = [&] {
        // written as the export must write it: through a QSaveFile, whose commit flushes the
        // file to the disk before it takes the file's name
        QSaveFile file(dir.filePath(QStringLiteral("alone.jpg")));
        if (!file.open(QIODevice::WriteOnly) ||
            !raster.scaled(720, 576, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .save(&file, "JPEG", 90) ||
            !file.commit())
            std::fprintf(stderr, "the JPEG could not be written alone\n");
    };
    const auto pdfAlone = [&] { pdfOfRaster(raster, dir.filePath(QStringLiteral("alone.pdf")), {720, 576}); };
    Timed jpg, pdf;
    if (wanted("jpg")) {
        jpg = exportTime("ExportAsJPG", dir.filePath(QStringLiteral("plot.jpg")), jpgAlone);
        std::printf("  JPEG export:       %8.1f ms, scaling and writing its %dx%d raster alone %8.1f ms, "
                    "ratio %.2f (goal <= 5)\n",
                    jpg.time, raster.width(), raster.height(), jpg.alone, jpg.time / jpg.alone);
        printCpu("JPEG's", jpg.cpu, jpg.aloneCpu);
        // What its few text blocks cost: the same export with them drawn as the pictures they
        // stand on. Their large glyphs are filled as outlines, on threads of their own.
        std::vector<InstrumentPtr> notes;
        for (const auto &it : Plot::current().items)
            if (it->note)
                notes.push_back(it);
        for (const auto &it : notes)
            it->note = false;
        const Timed plain = exportTime("ExportAsJPG", dir.filePath(QStringLiteral("plain.jpg")), jpgAlone);
        for (const auto &it : notes)
            it->note = true;
        std::printf("    without its %d text blocks: %.1f ms, ratio %.2f; processor time %.1f ms on the main "
                    "thread, %.1f ms on all threads\n",
                    int(notes.size()), plain.time, plain.time / plain.alone, plain.cpu.thread, plain.cpu.all);
        // An extra figure, no bound: the same plot with its text blocks stretched over pictures
        // of other sizes.
        fillPlot(300, true);
        const Timed stretched =
            exportTime("ExportAsJPG", dir.filePath(QStringLiteral("stretched.jpg")), jpgAlone);
        fillPlot(300);
        std::printf(
            "    with its text blocks stretched over other pictures (extra): %.1f ms, ratio %.2f; processor "
            "time %.1f ms on the main thread, %.1f ms on all threads\n",
            stretched.time, stretched.time / stretched.alone, stretched.cpu.thread, stretched.cpu.all);
    }
    if (wanted("pdf")) {
        pdf = exportTime("ExportAsPDF", dir.filePath(QStringLiteral("plot.pdf")), pdfAlone);
        std::printf("  PDF export:        %8.1f ms, writing its raster into the PDF alone %8.1f ms, ratio "
                    "%.2f (goal <= 3)\n",
                    pdf.time, pdf.alone, pdf.time / pdf.alone);
        printCpu("PDF's", pdf.cpu, pdf.aloneCpu);
    }
    if (only.isEmpty()) {
        std::printf("== When the export's save dialog appears (goal: before the render)\n");
        std::printf("  JPEG: after %.1f ms of %.1f ms; PDF: after %.1f ms of %.1f ms\n", jpg.dialogAt,
                    jpg.time, pdf.dialogAt, pdf.time);
    }

    if (timesOnly) {
        Plot::current().items.clear();
        std::fflush(stdout);
        std::_Exit(0);
    }
    std::printf("== Export with a 15.9 MB free-text list against the same plot without one, median of 3 "
                "(goal <= 1.2 x in time, the export's rise of peak memory <= 50 MB more)\n");
    for (const char *kind : {"jpg", "pdf"}) {
        double ms[2] = {0, 0};
        double peak[2] = {0, 0};
        bool written = true;
        for (int withList = 0; withList < 2; ++withList) {
            std::vector<double> times, peaks;
            for (int i = 0; i < 3; ++i) {
                QProcess child;
                child.start(
                    QApplication::applicationFilePath(),
                    {QStringLiteral("list"), QString::number(withList ? 15900000 : 0), QLatin1String(kind)});
                child.waitForFinished(600000);
                const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
                if (f.size() < 4) {
                    written = false;
                    continue;
                }
                times.push_back(f[0].toDouble());
                peaks.push_back((f[2].toDouble() - f[1].toDouble()) / 1024); // what the export adds
                written = written && f[3] == "1";
            }
            ms[withList] = median(times);
            peak[withList] = median(peaks);
        }
        std::printf(
            "  %s: %8.1f ms and %+5.0f MB peak with the list, %8.1f ms and %+5.0f MB without, ratio %.2f, "
            "%+.0f MB%s\n",
            kind, ms[1], peak[1], ms[0], peak[0], ms[0] > 0 ? ms[1] / ms[0] : -1, peak[1] - peak[0],
            written ? "" : "  NOTHING WRITTEN");
    }

    Plot::current().items.clear();
    std::fflush(stdout);
    std::_Exit(0);
}
