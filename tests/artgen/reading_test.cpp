// Reading pages: one picture a numbered page at twice its pixels, the key beside the folder.
#include "core_reading.h"
#include "core_render.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace art;

namespace {

// Forty plain kinds and the first four hard ones, each with a front and a turned view.
std::vector<Item> readableItems() {
    std::vector<Item> items;
    QStringList labels;
    for (int i = 0; i < 40; ++i)
        labels << QStringLiteral("Thing%1").arg(i);
    labels << hardToReadLabels().mid(0, 4);
    for (const QString &label : labels)
        for (const char *view : {"front", "L"}) {
            Item item;
            item.label = label;
            item.file = label + QLatin1String(view) + QStringLiteral(".png");
            item.view = QString::fromLatin1(view);
            item.role = QStringLiteral("item");
            item.category = QStringLiteral("no such category"); // drawn as a plain box
            item.note = QStringLiteral("20x30");
            items.push_back(item);
        }
    return items;
}

} // namespace

TEST(Reading, SampleIsSeededDistinctFrontsWithTheHardKindsIn) {
    const std::vector<Item> items = readableItems();
    const std::vector<size_t> a = readingSample(items, 10, 5);
    EXPECT_EQ(a, readingSample(items, 10, 5));
    EXPECT_NE(a, readingSample(items, 10, 6));
    ASSERT_EQ(a.size(), 10u);
    QSet<size_t> seen;
    int hard = 0;
    for (size_t i : a) {
        EXPECT_EQ(items[i].view, QStringLiteral("front"));
        seen.insert(i);
        hard += hardToReadLabels().contains(items[i].label);
    }
    EXPECT_EQ(seen.size(), 10);
    // Four hard kinds among forty-four: a plain draw would rarely hold all four in ten.
    EXPECT_EQ(hard, 4);
    EXPECT_EQ(readingSample(items, 500, 5).size(), 44u); // never more than there are fronts
}

TEST(Reading, OnePictureAPageAtTwiceItsPixelsAndTheKeyOutsideTheFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("s1"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile stale(QDir(folder).filePath(QStringLiteral("099.png"))); // an earlier, longer sample's page
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    const ReadingReport report = writeReadingPages(readableItems(), folder, 12, 3);
    EXPECT_TRUE(report.errors.isEmpty()) << qPrintable(report.errors.join(QLatin1Char('\n')));
    EXPECT_EQ(report.pages, 12);
    EXPECT_EQ(report.keyFile, dir.filePath(QStringLiteral("s1.key")));
    QStringList expected;
    for (int n = 1; n <= 12; ++n)
        expected << QStringLiteral("%1.png").arg(n, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              expected); // nothing else for the reader to open

    // The first page is the first sampled picture, every pixel of it a 2 x 2 block: no smoothing.
    const std::vector<Item> items = readableItems();
    const QImage picture = renderItem(items[readingSample(items, 12, 3).front()], 1.0);
    const QImage page(QDir(folder).filePath(QStringLiteral("001.png")));
    ASSERT_EQ(page.size(), picture.size() * 2);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_EQ(page.pixel(x, y), picture.pixel(x / 2, y / 2)) << x << "," << y;

    QFile key(report.keyFile);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(key.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("number\tfile\titem\tcategory"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("001\t")));
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("012\t")));
}

TEST(Reading, ReportsAFolderItCannotMake) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(
        writeReadingPages(readableItems(), dir.filePath(QStringLiteral("file/sub")), 5, 1).errors.isEmpty());
}
