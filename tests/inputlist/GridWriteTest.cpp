// Writing a grid page onto the stage: the page picture lands in its column of the band.
#include "InputListFixture.h"
#include "document/PlotState.h"

#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QRadioButton>
#include <algorithm>

namespace {
// Solid text that shows clearly in a column.
const QString kInk = QStringLiteral("MMMMMMMM");
} // namespace

TEST_F(InputListTest, WritingPagesPutsEachIntoItsBandColumn) {
    GridListWindow &g = openGrid();
    const int H = stage->stageCanvas->height();
    const int bandTop = H - Plot::current().bandHeight();
    struct Case {
        int page;
        int columnLeft;
    };
    const Case cases[] = {{1, 2}, {3, 360}};
    for (const Case &c : cases) {
        g.pageLabel->setText(QString::number(c.page));
        for (int i = 0; i < 24; ++i)
            g.cellAt(i)->setText(i % 3 == 0 ? kInk : QString());
        g.onWriteToStageClicked();
        EXPECT_EQ(app->document.plot.listPageCount >= c.page, true);
        const Picture &pic = stage->plot.listPages[std::size_t(c.page - 1)];
        ASSERT_FALSE(pic.isNull()) << c.page;
        EXPECT_EQ(pic.width(), 175);
        EXPECT_EQ(pic.height(), 130);
        // Column 1 of the page (x 0..65) holds text; columns 2 and 3 are white.
        EXPECT_GT(darkPixels(pic.image(), QRect(0, 0, 66, 130)), 200) << c.page;
        EXPECT_EQ(darkPixels(pic.image(), QRect(67, 0, 108, 130)), 0) << c.page;
    }
    // The two pages written, and no other.
    EXPECT_EQ(std::count_if(stage->plot.listPages.begin(), stage->plot.listPages.end(),
                            [](const Picture &page) { return !page.isNull(); }),
              2);
    EXPECT_TRUE(PlotState::changed());
    EXPECT_EQ(app->document.plot.listPageCount, 3);

    // Read back from the band: pages 1 and 3 drawn, page 2's and 4's columns empty.
    const QImage band = TA::render(*stage);
    const int rows = Plot::current().bandHeight() - 8;
    EXPECT_GT(darkPixels(band, QRect(4, bandTop + 4, 60, rows)), 200);
    EXPECT_EQ(darkPixels(band, QRect(184, bandTop + 4, 170, rows)), 0);
    EXPECT_GT(darkPixels(band, QRect(362, bandTop + 4, 60, rows)), 200);
    EXPECT_EQ(darkPixels(band, QRect(544, bandTop + 4, 170, rows)), 0);
}

TEST_F(InputListTest, CellsAreDrawnInTheirColumnsAndAlignment) {
    GridListWindow &g = openGrid();
    g.can3->MouseUp(0, 0); // column 1 right-aligned
    g.cellAt(0)->setText(QStringLiteral("1."));
    g.cellAt(1)->setText(QStringLiteral("Kick"));
    g.cellAt(2)->setText(QStringLiteral("D112"));
    g.onWriteToStageClicked();
    const QImage pic = stage->plot.listPages[0].image();
    // Row 0 spans y 0..15. Right-aligned "1." ends near x 65; nothing at the column's left.
    EXPECT_EQ(darkPixels(pic, QRect(0, 0, 40, 13)), 0);
    EXPECT_GT(darkPixels(pic, QRect(50, 0, 16, 13)), 3);
    EXPECT_GT(darkPixels(pic, QRect(66, 0, 46, 13)), 3);  // column 2 from x 66
    EXPECT_GT(darkPixels(pic, QRect(112, 0, 63, 13)), 3); // column 3 from x 112
    EXPECT_EQ(darkPixels(pic, QRect(0, 17, 175, 113)), 0) << "only row 0 holds text";
}

// "Write to Stage" writes the page shown, whole: its first row starts inside the picture,
// below the band's top line, and the other pages keep what they had on the stage.
TEST_F(InputListTest, WriteToStageWritesThePageShownWithItsFirstRowWhole) {
    GridListWindow &g = openGrid();
    for (int i = 0; i < 24; ++i)
        g.cellAt(i)->setText(i % 3 == 0 ? kInk : QString());
    g.onNextPageClicked(0, 0);
    ASSERT_EQ(g.pageLabel->text(), QStringLiteral("2"));
    for (int i = 0; i < 24; ++i)
        g.cellAt(i)->setText(i % 3 == 0 ? kInk : QString());
    g.onPreviousPageClicked(0, 0);
    ASSERT_EQ(g.pageLabel->text(), QStringLiteral("1"));
    g.onWriteToStageClicked();
    ASSERT_FALSE(stage->plot.listPages[0].isNull());
    EXPECT_TRUE(stage->plot.listPages[1].isNull()) << "page 2 is written from page 2";

    const QImage pic = stage->plot.listPages[0].image();
    EXPECT_EQ(darkPixels(pic, QRect(0, 0, 175, 1)), 0) << "the first row is not cut at the top";
    EXPECT_GT(darkPixels(pic, QRect(0, 1, 66, 15)), 30) << "the first row is drawn";
    for (int row = 0; row < 8; ++row)
        EXPECT_GT(darkPixels(pic, QRect(0, 16 * row, 66, 16)), 30) << "row " << row;

    // On the stage the page stands below the band's top line, which stays a clean line.
    const QImage band = TA::render(*stage);
    const int bandTop = stage->stageCanvas->height() - Plot::current().bandHeight();
    for (int x = 4; x < 60; ++x)
        ASSERT_EQ(qGray(band.pixel(x, bandTop + 1)), 255) << "just below the band's line, x " << x;
}

