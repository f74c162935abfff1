// Curtain adjust mode, raising the curtain, wings, legs and the depth handle.
#include "StageFixture.h"
#include "document/PlotState.h"

#include "catalogue/Catalogue.h"
#include "plot/Curtain.h"

class CurtainTest : public StageTest {
  protected:
    void lowerCurtain(int left, int width) {
        w.plot.hasCurtain = true;
        w.plot.curtain = Picture(width, 75);
        w.plot.curtainLeftHandleX = left;
        w.placeCurtainHandles();
        w.plot.rightWingX = left;
    }
};

TEST_F(CurtainTest, AdjustPlacesTheHandlesAndDoesNothingWithoutACurtain) {
    TA::do_adjust(w);
    EXPECT_FALSE(TA::adjust(w)) << "no curtain, nothing to adjust";
    EXPECT_TRUE(w.curtainDepthHandle->isHidden());

    lowerCurtain(100, 500);
    w.plot.curtainTop = 40; // the curtain hung lower
    w.plot.leftWingX = 570; // where wings hung flush with its right end stand
    TA::do_adjust(w);
    EXPECT_TRUE(TA::adjust(w));
    EXPECT_EQ(w.curtainDepthHandle->x(), 337);
    // Showing the handles is no edit: the wings stay where they hang.
    EXPECT_EQ(w.plot.rightWingX, 100);
    EXPECT_EQ(w.plot.leftWingX, 570);
    EXPECT_EQ(w.curtainLeftHandle->y(), 40);
    EXPECT_EQ(w.curtainRightHandle->y(), 40);
    EXPECT_FALSE(w.curtainDepthHandle->isHidden());
    EXPECT_FALSE(w.curtainLeftHandle->isHidden());
    TA::lose_adjust(w);
    EXPECT_TRUE(w.curtainDepthHandle->isHidden());
    EXPECT_EQ(w.curtainDepthHandle->x(), 337) << "the handles keep their places";
}

TEST_F(CurtainTest, RaisingTheCurtainPutsTheEdgeHandlesBack) {
    lowerCurtain(100, 500);
    TA::losecurtain(w);
    EXPECT_FALSE(w.plot.hasCurtain);
    EXPECT_TRUE(w.plot.curtain.isNull());
    EXPECT_EQ(w.curtainLeftHandle->pos(), QPoint(0, 0));
    EXPECT_EQ(w.curtainRightHandle->x(), 720 - 25);
    EXPECT_EQ(w.plot.leftWingX, 720 - 30);

    lowerCurtain(0, 720);
    w.plot.hasWings = true;
    w.plot.rightLegs = Picture(95, 100);
    w.plot.legCount = 5;
    StageDressing::undress(w.plot, w);
    EXPECT_FALSE(w.plot.hasWings);
    EXPECT_TRUE(w.plot.rightLegs.isNull());
    EXPECT_EQ(w.plot.legCount, 0);
}

TEST_F(CurtainTest, WingsHangFromTheCurtainDepthAndShowOnTheStage) {
    lowerCurtain(0, 720);
    w.plot.curtainTop = 30;
    w.placeCurtainHandles();
    w.plot.hasWings = true;
    TA::do_wings(w);
    const int H = 576 - 153 - 26 - 30;
    EXPECT_EQ(w.plot.rightWing.height(), H);
    EXPECT_EQ(w.plot.leftWing.image().size(), w.plot.rightWing.image().size());
    EXPECT_EQ(w.plot.leftWingX, 720 - w.plot.leftWing.width());
    EXPECT_EQ(w.plot.rightWing.Transparent(), 1);
    // The wing picture shows at its place on the painted stage.
    const QImage img = stage();
    bool painted = false;
    for (int x = 1; x < w.plot.rightWing.width() && !painted; ++x)
        painted = rgb(img, x, 30 + H / 2) != 0xFFFFFFu;
    EXPECT_TRUE(painted);
}

