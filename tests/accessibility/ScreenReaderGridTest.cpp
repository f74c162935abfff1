// The grid input list by ear: a cell reached by Tab, by the arrows or by opening the window is met
// by its focus with its caret at the end of its whole text; a page turned from the keyboard says
// its page and leaves the keys on the arrow.
#include "accessibility/ScreenReaderFixture.h"

#include "inputlist/GridCell.h"
#include "inputlist/GridListWindow.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "plot/Plot.h"

#include <QLabel>
#include <QRadioButton>

// Opening the window, Tab, Down and Up into a filled cell of a two-column page: the cell is the
// reader's focus, read with its row, column and whole text, and no caret move in it is told
// around the focus.
TEST_F(ScreenReader, AGridCellIsReadWholeWhereverTheKeysBringIt) {
    GridListWindow *grid = gridListOpened();
    ASSERT_NE(grid, nullptr);
    grid->columns2Button->click();
    settle();
    inFront(grid);
    const QStringList texts{QStringLiteral("Kick"), QStringLiteral("Beta 91"), QStringLiteral("Snare"),
                            QStringLiteral("SM57"), QStringLiteral("DI")};
    for (int i = 0; i < int(texts.size()); ++i)
        grid->cellAt(i)->setText(texts[i]);

    const struct {
        const char *how;
        int from, key, to;
        const char *name;
    } moves[] = {
        {"Tab", 0, Qt::Key_Tab, 1, "Row 1, column 2"},
        {"Down", 1, Qt::Key_Down, 3, "Row 2, column 2"},
        {"Down again", 2, Qt::Key_Down, 4, "Row 3, column 1"},
        {"Up", 4, Qt::Key_Up, 2, "Row 2, column 1"},
    };
    // A reader splits what it reads into the runs of the text's attributes: a cell's text is one
    // run, so that its last letter is read too ("Kick", not "Kic").
    for (int i = 0; i < int(texts.size()); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface *cell = reader(grid->cellAt(i));
        ASSERT_NE(cell->textInterface(), nullptr);
        EXPECT_EQ(cell->role(), QAccessible::EditableText);
        EXPECT_TRUE(cell->state().editable);
        EXPECT_EQ(cell->text(QAccessible::Value), texts[i]);
        QAccessibleTextInterface *text = cell->textInterface();
        QString read;
        for (int at = 0; at < text->characterCount();) {
            int start = -1, end = -1;
            text->attributes(at, &start, &end);
            ASSERT_LE(start, at);
            ASSERT_GT(end, at) << "a run holds the character it is asked about";
            read += text->text(at, end);
            at = end;
        }
        EXPECT_EQ(read, texts[i]);
    }

    // Opened again with its first cell filled: that cell is the reader's focus, read whole.
    grid->cellAt(0)->setCursorPosition(0);
    ASSERT_TRUE(choose("windowInputList"));
    ASSERT_FALSE(grid->isVisible());
    heard().clear();
    ASSERT_TRUE(choose("windowInputList"));
    ASSERT_TRUE(QTest::qWaitFor([grid] { return QApplication::focusWidget() == grid->cellAt(0); }, 5000));
    settle();
    EXPECT_EQ(grid->cellAt(0)->cursorPosition(), 4);
    if (listening()) {
        expectMetByFocusAlone(grid->cellAt(0));
    }

    for (const auto &m : moves) {
        SCOPED_TRACE(m.how);
        grid->cellAt(m.from)->setFocus(Qt::MouseFocusReason);
        settle();
        heard().clear();
        press(m.key);
        GridCell *cell = grid->cellAt(m.to);
        ASSERT_EQ(QApplication::focusWidget(), cell);
        EXPECT_EQ(cell->accessibleName(), QLatin1String(m.name));
        EXPECT_EQ(cell->text(), texts[m.to]) << "the arrow typed nothing";
        EXPECT_EQ(cell->cursorPosition(), int(texts[m.to].size()));
        EXPECT_FALSE(cell->hasSelectedText());
        EXPECT_EQ(grid->cellAt(m.from)->text(), texts[m.from]);
        if (listening()) {
            expectMetByFocusAlone(cell);
            EXPECT_EQ(lastFocus(), QLatin1String(m.name));
        }
    }
}

// Space on the focused Next page turns the page, says which, and leaves the keys on the arrow,
// so that Space again turns on; past the last page it says there is none. A click on the arrow,
// with the keys in a cell, puts them in the page's first cell.
TEST_F(ScreenReader, APageTurnedFromTheKeysIsSaidAndKeepsTheKeys) {
    GridListWindow *grid = gridListOpened();
    ASSERT_NE(grid, nullptr);
    inFront(grid);
    grid->cannext->setFocus(Qt::TabFocusReason);
    for (int page = 2; page <= 10; ++page) {
        SCOPED_TRACE(page);
        press(Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(grid->pageShown(), page);
        EXPECT_EQ(QApplication::focusWidget(), grid->cannext);
        EXPECT_EQ(Announce::last(), QStringLiteral("Page %1").arg(page));
    }
    for (int i = 0; i < grid->kCells; ++i)
        EXPECT_TRUE(grid->cellAt(i)->text().isEmpty()) << "no space typed into cell " << i;
    press(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(grid->pageShown(), 10);
    EXPECT_EQ(Announce::last(), QStringLiteral("Page 10 is the last page"));

    grid->canlast->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(grid->pageShown(), 9);
    EXPECT_EQ(QApplication::focusWidget(), grid->canlast);
    EXPECT_EQ(Announce::last(), QStringLiteral("Page 9"));

    grid->cellAt(5)->setFocus(Qt::MouseFocusReason);
    settle();
    mouse(grid->cannext, QEvent::MouseButtonPress, {5, 5});
    mouse(grid->cannext, QEvent::MouseButtonRelease, {5, 5});
    settle();
    EXPECT_EQ(grid->pageShown(), 10);
    EXPECT_EQ(QApplication::focusWidget(), grid->cellAt(0));
    EXPECT_EQ(Announce::last(), QStringLiteral("Page 10"));
}