TEST_F(InputListTest, HiddenCellsNeverReachTheStage) {
    GridListWindow &g = openGrid();
    g.columns1Button->click();
    for (int i = 0; i < 24; ++i)
        g.cellAt(i)->setText(i < 8 ? QString() : kInk);
    g.onWriteToStageClicked();
    EXPECT_EQ(darkPixels(stage->plot.listPages[0].image(), QRect(0, 0, 175, 130)), 0);
    EXPECT_EQ(app->document.plot.page(1)->value(20), kInk) << "but they are stored with the page";
}

TEST_F(InputListTest, WritingPageFiveWidensTheStage) {
    GridListWindow &g = openGrid();
    ASSERT_EQ(stage->stageCanvas->width(), 720);
    stage->setMaximumWidth(QWIDGETSIZE_MAX); // wider than the test screen
    g.pageLabel->setText(QStringLiteral("5"));
    g.cellAt(0)->setText(kInk);
    g.onWriteToStageClicked();
    EXPECT_EQ(stage->stageCanvas->width(), 900);
    EXPECT_FALSE(TA::readoutSilenced(*stage));
    EXPECT_FALSE(stage->plot.listPages[4].isNull());
    const QImage band = TA::render(*stage);
    EXPECT_GT(darkPixels(band, QRect(722, band.height() - Plot::current().bandHeight() + 2, 60, 16)), 20);

    g.pageLabel->setText(QStringLiteral("2"));
    g.onWriteToStageClicked();
    EXPECT_EQ(stage->stageCanvas->width(), 900) << "never narrower";
}

// A page whose column of the band the screen cannot show (the stage held to the screen's width)
// is refused with a message, not announced as written; its cells stay with the plot.
TEST_F(InputListTest, APageTheScreenCannotShowIsRefusedWithAMessage) {
    ScriptedDialogs dialogs;
    GridListWindow &g = openGrid();
    ASSERT_LT(stage->maximumWidth(), 900) << "the test screen holds pages 1 to 4";
    g.pageLabel->setText(QStringLiteral("5"));
    g.cellAt(0)->setText(kInk);
    g.onWriteToStageClicked();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.front(),
              QStringLiteral("Input list page 5 cannot be written to the stage on this screen."));
    EXPECT_NE(Announce::last(), QStringLiteral("Input list page 5 written to the stage"));
    EXPECT_TRUE(stage->plot.listPages[4].isNull());
    ASSERT_NE(app->document.plot.page(5), nullptr);
    EXPECT_EQ(app->document.plot.page(5)->value(0), kInk);
}

// A cell longer than its column is cut on the band with an ellipsis, and the window marks it
// with what the band will show; a cell that fits is shown whole and unmarked.
TEST_F(InputListTest, ACellTooLongForItsColumnIsMarkedAsCut) {
    GridListWindow &g = openGrid();
    const QString longText = QStringLiteral("26. Tenor Saxophone and Flute");
    g.cellAt(0)->setText(longText);
    g.cellAt(1)->setText(QStringLiteral("Kick"));
    EXPECT_TRUE(g.cellAt(1)->toolTip().isEmpty());
    const QString tip = g.cellAt(0)->toolTip();
    ASSERT_FALSE(tip.isEmpty()) << "the window marks the cell that will not fit";
    const qsizetype open = tip.indexOf(QChar(0x201C)), close = tip.lastIndexOf(QChar(0x201D));
    ASSERT_TRUE(open >= 0 && close > open) << tip.toStdString();
    const QString shown = tip.mid(open + 1, close - open - 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longText.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_NE(g.cellAt(0)->palette().color(QPalette::Base), g.cellAt(1)->palette().color(QPalette::Base));

    // The band shows exactly what the mark said.
    g.onWriteToStageClicked();
    const QImage cut = stage->plot.listPages[0].image();
    g.cellAt(0)->setText(shown);
    EXPECT_TRUE(g.cellAt(0)->toolTip().isEmpty()) << "what the band shows fits";
    g.onWriteToStageClicked();
    EXPECT_EQ(stage->plot.listPages[0].image(), cut);

    // Shortened, the cell loses its mark.
    g.cellAt(0)->setText(QStringLiteral("1."));
    EXPECT_TRUE(g.cellAt(0)->toolTip().isEmpty());
    EXPECT_EQ(g.cellAt(0)->palette().color(QPalette::Base), QColor(Qt::white));
}
