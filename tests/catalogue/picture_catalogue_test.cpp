// Loading catalogue pictures, the sound, the licence text and the cursors.
#include "TempResources.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CursorFiles.h"
#include "catalogue/PictureCatalogue.h"

#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <gtest/gtest.h>

// The test pictures are all alike, so the transparency flag can only come from the kind in the
// catalogue table, not from the pixels.
TEST(PictureCatalogue, KindDecidesTransparency) {
    TempResources res;
    PictureCatalogue cat;
    const struct {
        const char *file;
        int transparent;
    } cases[] = {
        {"Accordion.png", 1},        // transparent kind
        {"A.png", 0},                // opaque marker
        {"ApexStandB.png", 0},       // opaque back view
        {"Straight_VocalR .png", 1}, // blank before the extension
        {"KorgSV-1L.png", 1},
    };
    for (const auto &c : cases) {
        res.writePicture(QString::fromUtf8(c.file));
        const Picture p = cat.picture(QString::fromUtf8(c.file));
        ASSERT_FALSE(p.isNull()) << c.file;
        EXPECT_EQ(p.Transparent(), c.transparent) << c.file;
        EXPECT_EQ(p.width(), 20);
        EXPECT_TRUE(p.isPureWhite(0, 0));
    }
    // Accessors lead to the same pictures as file names; an unknown accessor gives a null picture.
    EXPECT_FALSE(cat.byAccessor(QStringLiteral("pic_KorgSV_1L")).isNull());
    EXPECT_FALSE(cat.byAccessor(QStringLiteral("pic_Straight_VocalR_")).isNull());
    EXPECT_TRUE(cat.byAccessor(QStringLiteral("pic_NoSuchThing")).isNull());
}

TEST(PictureCatalogue, CachedForTheRunAndSharedPixels) {
    TempResources res;
    PictureCatalogue cat;
    res.writePicture(QStringLiteral("Accordion.png"));
    const Picture first = cat.picture(QStringLiteral("Accordion.png"));
    ASSERT_FALSE(first.isNull());
    // A changed file on disk is not read again.
    QFile::remove(res.path(QStringLiteral("Accordion.png")));
    // The file is gone by now, so a picture here can only come from the cache.
    const Picture second = cat.picture(QStringLiteral("Accordion.png"));
    ASSERT_FALSE(second.isNull());
    // QImage copies that share their pixels have the same cache key, so equal keys mean no second
    // decode and no deep copy.
    EXPECT_EQ(first.image().cacheKey(), second.image().cacheKey());
}

// Pictures are handed out by value with shared pixels. Changing the flag or writing through edit()
// must detach the caller's copy first, or the change would reach everyone who asks later.
TEST(PictureCatalogue, CallersChangeOnlyTheirOwnCopy) {
    TempResources res;
    PictureCatalogue cat;
    res.writePicture(QStringLiteral("Accordion.png"));
    Picture mine = cat.picture(QStringLiteral("Accordion.png"));
    mine.setTransparent(0);
    mine.edit().setPixel(5, 5, qRgb(1, 2, 3));

    const Picture next = cat.picture(QStringLiteral("Accordion.png"));
    EXPECT_EQ(next.Transparent(), 1);
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(next.pixel(5, 5) & 0xFFFFFF, QColor(40, 90, 140).rgb() & 0xFFFFFF);
}

// Only a successful load is cached. A null result is not remembered, so the same catalogue finds
// the picture once a good file is in place.
TEST(PictureCatalogue, MissingOrBrokenFileIsNullAndTriedAgain) {
    TempResources res;
    PictureCatalogue cat;
    EXPECT_TRUE(cat.picture(QStringLiteral("banjo.png")).isNull());
    // A PNG signature with no valid chunks after it: the file exists and opens, but decoding
    // fails.
    res.writeBytes(QStringLiteral("banjo.png"), QByteArray("\x89PNG\r\n\x1a\n truncated", 19));
    EXPECT_TRUE(cat.picture(QStringLiteral("banjo.png")).isNull());
    res.writePicture(QStringLiteral("banjo.png"));
    const Picture p = cat.picture(QStringLiteral("banjo.png"));
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.Transparent(), 1);
    // Not a catalogue name: never loaded, even when such a file exists.
    res.writePicture(QStringLiteral("Banjo.png"));
    EXPECT_TRUE(cat.picture(QStringLiteral("Banjo.png")).isNull());
}

// Both threads must end up with the same pixels however their calls interleave, so the second
// caller has to share the first one's load. The race is run twenty times, as one round could miss
// a bad interleaving.
TEST(PictureCatalogue, TwoThreadsAskingAtOnceGetOneLoad) {
    TempResources res;
    res.writePicture(QStringLiteral("BabyGrand.png"), 400, 300);
    for (int round = 0; round < 20; ++round) {
        // A new catalogue each round starts with an empty cache; a kept one would race only in the
        // first round.
        PictureCatalogue cat;
        QSemaphore go;
        Picture got[2];
        // Each thread writes its own slot of the array, so the results need no lock.
        auto ask = [&](int i) {
            go.acquire();
            got[i] = cat.picture(QStringLiteral("BabyGrand.png"));
        };
        std::unique_ptr<QThread> a(QThread::create(ask, 0)), b(QThread::create(ask, 1));
        a->start();
        b->start();
        // Both threads wait on the semaphore until two permits are released together, which brings
        // their calls close in time.
        go.release(2);
        // The results may be read only after both waits, when neither thread can still be writing.
        a->wait();
        b->wait();
        ASSERT_FALSE(got[0].isNull());
        ASSERT_FALSE(got[1].isNull());
        EXPECT_EQ(got[0].image().cacheKey(), got[1].image().cacheKey()) << "round " << round;
        EXPECT_EQ(got[0].Transparent(), 1);
        EXPECT_EQ(got[1].Transparent(), 1);
    }
}

