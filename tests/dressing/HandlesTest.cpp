// Dragging the curtain's ends: plain drags keep the handles in the window and 250 pixels
// apart; Shift moves both ends about the middle.
#include "DressingFixture.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"

class HandlesTest : public DressingTest {
  protected:
    // The curtain down over the bare stage, in adjust mode, with the handles at r and l.
    void adjustAt(int r, int l) {
        CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
        CommandDispatch::run(QStringLiteral("CurtainWings"));
        CommandDispatch::run(QStringLiteral("CurtainAdjust"));
        w->plot.curtainLeftHandleX = r;
        w->plot.curtainRightHandleX = l;
        w->placeCurtainHandles();
        PlotState::markSaved();
    }
};

TEST_F(HandlesTest, PlainDragsStopAtTheirLimits) {
    struct Case {
        const char *what;
        bool right; // drag curtainLeftHandle (the left end) when true... named after the wing it carries
        int r, l, dx;
        int wantR, wantL;
    } cases[] = {
        {"curtainLeftHandle past the left edge", true, 10, 695, -40, 0, 695},
        {"curtainLeftHandle too near curtainRightHandle", true, 100, 400, 80, 150, 400},
        {"curtainLeftHandle 260 apart", true, 100, 400, 40, 140, 400},
        {"curtainRightHandle past the right edge", false, 0, 680, 40, 0, 695},
        {"curtainRightHandle too near curtainLeftHandle", false, 100, 400, -100, 100, 350},
        {"curtainRightHandle freely", false, 100, 500, -50, 100, 450},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        adjustAt(c.r, c.l);
        dragHandle(c.right ? w->curtainLeftHandle : w->curtainRightHandle, c.dx);
        EXPECT_EQ(w->curtainLeftHandle->x(), c.wantR);
        EXPECT_EQ(w->curtainRightHandle->x(), c.wantL);
        EXPECT_EQ(w->plot.rightWingX, c.wantR);
        EXPECT_EQ(w->plot.leftWingX, c.wantL - 7);
        // The curtain picture spans the ends where the step left them.
        EXPECT_EQ(w->plot.curtain.width(), c.wantL - c.wantR + 25);
        EXPECT_EQ(w->plot.curtain.height(), 75);
        EXPECT_EQ(w->curtainDepthHandle->x(), int(c.wantR + (c.wantL + 25 - c.wantR) / 2.0 - 12.5))
            << "centred over the curtain";
        EXPECT_TRUE(PlotState::changed());
    }
}

TEST_F(HandlesTest, ShiftDragMovesBothEndsAboutTheMiddle) {
    adjustAt(0, 695);
    const int depthLeft = w->curtainDepthHandle->x();
    dragHandle(w->curtainLeftHandle, 10, Qt::ShiftModifier);
    EXPECT_EQ(w->plot.curtain.width(), 700);
    EXPECT_EQ(w->curtainLeftHandle->x(), 10);
    EXPECT_EQ(w->curtainRightHandle->x(), 685);
    EXPECT_EQ(w->plot.curtain.Transparent(), 1);
    EXPECT_EQ(w->curtainDepthHandle->x(), depthLeft) << "the depth handle stays";

    dragHandle(w->curtainRightHandle, 5, Qt::ShiftModifier);
    EXPECT_EQ(w->plot.curtain.width(), 710);
    EXPECT_EQ(w->curtainRightHandle->x(), 690);
    EXPECT_EQ(w->curtainLeftHandle->x(), 5);
}

// A Shift drag keeps the plain drag's limits: both handles inside the window and their left
// edges at least 250 pixels apart (a curtain at least 275 wide), however far it goes.
TEST_F(HandlesTest, ShiftDragStopsAtThePlainDragsLimits) {
    struct Case {
        const char *what;
        bool right; // drag curtainLeftHandle (the curtain's left end)
        int dx;
        int wantR, wantL, wantWidth;
    } cases[] = {
        {"curtainLeftHandle inwards past the other end", true, 500, 222, 473, 276},
        {"curtainRightHandle inwards past the other end", false, -500, 222, 473, 276},
        {"curtainLeftHandle outwards past the window's edge", true, -40, 0, 695, 720},
        {"curtainRightHandle outwards past the window's edge", false, 40, 0, 695, 720},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        adjustAt(0, 695);
        dragHandle(c.right ? w->curtainLeftHandle : w->curtainRightHandle, c.dx, Qt::ShiftModifier);
        EXPECT_EQ(w->curtainLeftHandle->x(), c.wantR);
        EXPECT_EQ(w->curtainRightHandle->x(), c.wantL);
        EXPECT_EQ(w->plot.curtain.width(), c.wantWidth);
        EXPECT_GE(w->curtainRightHandle->x() - w->curtainLeftHandle->x(), 250);
        EXPECT_LE(w->curtainRightHandle->x() + w->curtainRightHandle->width(), w->stageCanvas->width());
        EXPECT_GE(w->curtainLeftHandle->x(), 0);
    }
}

