// Filling the whole view dictionary with the two loading threads, against decoding the same
// PNG files in one plain loop. Goal: the threads take at most 1.2 times the plain loop on
// two cores (the locks and the catalogue's bookkeeping must cost next to nothing).
//
// Usage: bench_catalogue [Resources folder]   (default: $BL_RESOURCES, else the build's own)
#include "catalogue/CatalogueTable.h"
#include "catalogue/PictureCatalogue.h"
#include "catalogue/ViewDictionary.h"
#include "catalogue/ViewLoader.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Job {
    QString path;
    PictureKind kind;
};

std::vector<Job> viewJobs() {
    std::vector<Job> jobs;
    for (ViewThread t : {ViewThread::A, ViewThread::B})
        for (const ViewRow &row : viewRows(t)) {
            const QString file = QString::fromUtf8(row.file);
            jobs.push_back({Resources::path(file), catalogueRows()[CatalogueTable::indexOfFile(file)].kind});
        }
    return jobs;
}

double plainLoopMs(const std::vector<Job> &jobs, int &loaded) {
    QElapsedTimer timer;
    timer.start();
    std::vector<Picture> pictures;
    pictures.reserve(jobs.size());
    for (const Job &job : jobs) {
        const QImage image = QImageReader(job.path).read();
        pictures.emplace_back(image, job.kind == PictureKind::Transparent ? 1 : 0);
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    loaded =
        int(std::count_if(pictures.begin(), pictures.end(), [](const Picture &p) { return !p.isNull(); }));
    return ms;
}

double threadsMs(int &stored, int &withPicture) {
    PictureCatalogue catalogue; // fresh caches: every picture is decoded again
    ViewDictionary dict;
    QElapsedTimer timer;
    timer.start();
    ViewLoader loader(dict, catalogue);
    loader.start();
    loader.wait();
    const double ms = timer.nsecsElapsed() / 1e6;
    stored = dict.count();
    withPicture = 0;
    for (ViewThread t : {ViewThread::A, ViewThread::B})
        for (const ViewRow &row : viewRows(t))
            withPicture += !dict.lookup(QString::fromUtf8(row.key)).value_or(Picture()).isNull();
    return ms;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1)
        Resources::setFolder(QString::fromLocal8Bit(argv[1]));
    std::printf("Resources: %s\n", qPrintable(Resources::folder()));
    std::printf("cores: %d\n", QThread::idealThreadCount());

    const std::vector<Job> jobs = viewJobs();
    qint64 bytes = 0;
    int present = 0;
    for (const Job &job : jobs) { // warm the file cache so both runs read from memory
        QFile file(job.path);
        if (file.open(QIODevice::ReadOnly)) {
            bytes += file.readAll().size();
            ++present;
        }
    }
    std::printf("view files: %d of %zu present, %.1f MB\n", present, jobs.size(), bytes / 1e6);
    if (present == 0) {
        std::fprintf(stderr, "no view pictures in %s\n", qPrintable(Resources::folder()));
        return 1;
    }

    const int runs = 5;
    double bestPlain = 1e300, bestThreads = 1e300;
    int loaded = 0, stored = 0, withPicture = 0;
    for (int i = 0; i < runs; ++i) {
        bestPlain = std::min(bestPlain, plainLoopMs(jobs, loaded));
        bestThreads = std::min(bestThreads, threadsMs(stored, withPicture));
    }
    std::printf("plain loop:  %8.1f ms  (%d pictures)\n", bestPlain, loaded);
    std::printf("two threads: %8.1f ms  (%d keys, %d with a picture)\n", bestThreads, stored, withPicture);
    std::printf("ratio threads/plain: %.2f  (goal <= 1.20)\n", bestThreads / bestPlain);
    return 0;
}
