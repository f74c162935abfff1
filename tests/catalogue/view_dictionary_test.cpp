// The view dictionary and the on-the-spot lookup of views the threads have not stored yet.
#include "TempResources.h"
#include "catalogue/PictureCatalogue.h"
#include "catalogue/ViewDictionary.h"
#include "common/SolidPicture.h"

#include <gtest/gtest.h>

namespace {
// The tests give pictures different sizes and tell them apart by width.
Picture solid(int w, int h) {
    return solidPicture(w, h, QColor(10, 20, 30), 1);
}
} // namespace

// One entry serves all spellings of a key. A second set() under another case must replace the
// picture, so the count stays 1 and the width goes from 30 to 40.
TEST(ViewDictionary, KeysCompareWithoutRegardToCase) {
    ViewDictionary dict;
    dict.set(QStringLiteral("BarStoolBack"), solid(30, 20));
    const auto found = dict.lookup(QStringLiteral("barstoolBACK"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->width(), 30);
    EXPECT_TRUE(dict.contains(QStringLiteral("BARSTOOLBACK")));

    // Setting under another case replaces the one entry.
    dict.set(QStringLiteral("barstoolback"), solid(40, 20));
    EXPECT_EQ(dict.count(), 1);
    EXPECT_EQ(dict.lookup(QStringLiteral("BarStoolBack"))->width(), 40);
}

// A lookup has three outcomes: a picture, an entry holding a null picture, and no entry. Callers
// must test the optional before the picture, since only the last means that nothing was stored.
TEST(ViewDictionary, NoPictureIsAnEntryAndAbsentIsNot) {
    ViewDictionary dict;
    dict.set(QStringLiteral("Woman4BackLA"), Picture());
    const auto empty = dict.lookup(QStringLiteral("woman4backla"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isNull());
    EXPECT_FALSE(dict.lookup(QStringLiteral("Woman4BackRA")).has_value());
    EXPECT_FALSE(dict.contains(QStringLiteral("Woman4BackRA")));

    // A null picture counts as present, so setIfAbsent() keeps it and returns it instead of the 5
    // x 5 one.
    EXPECT_EQ(dict.setIfAbsent(QStringLiteral("WOMAN4BACKLA"), solid(5, 5)).isNull(), true);
    EXPECT_EQ(dict.count(), 1);
    dict.clear();
    EXPECT_EQ(dict.count(), 0);
    EXPECT_FALSE(dict.contains(QStringLiteral("Woman4BackLA")));
}

// A key missing from the dictionary is looked up in the view table, its file loaded through the
// catalogue and the result stored. The key asked for differs in case from the table's, yet one
// entry results.
TEST(LookupView, LoadsATableViewOnTheSpotUnderTheTableKey) {
    TempResources res;
    PictureCatalogue cat;
    ViewDictionary dict;
    res.writePicture(QStringLiteral("keytarplayerL.png"), 33, 21);

    const auto found = lookupView(dict, QStringLiteral("KeytarPlayerL"), cat);
    ASSERT_TRUE(found.has_value());
    ASSERT_FALSE(found->isNull());
    EXPECT_EQ(found->width(), 33);
    EXPECT_EQ(found->Transparent(), 1);
    EXPECT_TRUE(dict.contains(QStringLiteral("keytarplayerL")));
    EXPECT_EQ(dict.count(), 1);
}

TEST(LookupView, MissesCleanlyOutsideTheTableAndRetriesMissingFiles) {
    TempResources res;
    PictureCatalogue cat;
    ViewDictionary dict;
    // No entry and no table row gives an empty optional; an empty key is treated the same way.
    EXPECT_FALSE(lookupView(dict, QStringLiteral("KeyboardistL"), cat).has_value());
    EXPECT_FALSE(lookupView(dict, QString(), cat).has_value());

    // A table key whose file is missing: no picture, and nothing stored, so it is tried again.
    const auto missing = lookupView(dict, QStringLiteral("Woman4R"), cat);
    ASSERT_TRUE(missing.has_value());
    EXPECT_TRUE(missing->isNull());
    // Storing the null picture here would hide the file that is written next.
    EXPECT_EQ(dict.count(), 0);
    res.writePicture(QStringLiteral("GirlR.png"));
    const auto later = lookupView(dict, QStringLiteral("Woman4R"), cat);
    ASSERT_TRUE(later.has_value());
    EXPECT_FALSE(later->isNull());
}

// The file is on disk at width 20, so a result of 50 shows that the dictionary is consulted before
// the table.
TEST(LookupView, AnEntryAlreadyStoredWins) {
    TempResources res;
    PictureCatalogue cat;
    ViewDictionary dict;
    res.writePicture(QStringLiteral("GirlR.png"), 20, 18);
    dict.set(QStringLiteral("Woman4R"), solid(50, 50)); // e.g. a plot's own picture
    EXPECT_EQ(lookupView(dict, QStringLiteral("woman4r"), cat)->width(), 50);
}
