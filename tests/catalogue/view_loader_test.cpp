// The two start-up threads that fill the view dictionary.
#include "TempResources.h"
#include "catalogue/CatalogueTable.h"
#include "catalogue/PictureCatalogue.h"
#include "catalogue/ViewDictionary.h"
#include "catalogue/ViewLoader.h"

#include <QElapsedTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The file must be a catalogue name: a miss gives -1, which is no valid index here. View rows meet
// this.
PictureKind kindOf(const char *file) {
    return catalogueRows()[CatalogueTable::indexOfFile(QString::fromUtf8(file))].kind;
}

// Members are built in this order and destroyed in reverse, so the Resources folder is set before
// the catalogue exists and outlives it. Loaders are locals of the tests and go first, while the
// dictionary and catalogue they refer to are still there.
class ViewLoaderTest : public ::testing::Test {
  protected:
    // Writes the picture of every view row except those named.
    void writeViews(const QStringList &except = {}) {
        for (ViewThread t : {ViewThread::A, ViewThread::B})
            for (const ViewRow &row : viewRows(t))
                if (!except.contains(QString::fromUtf8(row.file)))
                    res.writePicture(QString::fromUtf8(row.file), 16, 16);
    }

    TempResources res;
    PictureCatalogue cat;
    ViewDictionary dict;
};
} // namespace

// The dictionary is compared with the tables only after wait() has returned true, when both
// threads are done. Each entry must also carry the transparency of its own file's kind.
TEST_F(ViewLoaderTest, FillsEveryKeyOfBothThreadsWithItsPicture) {
    writeViews();
    ViewLoader loader(dict, cat);
    loader.start();
    ASSERT_TRUE(loader.wait());
    EXPECT_EQ(loader.progthread()->objectName(), QStringLiteral("progthread"));
    EXPECT_EQ(loader.progthreadB()->objectName(), QStringLiteral("progthreadB"));

    EXPECT_EQ(dict.count(), 811 + 369);
    for (ViewThread t : {ViewThread::A, ViewThread::B}) {
        for (const ViewRow &row : viewRows(t)) {
            const auto found = dict.lookup(QString::fromUtf8(row.key));
            ASSERT_TRUE(found.has_value()) << row.key;
            ASSERT_FALSE(found->isNull()) << row.key;
            EXPECT_EQ(found->Transparent(), kindOf(row.file) == PictureKind::Transparent ? 1 : 0) << row.key;
        }
    }
    // Readers form keys from the insert label, in another case than the table's.
    for (const char *asked : {"BarstoolBack", "KeytarPlayerL", "P_bassRA", "Clip-OnRA", "AccordionL"})
        EXPECT_TRUE(dict.contains(QString::fromUtf8(asked))) << asked;
    EXPECT_FALSE(dict.contains(QStringLiteral("KeyboardistL")));
}

// A failed load still stores its key, with a null picture, so the count remains 811 + 369 = 1180.
// This differs from lookupView(), which stores nothing for a missing file.
TEST_F(ViewLoaderTest, AMissingFileLeavesItsKeyWithoutPictureAndTheRestLoad) {
    writeViews({QStringLiteral("GirlLB.png"), QStringLiteral("Straight_VocalR .png")});
    ViewLoader loader(dict, cat);
    loader.start();
    ASSERT_TRUE(loader.wait());
    EXPECT_EQ(dict.count(), 811 + 369);
    for (const char *key : {"Woman4BackLA", "Straight_VocalR"}) {
        const auto entry = dict.lookup(QString::fromUtf8(key));
        ASSERT_TRUE(entry.has_value()) << key;
        EXPECT_TRUE(entry->isNull()) << key;
    }
    EXPECT_FALSE(dict.lookup(QStringLiteral("Woman4BackRA"))->isNull());
    EXPECT_FALSE(dict.lookup(QStringLiteral("Straight_VocalL"))->isNull());
}

