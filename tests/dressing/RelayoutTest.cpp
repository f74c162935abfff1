// Resizing the window lays the stage out again: items by their lock rules, the curtain,
// the floor and the stage-size texts.
#include "DressingFixture.h"
#include "app/PrefsStore.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"

TEST_F(DressingTest, ResizeMovesItemsByTheirLockRules) {
    struct Case {
        const char *what;
        bool right, bottom, h, v;
        QPoint want; // at a stage of 901 x 700
    } cases[] = {
        {"right", true, false, false, false, {901 - 100, 50}},
        {"bottom", false, true, false, false, {200, 700 - 80}},
        {"horizontal wins over right", true, false, true, false, {450, 50}},
        {"vertical wins over bottom", false, true, false, true, {200, 175}},
        {"none", false, false, false, false, {200, 50}},
    };
    std::vector<InstrumentPtr> items;
    for (const Case &c : cases) {
        auto it = std::make_shared<StageItem>();
        it->p = Picture(20, 20);
        it->left = 200;
        it->top = 50;
        it->width = it->height = 20;
        it->LockRight = c.right;
        it->LockR = 100;
        it->LockBottom = c.bottom;
        it->LockB = 80;
        it->lockH = c.h;
        it->centered = 0.5;
        it->LockV = c.v;
        it->middle = 0.25;
        Plot::current().items.push_back(it);
        items.push_back(it);
    }
    w->setStageSize(901, 700);
    ASSERT_EQ(w->stageCanvas->size(), QSize(901, 700));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(QPoint(items[i]->left, items[i]->top), cases[i].want) << cases[i].what;
    EXPECT_TRUE(PlotState::changed());
}

