// The list band's columns on the screen: a column line only where a whole column follows it,
// and the list's text clear of every column line.
#include "DressingFixture.h"
#include "inputlist/ListWriting.h"

namespace {
bool inked(const QImage &img, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        if (qGray(img.pixel(x, y)) < 160)
            return true;
    return false;
}
} // namespace

// A window a little wider than a column step (a stage made 756 pixels wide) shows no sliver
// of a column: neither its line nor a grid page cut short. Grown by a whole step, it shows one.
TEST_F(DressingTest, BandShowsOnlyWholeColumns) {
    struct Case {
        int width;
        int columns; // whole columns shown
    } cases[] = {{720, 4}, {756, 4}, {899, 4}, {900, 5}, {1000, 5}, {1080, 6}, {1800, 10}};
    QImage page(175, 130, QImage::Format_RGB32);
    page.fill(QColor(0, 0, 200));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        w->setStageSize(c.width, 576);
        ASSERT_EQ(w->stageCanvas->width(), c.width);
        const int H = w->stageCanvas->height();
        const int B = Plot::current().bandHeight();

        Plot::current().listSubcolumns = false;
        const QImage text = TA::render(*w);
        for (int x = 180; x < c.width; x += 180)
            EXPECT_EQ(inked(text, x, H - B + 10, H - 10), x < 180 * c.columns) << "line at " << x;

        Plot::current().listSubcolumns = true;
        const int gridB = Plot::current().bandHeight(); // the sub-columns' band
        for (Picture &slot : w->plot.listPages)
            slot = Picture(page);
        const QImage grid = TA::render(*w);
        for (int k = 0; k < 10 && 180 * k + 10 < c.width; ++k)
            EXPECT_EQ(rgb(grid, 180 * k + 10, H - gridB + 20), k < c.columns ? 0x0000C8u : 0xFFFFFFu)
                << "page " << k + 1;
        for (Picture &slot : w->plot.listPages)
            slot = Picture();
        Plot::current().listSubcolumns = false;
    }
}

// Text that fills its columns to the brim stays clear of the frame and of each column line on
// both sides, in the free-text list and on a grid page alike.
TEST_F(DressingTest, BandTextKeepsClearOfTheColumnLines) {
    const QString brim = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << brim;
    setList(lines.join(QLatin1Char('\n')));
    writeList(*w);
    const int W = w->stageCanvas->width();
    ASSERT_EQ(W, 1800) << "the list runs through every column";
    const QImage img = TA::render(*w);
    const int H = w->stageCanvas->height();
    const int B = Plot::current().bandHeight();
    const int top = H - B + 1, bottom = H - 4;
    EXPECT_TRUE(inked(img, 100, top, bottom)) << "the first column holds text";
    for (int line = 0; line <= W; line += 180) {
        for (int d = 1; d <= 3; ++d) {
            if (line < W) {
                EXPECT_FALSE(inked(img, line + d, top, bottom))
                    << "right of the line at " << line << " by " << d;
            }
            if (line > 0) {
                EXPECT_FALSE(inked(img, std::min(line, W - 1) - d, top, bottom))
                    << "left of the line at " << line << " by " << d;
            }
        }
    }
}
