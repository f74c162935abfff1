// Rebuilding an item's picture at a dragged size from its source picture.
#include "EditFixture.h"

namespace {
// The mask drops the alpha byte, so a pixel compares equal to a plain 0xRRGGBB constant whatever
// its alpha.
QRgb pixelAt(const Picture &p, int x, int y) {
    return p.pixel(x, y) & 0xFFFFFF;
}
} // namespace

TEST_F(EditTest, ResizeRebuildsFromTheSourcePicture) {
    dict.set(QStringLiteral("TestAmp"), solid(40, 20, QColor(0, 0, 200)));
    struct Case {
        const char *name;
        QString label;
        bool reversed, group;
        QSize expectSize;  // the item's size afterwards
        // Zero can mean "unchanged" because no case expects a black picture.
        QRgb expectColour; // of the new picture (0 = picture unchanged)
    };
    // The source colour's blue of 200 is 0xC8, so 0x0000C8 shows the picture was rebuilt from the
    // dictionary entry. The mirrored and group cases expect a different colour, 0x282828, although
    // the mirrored one has the same label as the entry.
    const Case cases[] = {
        {"numbered label takes the base entry", "TestAmp.3", false, false, {80, 40}, 0x0000C8u},
        {"whole label without a dot", "TestAmp", false, false, {80, 40}, 0x0000C8u},
        {"unknown label keeps its picture", "Nowhere.2", false, false, {80, 40}, 0},
        {"mirrored starts from what it shows", "TestAmp", true, false, {80, 40}, 0x282828u},
        {"group keeps its size", "Group", false, true, {30, 30}, 0x282828u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With the list emptied first, the item added next is the only one, and index 0 below
        // refers to it.
        Plot::current().items.clear();
        auto it = addItem(10, 10, 30, 30, c.label);
        it->reversed = c.reversed;
        it->isagroup = c.group;
        TA::pixindex(*w) = 0;
        TA::wid(*w) = 80;
        TA::hig(*w) = 40;
        TA::do_scale(*w);
        // Checked in every case: the unknown label still takes the new 80 x 40 size while its
        // picture stays 30 x 30.
        EXPECT_EQ(QSize(it->width, it->height), c.expectSize);
        if (c.expectColour == 0) {
            EXPECT_EQ(it->p.image().size(), QSize(30, 30));
            EXPECT_FALSE(it->resized);
        } else {
            EXPECT_EQ(it->p.image().size(), c.expectSize);
            EXPECT_EQ(pixelAt(it->p, c.expectSize.width() / 2, c.expectSize.height() / 2), c.expectColour);
            EXPECT_TRUE(it->resized);
            EXPECT_TRUE(it->selected && it->toresize) << "the grip stays on";
        }
    }
}

TEST_F(EditTest, ResizeOfARotatedItemRotatesTheSourceAgainThenScales) {
    dict.set(QStringLiteral("TestKeys"), solid(40, 20, QColor(0, 120, 0)));
    // A quarter turn makes the 40 x 20 source 20 x 40, the item's own shape, and 30 x 60 then
    // scales both sides by 1.5.
    auto it = addItem(0, 0, 20, 40, "TestKeys.2");
    it->rotated = true;
    it->r_angle = 90;
    TA::pixindex(*w) = 0;
    TA::wid(*w) = 30;
    TA::hig(*w) = 60;
    TA::do_scale(*w);
    ASSERT_EQ(it->p.image().size(), QSize(30, 60));
    // Turned a quarter and trimmed, the source fills the new picture: no white corner.
    EXPECT_EQ(pixelAt(it->p, 1, 1), 0x007800u);
    EXPECT_EQ(pixelAt(it->p, 28, 58), 0x007800u);
}

TEST_F(EditTest, ResizeOfAnImportTakesTheFirstNamedImportWithAPicture) {
    // Names and pictures pair up by index. "Logo.2" matches from index 1, but that picture is
    // empty, so the blue one at index 2 is expected; green at index 3 would mean a later match
    // won.
    app->impname = {QString(), QStringLiteral("Logo"), QStringLiteral("Logo"), QStringLiteral("Logo")};
    app->imports = {solid(5, 5, Qt::red), Picture(), solid(10, 10, QColor(0, 0, 255)),
                    solid(10, 10, Qt::green)};
    auto it = addItem(0, 0, 10, 10, "Logo.2");
    it->imported = true;
    TA::pixindex(*w) = 0;
    TA::wid(*w) = 20;
    TA::hig(*w) = 20;
    TA::do_scale(*w);
    EXPECT_EQ(pixelAt(it->p, 10, 10), 0x0000FFu);

    // Its name gone from the imports: the size changes, the picture stays.
    app->impname = {QString()};
    app->imports = {Picture()};
    // Cleared so that the last check reports on the second scaling alone.
    it->resized = false;
    TA::wid(*w) = 40;
    TA::hig(*w) = 40;
    TA::do_scale(*w);
    EXPECT_EQ(QSize(it->width, it->height), QSize(40, 40));
    EXPECT_EQ(it->p.image().size(), QSize(20, 20));
    EXPECT_FALSE(it->resized);
}