// The loader must not overwrite what is already there. The key is set in lower case and still
// matches the table's "GrandPianoRA", so the count does not grow, and the width stays 70 rather
// than the 16 of the file.
TEST_F(ViewLoaderTest, APictureStoredBeforeTheThreadReachesItsKeyStays) {
    writeViews();
    QImage own(70, 30, QImage::Format_RGB32);
    own.fill(qRgb(200, 0, 0));
    dict.set(QStringLiteral("grandpianora"), Picture(own, 0)); // e.g. from a plot read early
    ViewLoader loader(dict, cat);
    loader.start();
    ASSERT_TRUE(loader.wait());
    EXPECT_EQ(dict.count(), 811 + 369);
    EXPECT_EQ(dict.lookup(QStringLiteral("GrandPianoRA"))->width(), 70);
}

TEST_F(ViewLoaderTest, StopsCleanlyWhenAskedMidway) {
    // Each thread blocks on a pipe standing in for one of its files, so the stop request
    // arrives while both are part-way through their rows.
    const auto rowsA = viewRows(ViewThread::A);
    const auto rowsB = viewRows(ViewThread::B);
    // With 9 and 4, the threads store rows 0 to 8 and 0 to 3 before they reach their pipes.
    const int blockA = 9, blockB = 4; // zero-based rows
    const QString pipeA = res.path(QString::fromUtf8(rowsA[blockA].file));
    const QString pipeB = res.path(QString::fromUtf8(rowsB[blockB].file));
    // The two blocked files are left out, because mkfifo() fails if the name already exists.
    writeViews({QString::fromUtf8(rowsA[blockA].file), QString::fromUtf8(rowsB[blockB].file)});
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipeA).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipeB).constData(), 0600), 0);

    ViewLoader loader(dict, cat);
    loader.start();
    QElapsedTimer waited;
    waited.start();
    // Once the row before each pipe is stored, the thread's next file is the pipe, where opening
    // for reading blocks until a writer appears.
    while (!(dict.contains(QString::fromUtf8(rowsA[blockA - 1].key)) &&
             dict.contains(QString::fromUtf8(rowsB[blockB - 1].key)))) {
        ASSERT_LT(waited.elapsed(), 60000) << "the threads never reached their pipes";
        QThread::msleep(1);
    }
    // The stop has to be requested before the pipes are released, or the threads could go on to
    // further rows.
    loader.requestStop();
    // Let any reader waiting on a pipe see its end, until both threads have finished.
    while (!loader.wait(QDeadlineTimer(20))) {
        for (const QString &pipe : {pipeA, pipeB}) {
            // Without a reader, a non-blocking open for writing fails at once instead of hanging,
            // and the outer loop tries again. With a reader, opening and closing without a write
            // lets it see end of file.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    EXPECT_FALSE(loader.isRunning());

    // Each thread stored its rows in order up to the pipe and nothing after it.
    for (int i = 0; i < blockA; ++i)
        EXPECT_FALSE(dict.lookup(QString::fromUtf8(rowsA[i].key)).value_or(Picture()).isNull())
            << rowsA[i].key;
    for (int i = 0; i < blockB; ++i)
        EXPECT_FALSE(dict.lookup(QString::fromUtf8(rowsB[i].key)).value_or(Picture()).isNull())
            << rowsB[i].key;
    // The row after the pipe is the first that must be absent. The pipe's own row is left
    // unchecked, as it may or may not get an entry.
    EXPECT_FALSE(dict.contains(QString::fromUtf8(rowsA[blockA + 1].key)));
    EXPECT_FALSE(dict.contains(QString::fromUtf8(rowsB[blockB + 1].key)));
    // At most 9 + 4 rows before the pipes plus the two pipe rows: 15 entries.
    EXPECT_LE(dict.count(), blockA + blockB + 2);
}

// The destructor has to ask for the stop and wait for both threads, since they write into a
// dictionary that outlives the loader.
TEST_F(ViewLoaderTest, DestroyingARunningLoaderStopsIt) {
    writeViews();
    {
        ViewLoader loader(dict, cat);
        loader.start();
    }
    // How many rows were stored by now depends on timing, so only a change after the destructor
    // counts as a failure.
    const int stored = dict.count();
    QThread::msleep(20);
    EXPECT_EQ(dict.count(), stored);
}
