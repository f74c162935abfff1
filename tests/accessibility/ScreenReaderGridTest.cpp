// The grid input list by ear: a cell reached by Tab, by the arrows or by opening the window is met
// by its focus with its caret at the end of its whole text; a page turned says its page and puts
// the keys in its first cell.
#include "accessibility/ScreenReaderFixture.h"
#include "app/Document.h"

#include "inputlist/GridCell.h"
#include "inputlist/GridListWindow.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "plot/Plot.h"

#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <functional>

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

// A page turned says which page of how many the list holds, and puts the keys in the page's first
// cell in one move: from the keyboard (Space and Return on the arrows), and from a click with the
// keys in a cell that the new page's layout hides. No other control is passed on the way (each
// would be read, and the keys could end on an alignment button that a Return then presses).
// Past the last page it says there is none and the keys stay.
TEST_F(ScreenReader, APageTurnedIsSaidAndPutsTheKeysInItsFirstCell) {
    GridListWindow *grid = gridListOpened();
    ASSERT_NE(grid, nullptr);
    inFront(grid);
    // A list of three pages: page 1 in three columns, page 2 in one, page 3 in two.
    QRadioButton *counts[] = {grid->columns3Button, grid->columns1Button, grid->columns2Button};
    for (int page = 1; page <= 3; ++page) {
        counts[page - 1]->click();
        settle();
        grid->cellAt(0)->setText(QStringLiteral("Kick %1").arg(page));
        if (page < 3) {
            grid->cannext->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Space, QStringLiteral(" "));
        }
    }
    ASSERT_EQ(grid->pageShown(), 3);
    for (int back = 0; back < 2; ++back) {
        grid->canlast->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return, QStringLiteral("\r"));
    }
    ASSERT_EQ(grid->pageShown(), 1);
    ASSERT_EQ(Document::open().gridColumns, QStringLiteral("3"));
    const QStringList layouts = Plot::current().listPageLayouts;

    const auto onlyFocusIsTheFirstCell = [grid] {
        EXPECT_EQ(QApplication::focusWidget(), grid->cellAt(0));
        if (listening()) {
            QStringList told;
            for (const Heard &h : heardOf(QAccessible::Focus))
                told << h.name;
            EXPECT_EQ(told, QStringList{grid->cellAt(0)->accessibleName()});
            expectMetByFocusAlone(grid->cellAt(0));
        }
    };
    const struct Turn {
        const char *how;
        std::function<void()> turn;
        int page;
        const char *said;
    } turns[] = {
        {"Space on Next page",
         [grid] {
             grid->cannext->setFocus(Qt::TabFocusReason);
             settle();
             heard().clear();
             press(Qt::Key_Space, QStringLiteral(" "));
         },
         2, "Page 2 of 3"},
        {"Return on Previous page",
         [grid] {
             grid->canlast->setFocus(Qt::TabFocusReason);
             settle();
             heard().clear();
             press(Qt::Key_Return, QStringLiteral("\r"));
         },
         1, "Page 1 of 3"},
        {"a click on Next page with the keys in a cell the page's layout hides",
         [grid] {
             grid->cellAt(20)->setFocus(Qt::MouseFocusReason); // row 7, column 3
             settle();
             heard().clear();
             mouse(grid->cannext, QEvent::MouseButtonPress, {5, 5});
             mouse(grid->cannext, QEvent::MouseButtonRelease, {5, 5});
             settle();
         },
         2, "Page 2 of 3"},
        {"Space on Next page past the pages held",
         [grid] {
             grid->cannext->setFocus(Qt::TabFocusReason);
             settle();
             press(Qt::Key_Space, QStringLiteral(" "));
             grid->cannext->setFocus(Qt::TabFocusReason);
             settle();
             heard().clear();
             press(Qt::Key_Space, QStringLiteral(" "));
         },
         4, "Page 4 of 4"},
    };
    for (const Turn &t : turns) {
        SCOPED_TRACE(t.how);
        t.turn();
        EXPECT_EQ(grid->pageShown(), t.page);
        EXPECT_EQ(Announce::last(), QLatin1String(t.said));
        onlyFocusIsTheFirstCell();
        // No alignment or column count of any page changed on the way.
        for (int page = 1; page <= 3; ++page)
            EXPECT_EQ(Plot::current().listPageLayouts.value(page - 1), layouts.value(page - 1)) << page;
    }
    while (grid->pageShown() < 10) {
        grid->cannext->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space, QStringLiteral(" "));
    }
    grid->cannext->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(grid->pageShown(), 10);
    EXPECT_EQ(Announce::last(), QStringLiteral("Page 10 is the last page"));
    EXPECT_EQ(QApplication::focusWidget(), grid->cannext);
}

