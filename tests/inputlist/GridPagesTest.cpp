// The grid window's pages: opening, storing and loading, turning pages, closing.
#include "InputListFixture.h"
#include "app/Document.h"
#include "document/PlotState.h"

#include "document/model/write_streams.h"
#include "platform/CanvasControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {
// Puts page and cell into the text, so that a cell loaded from the wrong page or index shows up:
// page 3, cell 4 gives "p3c4".
QString cellText(int page, int i) {
    return QStringLiteral("p%1c%2").arg(page).arg(i);
}

// Fills all 24 cells, including those the column count hides, so that tests can check that hidden
// texts are stored too.
void fillPage(GridListWindow &g, int page) {
    for (int i = 0; i < GridListWindow::kCells; ++i)
        g.cellAt(i)->setText(cellText(page, i));
}
} // namespace

TEST_F(InputListTest, OpeningWithoutStoredPageShowsThreeLeftAlignedColumns) {
    GridListWindow &g = openGrid();
    EXPECT_TRUE(GridListWindow::isOpen());
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Input List"));
    EXPECT_EQ(g.size(), QSize(199, 354));
    EXPECT_EQ(g.pageLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(Document::open().gridColumns, QStringLiteral("3"));
    EXPECT_TRUE(g.columns3Button->isChecked());
    EXPECT_EQ(std::make_tuple(g.col_one, g.col_two, g.col_three), std::make_tuple(1, 1, 1));
    EXPECT_EQ(g.columnHeader1->width(), 65);
    // The headers abut in a strip that starts at x 12: 12 + 65 = 77, and 77 + 45 = 122.
    EXPECT_EQ(g.columnHeader2->geometry(), QRect(77, 31, 45, 16));
    EXPECT_EQ(g.columnHeader3->geometry(), QRect(122, 31, 65, 16));
    // Code 1 is shown by a backdrop on the first button of each group.
    EXPECT_FALSE(g.can1->Backdrop().isNull());
    EXPECT_FALSE(g.can4->Backdrop().isNull());
    EXPECT_FALSE(g.can7->Backdrop().isNull());
    for (int i = 0; i < 24; ++i) {
        EXPECT_TRUE(g.cellAt(i)->isVisibleTo(&g)) << i;
        EXPECT_EQ(g.cellAt(i)->y(), 53 + 16 * (i / 3)) << i;
        EXPECT_EQ(g.cellAt(i)->height(), 16);
    }
    // Valid indexes are 0 to 23; one step past either end gives null, not a neighbouring cell.
    EXPECT_EQ(g.cellAt(24), nullptr);
    EXPECT_EQ(g.cellAt(-1), nullptr);
}

// Ten pages of 8 rows x 3 columns: each keeps its 24 cells through turning pages.
TEST_F(InputListTest, TenPagesKeepTheirCellsThroughNavigation) {
    GridListWindow &g = openGrid();
    // Cells reach the plot as they are filled, so page 10 is complete although the tenth click
    // finds no page to turn to.
    for (int p = 1; p <= 10; ++p) {
        ASSERT_EQ(g.pageShown(), p);
        fillPage(g, p);
        g.onNextPageClicked(0, 0);
    }
    EXPECT_EQ(g.pageShown(), 10); // no page 11
    ASSERT_EQ(app->document.plot.page(10)->size(), 24) << "the cells typed are the plot's as they are typed";
    EXPECT_EQ(app->document.plot.page(10)->at(23), cellText(10, 23));
    // On the way back each page is loaded from the plot; the last click, on page 1, stays there.
    for (int p = 10; p >= 1; --p) {
        ASSERT_EQ(g.pageShown(), p);
        for (int i = 0; i < 24; ++i)
            ASSERT_EQ(g.cellAt(i)->text(), cellText(p, i)) << "page " << p << " cell " << i;
        g.onPreviousPageClicked(0, 0);
    }
    EXPECT_EQ(g.pageShown(), 1);
    for (int p = 1; p <= 10; ++p) {
        ASSERT_EQ(app->document.plot.page(p)->size(), 24) << p;
        EXPECT_EQ(app->document.plot.page(p)->at(23), cellText(p, 23));
        // Pages count from 1, the list of layouts from 0. The text holds the column count, the
        // three alignment codes and the three widths: 3, then 1 1 1, then 65, 45 and 65.
        EXPECT_EQ(app->document.plot.listPageLayouts[p - 1], QStringLiteral("3111.65,45!65")) << p;
    }
    EXPECT_EQ(app->document.plot.listPageCount, 0) << "turning pages counts no page as in use";
    EXPECT_TRUE(PlotState::changed()) << "the cells typed are saved with the plot";
}

TEST_F(InputListTest, ArrowsAtTheEndsChangeNothing) {
    GridListWindow &g = openGrid();
    fillPage(g, 1);
    // Copies, not references, so that they still hold the state before the click when compared
    // below.
    const QStringList settings = app->document.plot.listPageLayouts;
    const QStringList cells = *app->document.plot.page(1);
    ASSERT_EQ(cells.value(5), cellText(1, 5)) << "typed cells are the plot's at once";
    g.onPreviousPageClicked(0, 0);
    EXPECT_EQ(g.pageShown(), 1);
    EXPECT_EQ(g.cellAt(5)->text(), cellText(1, 5));
    EXPECT_EQ(app->document.plot.listPageLayouts, settings);
    EXPECT_EQ(*app->document.plot.page(1), cells);
}

TEST_F(InputListTest, StepOntoUnstoredPageKeepsLayoutAndEmptiesCells) {
    GridListWindow &g = openGrid();
    g.columns2Button->click();
    fillPage(g, 1);
    g.onNextPageClicked(0, 0);
    EXPECT_EQ(g.pageShown(), 2);
    EXPECT_EQ(Document::open().gridColumns, QStringLiteral("2"));
    EXPECT_TRUE(g.columns2Button->isChecked());
    // All 24 are checked, since a text left behind in a hidden cell would be stored with page 2.
    for (int i = 0; i < 24; ++i)
        EXPECT_TRUE(g.cellAt(i)->text().isEmpty()) << i;
    // The focus is settled only in an active window, which a test run may not get, so the check is
    // waived without one.
    EXPECT_TRUE(g.cellAt(0)->hasFocus() || !g.isActiveWindow());
    EXPECT_EQ(app->document.plot.listPageLayouts[0], QStringLiteral("2111.100,75!65"));
}

// A page's count, widths and alignment travel with it.
TEST_F(InputListTest, PagesKeepTheirOwnLayouts) {
    GridListWindow &g = openGrid();
    g.columns2Button->click();
    g.onColumnHeaderPressed(10, 5);  // two columns: the divider is caught anywhere
    g.onColumnHeaderReleased(30, 5); // 120 + 55
    g.can9->MouseUp(0, 0);           // right column right-aligned
    fillPage(g, 1);
    // Page 2 is not stored yet, so it starts with page 1's two columns, 120 and 55, and its code
    // 3. The changes made next must not reach back to page 1.
    g.onNextPageClicked(0, 0);
    g.columns1Button->click();
    g.can5->MouseUp(0, 0); // single column centred
    fillPage(g, 2);
    g.onPreviousPageClicked(0, 0);

    EXPECT_EQ(app->document.plot.listPageLayouts[0], QStringLiteral("2113.120,55!65"));
    // One column takes all 175 pixels, while column 2 keeps its 55 and the third code its 3, both
    // carried over from page 1.
    EXPECT_EQ(app->document.plot.listPageLayouts[1], QStringLiteral("1123.175,55!65"))
        << "a new count resets only the selectors it shows";
    EXPECT_EQ(Document::open().gridColumns, QStringLiteral("2"));
    EXPECT_EQ(g.columnHeader1->width(), 120);
    EXPECT_EQ(g.columnHeader2->geometry().x(), 132);
    EXPECT_EQ(g.columnHeader2->width(), 55);
    EXPECT_EQ(g.cellAt(1)->geometry(), QRect(132, 53, 55, 16));
    // With two columns, 15 is the right cell of the last row, 14 the left one and 16 the first
    // that is hidden.
    EXPECT_EQ(g.cellAt(15)->alignmentCode(), 3);
    EXPECT_EQ(g.cellAt(14)->alignmentCode(), 1);
    EXPECT_FALSE(g.cellAt(16)->isVisibleTo(&g));
    EXPECT_EQ(g.cellAt(16)->text(), cellText(1, 16)) << "hidden cells are stored too";

    g.onNextPageClicked(0, 0);
    EXPECT_EQ(Document::open().gridColumns, QStringLiteral("1"));
    EXPECT_TRUE(g.columns1Button->isChecked());
    EXPECT_EQ(g.columnHeader1->width(), 175);
    EXPECT_EQ(g.cellAt(7)->alignmentCode(), 2);
    EXPECT_FALSE(g.cellAt(8)->isVisibleTo(&g));
    EXPECT_EQ(g.cellAt(8)->text(), cellText(2, 8));
}

TEST_F(InputListTest, ClosingEndsTheWindowAndReopeningShowsStoredPageOne) {
    GridListWindow &g = openGrid();
    // Set by hand, so that the check after closing proves that closing took the mark away.
    MenuMarks::setChecked("windowInputList", true);
    g.columns2Button->click();
    fillPage(g, 1);
    g.onWriteToStageClicked(); // stores page 1
    g.cellAt(0)->setText(QStringLiteral("typed after"));

    g.hide();
    GridListWindow::instance(Document::open()).show();
    EXPECT_EQ(GridListWindow::existing(), &g);
    EXPECT_EQ(g.cellAt(0)->text(), QStringLiteral("typed after")) << "hiding keeps the instance";

    g.close();
    // Closing leaves the window to a deferred delete, and no event loop runs here to carry it out,
    // so the test does it. From here on g refers to a deleted window and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GridListWindow::existing(), nullptr);
    EXPECT_FALSE(GridListWindow::isOpen());
    EXPECT_FALSE(MenuMarks::checked("windowInputList"));

    GridListWindow &again = GridListWindow::instance(Document::open());
    EXPECT_TRUE(GridListWindow::isOpen());
    EXPECT_EQ(again.cellAt(0)->text(), QStringLiteral("typed after")) << "closing keeps what was typed";
    EXPECT_EQ(again.cellAt(1)->text(), cellText(1, 1));
    EXPECT_TRUE(again.columns2Button->isChecked());
    EXPECT_EQ(again.pageLabel->text(), QStringLiteral("1"));
}

// What is typed in a cell is part of the plot from the first key: the plot is marked changed,
// so a quit asks first, and a save keeps the cell without a page turn or Write to Stage.
TEST_F(InputListTest, WhatIsTypedInACellIsPartOfThePlot) {
    GridListWindow &g = openGrid();
    // Clears the changed mark, so that it can only come back through the typing below.
    PlotState::markSaved();
    g.cellAt(4)->setFocus();
    QTest::keyClicks(g.cellAt(4), QStringLiteral("Snare top"));
    EXPECT_TRUE(PlotState::changed());
    const Plot &plot = StageWindow::instance(Document::open()).plot;
    ASSERT_GE(Doc::pagesSaved(plot), 1);
    EXPECT_EQ(plot.page(1)->value(4), QStringLiteral("Snare top"));
}

// The keyboard reaches what the mouse does: the page arrows and the alignment buttons are in the
// Tab round and act on Space or Return, and Return in a cell is "Write to Stage".
TEST_F(InputListTest, TheKeyboardTurnsPagesAlignsAndWrites) {
    GridListWindow &g = openGrid();
    QList<QWidget *> round;
    QWidget *w = g.cellAt(0);
    // Follows the focus chain from cell 0 and collects only widgets that take Tab. The walk ends
    // at the first one met again; the limit of 60 steps stops it if that does not happen.
    for (int i = 0; i < 60 && !round.contains(w); ++i, w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            round << w;
    for (QWidget *reached : {static_cast<QWidget *>(g.canlast), static_cast<QWidget *>(g.cannext),
                             static_cast<QWidget *>(g.can9)})
        EXPECT_TRUE(round.contains(reached)) << reached->objectName().toStdString();

    g.cannext->setFocus();
    QTest::keyClick(g.cannext, Qt::Key_Space);
    EXPECT_EQ(g.pageLabel->text(), QStringLiteral("2"));
    g.canlast->setFocus();
    QTest::keyClick(g.canlast, Qt::Key_Return);
    EXPECT_EQ(g.pageLabel->text(), QStringLiteral("1"));
    g.can9->setFocus();
    // Cell 2 is the third of row 0, as the window still has its three columns.
    QTest::keyClick(g.can9, Qt::Key_Space); // the third column aligned right
    EXPECT_EQ(g.cellAt(2)->alignmentCode(), 3);

    PlotState::markSaved();
    g.cellAt(0)->setFocus();
    QTest::keyClicks(g.cellAt(0), QStringLiteral("Kick"));
    QTest::keyClick(g.cellAt(0), Qt::Key_Return);
    EXPECT_FALSE(g.big_pic.isNull()) << "Return wrote the page to the stage";
}

TEST_F(InputListTest, FirstPageLoadsPageOneFromAnyPage) {
    GridListWindow &g = openGrid();
    fillPage(g, 1);
    g.Write_current();
    g.onNextPageClicked(0, 0);
    // Two turns, so that going back by a single page would end on page 2 and fail.
    g.onNextPageClicked(0, 0);
    ASSERT_EQ(g.pageShown(), 3);
    g.First_page();
    EXPECT_EQ(g.pageLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(g.cellAt(4)->text(), cellText(1, 4));
}

TEST_F(InputListTest, WriteCurrentRaisesBlocksOnly) {
    GridListWindow &g = openGrid();
    // Write_current goes by the number in the label, so setting the text picks the page without
    // turning to it.
    g.pageLabel->setText(QStringLiteral("4"));
    g.Write_current();
    EXPECT_EQ(app->document.plot.listPageCount, 4);
    g.pageLabel->setText(QStringLiteral("1"));
    g.Write_current();
    // The count is the highest page written, not how many were: page 1 after page 4 leaves it at
    // 4.
    EXPECT_EQ(app->document.plot.listPageCount, 4);
}

// Up and Down move between rows of the column count shown.
TEST_F(InputListTest, ArrowKeysMoveBetweenRows) {
    GridListWindow &g = openGrid();
    g.activateWindow();
    // focusWidget() names a cell only while its window is active, so nothing below could pass
    // without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    struct Case {
        QRadioButton *count;
        int from;
        Qt::Key key;
        int to;
    };
    // Down adds the column count to the index and Up takes it off; a target outside the cells
    // shown leaves the focus alone. With two columns 13 goes to 15, but 14 would go to 16, which
    // is hidden, and so stays.
    const Case cases[] = {{g.columns3Button, 20, Qt::Key_Down, 23}, {g.columns3Button, 21, Qt::Key_Down, 21},
                          {g.columns3Button, 3, Qt::Key_Up, 0},     {g.columns3Button, 2, Qt::Key_Up, 2},
                          {g.columns2Button, 13, Qt::Key_Down, 15}, {g.columns2Button, 14, Qt::Key_Down, 14},
                          {g.columns2Button, 2, Qt::Key_Up, 0},     {g.columns2Button, 1, Qt::Key_Up, 1},
                          {g.columns1Button, 6, Qt::Key_Down, 7},   {g.columns1Button, 7, Qt::Key_Down, 7},
                          {g.columns1Button, 1, Qt::Key_Up, 0},     {g.columns1Button, 0, Qt::Key_Up, 0}};
    for (const Case &c : cases) {
        c.count->click();
        g.cellAt(c.from)->setFocus();
        // Three letters, so that a caret at the end of the text is at position 3.
        g.cellAt(c.to)->setText(QStringLiteral("abc"));
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(g.cellAt(c.from), &press);
        EXPECT_EQ(QApplication::focusWidget(), g.cellAt(c.to)) << c.from << " -> " << c.to;
        if (c.from != c.to) {
            EXPECT_EQ(g.cellAt(c.to)->cursorPosition(), 3);
            // With the text selected, the next key typed would replace all of it.
            EXPECT_FALSE(g.cellAt(c.to)->hasSelectedText());
        }
    }
}
