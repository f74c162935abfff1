/*
 * Picks a repeatable random sample of stage pictures and writes them as numbered pages with a
 * separate answer key. readingSample splits the front views into hard and other kinds, shuffles
 * both, shares out the places and shuffles the result; writeReadingPages renders that sample in
 * order, so page number and key row come from the same position. The random order depends on the
 * seed and on the order of the items, so reordering the table changes the sample.
 */
#include "core_reading.h"

#include "core_render.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>

namespace art {

namespace {

bool isStageFront(const Item &item) {
    return (item.role == QLatin1String("item") || item.role == QLatin1String("interface+item-front")) &&
           item.view == QLatin1String("front");
}

// Fisher-Yates with Qt's seeded generator: the same seed gives the same order everywhere,
// which std::shuffle does not promise.
void shuffle(std::vector<size_t> &v, QRandomGenerator &random) {
    // Walks from the end, swapping each place with one chosen from itself and those before it.
    // Lists of no or one element are left alone, and the size_t counter does not pass below zero.
    for (size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[random.bounded(quint32(i))]);
}

} // namespace

// Labels are compared exactly with those of the items, so one that matches nothing simply has no
// effect on the sample.
const QStringList &hardToReadLabels() {
    static const QStringList labels{
        // thin winds and the lap steel
        QStringLiteral("Flute"), QStringLiteral("Piccolo"), QStringLiteral("Recorder"),
        QStringLiteral("Kaval"), QStringLiteral("LapSteel"), QStringLiteral("Harmonica"),
        // seats
        QStringLiteral("Chair"), QStringLiteral("Stool"), QStringLiteral("Barstool"),
        QStringLiteral("DrumThrone"), QStringLiteral("PianoBench"),
        // small folk and regional instruments
        QStringLiteral("Bagpipes"), QStringLiteral("Gajda"), QStringLiteral("Ocarina"),
        QStringLiteral("Ukulele"), QStringLiteral("Charango"), QStringLiteral("Cuatro"),
        QStringLiteral("Tiple"), QStringLiteral("Balalaika"),
        // details a crew acts on
        QStringLiteral("Wired_Mic"), QStringLiteral("Wirless_Mic"), QStringLiteral("FenderAmp"),
        QStringLiteral("Vox"), QStringLiteral("Marshallw/head"), QStringLiteral("Hi-Hat"),
        QStringLiteral("Cymbal"), QStringLiteral("CrashCymbal"), QStringLiteral("Gong"),
        QStringLiteral("BaritoneSax"), QStringLiteral("AltoSax"), QStringLiteral("Sax"),
        // players of rarer instruments
        QStringLiteral("ZinfoniaPlayer"), QStringLiteral("Accordionist"), QStringLiteral("Piper"),
        QStringLiteral("Saxman"), QStringLiteral("MandolinPlayer"), QStringLiteral("BanjoPlayer"),
        QStringLiteral("DobroPlayer"), QStringLiteral("Zinfonia")};
    return labels;
}

std::vector<size_t> readingSample(const std::vector<Item> &items, int count, quint32 seed) {
    std::vector<size_t> hard, rest;
    // The conditional picks one of the two vectors by reference, so each front view goes into
    // exactly one list and the sample cannot hold an index twice.
    for (size_t i = 0; i < items.size(); ++i)
        if (isStageFront(items[i]))
            (hardToReadLabels().contains(items[i].label) ? hard : rest).push_back(i);
    // One generator serves all three shuffles, so their order is part of the result: swapping two
    // of them would give another sample for the same seed.
    QRandomGenerator random(seed);
    shuffle(hard, random);
    shuffle(rest, random);
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number.
    const size_t wanted = size_t(std::max(0, count));
    // Half the places go to the hard kinds; whichever side runs short leaves its places to
    // the other.
    size_t fromHard = std::min(hard.size(), (wanted + 1) / 2);
    // Suppose 10 places are wanted. With plenty on both sides, each gets 5. With just 3 hard
    // kinds, the rest take 7. With just 2 others, the hard side first claims 5, the others take 2,
    // and the next line raises the hard side to 8. An odd count favours the hard side: 7 splits
    // into 4 and 3.
    const size_t fromRest = std::min(rest.size(), wanted - fromHard);
    fromHard = std::min(hard.size(), wanted - fromRest);
    std::vector<size_t> sample(hard.begin(), hard.begin() + std::ptrdiff_t(fromHard));
    sample.insert(sample.end(), rest.begin(), rest.begin() + std::ptrdiff_t(fromRest));
    // Without this last shuffle all the hard kinds would come first, and a page's number would
    // hint at its kind.
    shuffle(sample, random);
    return sample;
}

QImage readingPage(const QImage &picture) {
    // Blocks, not smoothing: the reader judges the very pixels a plot shows.
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

ReadingReport writeReadingPages(const std::vector<Item> &items, const QString &dir, int count, quint32 seed) {
    ReadingReport report;
    // Cleaning the path drops a trailing slash; otherwise "pages/" would give "pages/.key", inside
    // the folder the reader opens, instead of "pages.key" beside it.
    const QString folder = QDir::cleanPath(dir);
    report.keyFile = folder + QStringLiteral(".key");
    if (!QDir().mkpath(folder)) {
        report.errors << QStringLiteral("cannot create folder %1").arg(folder);
        return report;
    }
    // Pages of an earlier sample would be read under this one's key.
    for (const QString &old : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files))
        QFile::remove(QDir(folder).filePath(old));

    const std::vector<size_t> sample = readingSample(items, count, seed);
    QByteArray key("number\tfile\titem\tcategory\n");
    for (size_t n = 0; n < sample.size(); ++n) {
        const Item &item = items[sample[n]];
        // Padded to three digits so names sort in page order: the first page is 001, and a
        // thousandth would be 1000.
        const QString number = QStringLiteral("%1").arg(n + 1, 3, 10, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(number + QStringLiteral(".png"));
        if (!readingPage(renderItem(item, 1.0)).save(path, "PNG"))
            report.errors << QStringLiteral("cannot write %1").arg(path);
        // All four values are filled in by one call, so a percent sign in a file name or label is
        // not taken for a further placeholder.
        key += QStringLiteral("%1\t%2\t%3\t%4\n").arg(number, item.file, item.label, item.category).toUtf8();
    }
    QSaveFile keyFile(report.keyFile);
    if (!keyFile.open(QIODevice::WriteOnly) || keyFile.write(key) < 0 || !keyFile.commit())
        report.errors << QStringLiteral("cannot write %1: %2").arg(report.keyFile, keyFile.errorString());
    report.pages = int(sample.size());
    return report;
}

} // namespace art