// Unlike pictures, a missing sound or licence is remembered: files that turn up after the first
// call are not noticed by the same catalogue.
TEST(PictureCatalogue, SoundAndLicenceAreTriedOnceOnly) {
    TempResources res;
    PictureCatalogue cat;
    EXPECT_TRUE(cat.snd_tuning_up().isEmpty());
    EXPECT_TRUE(cat.txt_EULA().isEmpty());
    res.writeBytes(QStringLiteral("tuning_up.wav"), "RIFF");
    res.writeBytes(QStringLiteral("EULA.txt"), "late");
    EXPECT_TRUE(cat.snd_tuning_up().isEmpty());
    EXPECT_TRUE(cat.txt_EULA().isEmpty());

    PictureCatalogue fresh;
    // The sound is returned as the path of its file, the licence as the text inside it.
    EXPECT_EQ(fresh.snd_tuning_up(), res.path(QStringLiteral("tuning_up.wav")));
    EXPECT_EQ(fresh.txt_EULA(), QStringLiteral("late"));
}

// The accented letters and the dash take several bytes each in UTF-8, so decoding them as Latin-1
// would change the text.
TEST(PictureCatalogue, LicenceTextIsUtf8) {
    TempResources res;
    PictureCatalogue cat;
    res.writeBytes(QStringLiteral("EULA.txt"), QStringLiteral("Licence \u00e9t\u00e9 \u2014 ok\n").toUtf8());
    EXPECT_EQ(cat.txt_EULA(), QStringLiteral("Licence \u00e9t\u00e9 \u2014 ok\n"));
}

TEST(PictureCatalogue, CursorsComeFromTheirPicturesWithTheirHotSpots) {
    TempResources res;
    PictureCatalogue cat;
    // These calls come before the files exist. The same catalogue is asked again below and must
    // then succeed, so a failed cursor is not remembered.
    EXPECT_FALSE(cat.CursorResource168().has_value());
    EXPECT_FALSE(cat.CursorResource169().has_value());

    const struct {
        CursorFiles::CursorFile spec;
        // A pointer to member function, so both cursors go through the same checks.
        std::optional<QCursor> (PictureCatalogue::*get)();
    } cases[] = {
        {CursorFiles::kFill, &PictureCatalogue::CursorResource168},
        {CursorFiles::kDraw, &PictureCatalogue::CursorResource169},
    };
    for (const auto &c : cases) {
        QImage image(c.spec.width, c.spec.height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setPixel(c.spec.hotX, c.spec.hotY, qRgb(0, 0, 0));
        ASSERT_TRUE(image.save(res.path(QString::fromUtf8(c.spec.file)), "PNG"));
        const std::optional<QCursor> cursor = (cat.*c.get)();
        ASSERT_TRUE(cursor.has_value()) << c.spec.file;
        // The hot spot has to match the spec in CursorFiles; a PNG read as a picture does not
        // supply it.
        EXPECT_EQ(cursor->hotSpot(), QPoint(c.spec.hotX, c.spec.hotY));
        EXPECT_EQ(cursor->pixmap().size(), QSize(c.spec.width, c.spec.height));
    }
}

// QCursor and QPixmap belong to the GUI thread, so a call from another thread gets no cursor even
// though its file is there.
TEST(PictureCatalogue, CursorsAreRefusedOffTheGuiThread) {
    TempResources res;
    PictureCatalogue cat;
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(res.path(QString::fromUtf8(CursorFiles::kFill.file)), "PNG"));
    // Starts as true, so the false checked below must have been written by the thread.
    bool gotOne = true;
    std::unique_ptr<QThread> t(QThread::create([&] { gotOne = cat.CursorResource168().has_value(); }));
    t->start();
    t->wait();
    EXPECT_FALSE(gotOne);
    // The refusal is not remembered either: the same catalogue serves the GUI thread afterwards.
    EXPECT_TRUE(cat.CursorResource168().has_value());
}

TEST(PictureCatalogue, SharedInstanceCursorsComeFromTheResourcesFolder) {
    TempResources res;
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::black);
    // Saved before the static call below, which has no local catalogue and finds the file through
    // the Resources folder.
    ASSERT_TRUE(image.save(res.path(QString::fromUtf8(CursorFiles::kDraw.file)), "PNG"));
    // Made once for the run; released with the application, not after it.
    const std::optional<QCursor> cursor = Catalogue::CursorResource169();
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->hotSpot(), QPoint(CursorFiles::kDraw.hotX, CursorFiles::kDraw.hotY));
}
