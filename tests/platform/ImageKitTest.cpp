/*
 * Exercises trimming, scaling, turning, mirroring and sharpening on small drawn images whose
 * expected sizes and colours can be worked out by hand. A kit is built from an image or a picture,
 * its operations change it in place so that successive calls add up, and CopyPicture takes out the
 * result for checking. The last test goes one step further and draws the results see-through on a
 * coloured floor, because blending done while resampling only shows as a fringe there.
 */
#include "platform/ImageKit.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(200, 0, 0);
const QRgb kBlue = qRgb(0, 0, 200);

// 10 × 8 white, a 3 × 2 red block at (4, 3), a blue marker at the top-left corner.
QImage sampleImage(bool marker = true) {
    QImage img(10, 8, QImage::Format_RGB32);
    img.fill(kWhite);
    for (int y = 3; y < 5; ++y)
        for (int x = 4; x < 7; ++x)
            img.setPixel(x, y, kRed);
    // The marker widens the area that differs from white: with it a trim must keep the corner,
    // without it only the block is left.
    if (marker)
        img.setPixel(0, 0, kBlue);
    return img;
}

// Drops the alpha byte. qRgb sets that byte to 255, so expected colours have to be masked with
// 0xFFFFFF as well before they are compared.
QRgb at(const Picture &p, int x, int y) {
    return p.pixel(x, y) & 0xFFFFFF;
}

