// The generator's picture pipeline: view turns, edge clean-up, crop, captions.
#include "core_render.h"

#include <gtest/gtest.h>

using namespace art;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

// A 30 x 18 dark box with a red 2 x 2 mark at its front-left corner (bottom-left).
Drawing markedBox() {
    Drawing d;
    d.size = QSizeF(30, 18);
    d.paint = [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(0, 0, 30, 18), QColor(60, 60, 60));
        p.fillRect(QRectF(0, 16, 2, 2), QColor(200, 0, 0));
    };
    return d;
}

// Centre of the red mark, in picture pixels.
QPointF redMark(const QImage &img) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qRed(img.pixel(x, y)) > 150 && qGreen(img.pixel(x, y)) < 80) {
                sx += x;
                sy += y;
                ++n;
            }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

int countFaintFringe(const QImage &img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (p != kWhite && qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250)
                ++n;
        }
    return n;
}

} // namespace

TEST(ViewTurn, AnglesFollowTheViewNames) {
    const struct {
        const char *view;
        double angle;
    } cases[] = {{"front", 0},  {"L", 90},       {"LA", 45},       {"R", -90}, {"RA", -45},
                 {"Back", 180}, {"BackLA", 135}, {"BackRA", -135}, {"mix", 0}, {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(viewAngle(QString::fromLatin1(c.view)), c.angle) << c.view;
}

TEST(ViewTurn, QuarterTurnsAreExactAndReversible) {
    QImage img(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, qRgb(x * 50, y * 50, 7));
    const QImage once = turnQuarters(img, 1).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(once.size(), QSize(2, 3));
    EXPECT_EQ(once.pixel(1, 0), img.pixel(0, 0)); // top-left goes to top-right when turned clockwise
    EXPECT_EQ(turnQuarters(turnQuarters(img, 1), 3).convertToFormat(QImage::Format_RGB32), img);
    EXPECT_EQ(turnQuarters(turnQuarters(img, 2), 2).convertToFormat(QImage::Format_RGB32), img);
}

TEST(ViewTurn, EachViewFacesItsWay) {
    // The mark sits at the front-left; where it lands shows which way the picture faces.
    const struct {
        double angle;
        QSize size;
        bool markLeft, markTop;
    } cases[] = {
        {0, {30, 18}, true, false},    // front: faces down
        {90, {18, 30}, true, true},    // L: faces left, its front-left is at the top-left
        {-90, {18, 30}, false, false}, // R: faces right
        {180, {30, 18}, false, true},  // back: faces up
    };
    for (const auto &c : cases) {
        const QImage img = renderDrawing(markedBox(), c.angle, 1.0, true);
        EXPECT_EQ(img.size(), c.size) << c.angle;
        const QPointF m = redMark(img);
        EXPECT_EQ(m.x() < img.width() / 2.0, c.markLeft) << c.angle;
        EXPECT_EQ(m.y() < img.height() / 2.0, c.markTop) << c.angle;
    }
}

TEST(ViewTurn, AngledViewsAreCroppedAndFreeOfFringe) {
    for (double angle : {45.0, -45.0, 135.0, -135.0}) {
        const QImage img = renderDrawing(markedBox(), angle, 1.0, true);
        // A 30 x 18 box turned by 45 degrees spans (30 + 18) / sqrt 2 on each side.
        EXPECT_NEAR(img.width(), 33.9, 1.5) << angle;
        EXPECT_NEAR(img.height(), 33.9, 1.5) << angle;
        EXPECT_EQ(countFaintFringe(img), 0) << angle;
        EXPECT_NE(img.pixel(img.width() / 2, img.height() / 2), kWhite) << angle;
    }
}

TEST(CleanUp, GroundAndSubjectPixels) {
    QImage drawing(5, 1, QImage::Format_ARGB32_Premultiplied);
    drawing.setPixel(0, 0, qRgba(0, 0, 0, 0));         // untouched ground
    drawing.setPixel(1, 0, qRgba(0, 0, 0, 3));         // faint edge fringe: 252 on white
    drawing.setPixel(2, 0, qRgba(0, 0, 0, 128));       // real antialiased edge
    drawing.setPixel(3, 0, qRgba(255, 255, 255, 255)); // pure white inside the subject
    drawing.setPixel(4, 0, qRgba(252, 251, 246, 255)); // a near-white fill (white keys)
    const QImage out = cleanOntoWhite(drawing);
    EXPECT_EQ(out.pixel(0, 0), kWhite);
    EXPECT_EQ(out.pixel(1, 0), kWhite);
    EXPECT_EQ(out.pixel(2, 0), qRgb(127, 127, 127));
    EXPECT_EQ(out.pixel(3, 0), qRgb(254, 254, 254));
    EXPECT_EQ(out.pixel(4, 0), qRgb(252, 251, 246));
}

TEST(Crop, TightToSubjectAndNeverUnderSixteen) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(kWhite);
    for (int y = 5; y < 25; ++y)
        for (int x = 3; x < 33; ++x)
            img.setPixel(x, y, qRgb(10, 10, 10));
    EXPECT_EQ(subjectBounds(img), QRect(3, 5, 30, 20));
    EXPECT_EQ(cropToSubject(img).size(), QSize(30, 20));

    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(kWhite);
    small.setPixel(10, 10, qRgb(0, 0, 0));
    const QImage padded = cropToSubject(small);
    EXPECT_EQ(padded.size(), QSize(16, 16));
    EXPECT_EQ(subjectBounds(padded).size(), QSize(1, 1));

    QImage blank(20, 20, QImage::Format_RGB32);
    blank.fill(kWhite);
    EXPECT_TRUE(subjectBounds(blank).isEmpty());
    EXPECT_EQ(cropToSubject(blank).size(), QSize(20, 20));
}

TEST(Captions, StayUprightAtTheTurnedPoint) {
    Drawing d;
    d.size = QSizeF(40, 20);
    d.paint = [](QPainter &p) { p.fillRect(QRectF(0, 0, 40, 20), QColor(120, 134, 152)); };
    d.captions.push_back({QPointF(30, 10), QStringLiteral("DI")});
    // At 1x the caption is the 5-pixel font: "DI" is 7 x 5 px of black ink, in every view.
    for (double angle : {0.0, 90.0, 45.0, 180.0}) {
        const QImage img = renderDrawing(d, angle, 1.0, true);
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == qRgb(0, 0, 0))
                    ink |= QRect(x, y, 1, 1);
        EXPECT_EQ(ink.size(), QSize(7, 5)) << angle;
        if (angle == 90.0) { // the caption's point was right of centre; turned, it is below it
            EXPECT_GT(ink.center().y(), img.height() / 2) << angle;
        }
    }
}

TEST(FixedSize, InterfacePicturesKeepTheirCanvas) {
    Drawing d;
    d.size = QSizeF(28, 28);
    d.paint = [](QPainter &p) { p.fillRect(QRectF(4, 4, 20, 20), QColor(0, 0, 0)); };
    const QImage img = renderDrawing(d, 0, 1.0, false);
    EXPECT_EQ(img.size(), QSize(28, 28));
    EXPECT_EQ(img.pixel(0, 0), kWhite);
}
