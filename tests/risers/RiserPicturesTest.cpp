// The riser pictures drawn from pixel sizes: straight and 90-degree risers with their label
// band, the angled risers with their faces, marker and turned label, and choral risers.
#include "dialogs/RiserPictures.h"
#include "common/SolidPicture.h"
#include "platform/Dispatch.h"
#include "platform/ImageKit.h"

#include <QColor>
#include <functional>
#include <gtest/gtest.h>

using namespace RiserPictures;

namespace {
Picture mirror(const Picture &p) {
    ImageKit kit(p);
    kit.flop();
    return kit.CopyPicture();
}

Picture solid(int w, int h, QColor c) {
    return solidPicture(w, h, c);
}

// A riser front whose right-hand end is red and the rest dark grey, so the strip shows
// which end was taken.
Picture riserFront() {
    QImage img(443, 30, QImage::Format_RGB32);
    img.fill(QColor(80, 80, 80));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 433; x < 443; ++x)
            img.setPixel(x, y, qRgb(200, 0, 0));
    return Picture(img);
}

bool isWhite(QRgb c) {
    return (c & 0xFFFFFF) == 0xFFFFFF;
}
bool isDark(QRgb c) {
    return qGray(c) < 128;
}

// Bounding box of dark pixels within the rows [top, bottom).
QRect darkBox(const Picture &p, int top, int bottom, int left = 0, int right = -1) {
    if (right < 0)
        right = p.width();
    QRect box;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (isDark(p.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

bool hasMarker(const Picture &p) {
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if ((p.pixel(x, y) & 0xFFFFFF) == (kMarker & 0xFFFFFF))
                return true;
    return false;
}
} // namespace

// Risers are drawn at the plot's one scale: 18 pixels a foot, 59 a metre.
TEST(RiserUnits, PixelsPerUnitAndWordsFollowTheUnits) {
    struct Case {
        bool metric;
        int ppu;
        const char *longUnit, *shortUnit, *choral;
    };
    const Case cases[] = {{false, 18, "ft.", "in.", "ft"}, {true, 59, "m.", "cm.", "m"}};
    for (const Case &c : cases) {
        const Units u = unitsFor(c.metric);
        EXPECT_EQ(u.pixelsPerUnit, c.ppu);
        EXPECT_EQ(u.longUnit, QLatin1String(c.longUnit));
        EXPECT_EQ(u.shortUnit, QLatin1String(c.shortUnit));
        EXPECT_EQ(u.choralUnit, QLatin1String(c.choral));
    }
    EXPECT_EQ(dimensionLabel("8", "4", "25", unitsFor(false)), QStringLiteral("8ft. X 4ft. X 25in."));
    EXPECT_EQ(dimensionLabel("2.4", "1.8", "40", unitsFor(true)), QStringLiteral("2.4m. X 1.8m. X 40cm."));
}

TEST(StraightRiser, PictureSizesFromDeckFrontAndBand) {
    struct Case {
        int w, d, front;
        LabelPlace place;
        int expectW, expectH;
    };
    const Case cases[] = {
        {144, 72, 10, LabelPlace::None, 144, 82},  // 8 x 4 ft x 25 in, stage scale
        {144, 72, 10, LabelPlace::Below, 144, 97}, // with the label band
        {144, 72, 10, LabelPlace::Above, 144, 97}, {176, 88, 10, LabelPlace::None, 176, 98}, // 22 px per foot
        {72, 144, 10, LabelPlace::None, 72, 154},  // turned by 90 degrees
        {147, 98, 16, LabelPlace::None, 147, 114}, // 3 x 2 m x 40 cm, stage scale
        {144, 72, 0, LabelPlace::None, 144, 72},   // a height of 1 inch: no front strip
        {0, 0, 10, LabelPlace::None, 1, 11},       // no pixels in a direction: one pixel
    };
    for (const Case &c : cases) {
        const Straight s =
            buildStraight(c.w, c.d, c.front, riserFront(), c.place, QStringLiteral("8ft."), mirror);
        EXPECT_EQ(s.tempic.width(), c.expectW) << c.w << "x" << c.d;
        EXPECT_EQ(s.tempic.height(), c.expectH) << c.w << "x" << c.d;
        EXPECT_EQ(s.floorpic.image().size(), QSize(std::max(1, c.w), std::max(1, c.d)));
    }
}

TEST(StraightRiser, DeckIsGreyFramedInBlackAndFrontShowsTheResourcesRightEndAtBothEnds) {
    const Straight s = buildStraight(144, 72, 10, riserFront(), LabelPlace::None, {}, mirror);
    EXPECT_EQ(s.tempic.pixel(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(s.tempic.pixel(143, 71) & 0xFFFFFF, 0u);
    EXPECT_EQ(QColor(s.tempic.pixel(50, 30)), QColor(240, 240, 240));
    // Both ends of the strip are the red right-hand end; the middle is the dark body.
    EXPECT_EQ(qRed(s.tempic.pixel(0, 76)), 200);
    EXPECT_EQ(qRed(s.tempic.pixel(143, 76)), 200);
    EXPECT_EQ(qRed(s.tempic.pixel(72, 76)), 80);
    EXPECT_EQ(s.frontpic.image(), s.frontpic.image().mirrored(true, false));
}

TEST(StraightRiser, OddWidthLeavesTheLastFrontColumnWhite) {
    const Straight s = buildStraight(147, 98, 16, riserFront(), LabelPlace::None, {}, mirror);
    for (int y = 98; y < 114; ++y)
        EXPECT_TRUE(isWhite(s.tempic.pixel(146, y))) << y;
    EXPECT_FALSE(isWhite(s.tempic.pixel(145, 100)));
}

TEST(StraightRiser, LabelStandsCentredInTheBandAboveOrBelow) {
    const QString label = QStringLiteral("8ft. X 4ft. X 25in.");
    const Straight below = buildStraight(144, 72, 10, riserFront(), LabelPlace::Below, label, mirror);
    const QRect b = darkBox(below.tempic, 82, 97);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(b.center().x(), 72, 3);
    EXPECT_EQ(QColor(below.tempic.pixel(50, 30)), QColor(240, 240, 240)); // deck at the top

    const Straight above = buildStraight(144, 72, 10, riserFront(), LabelPlace::Above, label, mirror);
    const QRect a = darkBox(above.tempic, 0, 15);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(a.center().x(), 72, 3);
    EXPECT_LE(a.bottom(), 10);                           // the baseline lies 10 pixels down
    EXPECT_EQ(above.tempic.pixel(0, 15) & 0xFFFFFF, 0u); // the deck's frame starts under the band
    EXPECT_EQ(qRed(above.tempic.pixel(0, 87 + 5)), 200); // the front strip at 15 + 72
}

TEST(StraightRiser, MissingRiserFrontIsANilObjectError) {
    EXPECT_THROW(buildStraight(144, 72, 10, Picture(), LabelPlace::None, {}, mirror), NilObjectException);
}

TEST(AngledRiser, FlatLayoutSizesAndMarker) {
    const Picture side = solid(20, 40, QColor(120, 120, 120));
    const Picture front = solid(60, 20, QColor(90, 90, 90));
    // 8 x 4 ft x 25 in at 22 px per foot: deck 176 x 88, side 6 x 94, front 182 x 10.
    const Picture none = layOutAngled(176, 88, 10, false, false, 0, side, front);
    EXPECT_EQ(none.image().size(), QSize(182, 98));
    EXPECT_FALSE(hasMarker(none));

    const Picture below = layOutAngled(176, 88, 10, false, true, 15, side, front);
    EXPECT_EQ(below.image().size(), QSize(182, 113));
    EXPECT_EQ(below.pixel(91, 105) & 0xFFFFFF, kMarker & 0xFFFFFF);
    EXPECT_EQ(QColor(below.pixel(180, 50)), QColor(120, 120, 120)); // side face right of the deck
    EXPECT_EQ(QColor(below.pixel(180, 93)), QColor(90, 90, 90));    // front face covers its foot

    const Picture above = layOutAngled(176, 88, 10, true, false, 15, side, front);
    EXPECT_EQ(above.pixel(91, 7) & 0xFFFFFF, kMarker & 0xFFFFFF);
    EXPECT_EQ(above.pixel(0, 15) & 0xFFFFFF, 0u); // deck under the band

    // Both flags: laid out for a label below.
    EXPECT_EQ(layOutAngled(176, 88, 10, true, true, 15, side, front).image(), below.image());
    // Above without a band: the deck, drawn after the marker, covers it.
    EXPECT_FALSE(hasMarker(layOutAngled(176, 88, 10, true, false, 0, side, front)));
    EXPECT_THROW(layOutAngled(176, 88, 10, false, false, 0, Picture(), front), NilObjectException);
}

TEST(AngledRiser, SpecsTurnTheLabelBackByTheRisersAngle) {
    struct Case {
        Angle angle;
        const char *annex;
        bool mirrored;
        double rotate;
    };
    const Case cases[] = {{Angle::Minus30, "30", false, 30},
                          {Angle::Minus60, "60", false, 60},
                          {Angle::Plus30, "-30", true, 330},
                          {Angle::Plus60, "-60", true, 300}};
    for (const Case &c : cases) {
        const AngledSpec &s = angledSpec(c.angle);
        EXPECT_EQ(s.annex, QLatin1String(c.annex));
        EXPECT_EQ(s.mirrored, c.mirrored);
        EXPECT_EQ(s.rotate, c.rotate);
        EXPECT_EQ(s.rotate + s.labelRotation, 360.0);
    }
}

TEST(AngledRiser, LabelledBuildFindsTheMarkerStampsTheLabelAndTrims) {
    const Picture side = solid(20, 40, QColor(120, 120, 120));
    const Picture front = solid(60, 20, QColor(90, 90, 90));
    for (Angle angle : {Angle::Minus30, Angle::Minus60, Angle::Plus30, Angle::Plus60}) {
        MarkerPos pos;
        const Angled a = buildAngled(angle, 144, 72, 9.6, false, true, 15,
                                     QStringLiteral("8ft. X 4ft. X 24in."), true, side, front, pos, mirror);
        EXPECT_NE(pos.x, 0);
        EXPECT_NE(pos.y, 0);
        ASSERT_FALSE(a.label.isNull());
        EXPECT_EQ(a.label.Transparent(), 1);
        // Trimmed: every edge row and column holds something that is not pure white.
        const Picture &r = a.riser;
        const auto rowBlank = [&](int y) {
            for (int x = 0; x < r.width(); ++x)
                if (!isWhite(r.pixel(x, y)))
                    return false;
            return true;
        };
        const auto colBlank = [&](int x) {
            for (int y = 0; y < r.height(); ++y)
                if (!isWhite(r.pixel(x, y)))
                    return false;
            return true;
        };
        EXPECT_FALSE(rowBlank(0));
        EXPECT_FALSE(rowBlank(r.height() - 1));
        EXPECT_FALSE(colBlank(0));
        EXPECT_FALSE(colBlank(r.width() - 1));
    }
}

TEST(AngledRiser, UnlabelledBuildKeepsItsWhiteCornersAndMirrorsTheOtherWay) {
    const Picture side = solid(20, 40, QColor(120, 120, 120));
    const Picture front = solid(60, 20, QColor(90, 90, 90));
    MarkerPos pos{7, 9};
    const Angled minus =
        buildAngled(Angle::Minus30, 144, 72, 9.6, true, false, 0, {}, false, side, front, pos, mirror);
    EXPECT_EQ(pos.x, 7); // no marker drawn, none found: the old position stays
    EXPECT_EQ(pos.y, 9);
    EXPECT_TRUE(minus.label.isNull());
    EXPECT_TRUE(isWhite(minus.riser.pixel(0, 0)));
    EXPECT_GT(minus.riser.width(), 144 + 5);
    const Angled plus =
        buildAngled(Angle::Plus30, 144, 72, 9.6, true, false, 0, {}, false, side, front, pos, mirror);
    EXPECT_EQ(plus.riser.image().size(), minus.riser.image().size());
    // The side face (lighter grey) lies right of the deck in one and left in the other.
    const auto sideColumn = [](const Picture &p) {
        long sum = 0, n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (QColor(p.pixel(x, y)) == QColor(120, 120, 120))
                    sum += x, ++n;
        return n ? double(sum) / n : -1.0;
    };
    EXPECT_GT(sideColumn(minus.riser), minus.riser.width() / 2.0);
    EXPECT_LT(sideColumn(plus.riser), plus.riser.width() / 2.0);
}

TEST(AngledRiser, MarkerSearchTakesTheLowestRowAndMinus60WhitensEachRowsFirst) {
    Picture p = solid(10, 10, Qt::white);
    p.edit().setPixel(4, 2, kMarker);
    p.edit().setPixel(6, 7, kMarker);
    p.edit().setPixel(8, 7, kMarker);
    MarkerPos pos;
    findMarker(p, pos, false);
    EXPECT_EQ(pos.x, 6);
    EXPECT_EQ(pos.y, 7);
    findMarker(p, pos, true);
    EXPECT_TRUE(isWhite(p.pixel(4, 2)));
    EXPECT_TRUE(isWhite(p.pixel(6, 7)));
    EXPECT_EQ(p.pixel(8, 7) & 0xFFFFFF, kMarker & 0xFFFFFF);
}

TEST(ChoralRiser, CataloguePictureWithOrWithoutItsLabelBand) {
    Picture cat = solid(100, 60, QColor(60, 60, 60));
    cat.edit().setPixel(10, 10, qRgb(255, 255, 255));
    cat.setTransparent(1);
    const Picture plain = buildChoral(cat, {});
    EXPECT_EQ(plain.image().size(), QSize(100, 60));
    const Picture labelled = buildChoral(cat, QStringLiteral("6ft"));
    EXPECT_EQ(labelled.image().size(), QSize(100, 75));
    const QRect text = darkBox(labelled, 60, 75);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(text.center().x(), 50, 3);
    EXPECT_LE(text.bottom(), 72);
    EXPECT_TRUE(isWhite(labelled.pixel(10, 10))); // the catalogue's white stays white
    EXPECT_THROW(buildChoral(Picture(), QStringLiteral("6ft")), NilObjectException);
}

TEST(ChoralRiser, PictureFileBySizeWordAndChoir) {
    struct Case {
        const char *word, *plain, *choir;
    };
    const Case cases[] = {{"6", "choralriser6.png", "smchoir.png"},
                          {"8", "choralriser8.png", "choir.png"},
                          {"2", "choralriser2.png", "choir.png"},
                          {"3", "choralriser3.png", "mchoir.png"}};
    for (const Case &c : cases) {
        EXPECT_EQ(choralFile(QLatin1String(c.word), false), QLatin1String(c.plain));
        EXPECT_EQ(choralFile(QLatin1String(c.word), true), QLatin1String(c.choir));
    }
    EXPECT_TRUE(choralFile(QStringLiteral("5"), false).isEmpty());
}
