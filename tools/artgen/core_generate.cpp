/*
 * Renders the whole item table to PNG files, adds the cursors and the tuning sound, and then lays
 * out contact sheets from the results. generate() runs the steps in order: the 1x pictures are
 * drawn in parallel and kept in memory, the 1x sheet reuses them, and the 3x sheet renders its
 * front views afresh. Items are referred to by their index in one vector, which must not change
 * once the first pictures are drawn. Failures to write are gathered in the report and do not stop
 * the remaining work.
 */
#include "core_generate.h"

#include "core_families.h"
#include "core_registry.h"
#include "core_render.h"
#include "core_sheet.h"
#include "core_sound.h"

#include "catalogue/CursorFiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <atomic>
#include <mutex>
#include <thread>

namespace art {

namespace {

// Runs job(i) for i in [0, count) on `threads` threads.
template <typename Job> void parallelFor(int count, int threads, Job job) {
    // The shared counter deals out the indices: each fetch-and-add gives a thread a number no
    // other thread gets, so slow jobs do not hold up a fixed share of the rest.
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too. With 4 threads, 3 are spawned; with 1 or
    // fewer, none are and the jobs run in order right here.
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    // Joining before returning is what lets jobs capture the caller's locals by reference and lets
    // the caller read the results without a lock.
    for (auto &th : pool)
        th.join();
}

// The order in which the views of one item stand on the 1x sheet. The names must match the view
// strings of the items, since they form part of a lookup key.
const QStringList &viewOrder() {
    static const QStringList order = {
        QStringLiteral("front"), QStringLiteral("L"),    QStringLiteral("LA"),     QStringLiteral("R"),
        QStringLiteral("RA"),    QStringLiteral("Back"), QStringLiteral("BackLA"), QStringLiteral("BackRA")};
    return order;
}

// The role test comes first in meaning: an item of another role is not a front view here even if
// its view says "front".
bool isFront(const Item &item) {
    return isFittedRole(item.role) && item.view == QLatin1String("front");
}

// A section heading names the category and how its pictures are seen, so the sheet shows
// the viewpoint rule next to the pictures that follow it.
QString sectionOf(const Item &item) {
    const QString name = item.category.isEmpty() ? item.role : item.category;
    const std::optional<Viewpoint> viewpoint = viewpointOf(item.category);
    // A category without a registered drawer has no viewpoint, so its heading is the bare name.
    return viewpoint ? QStringLiteral("%1 — %2").arg(name, viewpointText(*viewpoint)) : name;
}

// Numbers pages from 1, giving stem-1.png, stem-2.png and so on. A page that cannot be saved adds
// an error and the next one is still tried.
void writeSheets(const std::vector<QImage> &pages, const QString &dir, const QString &stem,
                 QStringList &errors) {
    for (size_t n = 0; n < pages.size(); ++n) {
        const QString path = QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(stem).arg(n + 1));
        if (!pages[n].save(path, "PNG"))
            errors << QStringLiteral("cannot write %1").arg(path);
    }
}

} // namespace

// Builds items from the cursor constants so that they pass through the same rendering and saving
// as the table's own. The role "cursor" is what makes renderItem keep their transparency.
std::vector<Item> extraItems() {
    std::vector<Item> extras;
    for (const CursorFiles::CursorFile &c : {CursorFiles::kFill, CursorFiles::kDraw}) {
        Item item;
        item.file = QString::fromLatin1(c.file);
        item.kind = QStringLiteral("cursor");
        item.role = QStringLiteral("cursor");
        item.category = QStringLiteral("cursor");
        // The canvas size leads the note in the "WxH" form that sizeHint() reads, so rewording it
        // could change the size of a fallback box.
        item.note =
            QStringLiteral("%1x%2 canvas, hot spot %3,%4").arg(c.width).arg(c.height).arg(c.hotX).arg(c.hotY);
        extras.push_back(item);
    }
    return extras;
}

