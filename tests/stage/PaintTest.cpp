// The rendered stage: frame, band, dividers, grid, selection marks and the stage-size label.
#include "StageFixture.h"
#include "app/PrefsStore.h"

// Paints the stage into an image and compares single pixels with the expected colours, mostly one
// on a mark and one just beside it. The tests set plot fields, item flags and preferences
// directly, call do_grid or do_measure where a grid or label has to be worked out again, and then
// paint. Preferences are shared by the tests, so a setting changed here can reach a later one.
TEST_F(StageTest, FrameBandLineAndDividersFollowTheWindowWidth) {
    const QImage img = stage();
    const int H = 576, B = 153;
    EXPECT_EQ(rgb(img, 0, 300), 0u);
    EXPECT_EQ(rgb(img, 719, 300), 0u);
    EXPECT_EQ(rgb(img, 300, 0), 0u);
    EXPECT_EQ(rgb(img, 300, 575), 0u);
    // The band's top line is at 576 - 153 = 423.
    EXPECT_EQ(rgb(img, 100, H - B), 0u) << "band top line";
    // The dividers cut the width of 720 into four columns of 180.
    for (int x : {180, 360, 540})
        EXPECT_EQ(rgb(img, x, H - B + 50), 0u) << "divider " << x;
    EXPECT_EQ(rgb(img, 100, H - B + 50), 0xFFFFFFu);

    Plot::current().listOff = true;
    const QImage noList = stage();
    EXPECT_EQ(rgb(noList, 100, H - B), 0xFFFFFFu);
    EXPECT_EQ(rgb(noList, 180, H - B + 50), 0xFFFFFFu);
    EXPECT_EQ(rgb(noList, 0, 300), 0u) << "the outer frame stays";
}

TEST_F(StageTest, GridIsLightBlueWithARedCentreCrossAndNoneBelowOnePixel) {
    StageSession::listStyleWithBand(130);
    // Shown as the drawing palette shows it: the grid laid out for the stage as it is.
    w.plot.gridShown = true;
    w.plot.gridStep = 18;
    // The step is set in the plot and also handed to do_grid, which lays out the picture read
    // below.
    w.do_grid(18);
    const QImage img = stage();
    const Picture grid = w.shownGrid().picture;
    ASSERT_FALSE(grid.isNull());
    EXPECT_EQ(grid.width(), 720);
    // The grid stops at the band: 576 - 130 = 446.
    EXPECT_EQ(grid.height(), 446);
    // Lines fall on multiples of 18, here 2 * 18, and 3 * 18 = 54 for the next one. The other
    // coordinate, 100, is no multiple, so just one line is hit.
    EXPECT_EQ(rgb(img, 36, 100), 0x00C8FFu) << "vertical line";
    EXPECT_EQ(rgb(img, 100, 54), 0x00C8FFu) << "horizontal line";
    EXPECT_EQ(rgb(img, 40, 100), 0xFFFFFFu) << "between the lines";
    // 360 is also 20 * 18, so the red cross has to win over the blue line there. The horizontal
    // one is at 446 / 2 = 223.
    EXPECT_EQ(rgb(img, 360, 100), 0xFF0000u) << "red vertical at the centre";
    EXPECT_EQ(rgb(img, 100, 223), 0xFF0000u) << "red horizontal at the centre";

    for (double step : {0.0, 0.5, -18.0}) {
        w.plot.gridStep = step;
        // A step of 0.5 becomes 0 as a whole number, so it gives no grid, just like zero and
        // negative steps.
        w.do_grid(toInt32(step));
        const QImage none = stage();
        EXPECT_TRUE(w.shownGrid().picture.isNull()) << step;
        EXPECT_EQ(rgb(none, 360, 100), 0xFFFFFFu) << step;
    }
}

TEST_F(StageTest, SelectionFrameAndBlueGripDrawInTheirColours) {
    PrefsStore::prefs().selectColor = QColor(255, 0, 0);
    auto sel = addItem(100, 100, 40, 30, "A", QColor(200, 200, 200));
    sel->selected = true;
    auto rs = addItem(300, 100, 40, 30, "B", QColor(200, 200, 200));
    rs->toresize = true;
    const QImage img = stage();
    EXPECT_EQ(rgb(img, 100, 110), 0xFF0000u);
    EXPECT_EQ(rgb(img, 139, 129), 0xFF0000u) << "frame covers x .. x+w-1";
    EXPECT_EQ(rgb(img, 140, 129), 0xFFFFFFu);
    EXPECT_EQ(rgb(img, 120, 115), 0xC8C8C8u);
    // An item in resize mode has the frame even when it is not selected.
    EXPECT_EQ(rgb(img, 300, 110), 0xFF0000u);
    // The grip is the last ten pixels each way, x 330 to 339 and y 120 to 129. One step further
    // in, at (329, 119), the item's own grey shows.
    for (QPoint p : {QPoint(330, 120), QPoint(339, 129), QPoint(335, 125)})
        EXPECT_EQ(rgb(img, p.x(), p.y()), 0x0000FFu) << "grip " << p.x() << "," << p.y();
    EXPECT_EQ(rgb(img, 329, 119), 0xC8C8C8u);
}

