// Letting the backdrop curtain down and lifting it, over the bare stage and over a floor.
#include "DressingFixture.h"
#include "document/PlotState.h"

#include "dialogs/GroupSaveSheet.h"
#include "dialogs/RiserDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "menus/CommandDispatch.h"

#include <QApplication>
#include <functional>

// Without a floor the curtain is the window's width and shows below the depth handle.
TEST_F(DressingTest, BackdropWithoutAFloorSpansTheWindowAndShows) {
    const QImage before = TA::render(*w);
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("CurtainBackdrop")));
    EXPECT_TRUE(w->plot.hasCurtain);
    EXPECT_TRUE(MenuMarks::checked("CurtainBackdrop"));
    ASSERT_FALSE(w->plot.curtain.isNull());
    EXPECT_EQ(w->plot.curtain.width(), 720);
    EXPECT_EQ(w->plot.curtain.height(), curtainHeight());
    EXPECT_EQ(w->stageCanvas->size(), QSize(720, 576)) << "the window is not resized";
    EXPECT_TRUE(PlotState::changed());

    // The curtain's own pixels are on the stage, at the depth handle's top.
    const QImage after = TA::render(*w);
    const QImage strip = w->plot.curtain.image();
    int shown = 0;
    for (int x = 10; x < 700; x += 37) {
        const int y = curtainHeight() / 2;
        if ((strip.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
            continue;
        EXPECT_EQ(rgb(after, w->plot.rightWingX + x, w->curtainDepthHandle->y() + y),
                  strip.pixel(x, y) & 0xFFFFFF)
            << x;
        EXPECT_NE(rgb(after, x, y), rgb(before, x, y));
        ++shown;
    }
    EXPECT_GT(shown, 5);

    PlotState::markSaved();
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("CurtainBackdrop")));
    EXPECT_FALSE(w->plot.hasCurtain);
    EXPECT_TRUE(w->plot.curtain.isNull());
    EXPECT_FALSE(MenuMarks::checked("CurtainBackdrop"));
    EXPECT_EQ(TA::render(*w), before);
}

// A stage floor gets the curtain composed above it; the window makes room for both.
TEST_F(DressingTest, BackdropOverAFloorComposesAndWidensTheWindow) {
    const int K = curtainHeight();
    struct Case {
        int floorW, floorH;
        bool topside;
        QSize canvas; // after the curtain is let down
    } cases[] = {
        {700, 300, false, {760, 576}},
        {600, 300, false, {720, 576}},
        {600, 400, false, {720, 400 + K + 153}},
        {600, 200, true, {720, 576}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.floorW);
        TearDown();
        SetUp();
        w->plot.floor = floorPicture(c.floorW, c.floorH);
        w->plot.hasFloor = true;
        w->plot.floorAtTop = c.topside;
        CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
        EXPECT_EQ(w->stageCanvas->size(), c.canvas);
        const int W = w->stageCanvas->width();
        const int H = w->stageCanvas->height();
        ASSERT_EQ(w->plot.floorWithCurtain.width(), c.floorW + 60);
        EXPECT_EQ(w->plot.floorWithCurtain.height(), c.floorH + K);
        EXPECT_EQ(w->plot.curtain.width(), c.floorW + 60);
        const int X = (W - (c.floorW + 60)) / 2;
        const int top = c.topside ? 0 : int(double(H - 153) / 2.0 - (c.floorH + K) / 2.0);
        EXPECT_EQ(w->plot.rightWingX, X);
        EXPECT_EQ(w->curtainLeftHandle->x(), X);
        EXPECT_EQ(w->curtainRightHandle->x(), X + c.floorW + 60 - 25);
        EXPECT_EQ(w->plot.leftWingX, X + c.floorW + 60 - 18);
        EXPECT_EQ(w->curtainDepthHandle->y(), top);
        // The floor shows 30 pixels in from the curtain's left end, just below the strip.
        const QImage stage = TA::render(*w);
        EXPECT_EQ(rgb(stage, X + 30 + 5, top + K + 5), qRgb(150, 110, 70) & 0xFFFFFF);

        // A second call rebuilds nothing: the plot is as it was.
        const qint64 key = w->plot.curtain.image().cacheKey();
        PlotState::markSaved();
        TA::dropcurtain(*w);
        EXPECT_EQ(w->plot.curtain.image().cacheKey(), key);
        EXPECT_FALSE(PlotState::changed());
    }
}

