// The screen's grid around print and export, as a user goes through them: the grid switched on
// in the drawing palette, then File > Print or Export As, then the stage as it shows afterwards.
#include "FlowFixture.h"

#include "common/PdfPrinter.h"
#include "common/StageSession.h"
#include "dialogs/PrinterSeam.h"
#include "palettes/DrawingPalette.h"
#include "platform/Timer.h"

#include <QCheckBox>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

class GridOutputFlow : public FlowFixture {
  protected:
    void SetUp() override {
        FlowFixture::SetUp();
        PrinterSeam::Hooks h;
        h.newSetup = [this] { return PdfPrinter::make(path(QStringLiteral("printed.pdf")), 72); };
        h.printDialog = [](QPrinter &, QWidget *) { return true; };
        PrinterSeam::install(h);
        // Output is offered for a plot with something on it; the piano stays clear of the
        // grid lines the tests read.
        placeUpright(QPoint(450, 250));
        ASSERT_EQ(Plot::current().items.size(), 1u);
    }
    void TearDown() override {
        PrinterSeam::reset();
        FlowFixture::TearDown();
    }

    // The drawing palette opened through Window > Draw Window, `change` done in it, and draw
    // mode left again through the same item.
    template <class Change> void inDrawingPalette(Change change) {
        ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
        DrawingPalette *palette = DrawingPalette::existing();
        ASSERT_NE(palette, nullptr);
        change(*palette);
        settle();
        ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
    }
    void showGrid(bool printGrid) {
        inDrawingPalette([printGrid](DrawingPalette &p) {
            if (!p.showGridBox->isChecked())
                p.showGridBox->click();
            if (p.printGridBox->isChecked() != printGrid)
                p.printGridBox->click();
        });
        ASSERT_TRUE(stage().plot.gridShown);
        ASSERT_EQ(Plot::current().gridPrinted, printGrid);
    }

    // Runs an output command through its menu item, its file dialog answered, and gives the mode
    // of the grid's put-back timer as the command ends, before the event loop runs again.
    int printimerModeAfter(const char *command) {
        dialogs.saveFiles.push_back(path(QStringLiteral("out%1").arg(++outputs)));
        CommandDispatch::enableMenuItems();
        MenuItem *item = menuItem(command);
        if (!item || !item->action()->isEnabled()) {
            ADD_FAILURE() << command << " cannot be chosen";
            return -1;
        }
        item->action()->trigger();
        return stage().timers.gridAfterOutput->Mode();
    }
    // The armed timer goes off by itself, once (a one-shot is off after firing).
    void waitForPrintimer() {
        EXPECT_TRUE(QTest::qWaitFor([] { return stage().timers.gridAfterOutput->Mode() == 0; }, 5000));
        settle();
    }

    static bool gridBlue(QRgb c) { return c == qRgb(0, 200, 255); }
    // A vertical grid line `lines` steps from the left, in the top row of cells.
    QRgb onLine(const QImage &screen, int lines) const {
        return screen.pixel(lines * int(stage().plot.gridStep), 5);
    }

    ScriptedDialogs dialogs;
    int outputs = 0;
};

// Print and JPEG put the grid back when they left it off the page, PDF whenever the grid is shown;
// once the timer has gone off, the stage still shows its grid.
TEST_F(GridOutputFlow, TheGridIsPutBackAfterOutputsThatLeftItOff) {
    struct Case {
        const char *command;
        bool printGrid;
        int mode;
    };
    for (const Case &c :
         {Case{"ExportAsJPG", false, 1}, Case{"ExportAsJPG", true, 0}, Case{"ExportAsPDF", false, 1},
          Case{"ExportAsPDF", true, 1}, Case{"FilePrint", false, 1}, Case{"FilePrint", true, 0}}) {
        SCOPED_TRACE(std::string(c.command) + (c.printGrid ? ", Print Grid on" : ", Print Grid off"));
        showGrid(c.printGrid);
        EXPECT_EQ(printimerModeAfter(c.command), c.mode);
        waitForPrintimer();
        const QImage screen = StageSession::canvasOnScreen(stage());
        EXPECT_TRUE(gridBlue(onLine(screen, 1))) << std::hex << onLine(screen, 1);
        EXPECT_TRUE(gridBlue(onLine(screen, 2))) << std::hex << onLine(screen, 2);
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('\n')).toStdString();
    }
}

// With the grid hidden there is nothing to put back: no output arms the timer.
TEST_F(GridOutputFlow, WithTheGridHiddenNothingIsArmed) {
    ASSERT_FALSE(stage().plot.gridShown);
    ASSERT_TRUE(stage().shownGrid().picture.isNull());
    for (const char *command : {"ExportAsJPG", "ExportAsPDF", "FilePrint"}) {
        EXPECT_EQ(printimerModeAfter(command), 0) << command;
        settle();
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(stage().shownGrid().picture.isNull()) << "no grid is made for a stage that shows none";
}

// The grid put back after an output is the live one: a later change of step shows the new lines
// only, with none of the old step's left behind.
TEST_F(GridOutputFlow, AGridPutBackFollowsALaterStepChange) {
    inDrawingPalette([](DrawingPalette &p) {
        p.buttongrid1->click();
        p.showGridBox->click();
    });
    const int fine = int(stage().plot.gridStep);
    ASSERT_GT(fine, 5);
    ASSERT_EQ(printimerModeAfter("ExportAsPDF"), 1);
    waitForPrintimer();

    inDrawingPalette([](DrawingPalette &p) { p.buttongrid3->click(); });
    const int coarse = int(stage().plot.gridStep);
    ASSERT_EQ(coarse, 3 * fine);
    const QImage screen = StageSession::canvasOnScreen(stage());
    EXPECT_TRUE(gridBlue(screen.pixel(coarse, 5)));
    for (int x : {fine, 2 * fine})
        EXPECT_EQ(screen.pixel(x, 5) & 0xFFFFFF, 0xFFFFFFu) << "an old line at " << x;
}