// A cell whose text the band cuts says what the band prints, after its page, in its description
// (read after its text); shortened until it fits, it says its page alone again.
TEST_F(ScreenReader, AGridCellTheBandCutsSaysWhatIsPrinted) {
    GridListWindow *grid = gridListOpened();
    ASSERT_NE(grid, nullptr);
    grid->columns3Button->click();
    settle();
    GridCell *narrow = grid->cellAt(1); // row 1, column 2: the narrowest column
    GridCell *wide = grid->cellAt(0);
    narrow->setText(QStringLiteral("Vox 3 Lead"));
    wide->setText(QStringLiteral("Kick"));
    settle();
    const QString tip = narrow->toolTip();
    const qsizetype open = tip.indexOf(QChar(0x201C));
    ASSERT_GE(open, 0) << "the band cuts the name: " << tip.toStdString();
    const QString printed = tip.mid(open + 1, tip.indexOf(QChar(0x201D)) - open - 1);
    ASSERT_TRUE(printed.endsWith(QChar(0x2026))) << printed.toStdString();
    QAccessibleInterface *cell = reader(narrow);
    EXPECT_EQ(cell->text(QAccessible::Value), QStringLiteral("Vox 3 Lead"));
    EXPECT_EQ(cell->text(QAccessible::Description),
              QStringLiteral("Page 1, printed as \u201C%1\u201D").arg(printed));
    EXPECT_EQ(reader(wide)->text(QAccessible::Description), QStringLiteral("Page 1"));

    narrow->setText(QStringLiteral("Vox"));
    settle();
    EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("Page 1"));
}

// Window > Input List chosen again from the grid window, with the keys on a control of it (Write
// to Stage, just pressed): the grid window goes and the stage has the keys, for the program and
// on the bus, so that "]" walks the stage at once.
TEST_F(ScreenReader, HidingTheGridListGivesTheStageTheKeys) {
    GridListWindow *grid = nullptr;
    ASSERT_NO_FATAL_FAILURE(gridListJustWritten(grid));
    const BusView before{grid, QApplication::focusWidget()};
    heard().clear();
    // Alt+W from the grid window, the item reached with the arrows, Return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 5000));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QAction *item = menuItem("windowInputList")->action();
    ASSERT_TRUE(menu->actions().contains(item));
    while (menu->activeAction() != item) {
        const QAction *was = menu->activeAction();
        QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_NE(menu->activeAction(), was);
    }
    QTest::keyClick(menu, Qt::Key_Return);
    settle();
    EXPECT_FALSE(grid->isVisible());
    expectStageHasTheKeys(before);
}

// The same by the X server's own keys, as a user presses them: the menu opened from the keyboard
// takes the keyboard from the grid window and gives it back as it closes, after its command has
// hidden the grid window. No control of the hidden window takes the keys on the way (a reader would
// speak "3 columns", a control no longer there), and the stage has them, for the program and on
// the bus.
TEST_F(ScreenReader, HidingTheGridListByTheKeyboardLeavesNoKeysInIt) {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (QGuiApplication::platformName() != QLatin1String("xcb") || xdotool.isEmpty())
        GTEST_SKIP() << "needs an X server and xdotool to press the keys";
    GridListWindow *grid = nullptr;
    ASSERT_NO_FATAL_FAILURE(gridListJustWritten(grid));
    ASSERT_EQ(QApplication::focusWidget(), grid->writeButton);
    const BusView before{grid, grid->writeButton};
    heard().clear();
    std::vector<QWidget *> focused;
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QApplication::focusChanged, [&focused](QWidget *, QWidget *now) { focused.push_back(now); });
    // Alt+W, Down to Input List (after Draw, Load In and Text), Return.
    QProcess keys;
    keys.start(xdotool, {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"),
                         QStringLiteral("alt+w"), QStringLiteral("Down"), QStringLiteral("Down"),
                         QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([&keys] { return keys.state() == QProcess::NotRunning; }, 15000));
    ASSERT_EQ(keys.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([grid] { return !grid->isVisible(); }, 5000));
    expectStageHasTheKeys(before);
    QObject::disconnect(watch);
    for (QWidget *w : focused)
        EXPECT_FALSE(w && w->window() == grid && w != grid->writeButton)
            << w->objectName().toStdString() << " of the hidden grid window took the keys";
    for (const Heard &h : heardOf(QAccessible::Focus))
        EXPECT_FALSE(h.window == grid && h.object != grid->writeButton)
            << "the reader was sent the focus of " << h.name.toStdString() << " in the hidden grid window";
}
