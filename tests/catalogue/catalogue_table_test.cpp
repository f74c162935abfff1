// The compiled-in tables: the rules the catalogue and the loading threads rely on.
#include "catalogue/CatalogueTable.h"

#include <QSet>
#include <gtest/gtest.h>

// Folding the case guards file systems that ignore it, where two names differing only in case
// would be one file. Each set must end as large as the table, so a single duplicate file, folded
// name or accessor shows up as a smaller count.
TEST(CatalogueTable, EveryFileOnceEvenIgnoringCase) {
    const auto rows = catalogueRows();
    ASSERT_EQ(rows.size(), 1809u);
    QSet<QString> exact, folded, accessors;
    int transparent = 0, opaque = 0;
    for (const CatalogueRow &row : rows) {
        const QString file = QString::fromUtf8(row.file);
        EXPECT_TRUE(file.endsWith(QLatin1String(".png"))) << row.file;
        exact.insert(file);
        folded.insert(file.toCaseFolded());
        accessors.insert(QString::fromUtf8(row.accessor));
        // The stored accessor must equal the one computed from the file name, so a row edited by
        // hand cannot drift from the rule.
        EXPECT_EQ(QString::fromUtf8(row.accessor), CatalogueTable::accessorName(file)) << row.file;
        (row.kind == PictureKind::Transparent ? transparent : opaque)++;
    }
    EXPECT_EQ(exact.size(), 1809);
    EXPECT_EQ(folded.size(), 1809);
    EXPECT_EQ(accessors.size(), 1809);
    // The two kinds add up to the whole table: 1486 + 323 = 1809.
    EXPECT_EQ(transparent, 1486);
    EXPECT_EQ(opaque, 323);
}

// The accessor is "pic_" plus the name without its extension, with a blank or hyphen turned into
// an underscore: "KorgSV-1L.png" gives pic_KorgSV_1L. The blank in "Straight_VocalR .png" leaves
// the underscore at the end.
TEST(CatalogueTable, OddNamesKeepTheirFileAndGetTheRuleAccessor) {
    const struct {
        const char *file;
        const char *accessor;
    } cases[] = {
        {"Straight_VocalR .png", "pic_Straight_VocalR_"},     {"KorgSV-1L.png", "pic_KorgSV_1L"},
        {"Hammond-SK1RA.png", "pic_Hammond_SK1RA"},           {"Accordion.png", "pic_Accordion"},
        {"BandlayouterBanner.png", "pic_BandlayouterBanner"},
    };
    for (const auto &c : cases) {
        const int byFile = CatalogueTable::indexOfFile(QString::fromUtf8(c.file));
        // Fatal, since a miss is -1 and the next line uses the result as an index.
        ASSERT_GE(byFile, 0) << c.file;
        EXPECT_STREQ(catalogueRows()[byFile].accessor, c.accessor);
        // Both lookups must lead to the same row number.
        EXPECT_EQ(CatalogueTable::indexOfAccessor(QString::fromUtf8(c.accessor)), byFile);
    }
    // Names are exact: another case or a lost blank is not a catalogue file.
    EXPECT_EQ(CatalogueTable::indexOfFile(QStringLiteral("Straight_VocalR.png")), -1);
    EXPECT_EQ(CatalogueTable::indexOfFile(QStringLiteral("accordion.png")), -1);
}

// Both threads fill one dictionary, so keys must be distinct across the two lists together, not
// just within each. They are folded first because the dictionary ignores case; a clash would leave
// fewer than 811 + 369 = 1180 entries.
TEST(CatalogueTable, ViewRowsPerThreadWithDistinctKeysAndFiles) {
    EXPECT_EQ(viewRows(ViewThread::A).size(), 811u);
    EXPECT_EQ(viewRows(ViewThread::B).size(), 369u);
    QSet<QString> keys, files;
    for (ViewThread t : {ViewThread::A, ViewThread::B}) {
        for (const ViewRow &row : viewRows(t)) {
            // A view can only be loaded if its file is also a catalogue row.
            EXPECT_GE(CatalogueTable::indexOfFile(QString::fromUtf8(row.file)), 0) << row.file;
            keys.insert(QString::fromUtf8(row.key).toCaseFolded());
            files.insert(QString::fromUtf8(row.file));
        }
    }
    EXPECT_EQ(keys.size(), 811 + 369);
    EXPECT_EQ(files.size(), 811 + 369);
    // The first and last keys pin the order of the rows, which is the order each thread works
    // through them.
    EXPECT_STREQ(viewRows(ViewThread::A).front().key, "Harpsichord");
    EXPECT_STREQ(viewRows(ViewThread::A).back().key, "MusicStand_w/2LampsRA");
    EXPECT_STREQ(viewRows(ViewThread::B).front().key, "SingerBack");
    EXPECT_STREQ(viewRows(ViewThread::B).back().key, "MusicStand_w/2LampsBackRA");
}

// The row found carries the table's own spelling of the key, not the one asked for. The file has
// to be read from the row too, as it may not follow from the key: "Woman4BackLA" is stored in
// "GirlLB.png".
TEST(CatalogueTable, ViewKeysAreFoundWithoutRegardToCase) {
    const struct {
        const char *asked;
        const char *key;
        const char *file;
    } cases[] = {
        {"KeytarPlayerL", "keytarplayerL", "keytarplayerL.png"},
        {"BarstoolBack", "BarStoolBack", "BarStoolB.png"},
        {"Clip-OnRA", "Clip-onRA", "cliponRA.png"},
        {"Straight_VocalR", "Straight_VocalR", "Straight_VocalR .png"},
        {"Woman4BackLA", "Woman4BackLA", "GirlLB.png"},
        {"MusicStand_w/LampL", "MusicStand_w/LampL", "standwlampL.png"},
    };
    for (const auto &c : cases) {
        const ViewRow *row = CatalogueTable::findView(QString::fromUtf8(c.asked));
        ASSERT_NE(row, nullptr) << c.asked;
        EXPECT_STREQ(row->key, c.key);
        EXPECT_STREQ(row->file, c.file);
    }
    // A key outside the table gives a null pointer, which callers must check before using the row.
    EXPECT_EQ(CatalogueTable::findView(QStringLiteral("KeyboardistL")), nullptr);
}