// The stage and the item's own drawing calls draw the same marks, whatever the grid and the
// selection colour: the frame in the selection colour, the grip blue, an unseen item nothing.
TEST_F(StageTest, ItemMarksAreTheSameOnTheStageAndFromTheItem) {
    struct Case {
        bool selected, toresize, seen, grid;
        QColor select;
        // Where no mark is drawn the item's grey 0xC8C8C8 is expected, and for an unseen item the
        // white of the stage.
        QRgb frame, grip;
    } cases[] = {
        {false, false, true, false, QColor(255, 0, 0), 0xC8C8C8u, 0xC8C8C8u},
        {true, false, true, false, QColor(255, 0, 0), 0xFF0000u, 0xC8C8C8u},
        {true, true, true, false, QColor(255, 0, 0), 0xFF0000u, 0x0000FFu},
        {true, true, true, true, QColor(255, 0, 0), 0xFF0000u, 0x0000FFu},
        {false, true, true, true, QColor(0, 0, 255), 0x0000FFu, 0x0000FFu},
        {true, true, true, true, QColor(0, 128, 0), 0x008000u, 0x0000FFu},
        {true, true, false, false, QColor(255, 0, 0), 0xFFFFFFu, 0xFFFFFFu},
    };
    auto item = addItem(100, 100, 40, 30, "A", QColor(200, 200, 200));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.selected << c.toresize << c.seen << c.grid << " " << c.select.name().toStdString());
        PrefsStore::prefs().selectColor = c.select;
        w.plot.gridShown = c.grid;
        w.plot.gridStep = 18;
        item->selected = c.selected;
        item->toresize = c.toresize;
        item->seen = c.seen;
        const QImage img = stage();
        EXPECT_EQ(rgb(img, 100, 110), c.frame) << "frame";
        EXPECT_EQ(rgb(img, 135, 125), c.grip) << "grip";
        // Only items with both frame and grip go on to the second comparison.
        if (!c.seen || !c.toresize)
            continue;
        QImage own(720, 576, QImage::Format_RGB32);
        own.fill(Qt::white);
        {
            QPainter g(&own);
            // The item is drawn on bare white with the selection colour passed in, so no grid or
            // other stage part can affect the pixels.
            item->paint(g, w.selectionColour());
        }
        EXPECT_EQ(rgb(own, 100, 110), c.frame) << "item's own frame";
        EXPECT_EQ(rgb(own, 135, 125), c.grip) << "item's own grip";
    }
}

TEST_F(StageTest, StageSizeLabelMeasuresFeetOrMetresAboveTheBand) {
    // At 18 pixels to the foot, 720 gives 40' and the 423 above the band gives 23.5, cut to 23'.
    // In metres these are about 12.2 and 7.2, shown as 12 and 7. The label's top is 20 pixels
    // above the band, 423 - 20 = 403, or 576 - 20 = 556 without one.
    struct Case {
        bool metric;
        int band;
        QString text;
        int top;
    } cases[] = {{false, 153, "Stage area: 40' X 23'", 403},
                 {true, 153, "Stage area: 12m. X 7m.", 403},
                 {false, 0, "Stage area: 40' X 32'", 556}};
    Plot::current().sizeLabelShown = true;
    w.plot.showAs = false;
    for (const Case &c : cases) {
        PrefsStore::prefs().metric = c.metric;
        StageSession::listStyleWithBand(c.band);
        w.do_measure();
        EXPECT_EQ(w.sizeLabelControl->text(), c.text);
        EXPECT_EQ(w.sizeLabelControl->y(), c.top);
        EXPECT_FALSE(w.sizeLabelControl->isHidden());
    }
    Plot::current().sizeLabelShown = false;
    w.do_measure();
    EXPECT_TRUE(w.sizeLabelControl->isHidden());
    // Puts the shared preference back to feet for the tests that follow.
    PrefsStore::prefs().metric = false;
}

// The label shows only while the stage size is to be shown: never an empty white box over the
// grid; the user's own size ("Show as") shows as soon as it is put in.
TEST_F(StageTest, StageSizeLabelHidesWhileTheSizeIsNotShownAndShowsTheUsersSize) {
    Plot::current().sizeLabelShown = false;
    w.plot.showAs = false;
    w.plot.gridShown = true;
    w.plot.gridStep = 18;
    w.do_grid(18);
    w.sizeLabelControl->setText(QString());
    w.sizeLabelControl->move(555, 392);
    w.sizeLabelControl->show(); // as a new window makes it
    w.stageCanvas->update();
    // Nothing has asked for the label to be hidden, so painting the window must do it.
    const QImage screen = onScreen();
    EXPECT_TRUE(w.sizeLabelControl->isHidden());
    // A hidden widget keeps its geometry, so this is still the place where the label stood.
    const QRect place = w.sizeLabelControl->geometry();
    int gridPixels = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            gridPixels += rgb(screen, x, y) == 0x00C8FFu;
    EXPECT_GT(gridPixels, 10) << "the grid shows where the label stood";

    Plot::current().sizeLabelShown = true;
    w.plot.showAs = true;
    w.plot.userSizeText = QStringLiteral("Stage area: 32' X 24'");
    w.sizeLabelControl->hide(); // hidden while the size was off
    // This call must both set the text and show the label again; the paint after it must not hide
    // it.
    w.do_usersize();
    EXPECT_FALSE(w.sizeLabelControl->isHidden());
    EXPECT_EQ(w.sizeLabelControl->text(), w.plot.userSizeText);
    (void)onScreen();
    EXPECT_FALSE(w.sizeLabelControl->isHidden());

    Plot::current().sizeLabelShown = false;
    w.plot.showAs = false;
    w.do_measure();
    EXPECT_TRUE(w.sizeLabelControl->isHidden());
}
