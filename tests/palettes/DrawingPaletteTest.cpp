// The drawing palette: its tools, its grey, the grid switch and steps, and Print Grid.
#include "PaletteFixture.h"
#include "app/PrefsStore.h"
#include "document/PlotState.h"

#include "app/DrawingTools.h"
#include "dialogs/ConfirmDialog.h"

#include <QAction>
#include <QTimer>
#include <functional>

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {
bool only(const DrawingTools::Flags &f, bool line, bool square, bool circle, bool fill) {
    return f.drawline == line && f.drawsquare == square && f.drawcircle == circle && f.drawfill == fill;
}
} // namespace

class DrawingPaletteTest : public PaletteTest {
  protected:
    DrawingPalette &drawMode() {
        CommandDispatch::run("WindowDrawWindow");
        DrawingPalette *p = DrawingPalette::existing();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Lets the drawing palette go, so that the next one opens afresh. The palette only hides
    // (Done) and goes with the stage window it floats over, so that window is closed as at
    // Quit and a new one takes its place.
    void closePaletteWithTheStage() {
        if (!DrawingPalette::existing())
            return;
        StageSession::closeStage();
        ASSERT_EQ(DrawingPalette::existing(), nullptr);
        w = &StageWindow::instance(Document::open());
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        StageCommands::bindPalettes(*w);
    }
};

TEST_F(DrawingPaletteTest, FirstShowHasTheRectangleToolAMidGreyAndNoGrid) {
    DrawingPalette &p = drawMode();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.size(), QSize(178, 424));
    EXPECT_TRUE(only(DrawingTools::flags(), false, true, false, false));
    EXPECT_EQ(p.c, QColor(127, 127, 127));
    EXPECT_EQ(TA::penColour(*w), QColor(127, 127, 127));
    EXPECT_FALSE(p.showGridBox->isChecked());
    EXPECT_FALSE(p.printGridBox->isChecked());
    EXPECT_FALSE(p.printGridBox->isEnabled());
    EXPECT_EQ(p.showGridBox->text(), "Show Grid");
    EXPECT_EQ(p.printGridBox->text(), "Print Grid");
    EXPECT_EQ(p.donebutton->text(), "Done");
    EXPECT_EQ(p.clearbutton->text(), "Clear");
    // The ramp: white at the top, black at the bottom.
    EXPECT_EQ(p.palette.image().size(), QSize(10, 256));
    EXPECT_EQ(p.palette.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(p.palette.pixel(9, 255), qRgb(0, 0, 0));
    EXPECT_EQ(p.palette.pixel(5, 55), qRgb(200, 200, 200));
}

TEST_F(DrawingPaletteTest, ToolButtonsSetOneFlagAndABackgroundClickClearsThem) {
    DrawingPalette &p = drawMode();
    struct Case {
        QRadioButton *button;
        bool line, square, circle, fill;
    };
    for (const Case &c :
         {Case{p.RadioLine, true, false, false, false}, Case{p.RadioCircle, false, false, true, false},
          Case{p.RadioFill, false, false, false, true}, Case{p.RadioRectangle, false, true, false, false}}) {
        SCOPED_TRACE(c.button->text().toStdString());
        c.button->click();
        EXPECT_TRUE(only(DrawingTools::flags(), c.line, c.square, c.circle, c.fill));
    }
    click(&p, {170, 415});
    EXPECT_TRUE(only(DrawingTools::flags(), false, false, false, false));
    for (QRadioButton *b : {p.RadioLine, p.RadioRectangle, p.RadioCircle, p.RadioFill})
        EXPECT_FALSE(b->isChecked());
}

// Leaving drawing mode, by Done or by Window > Draw, deselects the tool: coming back, no tool
// is in force and no tool button is on until the user picks one.
TEST_F(DrawingPaletteTest, LeavingDrawModeDeselectsTheTool) {
    QAction *draw = MenuBar::instance().byName("WindowDrawWindow")->action();
    struct Case {
        const char *how;
        std::function<void(DrawingPalette &)> leave;
    };
    const Case cases[] = {
        {"Done", [](DrawingPalette &p) { p.donebutton->click(); }},
        {"Window > Draw", [draw](DrawingPalette &) { draw->trigger(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        draw->trigger();
        QApplication::processEvents();
        DrawingPalette *p = DrawingPalette::existing();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(w->isDrawing());
        p->RadioCircle->click();
        EXPECT_TRUE(only(DrawingTools::flags(), false, false, true, false));

        c.leave(*p);
        QApplication::processEvents();
        EXPECT_FALSE(w->isDrawing());
        EXPECT_FALSE(p->isVisible());

        draw->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(w->isDrawing());
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(only(DrawingTools::flags(), false, false, false, false));
        for (QRadioButton *b : {p->RadioLine, p->RadioRectangle, p->RadioCircle, p->RadioFill})
            EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
        // The tool the user picks now is the one in force.
        p->RadioLine->click();
        EXPECT_TRUE(only(DrawingTools::flags(), true, false, false, false));
        draw->trigger(); // leave for the next case
        QApplication::processEvents();
    }
}

// A tool chosen through the button's own state (keyboard, accessibility client, code) is the
// tool in force, as a click makes it.
TEST_F(DrawingPaletteTest, ToolButtonsSetFromTheirStateChooseTheTool) {
    DrawingPalette &p = drawMode();
    struct Case {
        QRadioButton *button;
        bool line, square, circle, fill;
    };
    for (const Case &c :
         {Case{p.RadioFill, false, false, false, true}, Case{p.RadioLine, true, false, false, false},
          Case{p.RadioCircle, false, false, true, false}}) {
        SCOPED_TRACE(c.button->text().toStdString());
        c.button->setChecked(true);
        EXPECT_TRUE(only(DrawingTools::flags(), c.line, c.square, c.circle, c.fill));
    }
}

TEST_F(DrawingPaletteTest, GreyFollowsTheSliderAndFillsUseIt) {
    DrawingPalette &p = drawMode();
    for (int v : {200, 0, 255, 31}) {
        SCOPED_TRACE(v);
        p.greySlider->setValue(v);
        EXPECT_EQ(p.c, QColor(v, v, v));
        EXPECT_EQ(TA::penColour(*w), QColor(v, v, v));
        p.onActivated(); // the same grey when the palette is next activated
        EXPECT_EQ(TA::penColour(*w), QColor(v, v, v));
    }
}

TEST_F(DrawingPaletteTest, StepButtonsSetTheGridStepInTheUnits) {
    struct Case {
        bool metric;
        int button;
        double step;
        const char *label;
        const char *caption;
    };
    const Case cases[] = {
        {false, 1, 18, "ft.", "1"},   {false, 2, 36, "ft.", "2"}, {false, 3, 54, "ft.", "3"},
        {true, 1, 29.5, "cm.", "50"}, {true, 2, 59, "m.", "1"},   {true, 3, 88.5, "m.", "1.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 button %2").arg(c.metric ? "metric" : "feet").arg(c.button).toStdString());
        closePaletteWithTheStage();
        TA::drawing(*w) = false;
        w->plot.gridShown = false;
        w->plot.gridStep = 0;
        PrefsStore::prefs().metric = c.metric;
        DrawingPalette &p = drawMode();
        QRadioButton *buttons[] = {p.buttongrid1, p.buttongrid2, p.buttongrid3};
        QLabel *labels[] = {p.gridlabel1, p.gridlabel2, p.gridlabel3};
        EXPECT_EQ(labels[c.button - 1]->text(), c.label);
        EXPECT_EQ(buttons[c.button - 1]->text(), c.caption);

        p.showGridBox->setChecked(true);
        buttons[c.button - 1]->click();
        EXPECT_EQ(p.mg, c.step);
        EXPECT_EQ(w->plot.gridStep, c.step);
        EXPECT_TRUE(w->plot.gridShown);
        ASSERT_FALSE(w->shownGrid().picture.isNull()); // do_grid built the grid
        EXPECT_TRUE(p.printGridBox->isEnabled());
    }
}

TEST_F(DrawingPaletteTest, ShowGridKeepsTheStagesStepAndAStepWhileOffChangesNothing) {
    DrawingPalette &p = drawMode();
    w->plot.gridStep = 36;
    PlotState::markSaved();
    p.showGridBox->setChecked(true);
    EXPECT_EQ(w->plot.gridStep, 36);
    EXPECT_EQ(p.mg, 18);
    EXPECT_FALSE(w->shownGrid().picture.isNull());
    EXPECT_TRUE(PlotState::changed());

    p.showGridBox->setChecked(false);
    w->plot.gridStep = 36;
    p.buttongrid3->click();
    EXPECT_EQ(w->plot.gridStep, 36);
    EXPECT_TRUE(w->shownGrid().picture.isNull());
}

TEST_F(DrawingPaletteTest, UntickingShowGridClearsPrintGridAndMarksTheDocument) {
    DrawingPalette &p = drawMode();
    p.showGridBox->setChecked(true);
    p.printGridBox->setChecked(true);
    EXPECT_TRUE(Plot::current().gridPrinted);
    PlotState::markSaved();
    p.printGridBox->setChecked(false);
    p.printGridBox->setChecked(true);
    EXPECT_FALSE(PlotState::changed()); // Print Grid alone never marks the document
    p.showGridBox->setChecked(false);
    EXPECT_FALSE(p.printGridBox->isChecked());
    EXPECT_FALSE(p.printGridBox->isEnabled());
    EXPECT_FALSE(Plot::current().gridPrinted);
    EXPECT_FALSE(w->plot.gridShown);
    EXPECT_TRUE(w->shownGrid().picture.isNull());
    EXPECT_TRUE(w->stageCanvas->Backdrop().isNull());
    EXPECT_TRUE(PlotState::changed());
}

// The palette shows the stage's step where one of its buttons has it in the units in force, and
// no button where none has: a grid laid out in the other units, or an odd step from a plot.
TEST_F(DrawingPaletteTest, APaletteOpenedOnAGriddedPlotTakesItsStep) {
    struct Case {
        bool metric;
        double step;
        QRadioButton *DrawingPalette::*selected; // null: none
    };
    for (const Case &c :
         {Case{false, 36, &DrawingPalette::buttongrid2}, Case{false, 40, nullptr},
          Case{false, 18, &DrawingPalette::buttongrid1}, Case{true, 88.5, &DrawingPalette::buttongrid3},
          Case{true, 18, nullptr}, Case{false, 59, nullptr}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.metric ? "metric" : "feet").arg(c.step).toStdString());
        closePaletteWithTheStage();
        PrefsStore::prefs().metric = c.metric;
        TA::drawing(*w) = false;
        w->plot.gridShown = true;
        w->plot.gridStep = c.step;
        w->do_grid(toInt32(c.step));
        Plot::current().gridPrinted = true;
        DrawingPalette &p = drawMode();
        for (QRadioButton *DrawingPalette::*b :
             {&DrawingPalette::buttongrid1, &DrawingPalette::buttongrid2, &DrawingPalette::buttongrid3})
            EXPECT_EQ((p.*b)->isChecked(), b == c.selected) << (p.*b)->objectName().toStdString();
        EXPECT_TRUE(p.showGridBox->isChecked());
        EXPECT_TRUE(p.printGridBox->isChecked());
        EXPECT_TRUE(p.printGridBox->isEnabled());
        EXPECT_EQ(w->plot.gridStep, c.step);
        EXPECT_FALSE(w->shownGrid().picture.isNull());
    }
    PrefsStore::prefs().metric = false;
}

// Units changed in Preferences while the palette is put away: shown again, its captions and the
// step it shows change together, and the grid on the stage keeps its step.
TEST_F(DrawingPaletteTest, TheStepShownFollowsAChangeOfUnits) {
    DrawingPalette &p = drawMode();
    p.showGridBox->click(); // Show Grid: 1 ft
    ASSERT_EQ(w->plot.gridStep, 18);
    ASSERT_TRUE(p.buttongrid1->isChecked());
    p.donebutton->click();
    PrefsStore::prefs().metric = true;
    CommandDispatch::run("WindowDrawWindow");
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.buttongrid1->text(), "50");
    for (QRadioButton *b : {p.buttongrid1, p.buttongrid2, p.buttongrid3})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(w->plot.gridStep, 18);
    p.buttongrid2->click(); // the user picks 1 m
    EXPECT_EQ(w->plot.gridStep, 59);
    PrefsStore::prefs().metric = false;
}

TEST_F(DrawingPaletteTest, PrintGridTickedButDisabledWithoutAGrid) {
    Plot::current().gridPrinted = true;
    DrawingPalette &p = drawMode();
    EXPECT_TRUE(p.printGridBox->isChecked());
    EXPECT_FALSE(p.printGridBox->isEnabled());
}

TEST_F(DrawingPaletteTest, ClearAsksFirstAndEmptiesTheDrawingLayer) {
    DrawingPalette &p = drawMode();
    w->plot.drawing.add({DrawnShape::Kind::Line, {10, 20}, {30, 40}, {}, {}});
    PlotState::markSaved();
    bool asked = false;
    // Answers the modal confirm dialog with its first button ("Clear").
    QTimer::singleShot(0, [&] {
        if (ConfirmDialog *d = ConfirmDialog::existing()) {
            asked = true;
            EXPECT_EQ(d->acceptButton->text(), "Clear");
            d->acceptButton->click();
        }
    });
    p.clearbutton->click();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(w->plot.drawing.shapes.empty());
    EXPECT_TRUE(PlotState::changed());
}

// The palette's title bar is as narrow as the palette: the title the system shows there (the
// program's name when the palette has none) fits beside the room a window manager takes for
// its buttons, so it is never cut short.
TEST_F(DrawingPaletteTest, TitleFitsThePalettesTitleBar) {
    DrawingPalette &p = drawMode();
    const QString shown = p.windowTitle().isEmpty() ? QCoreApplication::applicationName() : p.windowTitle();
    ASSERT_FALSE(shown.isEmpty());
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    constexpr int kButtonsAndMargins = 3 * 24 + 2 * 8;
    EXPECT_LE(QFontMetrics(titleFont).horizontalAdvance(shown), p.width() - kButtonsAndMargins)
        << shown.toStdString();
}
