// Floating windows are kept whole on the screen's available area.
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowPlacement, WindowsAreKeptWholeOnTheScreen) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget palette(nullptr, Qt::Tool);
    palette.resize(200, 150);
    palette.show();
    QApplication::processEvents();
    struct Case {
        const char *what;
        QPoint asked;
        QPoint expected; // the content's top-left, where the window fits as asked
    } cases[] = {
        {"inside", avail.topLeft() + QPoint(40, 30), avail.topLeft() + QPoint(40, 30)},
        {"past the right and bottom edges", avail.bottomRight(), QPoint()},
        {"past the left and top edges", avail.topLeft() - QPoint(500, 500), QPoint()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WindowPlacement::placeOnScreen(palette, c.asked);
        EXPECT_TRUE(avail.contains(palette.frameGeometry()));
        if (!c.expected.isNull()) {
            EXPECT_EQ(palette.geometry().topLeft(), c.expected);
        }
        palette.move(c.asked);
        WindowPlacement::keepOnScreen(palette);
        EXPECT_TRUE(avail.contains(palette.frameGeometry()));
    }
    // A window larger than the screen keeps its top-left corner on it.
    palette.resize(avail.width() + 100, avail.height() + 100);
    palette.move(avail.topLeft() + QPoint(50, 50));
    WindowPlacement::keepOnScreen(palette);
    EXPECT_EQ(palette.frameGeometry().topLeft(), avail.topLeft());
}

// A tool window follows the window that owns it now, shown or hidden as it was.
TEST(WindowPlacement, ToolWindowFollowsItsNewOwner) {
    struct Case {
        bool hasOwner, sameOwner, shown;
        bool movesOver;
    } cases[] = {{true, false, true, true}, {true, false, false, true}, {true, true, true, false}, {false, false, true, false}};
    for (const Case &c : cases) {
        QWidget first, second;
        QWidget tool(&first, Qt::Tool);
        tool.setVisible(c.shown);
        QWidget *owner = !c.hasOwner ? nullptr : c.sameOwner ? &first : &second;
        WindowPlacement::followOwner(tool, owner);
        EXPECT_EQ(tool.parentWidget(), c.movesOver ? &second : &first) << c.hasOwner << c.sameOwner << c.shown;
        EXPECT_EQ(tool.isVisible(), c.shown) << c.hasOwner << c.sameOwner << c.shown;
        EXPECT_TRUE(tool.windowFlags() & Qt::Tool);
        tool.setParent(nullptr);
    }
}