// Returns early in two cases: with an error when the output folder cannot be made, and normally
// after the pictures and sound when no sheet folder is given. The written count covers pictures
// alone, cursors included, and not the sound or the sheets.
GenerateReport generate(const std::vector<Item> &tableItems, const QString &outDir, const QString &sheetDir,
                        int threads) {
    GenerateReport report;
    if (!QDir().mkpath(outDir)) {
        report.errors << QStringLiteral("cannot create folder %1").arg(outDir);
        return report;
    }
    std::vector<Item> items = tableItems;
    for (const Item &extra : extraItems())
        items.push_back(extra);

    // The set removes repeats, since many items can share a category; sorting afterwards gives a
    // steady report, as a QSet has no fixed order.
    QSet<QString> fallbacks;
    for (const Item &item : items)
        if (!hasDrawer(item.category))
            fallbacks.insert(item.category);
    report.fallbackCategories = QStringList(fallbacks.begin(), fallbacks.end());
    report.fallbackCategories.sort();

    // Sized in full before the threads start, so each job assigns its own slot and the vector
    // never reallocates under them. Only the shared error list needs the mutex.
    std::vector<QImage> pictures(items.size());
    std::mutex errorMutex;
    std::atomic<int> written{0};
    parallelFor(int(items.size()), threads, [&](int i) {
        const Item &item = items[size_t(i)];
        pictures[size_t(i)] = renderItem(item, 1.0);
        const QString path = QDir(outDir).filePath(item.file);
        if (pictures[size_t(i)].save(path, "PNG")) {
            ++written;
        } else {
            std::lock_guard lock(errorMutex);
            report.errors << QStringLiteral("cannot write %1").arg(path);
        }
    });
    report.written = written;

    QSaveFile wav(QDir(outDir).filePath(QStringLiteral("tuning_up.wav")));
    // The chain stops at the first step that fails. QSaveFile writes to a temporary file and
    // replaces the target on commit, so a failed write leaves an earlier sound file as it was.
    if (!wav.open(QIODevice::WriteOnly) || wav.write(tuningUpWav()) < 0 || !wav.commit())
        report.errors << QStringLiteral("cannot write %1: %2").arg(wav.fileName(), wav.errorString());

    if (sheetDir.isEmpty())
        return report;

    // The families crews confuse lead each sheet, side by side, before the categories.
    QHash<QString, size_t> frontOf; // label -> index of its front view
    // The first front view with a given label wins; later ones with the same label are ignored for
    // the families.
    for (size_t i = 0; i < items.size(); ++i)
        if (isFront(items[i]) && !frontOf.contains(items[i].label))
            frontOf.insert(items[i].label, i);
    std::vector<std::pair<size_t, QString>> familyFronts;
    for (const Family &family : families())
        for (const QString &label : family.labels)
            if (const auto it = frontOf.constFind(label); it != frontOf.constEnd())
                familyFronts.push_back({*it, QStringLiteral("family: %1").arg(family.name)});

    // 1x: every item's front view and every other picture, then all views of the first
    // item of each category.
    std::vector<SheetEntry> screen;
    for (size_t i = 0; i < items.size(); ++i)
        if (isFront(items[i]) || !isFittedRole(items[i].role))
            screen.push_back({pictures[i], items[i].file, sectionOf(items[i])});
    // The sort must be stable: it groups entries by heading while pictures under one heading keep
    // their table order.
    std::stable_sort(screen.begin(), screen.end(),
                     [](const SheetEntry &a, const SheetEntry &b) { return a.section < b.section; });
    std::vector<SheetEntry> familySheet;
    for (const auto &[i, section] : familyFronts)
        familySheet.push_back({pictures[i], items[i].file, section});
    // Inserted after the sort on purpose. Sorted with the rest, the "family: " headings would land
    // among the categories by letter instead of leading the sheet.
    screen.insert(screen.begin(), familySheet.begin(), familySheet.end());
    QHash<QString, QString> firstLabel; // category -> label
    QHash<QString, size_t> viewIndex;   // label + view -> item index
    for (size_t i = 0; i < items.size(); ++i) {
        if (!isFittedRole(items[i].role))
            continue;
        if (!firstLabel.contains(items[i].category))
            firstLabel.insert(items[i].category, items[i].label);
        // The tab keeps label and view apart in the key, so label "Sax" with view "L" cannot be
        // mistaken for a label "SaxL". A repeated pair keeps its last index, whereas firstLabel
        // keeps the first label met.
        viewIndex.insert(items[i].label + QLatin1Char('\t') + items[i].view, i);
    }
    QStringList categories = firstLabel.keys();
    // Hash keys come in no fixed order, so they are sorted to give the same sheet on each run.
    categories.sort();
    for (const QString &category : categories) {
        for (const QString &view : viewOrder()) {
            const auto it = viewIndex.constFind(firstLabel[category] + QLatin1Char('\t') + view);
            // Views the item does not have are left out, so a category may show fewer than eight
            // pictures.
            if (it != viewIndex.constEnd())
                screen.push_back({pictures[*it], items[*it].file, QStringLiteral("views")});
        }
    }
    writeSheets(layoutSheets(QStringLiteral("Pictures at 1x (18 px per foot)"), screen, 1800, 1400), sheetDir,
                QStringLiteral("contact-sheet-1x"), report.errors);

    // 3x: the print check of every item's front view.
    std::vector<size_t> fronts;
    for (size_t i = 0; i < items.size(); ++i)
        if (isFront(items[i]))
            fronts.push_back(i);
    // Sized beforehand for the same reason as the 1x pictures: each thread fills its own entry,
    // and sorting waits until they have all finished.
    std::vector<SheetEntry> print(fronts.size());
    parallelFor(int(fronts.size()), threads, [&](int n) {
        const Item &item = items[fronts[size_t(n)]];
        // Drawn again from the drawing at scale 3 rather than enlarged from the 1x picture, so
        // lines are sharp and captions take the outline font that renderItem uses at this scale.
        print[size_t(n)] = {renderItem(item, 3.0), item.file, sectionOf(item)};
    });
    std::stable_sort(print.begin(), print.end(),
                     [](const SheetEntry &a, const SheetEntry &b) { return a.section < b.section; });
    // One entry per place in a family, so an item that belongs to two families is rendered twice.
    std::vector<SheetEntry> printFamilies(familyFronts.size());
    parallelFor(int(familyFronts.size()), threads, [&](int n) {
        const auto &[i, section] = familyFronts[size_t(n)];
        printFamilies[size_t(n)] = {renderItem(items[i], 3.0), items[i].file, section};
    });
    print.insert(print.begin(), printFamilies.begin(), printFamilies.end());
    writeSheets(layoutSheets(QStringLiteral("Item front views at 3x (print)"), print, 2400, 2400), sheetDir,
                QStringLiteral("contact-sheet-3x"), report.errors);
    return report;
}

} // namespace art