TEST_F(HandlesTest, AStillStepOnlyResetsTheWingPlaces) {
    adjustAt(100, 500);
    const qint64 key = w->plot.curtain.image().cacheKey();
    w->plot.leftWingX = 0;
    dragHandle(w->curtainRightHandle, 0);
    EXPECT_EQ(w->plot.curtain.image().cacheKey(), key);
    EXPECT_EQ(w->plot.rightWingX, 100);
    EXPECT_EQ(w->plot.leftWingX, 493);
}

TEST_F(HandlesTest, ReleasingTheLeftEndAwayFromTheEdgeKeepsTheUsersCurtain) {
    adjustAt(0, 695);
    dragHandle(w->curtainLeftHandle, -5);
    EXPECT_FALSE(TA::justed(*w)) << "released at 0";
    dragHandle(w->curtainLeftHandle, 1);
    EXPECT_EQ(w->curtainLeftHandle->x(), 1);
    EXPECT_TRUE(TA::justed(*w));
    // From now on the curtain keeps its width when the window is resized.
    dragHandle(w->curtainRightHandle, -100);
    const int width = w->plot.curtain.width();
    w->setStageSize(900, 600);
    EXPECT_EQ(w->plot.curtain.width(), width);
    EXPECT_EQ(w->curtainRightHandle->x(), 595) << "the right end no longer follows the window";
    EXPECT_EQ(w->curtainDepthHandle->x(), int(1 + (595 + 25 - 1) / 2.0 - 12.5));
}

// Releasing the right end over a composed floor puts the floor back without the strip.
TEST_F(HandlesTest, ReleasingTheRightEndRecomposesTheFloor) {
    w->plot.floor = floorPicture(400, 200);
    w->plot.hasFloor = true;
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    ASSERT_FALSE(w->plot.floorWithCurtain.isNull());
    const int h = w->plot.floorWithCurtain.height();
    TA::do_adjust(*w);
    // The curtain's ends lie inside the floor's: the new picture is the floor's width.
    const int X = w->plot.rightWingX; // 130: the floor's left edge is X + 30
    w->plot.rightWingX = X + 40;
    w->plot.leftWingX = X + 300;
    mouse(w->curtainRightHandle, QEvent::MouseButtonPress, QPoint(5, 5));
    mouse(w->curtainRightHandle, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_TRUE(TA::justed(*w));
    EXPECT_EQ(w->plot.floorWithCurtain.width(), 400);
    EXPECT_EQ(w->plot.floorWithCurtain.height(), h);
    EXPECT_EQ(w->stageCanvas->Backdrop().image().cacheKey(), w->plot.backdrop.image().cacheKey());
    // Out of adjust mode, the strip above the floor is empty now.
    CommandDispatch::run(QStringLiteral("CurtainAdjust"));
    const QImage stage = TA::render(*w);
    const int left = 720 / 2 - 400 / 2;
    const int top = (576 - 153) / 2 - h / 2;
    EXPECT_EQ(rgb(stage, left + 100, top + 10), 0xFFFFFFu);
    EXPECT_EQ(rgb(stage, left + 100, top + curtainHeight() + 10), qRgb(150, 110, 70) & 0xFFFFFF);
}

TEST_F(HandlesTest, HandlesPaintTheirPictures) {
    adjustAt(0, 695);
    const QImage r = w->curtainLeftHandle->grab().toImage();
    const QImage l = w->curtainRightHandle->grab().toImage();
    const Picture rw = Catalogue::picture(QStringLiteral("adjrw.png"));
    const Picture lw = Catalogue::picture(QStringLiteral("adjlw.png"));
    ASSERT_FALSE(rw.isNull());
    ASSERT_FALSE(lw.isNull());
    EXPECT_EQ(r.pixel(rw.width() / 2, rw.height() / 2) & 0xFFFFFF,
              rw.pixel(rw.width() / 2, rw.height() / 2) & 0xFFFFFF);
    const int lx = 25 - lw.width();
    EXPECT_EQ(l.pixel(lx + lw.width() / 2, lw.height() / 2) & 0xFFFFFF,
              lw.pixel(lw.width() / 2, lw.height() / 2) & 0xFFFFFF);
}
