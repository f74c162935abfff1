// One scale on the plot, as a user meets it: the drawing grid, a riser from the Riser dialog and
// a floor from Stage > Create measure alike, in feet and in metres, whether or not new items are
// drawn smaller; and a floor keeps the size it was made with when the units change.
#include "FloorFlowFixture.h"

#include "dialogs/PrefsWindow.h"
#include "dialogs/RiserDialog.h"
#include "palettes/DrawingPalette.h"
#include "plot/StageArea.h"
#include "plot/StageItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <optional>

class OneScaleFlowTest : public FloorFlowFixture {
  protected:
    // More > Preferences: the units and "Scale New Instruments to Stage (smaller)" chosen, and
    // "Show Stage Size" as asked, then Save.
    static void preferences(bool metric, bool smaller, bool showSize = false) {
        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *p = shown<PrefsWindow>();
        ASSERT_NE(p, nullptr);
        (metric ? p->buttonMetric : p->buttonUS)->click();
        if (p->CheckBox_sts->isChecked() != smaller)
            p->CheckBox_sts->click();
        if (p->CheckBoxShow->isChecked() != showSize)
            p->CheckBoxShow->click();
        p->acceptButton->click();
        settle();
    }

    // Window > Draw Window, Show Grid at its smallest step (1 ft or 50 cm), and draw mode left:
    // the grid's step in pixels.
    static double gridStep() {
        EXPECT_TRUE(choose("WindowDrawWindow"));
        DrawingPalette *p = DrawingPalette::existing();
        if (!p) {
            ADD_FAILURE() << "no drawing palette";
            return 0;
        }
        if (!p->showGridBox->isChecked())
            p->showGridBox->click();
        p->buttongrid1->click();
        settle();
        EXPECT_TRUE(choose("WindowDrawWindow"));
        return stage().plot.gridStep;
    }

    // Types into a field as the user does: the field has the focus, then the keys.
    static void type(QLineEdit *field, const QString &text) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &in);
        field->clear();
        QTest::keyClicks(field, text);
    }

    // Ziviziveve > Riser..., the sizes typed, OK, and a click on the stage: the placed riser.
    InstrumentPtr placeRiser(const QString &width, const QString &depth, const QString &height) {
        if (!choose("DizaroriduRevor"))
            return nullptr;
        RiserDialog *r = RiserDialog::existing();
        if (!r)
            return nullptr;
        type(r->widthField, width);
        type(r->depthField, depth);
        type(r->heightField, height);
        r->acceptButton->click();
        settle();
        clickStage({300, 200});
        for (const InstrumentPtr &item : Plot::current().items)
            if (item && item->riser)
                return item;
        return nullptr;
    }
};

// A riser of 8 ft (2.4 m) is 8 ft (2.4 m) of grid, and 4 ft (1.8 m) deep, whether or not new
// items are drawn smaller.
TEST_F(OneScaleFlowTest, ARiserMeasuresItsSizeOnTheGrid) {
    struct Case {
        bool metric, smaller;
        const char *width, *depth, *height;
        double unitsWide, unitsDeep; // in grid steps: feet, or half metres
    };
    const Case cases[] = {
        {false, false, "8", "4", "24", 8, 4},
        {false, true, "8", "4", "24", 8, 4},
        {true, false, "2.4", "1.8", "40", 4.8, 3.6},
        {true, true, "2.4", "1.8", "40", 4.8, 3.6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.width) + (c.metric ? " m" : " ft") + (c.smaller ? ", smaller items" : ""));
        Plot::current().items.clear();
        preferences(c.metric, c.smaller);
        const double step = gridStep();
        ASSERT_EQ(step, c.metric ? 29.5 : 18.0);
        const InstrumentPtr riser =
            placeRiser(QLatin1String(c.width), QLatin1String(c.depth), QLatin1String(c.height));
        ASSERT_NE(riser, nullptr);
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(" | ").toStdString();
        // Whole pixels, the fraction dropped: within a pixel of the grid's length.
        EXPECT_NEAR(riser->width, c.unitsWide * step, 1.0);
        ASSERT_NE(RiserDialog::existing(), nullptr);
        EXPECT_NEAR(RiserDialog::existing()->floorpic.height(), c.unitsDeep * step, 1.0);
        RiserDialog::existing()->close();
        settle();
    }
}

