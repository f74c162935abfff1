// What the grid window shows: names whole in the narrow name column, the page's text clear of
// its picture's edges on the stage, and a window that offers only its close button.
#include "InputListFixture.h"

#include <QPainter>
#include <QTest>

namespace {
// Leftmost and rightmost dark columns inside `r`; an empty range when nothing is dark.
std::pair<int, int> inkSpan(const QImage &img, QRect r) {
    int left = r.right() + 1, right = r.left() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}
int inkWidth(const QImage &img, QRect r) {
    const auto [left, right] = inkSpan(img, r);
    return right - left + 1;
}
} // namespace

// Names typed into the name column, 45 pixels wide as a page starts, show whole in the cell:
// with the caret at the end, as typed, and at the start again.
TEST_F(InputListTest, NameColumnShowsShortNamesWhole) {
    GridListWindow &g = openGrid();
    GridCell *cell = g.cellAt(1);
    ASSERT_EQ(cell->width(), 45);
    for (const QString &name :
         {QStringLiteral("Piano L"), QStringLiteral("Bass DI"), QStringLiteral("Kick In")}) {
        SCOPED_TRACE(name.toStdString());
        QImage whole(120, 20, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter p(&whole);
            p.setFont(cell->font());
            p.setPen(Qt::black);
            p.drawText(20, 15, name);
        }
        const int full = inkWidth(whole, whole.rect());
        cell->clear();
        cell->setFocus();
        QTest::keyClicks(cell, name);
        ASSERT_EQ(cell->text(), name);
        cell->clearFocus();
        const QRect inside = cell->rect().adjusted(1, 1, -2, -2);
        EXPECT_EQ(inkWidth(cell->grab().toImage(), inside), full) << "as typed";
        cell->setCursorPosition(0);
        EXPECT_EQ(inkWidth(cell->grab().toImage(), inside), full) << "from its start";
    }
}

// On the stage a page's picture lies 2 pixels right of one column line and 3 pixels left of
// the next: text filling each column, left- and right-aligned, keeps clear of the picture's
// edges (2 pixels at its left, 1 at its right), so none comes near a line.
TEST_F(InputListTest, PageTextKeepsClearOfThePicturesEdges) {
    GridListWindow &g = openGrid();
    const QString brim = QStringLiteral("MMMMMMMMMMMM");
    for (int right : {0, 1}) {
        SCOPED_TRACE(right ? "right-aligned" : "left-aligned");
        if (right) {
            g.can3->MouseUp(0, 0); // column 1 right-aligned
            g.can9->MouseUp(0, 0); // column 3 right-aligned
        }
        for (int i = 0; i < 24; ++i)
            g.cellAt(i)->setText(brim);
        g.onWriteToStageClicked();
        const QImage pic = stage->plot.listPages[0].image();
        ASSERT_EQ(pic.width(), 175);
        const auto [left, rightmost] = inkSpan(pic, pic.rect());
        EXPECT_GE(left, 2);
        EXPECT_LE(rightmost, pic.width() - 2);
    }
}

// The grid window cannot be resized, minimised or zoomed: its title bar offers the close
// button alone, whichever stage window it belongs to.
TEST_F(InputListTest, GridWindowOffersOnlyItsCloseButton) {
    GridListWindow &g = openGrid();
    const Qt::WindowFlags f = g.windowFlags();
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowFullscreenButtonHint);
    EXPECT_TRUE(f & Qt::CustomizeWindowHint) << "without it the system adds its own buttons";
    EXPECT_EQ(g.minimumSize(), g.maximumSize());
}
