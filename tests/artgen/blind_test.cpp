// Blind-test sheets: a seeded sample of front views, numbered, with the key kept apart.
#include "core_blind.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace art;

namespace {

// Builds 40 things in three views each, 120 items, of which only the 40 fronts may be sampled.
std::vector<Item> blindSheetItems() {
    std::vector<Item> items;
    for (int i = 0; i < 40; ++i) {
        for (const char *view : {"front", "L", "Back"}) {
            Item item;
            item.label = QStringLiteral("Thing%1").arg(i);
            item.file = item.label + QLatin1String(view) + QStringLiteral(".png");
            item.view = QString::fromLatin1(view);
            item.role = QStringLiteral("item");
            item.category = i % 2 ? QStringLiteral("monitor") : QStringLiteral("person");
            items.push_back(item);
        }
    }
    Item marker; // not a stage item: never on a blind sheet
    marker.file = QStringLiteral("1.png");
    // Shares its view with the real fronts, so only the role can keep it out of a sample.
    marker.view = QStringLiteral("front");
    marker.role = QStringLiteral("marker");
    items.push_back(marker);
    return items;
}

} // namespace

TEST(Blind, SampleIsSeededDistinctAndOnlyStageFronts) {
    const std::vector<Item> items = blindSheetItems();
    // The sample holds indices into items, not copies; 25 is the number wanted and 7 the seed.
    const std::vector<size_t> a = blindSample(items, 25, 7);
    EXPECT_EQ(a, blindSample(items, 25, 7)); // the same seed gives the same sheet
    EXPECT_NE(a, blindSample(items, 25, 8));
    ASSERT_EQ(a.size(), 25u);
    // A set drops repeats, so its size equals the sample's only if no index was drawn twice.
    QSet<size_t> seen;
    for (size_t i : a) {
        EXPECT_EQ(items[i].view, QStringLiteral("front"));
        EXPECT_EQ(items[i].role, QStringLiteral("item"));
        seen.insert(i);
    }
    EXPECT_EQ(seen.size(), 25);
    EXPECT_EQ(blindSample(items, 500, 7).size(), 40u); // never more than there are fronts
    EXPECT_TRUE(blindSample(items, 0, 7).empty());
}

TEST(Blind, KeyListsEachNumberOnceInSheetOrder) {
    const std::vector<Item> items = blindSheetItems();
    const std::vector<size_t> sample = blindSample(items, 3, 1);
    const QStringList lines =
        QString::fromUtf8(blindKey(items, sample)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header line and three rows; the empty piece after a final newline was skipped by the
    // split.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("number\tfile\titem\tcategory"));
    for (int n = 1; n <= 3; ++n) {
        // Numbers on the sheet start at 1 and sample positions at 0, so row n describes sample[n -
        // 1].
        const Item &item = items[sample[size_t(n - 1)]];
        EXPECT_EQ(lines[n],
                  QStringLiteral("%1\t%2\t%3\t%4").arg(n).arg(item.file, item.label, item.category));
    }
}

TEST(Blind, WritesSheetsAndKeyAndDropsAnEarlierSamplesPages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Stands in for a page left by a larger, earlier sample. It must be gone afterwards, which
    // shows that old pages are deleted and not merely overwritten.
    QFile stale(dir.filePath(QStringLiteral("sheet-1x-9.png")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const BlindReport report = writeBlindTest(blindSheetItems(), dir.path(), 12, 3);
    EXPECT_TRUE(report.errors.isEmpty()) << qPrintable(report.errors.join(QLatin1Char('\n')));
    EXPECT_EQ(report.pictures, 12);
    EXPECT_FALSE(QFile::exists(stale.fileName()));
    for (const char *name : {"sheet-1x-1.png", "sheet-3x-1.png", "key.tsv"})
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(name)))) << name;
    QFile key(dir.filePath(QStringLiteral("key.tsv")));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    // The header and 12 rows, each ended by a newline, the last one included.
    EXPECT_EQ(key.readAll().count('\n'), 13);
}

TEST(Blind, ReportsAFolderItCannotMake) {
    QTemporaryDir dir;
    // A plain file sits where the output path needs a folder, so "file/sub" cannot be created
    // whatever permissions the test runs with. The failure has to come back in the report's
    // errors.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BlindReport report =
        writeBlindTest(blindSheetItems(), dir.filePath(QStringLiteral("file/sub")), 5, 1);
    EXPECT_FALSE(report.errors.isEmpty());
}