TEST_F(CurtainTest, LegsAreSpacedDownTheStripWithTheGrandeAtItsFoot) {
    lowerCurtain(0, 720);
    w.plot.hasWings = true;
    TA::do_wings(w);
    for (int legno : {4, 7, 1000, -3}) {
        StageDressing::hangLegs(w.plot, w, Plot::current().bandHeight(), legno, false);
        const int H = 576 - 153 - 26;
        ASSERT_EQ(w.plot.rightLegs.image().size(), QSize(95, H));
        const Picture leg = Catalogue::picture("Leg.png");
        const int count = std::clamp(legno, 0, 7);
        int legs = 0;
        for (int i = 1; i < count; ++i) {
            const int y = toInt32(double(H - 66) / count * i);
            legs +=
                (w.plot.rightLegs.pixel(11 + leg.width() / 2, y + leg.height() / 2) & 0xFFFFFF) != 0xFFFFFF;
        }
        EXPECT_EQ(legs, std::max(0, count - 1)) << legno;
    }
    // Painted: the right strip at the curtain's right end, its mirror at the left.
    StageDressing::hangLegs(w.plot, w, Plot::current().bandHeight(), 4, true);
    const QImage img = stage();
    EXPECT_FALSE(TA::legpic_l(w).isNull());
    EXPECT_EQ(TA::legpic_l(w).pixel(0, 10), w.plot.rightLegs.pixel(94, 10));
    TA::lose_legs(w);
    EXPECT_TRUE(w.plot.rightLegs.isNull());
    EXPECT_EQ(w.plot.legCount, 0);
}

TEST_F(CurtainTest, DepthHandleDragRebuildsTheCurtainBetweenTheHandlesWithinZeroTo300) {
    lowerCurtain(0, 720);
    w.curtainDepthHandle->show();
    mouse(w.curtainDepthHandle, QEvent::MouseButtonPress, {12, 10});
    mouse(w.curtainDepthHandle, QEvent::MouseMove, {12, 60});
    EXPECT_EQ(w.curtainDepthHandle->y(), 50);
    EXPECT_EQ(w.plot.curtain.width(), 720);
    mouse(w.curtainDepthHandle, QEvent::MouseMove, {12, 1000});
    EXPECT_EQ(w.curtainDepthHandle->y(), 300);
    // The edge handles (and the legs and wings with them) follow the depth of this very step, as
    // a reopened plot lays them out for the depth it was saved at.
    EXPECT_EQ(w.curtainLeftHandle->y(), 300);
    mouse(w.curtainDepthHandle, QEvent::MouseMove, {12, -2000});
    EXPECT_EQ(w.curtainDepthHandle->y(), 0);
    mouse(w.curtainDepthHandle, QEvent::MouseButtonRelease, {12, -2000});
    EXPECT_FALSE(TA::justed(w));

    // Handles dragged past each other still leave a curtain.
    w.plot.curtainRightHandleX = 0;
    w.plot.curtainLeftHandleX = 300;
    w.placeCurtainHandles();
    mouse(w.curtainDepthHandle, QEvent::MouseButtonPress, {12, 10});
    mouse(w.curtainDepthHandle, QEvent::MouseMove, {12, 20});
    EXPECT_EQ(w.plot.curtain.width(), 1);
    mouse(w.curtainDepthHandle, QEvent::MouseButtonRelease, {12, 20});
    EXPECT_TRUE(TA::justed(w));
    w.curtainDepthHandle->hide();
}

// The one curtain band: as high as its picture, stretched to any width of at least a pixel.
TEST(CurtainBand, StripIsTheWholePictureAtTheAskedWidth) {
    const Picture source = Catalogue::picture(QStringLiteral("curtainold.png"));
    ASSERT_FALSE(source.isNull());
    EXPECT_EQ(Curtain::height(), source.height());
    struct Case {
        int asked, width;
    } cases[] = {{720, 720}, {1000, 1000}, {1, 1}, {0, 1}, {-40, 1}};
    for (const Case &c : cases) {
        const Picture strip = Curtain::strip(c.asked);
        ASSERT_FALSE(strip.isNull()) << c.asked;
        EXPECT_EQ(strip.width(), c.width) << c.asked;
        EXPECT_EQ(strip.height(), source.height()) << c.asked;
    }
    // Stretched, not cut: the band's last column is the picture's last column.
    const Picture same = Curtain::strip(source.width());
    for (int y = 0; y < source.height(); y += 7)
        EXPECT_EQ(same.image().pixel(source.width() - 1, y), source.image().pixel(source.width() - 1, y))
            << y;
}