// A floor of 20 x 12 ft (10 x 6 m) is 20 x 12 ft (10 x 6 m) of grid from edge to edge, and the
// grid laid over it ends on its edges.
TEST_F(OneScaleFlowTest, ACreatedFloorMeasuresItsSizeOnTheGrid) {
    struct Case {
        bool metric, smaller;
        const char *width, *depth;
        int stepsWide, stepsDeep;
    };
    const Case cases[] = {
        {false, false, "20", "12", 20, 12},
        {false, true, "20", "12", 20, 12},
        {true, false, "10", "6", 20, 12},
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.width) + (c.metric ? " m" : " ft") + (c.smaller ? ", smaller items" : ""));
        // Each floor on a plot of its own: the program run again, as a user quits and starts it.
        if (!first) {
            stop();
            start({});
        }
        first = false;
        preferences(c.metric, c.smaller);
        const double step = gridStep();
        ASSERT_NO_FATAL_FAILURE(createFloor(c.width, c.depth));
        const StageWindow &w = stage();
        ASSERT_FALSE(w.plot.floor.isNull());
        EXPECT_EQ(w.plot.floor.width(), int(c.stepsWide * step));
        EXPECT_EQ(w.plot.floor.height(), int(c.stepsDeep * step));
        settle();
        const Picture grid = w.shownGrid().picture;
        ASSERT_FALSE(grid.isNull());
        EXPECT_EQ(grid.width(), w.plot.floor.width());
        EXPECT_EQ(grid.height(), w.plot.floor.height());
    }
}

// The "Stage area" label never hides the floor's frame, and it sits by one rule: on a floor, inside
// it at its front right, clear of the frame, whether the floor reaches down to the list band or
// leaves stage below it; without a floor, just above the band.
TEST_F(OneScaleFlowTest, TheStageAreaLabelLeavesTheFloorsFrameInSight) {
    struct Case {
        const char *width, *depth;
        bool curtain;
    };
    const Case cases[] = {
        {"38", "23", false}, // the frame's front and right edges under the place above the band
        {"38", "23", true},  // the same with the curtain composed round the floor
        {"30", "15", false}, // stage left below the floor
        {"30", "15", true},  {nullptr, nullptr, false}, // no floor
    };
    bool first = true;
    std::optional<QPoint> frontGap;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width ? std::string(c.width) + " x " + c.depth + (c.curtain ? ", curtain down" : "")
                             : std::string("no floor"));
        if (!first) {
            stop();
            start({});
        }
        first = false;
        preferences(false, false, true);
        if (c.width) {
            ASSERT_NO_FATAL_FAILURE(createFloor(c.width, c.depth));
        }
        if (c.curtain) {
            ASSERT_TRUE(choose("CurtainBackdrop"));
        }
        settle();
        StageWindow &w = stage();
        w.stageCanvas->repaint();
        const QLabel &label = *w.sizeLabelControl;
        ASSERT_TRUE(label.isVisible());
        const int bandTop = w.stageCanvas->height() - Plot::current().bandHeight();
        EXPECT_LE(label.geometry().bottom(), bandTop - 1);
        if (!c.width) {
            EXPECT_EQ(label.y(), bandTop - 20);
            continue;
        }
        const Plot &plot = Plot::current();
        const Picture &shown = plot.floorShown();
        const QRect floor(
            plot.floorShownAt(w.stageCanvas->size(), plot.bandHeight()) +
                QPoint((shown.width() - plot.floor.width()) / 2, shown.height() - plot.floor.height()),
            plot.floor.image().size());
        EXPECT_TRUE(floor.contains(label.geometry())) << "label at " << label.x() << "," << label.y();
        const QPoint gaps(floor.right() - label.geometry().right(),
                          floor.bottom() - label.geometry().bottom());
        if (!frontGap)
            frontGap = gaps;
        EXPECT_EQ(gaps, *frontGap) << "the same place on every floor, at its front right";
        // Under the label the stage shows nothing but light floor or ground: no frame.
        const QImage backdrop = w.stageCanvas->Backdrop().image();
        int dark = 0;
        const QRect box = label.geometry() & backdrop.rect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (qGray(backdrop.pixel(x, y)) < 200)
                    ++dark;
        EXPECT_EQ(dark, 0) << "label at " << label.x() << "," << label.y();
    }
}

