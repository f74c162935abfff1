// The free-text input list written into the band, widening the window for more columns.
#include "DressingFixture.h"
#include "document/PlotState.h"
#include "inputlist/ListWriting.h"
#include "plot/Plot.h"

namespace {
QString lines(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("Line %1").arg(i);
    return out.join(QLatin1Char('\n'));
}
// Whether any pixel of the band column starting at x (in the band picture) is dark.
bool columnInked(const QImage &band, int x, int width = 170) {
    for (int y = 0; y < band.height(); ++y)
        for (int dx = 0; dx < width && x + dx < band.width(); ++dx)
            if (qGray(band.pixel(x + dx, y)) < 128)
                return true;
    return false;
}
} // namespace

// How many lines of the list's font one band column holds.
int DressingTest_linesPerColumn(StageWindow &w) {
    for (int n = 1; n < 40; ++n) {
        Plot::current().listText = lines(n);
        InputListHooks::hooks().setText(Plot::current().listText);
        writeList(w);
        if (columnInked(StageWindowTestAccess::inlist(w).image(), 180))
            return n - 1;
    }
    return 0;
}

TEST_F(DressingTest, AnEmptyListClearsTheBand) {
    writeList(*w);
    EXPECT_FALSE(TA::islist(*w));
    EXPECT_FALSE(PlotState::changed()) << "no title, no items";
    ASSERT_FALSE(TA::inlist(*w).isNull());
    EXPECT_EQ(TA::inlist(*w).width(), 716);
    EXPECT_EQ(TA::inlist(*w).height(), 153);
    EXPECT_FALSE(columnInked(TA::inlist(*w).image(), 0, 716));

    w->plot.nameOnStage = QStringLiteral("Gig");
    writeList(*w);
    EXPECT_TRUE(PlotState::changed()) << "a titled plot stays changed";
}

TEST_F(DressingTest, ListFlowsIntoColumnsAndWidensTheWindow) {
    const int n = DressingTest_linesPerColumn(*w);
    ASSERT_GE(n, 8) << "the band holds at least eight lines";
    struct Case {
        int lines;
        int canvasWidth;
        int lastInkedColumn;    // x of the last column that holds text
        int blanksThenLine = 0; // blank lines after them, then one line more
    } cases[] = {{n + 1, 720, 180},
                 {4 * n, 720, 540},
                 {4 * n + 1, 900, 720},
                 {6 * n + 1, 1260, 1080},
                 {12 * n, 1800, 1620},
                 // Blank lines fill columns too: the line after them is past the widest band.
                 {4 * n, 1800, 540, 10 * n}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines);
        SCOPED_TRACE(c.blanksThenLine);
        TearDown();
        SetUp();
        QStringList readouts;
        TA::sizeReadout(*w) = [&](const QString &text) { readouts << text; };
        setList(lines(c.lines) + (c.blanksThenLine
                                      ? QString(c.blanksThenLine + 1, u'\n') + QStringLiteral("Last")
                                      : QString()));
        writeList(*w);
        EXPECT_EQ(w->stageCanvas->width(), c.canvasWidth);
        const QImage band = TA::inlist(*w).image();
        EXPECT_EQ(band.width(), c.canvasWidth - 4);
        for (int x = 0; x < band.width(); x += 180)
            EXPECT_EQ(columnInked(band, x), x <= c.lastInkedColumn) << x;
        EXPECT_TRUE(TA::islist(*w));
        EXPECT_TRUE(PlotState::changed());
        EXPECT_TRUE(readouts.isEmpty()) << "a widening leaves the readout alone";
        EXPECT_EQ(w->focusWidget(), w->stageCanvas);
        // The band shows on the stage below the band line.
        const QImage stage = TA::render(*w);
        EXPECT_EQ(stage.copy(2, w->stageCanvas->height() - 153 + 2, 170, 140), band.copy(0, 0, 170, 140));
    }
}

TEST_F(DressingTest, AWindowAlreadyWideEnoughIsNotWidened) {
    const int n = DressingTest_linesPerColumn(*w);
    w->setStageSize(1000, 576);
    setList(lines(5 * n));
    writeList(*w);
    EXPECT_EQ(w->stageCanvas->width(), 1000);
    EXPECT_TRUE(columnInked(TA::inlist(*w).image(), 720));
    EXPECT_FALSE(columnInked(TA::inlist(*w).image(), 900));
}

// A window held below a step's width (the screen's limit) keeps the columns it has.
TEST_F(DressingTest, AWindowThatCannotGrowStopsWidening) {
    w->setMaximumWidth(800);
    setList(lines(200));
    writeList(*w);
    EXPECT_EQ(w->stageCanvas->width(), 720);
    EXPECT_EQ(TA::inlist(*w).width(), 716);
}

TEST_F(DressingTest, ReadingADocumentLeavesTheFlagsAlone) {
    theApp().readingDocument = true;
    Plot::current().listText = lines(3);
    PlotState::markSaved();
    writeList(*w);
    theApp().readingDocument = false;
    EXPECT_FALSE(TA::islist(*w));
    EXPECT_FALSE(PlotState::changed());
    EXPECT_TRUE(columnInked(TA::inlist(*w).image(), 0));
}

TEST_F(DressingTest, NoBandNoPicture) {
    StageSession::listStyleWithBand(0);
    setList(lines(3));
    writeList(*w);
    EXPECT_TRUE(TA::inlist(*w).isNull());
}
