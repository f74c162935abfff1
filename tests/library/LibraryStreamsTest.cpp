#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "platform/PictureBlob.h"

#include <gtest/gtest.h>

using namespace LibraryStreams;

TEST(LibraryStreams, ListRoundTripAndExactBytes) {
    const QByteArray bytes = listBytes(true, {QString(), QStringLiteral("Club"), QStringLiteral("Hall")});
    EXPECT_EQ(bytes, QByteArray("\x01\x00\x00\x00\x02\x04"
                                "Club\x04"
                                "Hall",
                                15));
    const List list = readList(bytes);
    EXPECT_TRUE(list.flag);
    EXPECT_EQ(list.names, (QStringList{QStringLiteral("Club"), QStringLiteral("Hall")}));
    // Bytes after the last name are ignored; a false leading Boolean reads no names.
    EXPECT_EQ(readList(bytes + "junk").names.size(), 2);
    EXPECT_TRUE(readList(QByteArray("\x00\x00\x00\x00\x05", 5)).names.isEmpty());
    EXPECT_THROW(readList(bytes.left(8)), StreamError);
    EXPECT_THROW(readList(QByteArray("\x01\xFF\xFF\xFF\xFF", 5)), StreamError);
}

TEST(LibraryStreams, RewritingAListKeepsItsLeadingBoolean) {
    const QStringList one{QString(), QStringLiteral("Amp")};
    struct Case {
        QByteArray stored;
        bool onlyWhenFlagged;
        std::optional<QByteArray> expected;
    } cases[] = {
        {listBytes(true, {QString(), "Amp", "Drum"}), true, listBytes(true, one)},
        {QByteArray(1, '\0') + QByteArray(4, '\0'), true, std::nullopt},
        {QByteArray(1, '\0'), false, QByteArray("\x00\x00\x00\x00\x01\x03"
                                                "Amp",
                                                9)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rewriteList(c.stored, one, c.onlyWhenFlagged), c.expected);
    EXPECT_EQ(*rewriteList(listBytes(true, one), {QString()}, true), QByteArray("\x01\x00\x00\x00\x00", 5));
}

TEST(LibraryStreams, StageAndPictureEntriesRoundTrip) {
    Picture p(30, 20);
    p.edit().fill(Qt::red);
    const QByteArray png = PictureBlob::encode(p);
    const StageEntry e = readStageEntry(stageEntry(png, QStringLiteral("40+24")));
    EXPECT_EQ(e.length, png.size());
    ASSERT_TRUE(e.picture);
    EXPECT_EQ(e.picture->image(), p.image());
    EXPECT_EQ(e.spec, QStringLiteral("40+24"));
    EXPECT_EQ(readPictureEntry(pictureEntry(png))->width(), 30);
    EXPECT_FALSE(readPictureEntry(pictureEntry("not a png")));
    EXPECT_THROW(readPictureEntry(pictureEntry(png).left(10)), StreamError);
}

TEST(LibraryNames, ReservedAndOverlongNamesAreRefused) {
    for (const char *name : {"metrics", "STAGEFILE", "Recents", "color", "groupfile", ""})
        EXPECT_FALSE(LibraryNames::refusal(QString::fromLatin1(name), LibraryNames::Kind::Group).isEmpty()) << name;
    EXPECT_FALSE(LibraryNames::refusal(QString(256, QLatin1Char('a')), LibraryNames::Kind::Stage).isEmpty());
    EXPECT_TRUE(LibraryNames::refusal(QStringLiteral(" metrics"), LibraryNames::Kind::Stage).isEmpty());
}
