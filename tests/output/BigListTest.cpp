#include "OutputFixture.h"

#include "app/Document.h"
#include "inputlist/GridCell.h"
#include "inputlist/GridListWindow.h"
#include "output/StripComposer.h"
#include "plot/Pen.h"
#include "plot/Plot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// The leftmost and rightmost columns of a non-white pixel in the rows y0 .. y1, or -1.
std::pair<int, int> inkSpan(const QImage &img, int x0, int x1, int y0, int y1) {
    int lo = -1, hi = -1;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                if (lo < 0)
                    lo = x;
                hi = x;
                break;
            }
    return {lo, hi};
}
} // namespace

// Each page moves the running edge 180 units right; pages start at 1, 181, 361 at scale 1
// and at 10, 1810, 3610 at scale 10.
TEST_F(OutputTest, GridPagesAdvanceByOneHundredEightyUnits) {
    for (double xs : {1.0, 10.0}) {
        Picture pic(toInt32(720 * xs), toInt32(576 * xs));
        QPainter g(&pic.edit());
        std::int32_t edge = 0;
        std::vector<int> edges;
        for (int n = 1; n <= 3; ++n) {
            const int before = edge;
            TA::WriteBigColumnList(*w, edge, n, xs, xs, g);
            edges.push_back(toInt32(before + xs));
        }
        const std::vector<int> want =
            xs == 1.0 ? std::vector<int>{1, 181, 361} : std::vector<int>{10, 1810, 3610};
        EXPECT_EQ(edges, want) << xs;
        EXPECT_EQ(edge, toInt32(3 * 180 * xs)) << xs;
    }
}

// The page's column form places the text: 3 columns at their widths plus 3, 2 at their own
// widths, 1 column whatever the layout says; cells outside the form are not drawn.
TEST_F(OutputTest, GridPageColumnsFollowTheLayout) {
    App &a = theApp();
    struct Case {
        const char *layout;
        std::vector<int> filled;
        int textFrom; // -1: nothing drawn
        int textBefore;
    };
    const Case cases[] = {
        {"3111.60,50!55", {0}, 2, 12},     {"3111.60,50!55", {1}, 65, 75},
        {"3111.60,50!55", {23}, 116, 126}, {"2111.80,90!0", {0}, 2, 12},
        {"2111.80,90!0", {15}, 82, 92},    {"2111.80,90!0", {16, 20, 23}, -1, 0},
        {"1111.10,10!10", {7}, 1, 11},     {"1111.10,10!10", {8, 23}, -1, 0},
        {"x", {0, 1, 2}, -1, 0},
    };
    const int y0 = 576 - 153 + 2;
    for (const Case &c : cases) {
        QStringList *cells = a.document.plot.page(1);
        ASSERT_NE(cells, nullptr);
        *cells = QStringList(24, QString());
        a.document.plot.listPageLayouts[0] = QString::fromLatin1(c.layout);
        for (int i : c.filled)
            (*cells)[i] = QStringLiteral("MMMM");
        Picture pic(720, 576);
        {
            QPainter g(&pic.edit());
            std::int32_t edge = 0;
            TA::WriteBigColumnList(*w, edge, 1, 1, 1, g);
        }
        const auto span = inkSpan(pic.image(), 0, 720, y0 - 3, 576);
        if (c.textFrom < 0) {
            EXPECT_EQ(span.first, -1) << c.layout << " cell " << c.filled.front();
            continue;
        }
        EXPECT_GE(span.first, c.textFrom) << c.layout << " cell " << c.filled.front();
        EXPECT_LT(span.first, c.textBefore) << c.layout << " cell " << c.filled.front();
    }
}

