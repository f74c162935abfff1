// The layout entry of a grid page: written and read back, and the reading rules.
#include "inputlist/ListPageLayout.h"

#include <gtest/gtest.h>

TEST(ListPageLayout, FormatsCountCodesAndWidths) {
    EXPECT_EQ(ListPageLayout::format("3", 1, 1, 1, 65, 45, 65), QStringLiteral("3111.65,45!65"));
    EXPECT_EQ(ListPageLayout::format("2", 3, 1, 2, 100, 75, 65), QStringLiteral("2312.100,75!65"));
}

TEST(ListPageLayout, ParsesEntries) {
    struct Case {
        const char *entry;
        int width3Chars;
        const char *count;
        int codes[3];
        bool hasWidths;
        int widths[3];
    };
    const Case cases[] = {
        {"3111.65,45!65", 3, "3", {1, 1, 1}, true, {65, 45, 65}},
        {"2312.100,75!65", 3, "2", {3, 1, 2}, true, {100, 75, 65}},
        {"1121.175,45!65", 3, "1", {1, 2, 1}, true, {175, 45, 65}},
        {"3111.65,45!1234", 3, "3", {1, 1, 1}, true, {65, 45, 123}},   // the window reads three characters
        {"3111.65,45!1234", -1, "3", {1, 1, 1}, true, {65, 45, 1234}}, // printing reads them all
        {"", 3, "", {0, 0, 0}, false, {0, 0, 0}},                      // a page never stored
        {"3x11.65,45!65", 3, "3", {0, 1, 1}, true, {65, 45, 65}},      // a code that is no digit is 0
        {"3111.65!45,65", 3, "3", {1, 1, 1}, false, {0, 0, 0}},        // separators out of order
    };
    for (const Case &c : cases) {
        const ListPageLayout::Entry e = ListPageLayout::parse(QString::fromLatin1(c.entry), c.width3Chars);
        EXPECT_EQ(e.count, QString::fromLatin1(c.count)) << c.entry;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(e.codes[k], c.codes[k]) << c.entry << " code " << k;
        EXPECT_EQ(e.hasWidths, c.hasWidths) << c.entry;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(e.widths[k], c.widths[k]) << c.entry << " width " << k;
    }
}

TEST(ListPageLayout, NumericValueTakesLeadingDigits) {
    EXPECT_EQ(ListPageLayout::numericValue(u"10"), 10);
    EXPECT_EQ(ListPageLayout::numericValue(u"7a"), 7);
    EXPECT_EQ(ListPageLayout::numericValue(u""), 0);
    EXPECT_EQ(ListPageLayout::numericValue(u"x5"), 0);
}