// A floor's size stays in the unit it was made in when Preferences switches the units: a 20 x
// 12 ft floor never reads "20m. X 12m.", in the label, after a resize, or beside the size
// fields of Preferences.
TEST_F(OneScaleFlowTest, AFloorKeepsTheUnitItWasMadeIn) {
    struct Case {
        bool madeMetric;
        const char *width, *depth, *label, *mark;
    };
    const Case cases[] = {
        {false, "20", "12", "Stage area: 20' X 12'", "'"},
        {true, "10", "6", "Stage area: 10m. X 6m.", "m."},
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        if (!first) {
            stop();
            start({});
        }
        first = false;
        preferences(c.madeMetric, false);
        ASSERT_NO_FATAL_FAILURE(createFloor(c.width, c.depth));
        preferences(c.madeMetric, false, true); // Show Stage Size: the floor's own size
        StageWindow &w = stage();
        EXPECT_EQ(w.sizeLabelControl->text(), QLatin1String(c.label));

        preferences(!c.madeMetric, false, true); // the other units
        EXPECT_EQ(w.sizeLabelControl->text(), QLatin1String(c.label));
        w.resize(w.width() + 20, w.height());
        settle();
        EXPECT_EQ(w.sizeLabelControl->text(), QLatin1String(c.label));

        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *p = shown<PrefsWindow>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->buttonMetric->isChecked(), !c.madeMetric);
        EXPECT_EQ(p->showAsWidthField->text(), QLatin1String(c.width));
        EXPECT_EQ(p->showAsDepthUnit->text(), QLatin1String(c.mark));
        p->rejectButton->click(); // Cancel
        settle();

        // Saved, then opened again in the other units: the floor's pixels tell its unit.
        const QString plot = path(QStringLiteral("floor-%1.bnx").arg(c.madeMetric ? "m" : "ft"));
        saveAs(dialogs, plot);
        stop();
        start({});
        preferences(!c.madeMetric, false);
        open(dialogs, plot);
        EXPECT_EQ(stage().sizeLabelControl->text(), QLatin1String(c.label));
    }
}

// The unit of a floor from its pixels: built floors of either scale tell it, a plan that is
// not drawn to scale does not.
TEST(FloorUnit, TakenFromAFloorDrawnToScale) {
    struct Case {
        int widthPx, heightPx;
        double width, depth;
        std::optional<bool> metric;
    };
    const Case cases[] = {
        {360, 216, 20, 12, false},        // 18 px a foot
        {590, 354, 10, 6, true},          // 59 px a metre
        {470, 290, 20, 12, false},        // an older floor: 22.5 px a foot with its edges
        {752, 460, 10, 6, true},          // an older floor: 73.25 px a metre with its edges
        {700, 500, 20, 12, std::nullopt}, // an imported plan
        {360, 216, 0, 12, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StageArea::unitOfFloor(c.widthPx, c.heightPx, c.width, c.depth), c.metric)
            << c.widthPx << " x " << c.heightPx << " for " << c.width << " x " << c.depth;
}

// "Show Stage Size" belongs to the plot, as the README says: saved in its file and shown again
// when it is opened, while a new plot and the program's next run start without the label.
TEST_F(OneScaleFlowTest, TheStageSizeLabelTravelsWithItsPlot) {
    preferences(false, false, true);
    ASSERT_TRUE(stage().sizeLabelControl->isVisible());
    const QString file = path(QStringLiteral("Shown.bnx"));
    saveAs(dialogs, file);
    ASSERT_TRUE(choose("FileNew"));
    settle();
    EXPECT_FALSE(Plot::current().sizeLabelShown) << "a new plot";
    EXPECT_FALSE(stage().sizeLabelControl->isVisible()) << "a new plot";
    open(dialogs, file);
    settle();
    EXPECT_TRUE(Plot::current().sizeLabelShown) << "the plot opened again";
    EXPECT_TRUE(QTest::qWaitFor([] { return stage().sizeLabelControl->isVisible(); }, 2000))
        << "the plot opened again";
    stop();
    start({});
    EXPECT_FALSE(Plot::current().sizeLabelShown) << "the next run";
}