// A page never written (no cells) is drawn empty and still takes its place: the page after
// it starts one page further on.
TEST_F(OutputTest, UnwrittenGridPageIsEmptyAndKeepsItsPlace) {
    App &a = theApp();
    a.document.plot.page(2)->clear();
    a.document.plot.listPageLayouts[1] = QStringLiteral("3222.60,60!60");
    QStringList *third = a.document.plot.page(3);
    ASSERT_NE(third, nullptr);
    *third = QStringList(24, QString());
    (*third)[0] = QStringLiteral("MMMM");
    a.document.plot.listPageLayouts[2] = QStringLiteral("3111.60,50!55");
    Picture pic(720, 576);
    {
        QPainter g(&pic.edit());
        std::int32_t edge = 0;
        TA::WriteBigColumnList(*w, edge, 2, 1, 1, g);
        TA::WriteBigColumnList(*w, edge, 3, 1, 1, g);
    }
    const int y0 = 576 - 153 + 2;
    EXPECT_EQ(inkSpan(pic.image(), 0, 181, y0 - 3, 576).first, -1) << "the unwritten page draws nothing";
    const auto span = inkSpan(pic.image(), 181, 720, y0 - 3, 576);
    EXPECT_GE(span.first, 181 + 1);
    EXPECT_LT(span.first, 181 + 12) << "the next page's first cell stands where its page begins";
}

// The free text flows through columns 175 units wide at 2, 180, 360 and 540 (times the scale).
TEST_F(OutputTest, FreeTextFlowsThroughTheBandsColumns) {
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("%1 Kick").arg(i);
    // The outputs draw the list as it was last written onto the stage.
    Plot::current().listWritten = lines.join(QLatin1Char('\n'));
    Picture pic(720, 576);
    {
        QPainter g(&pic.edit());
        TA::WriteBigList(*w, 1, 1, g);
    }
    const QImage &img = pic.image();
    const int top = 576 - 153;
    for (int x : {2, 180, 360, 540}) {
        const auto span = inkSpan(img, x, x + 175, top, 576);
        EXPECT_GE(span.first, x) << x;
        EXPECT_LT(span.first, x + 20) << x;
    }
    // Nothing right of the fourth column's 175 units.
    EXPECT_EQ(inkSpan(img, 540 + 176, 720, top, 576).first, -1);
}