TEST(ImageKit, TrimCutsTheBackgroundBorderToTheSubject) {
    ImageKit kit{Picture(sampleImage(false))};
    kit.trim(Qt::white, 0);
    const Picture p = kit.CopyPicture();
    ASSERT_EQ(p.width(), 3);
    ASSERT_EQ(p.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(at(p, x, y), kRed & 0xFFFFFF);
}

// The box around everything that isn't white runs from the marker at (0, 0) to the block's last
// pixel at (6, 4), hence 7 × 5. Had the corner's blue been taken as background, the white would
// have counted as subject.
TEST(ImageKit, TrimUsesTheGivenColourNotTheCorner) {
    ImageKit kit{sampleImage(true)}; // the corner pixel is blue, the background white
    kit.trim(Qt::white, 0);
    const Picture p = kit.CopyPicture();
    EXPECT_EQ(p.width(), 7);
    EXPECT_EQ(p.height(), 5);
    EXPECT_EQ(at(p, 0, 0), kBlue & 0xFFFFFF);
}

TEST(ImageKit, TrimFuzzDecidesWhatCountsAsBackground) {
    QImage img = sampleImage(false);
    // Five steps off white in each channel. With fuzz 0 it belongs to the subject, so the box runs
    // from (1, 1) to (6, 4), which is 6 × 4; fuzz 12 covers the difference and only the 3 × 2
    // block remains.
    img.setPixel(1, 1, qRgb(250, 250, 250));
    {
        ImageKit exact{img};
        exact.trim(Qt::white, 0); // only exact white is background
        EXPECT_EQ(exact.width(), 6);
        EXPECT_EQ(exact.height(), 4);
    }
    {
        ImageKit fuzzy{img};
        fuzzy.trim(Qt::white, 12);
        EXPECT_EQ(fuzzy.width(), 3);
        EXPECT_EQ(fuzzy.height(), 2);
    }
    {
        // Nothing but background: the trim leaves one pixel rather than an empty picture.
        QImage blank(5, 5, QImage::Format_RGB32);
        blank.fill(kWhite);
        ImageKit all{blank};
        all.trim(Qt::white, 0);
        EXPECT_EQ(all.CopyPicture().width(), 1);
        EXPECT_EQ(all.CopyPicture().height(), 1);
    }
}

TEST(ImageKit, ScalesToAGeometry) {
    // All start from 10 × 8. With "!" the size is taken literally, even if the proportions change.
    // Without it the picture is fitted inside the box: 80x48 allows factors 8 and 6, the smaller
    // one wins, and the result is 60 × 48.
    struct Case {
        const char *geometry;
        int w, h;
    } cases[] = {
        {"5x4!", 5, 4},
        {"50%", 5, 4},
        {"80x48", 60, 48},
        {"20x4!", 20, 4},
    };
    for (const auto &c : cases) {
        ImageKit kit{sampleImage()};
        kit.scale(QString::fromLatin1(c.geometry));
        const Picture p = kit.CopyPicture();
        EXPECT_EQ(p.width(), c.w) << c.geometry;
        EXPECT_EQ(p.height(), c.h) << c.geometry;
    }
    ImageKit exact{sampleImage()};
    exact.scale(3, 7);
    EXPECT_EQ(exact.width(), 3);
    EXPECT_EQ(exact.height(), 7);
    exact.scale(0, 0); // never empty
    EXPECT_EQ(exact.width(), 1);
    EXPECT_EQ(exact.height(), 1);

    ImageKit bad{sampleImage()};
    EXPECT_THROW(bad.scale(QStringLiteral("not a geometry")), ImageKitError);
}

TEST(ImageKit, RotatesFlipsAndFlops) {
    {
        ImageKit kit{sampleImage()};
        kit.rotate(90); // clockwise: the top-left corner goes to the top-right
        const Picture p = kit.CopyPicture();
        ASSERT_EQ(p.width(), 8);
        ASSERT_EQ(p.height(), 10);
        EXPECT_EQ(at(p, 7, 0), kBlue & 0xFFFFFF);
    }
    {
        ImageKit kit{sampleImage()};
        kit.rotate(45); // grows, with white corners
        const Picture p = kit.CopyPicture();
        EXPECT_GT(p.width(), 10);
        EXPECT_GT(p.height(), 8);
        EXPECT_EQ(at(p, 0, 0), kWhite & 0xFFFFFF);
        EXPECT_EQ(at(p, p.width() - 1, p.height() - 1), kWhite & 0xFFFFFF);
    }
    {
        ImageKit kit{sampleImage()};
        kit.flip();
        const Picture p = kit.CopyPicture();
        EXPECT_EQ(at(p, 0, 7), kBlue & 0xFFFFFF);
        // Row y moves to 7 - y, so the block's row 3 is looked for in row 4; column 5 lies inside
        // the block.
        EXPECT_EQ(at(p, 5, 7 - 3), kRed & 0xFFFFFF);
    }
    {
        ImageKit kit{sampleImage()};
        kit.flop();
        const Picture p = kit.CopyPicture();
        EXPECT_EQ(at(p, 9, 0), kBlue & 0xFFFFFF);
        EXPECT_EQ(at(p, 9 - 4, 3), kRed & 0xFFFFFF);
    }
}

TEST(ImageKit, CopiesPixelsBackUnchangedAndSharpenKeepsTheSize) {
    const QImage img = sampleImage();
    // Both sides pass through Picture, so whatever it does to an image's format cannot make them
    // differ.
    EXPECT_EQ(ImageKit(img).CopyPicture().image(), Picture(img).image());
    EXPECT_TRUE(ImageKit(Picture()).CopyPicture().isNull());

    ImageKit tiny{img}; // smaller than the kernel: left as it is
    tiny.sharpen(0, 1);
    EXPECT_EQ(tiny.CopyPicture().image(), Picture(img).image());

    ImageKit big{ImageKit(img).CopyPicture()};
    big.scale(40, 32);
    // Taken before sharpening, as the kit itself is changed in place.
    const Picture before = big.CopyPicture();
    big.sharpen(0, 1);
    EXPECT_EQ(big.width(), 40);
    EXPECT_EQ(big.height(), 32);
    EXPECT_NE(big.CopyPicture().image(), before.image());
}

// The kit on Qt's images gives what the program relied on from the old library: a turned
// picture keeps its subject whole and centred, a half turn and two quarter turns agree, and
// sharpening raises the contrast at an edge without moving it.
TEST(ImageKit, TurnsKeepTheSubjectAndSharpenRaisesEdges) {
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(kWhite);
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 30; ++x)
            img.setPixel(x, y, kRed);
    {
        // Compared pixel for pixel, so quarter turns may not resample or blend anything.
        ImageKit half{img}, quarters{img};
        half.rotate(180);
        quarters.rotate(90);
        quarters.rotate(90);
        EXPECT_EQ(half.CopyPicture().image(), quarters.CopyPicture().image());
        ImageKit back{img};
        back.rotate(-90);
        back.rotate(90);
        EXPECT_EQ(back.CopyPicture().image(), Picture(img).image());
    }
    {
        ImageKit turned{img};
        // Expected width is 40 · cos 30° + 20 · sin 30° = 34.6 + 10, about 44.6; height is 20 +
        // 17.3, about 37.3.
        turned.rotate(30);
        // The bounding box of the turned rectangle, to the pixel.
        EXPECT_NEAR(turned.width(), 40 * std::cos(M_PI / 6) + 20 * 0.5, 1.0);
        EXPECT_NEAR(turned.height(), 40 * 0.5 + 20 * std::cos(M_PI / 6), 1.0);
        const Picture p = turned.CopyPicture();
        EXPECT_EQ(at(p, p.width() / 2, p.height() / 2), kRed & 0xFFFFFF) << "the subject stays in the middle";
        // With fuzz 0 this narrows the picture only if the filled-in corners are exactly white.
        // The copy in p still has the untrimmed width.
        turned.trim(Qt::white, 0);
        EXPECT_LT(turned.width(), p.width());
    }
    {
        // Two flat greys meeting between columns 9 and 10. Columns 2 and 17 are far enough from
        // the edge to keep their values.
        QImage soft(20, 20, QImage::Format_RGB32);
        soft.fill(qRgb(100, 100, 100));
        for (int y = 0; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                soft.setPixel(x, y, qRgb(160, 160, 160));
        ImageKit kit{soft};
        kit.sharpen(0, 1);
        const Picture p = kit.CopyPicture();
        EXPECT_LT(qRed(p.pixel(9, 10)), 100) << "the dark side of the edge darker";
        EXPECT_GT(qRed(p.pixel(10, 10)), 160) << "the light side lighter";
        EXPECT_EQ(qRed(p.pixel(2, 10)), 100) << "flat areas unchanged";
        EXPECT_EQ(qRed(p.pixel(17, 10)), 160);
    }
}

} // namespace