TEST_F(DressingTest, WingsComeAndGoWithTheirLegs) {
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("CurtainWings")));
    EXPECT_TRUE(w->plot.hasWings);
    EXPECT_TRUE(MenuMarks::checked("CurtainWings"));
    EXPECT_FALSE(w->plot.rightWing.isNull());
    EXPECT_FALSE(w->plot.leftWing.isNull());

    // Wings shown: their pixels stand at the curtain's left end.
    const QImage withWings = TA::render(*w);
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    EXPECT_FALSE(w->plot.hasWings);
    EXPECT_TRUE(w->plot.rightWing.isNull());
    const QImage without = TA::render(*w);
    EXPECT_NE(withWings.copy(0, 0, 40, 300), without.copy(0, 0, 40, 300));

    // Lifting the wings takes the legs with them.
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    CommandDispatch::run(QStringLiteral("Legsfour"));
    ASSERT_FALSE(w->plot.rightLegs.isNull());
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    EXPECT_TRUE(w->plot.rightLegs.isNull());
    EXPECT_EQ(w->plot.legCount, 0);
    EXPECT_FALSE(MenuMarks::checked("Legsfour"));
}

// The Legs items work as one radio group; the count is the caption plus one.
TEST_F(DressingTest, LegsChooseTheCountAndTakeThemAway) {
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    const char *items[] = {"LegsThree", "Legsfour", "Legsfive", "Legssix"};
    auto onlyChecked = [&](const char *item) {
        for (const char *other : items)
            EXPECT_EQ(MenuMarks::checked(other), other == item) << other;
    };

    PlotState::markSaved();
    EXPECT_TRUE(CommandDispatch::run(QStringLiteral("Legsfour")));
    onlyChecked("Legsfour");
    EXPECT_EQ(w->plot.legCount, 5);
    EXPECT_FALSE(w->plot.rightLegs.isNull());
    EXPECT_TRUE(PlotState::changed());
    const QImage four = TA::render(*w);

    PlotState::markSaved();
    CommandDispatch::run(QStringLiteral("Legsfour"));
    onlyChecked(nullptr);
    EXPECT_TRUE(w->plot.rightLegs.isNull());
    EXPECT_EQ(w->plot.legCount, 5) << "the count is kept";
    EXPECT_TRUE(w->plot.hasWings) << "the wings stay";
    EXPECT_TRUE(PlotState::changed());

    CommandDispatch::run(QStringLiteral("LegsThree"));
    onlyChecked("LegsThree");
    EXPECT_EQ(w->plot.legCount, 4);
    const QImage three = TA::render(*w);
    CommandDispatch::run(QStringLiteral("Legssix"));
    onlyChecked("Legssix");
    EXPECT_EQ(w->plot.legCount, 7);
    const QImage six = TA::render(*w);
    // More legs hang down the sides: the strips differ on the stage.
    EXPECT_NE(three.copy(0, 0, 95, 420), six.copy(0, 0, 95, 420));
    EXPECT_NE(four.copy(0, 0, 95, 420), six.copy(0, 0, 95, 420));
}

TEST_F(DressingTest, AdjustTogglesTheHandles) {
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("CurtainAdjust")));
    EXPECT_TRUE(TA::adjust(*w));
    EXPECT_TRUE(MenuMarks::checked("CurtainAdjust"));
    EXPECT_FALSE(w->curtainLeftHandle->isHidden());
    EXPECT_FALSE(w->curtainRightHandle->isHidden());
    CommandDispatch::run(QStringLiteral("CurtainAdjust"));
    EXPECT_FALSE(TA::adjust(*w));
    EXPECT_TRUE(w->curtainLeftHandle->isHidden());
}