// The band is typeset on a thread of its own and laid over the strips that hold its rows: it
// comes out pixel for pixel as the band drawn straight onto the raster, at whole and broken
// scales, on one thread and on many, with the white of an empty list alone; and an item that
// reaches into the band still lies over the list.
TEST_F(OutputTest, TheListBandComesOutAsItIsDrawnAlone) {
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("%1\tVocal mic SM58 on a tall boom stand, stage left by the riser").arg(i);
    const QString list = lines.join(QLatin1Char('\n'));
    struct Case {
        double scale;
        int threads;
        bool withList;
    };
    const Case cases[] = {{1.0, 7, true},      {2.0, 1, true},        {2.0, 7, true},
                          {10.0 / 3, 7, true}, {300.0 / 72, 0, true}, {300.0 / 72, 7, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " on " + std::to_string(c.threads) +
                     (c.withList ? "" : ", no list"));
        Plot::current().listWritten = c.withList ? list : QString();
        StripComposer::setThreads(c.threads);
        const QImage composed = TA::composeOnly(*w, c.scale, c.scale, {PlotLayer::ListBand});
        StripComposer::setThreads(0);
        ASSERT_FALSE(composed.isNull());
        QImage alone(composed.size(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        {
            QPainter g(&alone);
            Pen::prepare(g);
            TA::WriteBigList(*w, c.scale, c.scale, g);
        }
        const int top = toInt32((576 - Plot::current().bandHeight()) * c.scale);
        EXPECT_EQ(inkSpan(alone, 0, alone.width(), top, alone.height()).first < 0, !c.withList);
        EXPECT_TRUE(composed == alone);
    }

    Plot::current().listWritten = list;
    place(QColor(0, 0, 200), 20, 576 - Plot::current().bandHeight() - 10, 60,
          60); // from the stage into the list
    const QImage out = TA::compose(*w, 2.0, 2.0);
    ASSERT_FALSE(out.isNull());
    EXPECT_EQ(out.pixel(2 * 50, 2 * (576 - Plot::current().bandHeight() + 20)), qRgb(0, 0, 200))
        << "the item lies over the list";
}

// In print and export the band shows a column line only where the whole column after it fits,
// as on the screen: a stage a little wider than a column step shows no sliver of a column.
TEST_F(OutputTest, PrintedBandShowsOnlyWholeColumns) {
    struct Case {
        int width;
        bool at720, at900;
    } cases[] = {{720, false, false},
                 {756, false, false},
                 {900, true, false},
                 {1000, true, false},
                 {1080, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        w->setStageSize(c.width, 576);
        ASSERT_EQ(w->stageCanvas->width(), c.width);
        const QImage img = TA::draw_export(*w).image();
        const double k = double(img.width()) / c.width;
        const int y = toInt32((576 - Plot::current().bandHeight() / 2.0) * k);
        const auto lineAt = [&](int X) {
            const int x = toInt32(X * k);
            return inkSpan(img, std::max(0, x - 3), std::min(img.width(), x + 4), y, y + 1).first >= 0;
        };
        EXPECT_TRUE(lineAt(540)) << "the fourth column's line, where the stage draws it";
        if (c.width > 720 + 4) {
            EXPECT_EQ(lineAt(720), c.at720);
        }
        if (c.width > 900 + 4) {
            EXPECT_EQ(lineAt(900), c.at900);
        }
    }
}

// The band on paper is the band on the stage: a grid page numbered (and turned to one column)
// after it was written to the stage, but not written again, and a page numbered but never
// written, come out in the export as the stage shows them, not as the grid window now holds them.
TEST_F(OutputTest, TheGridBandIsExportedAsTheStageShowsIt) {
    Plot::current().listSubcolumns = true;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    GridListWindow &grid = GridListWindow::instance(Document::open());
    grid.cellAt(0)->setText(QStringLiteral("Kick"));
    grid.cellAt(1)->setText(QStringLiteral("Snare"));
    grid.cellAt(3)->setText(QStringLiteral("Bass DI"));
    grid.writeButton->click(); // Write to Stage
    QApplication::processEvents();
    const QImage written = screen();
    {
        ScriptedDialogs dialogs;
        dialogs.answers = {1, 1, 1};
        grid.columns1Button->click();
        grid.numberToBox->click();
        grid.countToField->setText(QStringLiteral("12")); // numbers this page and the next
        grid.buttonGo->click();
        grid.keepShownPage();
    }
    QApplication::processEvents();
    ASSERT_TRUE(grid.cellAt(0)->text().startsWith(QLatin1String("1.")));
    const QImage onStage = screen();
    const int H = onStage.height(), W = onStage.width();
    const QRect band(0, H - Plot::current().bandHeight(), W, Plot::current().bandHeight());
    ASSERT_EQ(onStage.copy(band), written.copy(band)) << "the stage still shows the page as written";

    const QImage out = TA::compose(*w, 1.0, 1.0).convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            differ += (out.pixel(x, y) & 0xFFFFFF) != (onStage.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differ, 0);

    ScriptedDialogs dialogs;
    dialogs.saveFiles = {path(QStringLiteral("band.jpg"))};
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsJPG")));
    const QImage jpeg = QImage(path(QStringLiteral("band.jpg"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(jpeg.size(), onStage.size());
    // Dark ink in each page's place: the same amount on paper as on the stage, give or take the
    // finer letters; none where the stage shows no page.
    for (int page = 0; page < 3; ++page) {
        const QRect at(2 + 180 * page, H - Plot::current().bandHeight() + 3, 174,
                       Plot::current().bandHeight() - 8);
        int stageInk = 0, paperInk = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) {
                stageInk += qGray(onStage.pixel(x, y)) < 128;
                paperInk += qGray(jpeg.pixel(x, y)) < 128;
            }
        SCOPED_TRACE(page);
        if (stageInk == 0) {
            EXPECT_EQ(paperInk, 0);
        } else {
            EXPECT_NEAR(paperInk, stageInk, stageInk / 3);
        }
    }
}
