/*
 * Checks the bytes of the library's list, stage and picture entries, and the rule that refuses
 * names, by calling the functions directly with no window or store. The list tests fix the layout
 * first, then how a strict read, a tolerant read and a merge each treat input that is cut short.
 * The entry test sends a small picture out and back, and the last test covers names that may not
 * be used.
 */
#include "library/LibraryStreams.h"
#include "library/LibraryNames.h"
#include "platform/PictureBlob.h"

#include <gtest/gtest.h>

using namespace LibraryStreams;

TEST(LibraryStreams, ListRoundTripAndExactBytes) {
    // The blank first name is neither counted nor written: the count below is 2, and reading
    // returns just the two real names.
    const QByteArray bytes = listBytes(true, {QString(), QStringLiteral("Club"), QStringLiteral("Hall")});
    // 1 byte for the Boolean, 4 for the count (high byte first), then a length byte and 4 letters
    // for each name: 1 + 4 + 5 + 5 = 15. The size is passed because the zero bytes would end a C
    // string, and the literal breaks before "Club" because C is a hex digit and would join the
    // escape.
    EXPECT_EQ(bytes, QByteArray("\x01\x00\x00\x00\x02\x04"
                                "Club\x04"
                                "Hall",
                                15));
    const List list = readList(bytes);
    EXPECT_TRUE(list.flag);
    EXPECT_EQ(list.names, (QStringList{QStringLiteral("Club"), QStringLiteral("Hall")}));
    // Bytes after the last name are ignored; a false leading Boolean reads no names.
    EXPECT_EQ(readList(bytes + "junk").names.size(), 2);
    // The count says 5 but no names follow, so this would throw if the count were acted on.
    EXPECT_TRUE(readList(QByteArray("\x00\x00\x00\x00\x05", 5)).names.isEmpty());
    // Eight bytes end after "Cl", inside the first name.
    EXPECT_THROW(readList(bytes.left(8)), StreamError);
    EXPECT_THROW(readList(QByteArray("\x01\xFF\xFF\xFF\xFF", 5)), StreamError);
}

// A list written is the stored one (as far as it reads) with the names added and the deleted
// ones taken out; the leading Boolean stays as stored, true once a name is added.
TEST(LibraryStreams, AListWrittenMergesWithTheStoredOne) {
    const QByteArray ampDrum = listBytes(true, {QString(), "Amp", "Drum"});
    // A stored nullopt means no list exists; an expected nullopt means there is nothing to write.
    struct Case {
        const char *what;
        std::optional<QByteArray> stored;
        QStringList added, removed;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"no list yet", std::nullopt, {"Amp"}, {}, listBytes(true, {QString(), "Amp"})},
        {"added after the stored",
         ampDrum,
         {"Keys"},
         {},
         listBytes(true, {QString(), "Amp", "Drum", "Keys"})},
        {"a name listed in any case is not listed twice", ampDrum, {"DRUM"}, {}, ampDrum},
        {"deleted", ampDrum, {}, {"amp"}, listBytes(true, {QString(), "Drum"})},
        {"the last deleted",
         listBytes(true, {QString(), "Amp"}),
         {},
         {"Amp"},
         QByteArray("\x01\x00\x00\x00\x00", 5)},
        {"cut short: the names before the cut stay",
         ampDrum.left(ampDrum.size() - 1),
         {"Keys"},
         {},
         listBytes(true, {QString(), "Amp", "Keys"})},
        {"a false Boolean and nothing added: left alone", QByteArray(5, '\0'), {}, {"Amp"}, std::nullopt},
        {"a false Boolean, a name added",
         QByteArray(1, '\0'),
         {"Amp"},
         {},
         listBytes(true, {QString(), "Amp"})},
        {"no list and nothing added", std::nullopt, {}, {"Amp"}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mergedList(c.stored, c.added, c.removed), c.expected) << c.what;
    // Cutting one byte leaves "Dru" under a length of 4, so that name is dropped whole and no
    // exception is thrown, unlike readList.
    EXPECT_EQ(readReadable(ampDrum.left(ampDrum.size() - 1)).names, QStringList{"Amp"});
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
    // A complete entry whose bytes are no image gives a null picture; an entry that ends early
    // throws.
    EXPECT_FALSE(readPictureEntry(pictureEntry("not a png")));
    EXPECT_THROW(readPictureEntry(pictureEntry(png).left(10)), StreamError);
}

TEST(LibraryNames, ReservedAndOverlongNamesAreRefused) {
    // A refusal is the text to show, so an empty result means the name is accepted.
    for (const char *name : {"metrics", "STAGEFILE", "Recents", "color", "groupfile", ""})
        EXPECT_FALSE(LibraryNames::refusal(QString::fromLatin1(name), LibraryNames::Kind::Group).isEmpty())
            << name;
    EXPECT_FALSE(LibraryNames::refusal(QString(256, QLatin1Char('a')), LibraryNames::Kind::Stage).isEmpty());
    // The leading space counts as part of the name, so this does not match "metrics".
    EXPECT_TRUE(LibraryNames::refusal(QStringLiteral(" metrics"), LibraryNames::Kind::Stage).isEmpty());
}