// The dressing's and its neighbours' commands, chosen by item name, each do their own work
// (the curtain, wings, adjust and legs four and five have their own tests above and below).
TEST_F(DressingTest, DressingAndWindowCommandsRunByItemName) {
    struct Case {
        const char *item;
        std::function<void()> before;
        std::function<bool()> done;
    };
    const auto hangCurtain = [this] {
        CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
        CommandDispatch::run(QStringLiteral("CurtainWings"));
    };
    const Case cases[] = {
        {"LegsThree", hangCurtain,
         [this] { return MenuMarks::checked("LegsThree") && !w->plot.rightLegs.isNull(); }},
        {"Legssix", hangCurtain,
         [this] { return MenuMarks::checked("Legssix") && !w->plot.rightLegs.isNull(); }},
        {"StairsUnlock", {}, [] { return MenuMarks::checked("StairsUnlock"); }},
        {"windowLoadIn", {}, [] { return MenuMarks::checked("windowLoadIn"); }},
        {"WindowDrawWindow", {}, [this] { return w->isDrawing(); }},
        {"StageImport",
         {},
         [] { return StageImportSheet::existing() && StageImportSheet::existing()->isVisible(); }},
        {"StageCreate",
         {},
         [] { return StageAlignSheet::existing() && StageAlignSheet::existing()->isVisible(); }},
        {"CustomSaveGroup",
         [this] {
             auto item = std::make_shared<StageItem>();
             item->p = Picture(30, 20);
             item->width = 30, item->height = 20, item->selected = true;
             Plot::current().items.push_back(item);
         },
         [] { return GroupSaveSheet::existing() && GroupSaveSheet::existing()->isVisible(); }},
        {"DizaroriduRevor",
         {},
         [] { return RiserDialog::existing() && RiserDialog::existing()->isVisible(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        if (c.before)
            c.before();
        CommandDispatch::run(QString::fromLatin1(c.item));
        QApplication::processEvents();
        EXPECT_TRUE(c.done());
    }
    for (QDialog *sheet :
         std::initializer_list<QDialog *>{StageImportSheet::existing(), StageAlignSheet::existing(),
                                          GroupSaveSheet::existing(), RiserDialog::existing()})
        if (sheet)
            sheet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DressingTest, ClosingTheWindowLiftsTheCurtain) {
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    CommandDispatch::run(QStringLiteral("Legssix"));
    PlotState::markSaved();
    w->close();
    EXPECT_FALSE(MenuMarks::checked("CurtainBackdrop"));
    EXPECT_FALSE(MenuMarks::checked("CurtainWings"));
    EXPECT_FALSE(MenuMarks::checked("Legssix"));
}

// Every dressing command repaints what it changed: the screen shows at once what a fresh paint
// of the stage shows, wings and legs going as well as coming.
TEST_F(DressingTest, DressingCommandsRepaintWhatTheyChange) {
    const char *steps[] = {"CurtainBackdrop", "CurtainWings", "Legsfour",     "Legsfour",       "Legsfive",
                           "CurtainWings",    "CurtainWings", "CurtainWings", "CurtainBackdrop"};
    (void)onScreen();
    for (const char *command : steps) {
        PlotState::markSaved();
        ASSERT_TRUE(CommandDispatch::run(QString::fromLatin1(command))) << command;
        EXPECT_EQ(onScreen(), TA::render(*w)) << "after " << command;
        EXPECT_TRUE(PlotState::changed()) << command;
    }
    EXPECT_FALSE(w->plot.hasWings);
    EXPECT_FALSE(w->plot.hasCurtain);
}

// Once the curtain's ends have been moved by hand, lifting it and letting it down again still
// gives a whole curtain across the window, with its wings at its two ends.
TEST_F(DressingTest, ACurtainLetDownAgainAfterItsEndsWereMovedIsWhole) {
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    CommandDispatch::run(QStringLiteral("CurtainAdjust"));
    dragHandle(w->curtainLeftHandle, 40);
    ASSERT_TRUE(TA::justed(*w));
    CommandDispatch::run(QStringLiteral("CurtainAdjust"));
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    ASSERT_FALSE(w->plot.hasCurtain);

    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    ASSERT_FALSE(w->plot.curtain.isNull());
    EXPECT_EQ(w->plot.curtain.width(), 720);
    EXPECT_EQ(w->plot.rightWingX, 0);
    EXPECT_EQ(w->plot.leftWingX, 720 - w->plot.leftWing.width());
    const QImage img = TA::render(*w);
    const QImage strip = w->plot.curtain.image();
    int shown = 0;
    for (int x = 40; x < 680; x += 31) {
        const int y = curtainHeight() / 2;
        if ((strip.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
            continue;
        EXPECT_EQ(rgb(img, x, w->curtainDepthHandle->y() + y), strip.pixel(x, y) & 0xFFFFFF) << x;
        ++shown;
    }
    EXPECT_GT(shown, 5);
}

// Legs read from a plot that has no backdrop are drawn, as print and export draw them.
TEST_F(DressingTest, LegsWithoutABackdropAreDrawn) {
    const QImage bare = TA::render(*w);
    w->plot.hasCurtain = false;
    w->plot.hasWings = false;
    StageDressing::hangLegs(w->plot, *w, Plot::current().bandHeight(), 5, true);
    MenuMarks::setChecked("Legsfour", true);
    ASSERT_FALSE(w->plot.rightLegs.isNull());
    const QImage img = TA::render(*w);
    const int top = w->curtainDepthHandle->y();
    const int h = w->plot.rightLegs.height();
    EXPECT_NE(img.copy(720 - 95, top, 95, h), bare.copy(720 - 95, top, 95, h)) << "the right strip";
    EXPECT_NE(img.copy(0, top, 95, h), bare.copy(0, top, 95, h)) << "the left strip";
}