// A picture scaled or turned and then drawn see-through on a coloured floor: no pixel of the
// result is lighter than both the floor and the picture, so no light fringe rings the subject.
TEST(ImageKit, ScaledAndTurnedPicturesLeaveNoLightFringeOnAColouredFloor) {
    const QRgb subject = qRgb(150, 20, 20);
    const QRgb floorColour = qRgb(40, 90, 40);
    // qGray gives 64 for the subject and 65 for the floor, so the limit is 65, while leftover
    // white would push a pixel well above it.
    const int lightest = std::max(qGray(subject), qGray(floorColour));
    // A disc: its edge meets the white ground at every angle.
    QImage img(60, 44, QImage::Format_RGB32);
    img.fill(kWhite);
    {
        // Without antialiasing the source holds just two colours, so in-between shades can only
        // come from the kit. The scope ends the painter before the image is used.
        QPainter g(&img);
        g.setRenderHint(QPainter::Antialiasing, false);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(subject));
        g.drawEllipse(8, 6, 44, 32);
    }
    struct Case {
        const char *name;
        std::function<void(ImageKit &)> apply;
    } const cases[] = {
        {"reduced to the stage", [](ImageKit &k) { k.scale(48, 35); }},
        {"enlarged", [](ImageKit &k) { k.scale(107, 79); }},
        {"half by geometry", [](ImageKit &k) { k.scale(QStringLiteral("50%")); }},
        {"turned", [](ImageKit &k) { k.rotate(30); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageKit kit{img};
        c.apply(kit);
        Picture pic = kit.CopyPicture();
        // Makes drawOn leave out the white ground; otherwise the white would cover the floor and
        // count as fringe.
        pic.setTransparent(1);
        QImage floor(pic.width(), pic.height(), QImage::Format_RGB32);
        floor.fill(floorColour);
        {
            QPainter g(&floor);
            pic.drawOn(g, 0, 0);
        }
        int subjectPixels = 0, fringe = 0;
        for (int y = 0; y < floor.height(); ++y)
            for (int x = 0; x < floor.width(); ++x) {
                const QRgb p = floor.pixel(x, y);
                subjectPixels += p != (floorColour | 0xFF000000u);
                fringe += qGray(p) > lightest;
            }
        // Guards against an empty drawing passing the fringe check. Even at half size the disc
        // covers roughly 276 pixels.
        EXPECT_GT(subjectPixels, 100) << "the subject is drawn";
        EXPECT_EQ(fringe, 0) << "pixels lighter than both floor and picture";
    }
}