TEST_F(DressingTest, ResizeStretchesAnUntouchedCurtainWithItsWingsAndLegs) {
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    CommandDispatch::run(QStringLiteral("Legsfive"));
    CommandDispatch::run(QStringLiteral("CurtainAdjust"));
    w->setStageSize(1000, 600);
    EXPECT_FALSE(TA::adjust(*w)) << "a resize ends adjust mode";
    EXPECT_EQ(w->plot.curtain.width(), 1000);
    EXPECT_EQ(w->curtainRightHandle->x(), 1000 - 25);
    EXPECT_EQ(w->curtainDepthHandle->x(), 487); // 500 - 12.5, the fraction dropped
    EXPECT_EQ(w->plot.rightWingX, 0);
    EXPECT_EQ(w->plot.leftWingX, 1000 - w->plot.leftWing.width())
        << "the wings are hung again at the new end";
    EXPECT_EQ(w->plot.legCount, 6);
    // The legs strip stands at the new right end of the curtain.
    const QImage stage = TA::render(*w);
    const QImage strip = w->plot.rightLegs.drawable();
    int matched = 0;
    for (int y = 0; y < strip.height(); y += 7)
        for (int x = 0; x < strip.width(); x += 5)
            if ((strip.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF &&
                rgb(stage, 1000 - 95 + x, w->curtainDepthHandle->y() + y) == (strip.pixel(x, y) & 0xFFFFFF))
                ++matched;
    EXPECT_GT(matched, 20);
}

TEST_F(DressingTest, ResizeRecentresTheFloorAndItsStairs) {
    app->L2S = true;
    w->plot.floor = floorPicture(400, 200);
    w->plot.hasFloor = true;
    app->document.plot.floorSizeWidth = QStringLiteral("22");
    app->document.plot.floorSizeDepth = QStringLiteral("11");
    Plot::current().sizeLabelShown = true;
    struct Stair {
        const char *nom;
        QPoint want; // X = 300, Y = 173 at 1000 x 699 with a band of 153
    } stairs[] = {{"StairsR", {300 + 10, 173 + 20}},
                  {"StairsBack", {300 + 10, 173 - 20}},
                  {"StairsL", {300 - 10, 173 + 20}},
                  {"Stairs2", {300 - 10, 173 + 20}}};
    std::vector<InstrumentPtr> items;
    for (const Stair &s : stairs) {
        auto it = std::make_shared<StageItem>();
        it->p = Picture(10, 10);
        it->label = QString::fromLatin1(s.nom);
        it->stair = true;
        it->stairleft = 10;
        it->stairtop = 20;
        Plot::current().items.push_back(it);
        items.push_back(it);
    }
    w->setStageSize(1000, 699);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(QPoint(items[i]->left, items[i]->top), stairs[i].want) << stairs[i].nom;
    EXPECT_EQ(w->plot.floorTop, 173);
    const QImage stage = TA::render(*w);
    EXPECT_EQ(rgb(stage, 300 + 5, 173 + 5), qRgb(150, 110, 70) & 0xFFFFFF);
    EXPECT_EQ(rgb(stage, 300 - 5, 173 + 5), 0xFFFFFFu);
    EXPECT_EQ(w->sizeLabelControl->text(), QStringLiteral("Stage area: 22' X 11'"));

    // Stairs unlocked stay where they are.
    CommandDispatch::run(QStringLiteral("StairsUnlock"));
    EXPECT_FALSE(app->L2S);
    const QPoint was(items[0]->left, items[0]->top);
    w->setStageSize(800, 699);
    EXPECT_EQ(QPoint(items[0]->left, items[0]->top), was);
}

TEST_F(DressingTest, StageSizeTextsFollowTheWindow) {
    QStringList readouts;
    TA::sizeReadout(*w) = [&](const QString &text) { readouts << text; };
    Plot::current().sizeLabelShown = true;
    w->setStageSize(725, 576);
    ASSERT_FALSE(readouts.isEmpty());
    const QChar cr(13);
    EXPECT_EQ(readouts.last(), QStringLiteral("Stage area: ") + cr + "40 feet wide" + cr + "23 feet deep");
    EXPECT_EQ(w->sizeLabelControl->text(), QStringLiteral("Stage area: 40' X 23'"));

    PrefsStore::prefs().metric = true;
    TA::readoutSilenced(*w) = true;
    readouts.clear();
    w->layOutForSize(false);
    TA::readoutSilenced(*w) = false;
    EXPECT_TRUE(readouts.isEmpty()) << "squelched";
    EXPECT_EQ(w->sizeLabelControl->text(), QStringLiteral("Stage area: 12m. X 7m."));

    Plot::current().sizeLabelShown = false;
    w->sizeLabelControl->setText(QStringLiteral("kept"));
    w->layOutForSize(false);
    EXPECT_EQ(w->sizeLabelControl->text(), QStringLiteral("kept"));
}

// Painting shows the plot and writes nothing into it: the floor's place and the grid over it are
// laid out where the stage changes (here a resize), and a paint leaves what it finds.
TEST_F(DressingTest, PaintingLeavesTheFloorsPlaceAndTheGridAsItFindsThem) {
    w->plot.floor = floorPicture(400, 200);
    w->plot.hasFloor = true;
    w->plot.gridStep = 18;
    w->plot.gridShown = true;
    w->setStageSize(1000, 699);
    ASSERT_EQ(w->plot.floorTop, 173);
    const PlotComposer::Grid grid = w->shownGrid();
    ASSERT_EQ(grid.picture.image().size(), QSize(400, 200)) << "laid out over the floor by the resize";
    ASSERT_EQ(grid.at, QPoint(300, 173));

    // What a paint used to put right, left as it stands: nothing the paint makes is the plot's.
    // The grid goes where the floor shows, whatever the floor's top says.
    w->plot.floorTop = 7;
    w->stageCanvas->repaint();
    TA::render(*w);
    EXPECT_EQ(w->plot.floorTop, 7);
    EXPECT_EQ(w->shownGrid().at, QPoint(300, 173));
}
