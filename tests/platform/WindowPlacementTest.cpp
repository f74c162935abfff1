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

// The fit of a framed window: its content no larger than the area less the frame, and the
// frame, not the content, moved whole into the area.
TEST(WindowPlacement, FramedWindowIsFittedWithItsFrame) {
    const QMargins titled(1, 20, 1, 5);
    const QRect screen(0, 0, 1600, 1000), belowPanel(0, 50, 1600, 950);
    struct Case {
        const char *what;
        QRect content;
        QRect area;
        QSize largest;
        QPoint frameTopLeft;
    } cases[] = {
        {"fits as it stands", {439, 25, 886, 970}, screen, {1598, 975}, {438, 5}},
        {"its frame past the bottom edge", {439, 30, 886, 970}, screen, {1598, 975}, {438, 5}},
        {"taller than the room left by the frame", {439, 30, 886, 990}, screen, {1598, 975}, {438, 0}},
        {"its title bar under a panel", {439, 30, 886, 900}, belowPanel, {1598, 925}, {438, 50}},
        {"past the left and top edges", {-40, -10, 300, 200}, screen, {1598, 975}, {0, 0}},
        {"past the right edge", {1500, 100, 300, 200}, screen, {1598, 975}, {1600 - 302, 80}},
        {"larger than the area both ways", {300, 300, 2000, 1200}, belowPanel, {1598, 925}, {0, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto fit = WindowPlacement::fitFrame(c.content, titled, c.area);
        EXPECT_EQ(fit.largestContent, c.largest);
        EXPECT_EQ(fit.frameTopLeft, c.frameTopLeft);
        const QRect frame(fit.frameTopLeft, c.content.size().boundedTo(fit.largestContent).grownBy(titled));
        EXPECT_TRUE(c.area.contains(frame));
    }
    // Without a frame the content itself is fitted.
    EXPECT_EQ(WindowPlacement::fitFrame({10, 990, 100, 100}, {}, screen).frameTopLeft, QPoint(10, 900));
}

// A tool window follows the window that owns it now, shown or hidden as it was.
TEST(WindowPlacement, ToolWindowFollowsItsNewOwner) {
    struct Case {
        bool hasOwner, sameOwner, shown;
        bool movesOver;
    } cases[] = {{true, false, true, true},
                 {true, false, false, true},
                 {true, true, true, false},
                 {false, false, true, false}};
    for (const Case &c : cases) {
        QWidget first, second;
        QWidget tool(&first, Qt::Tool);
        tool.setVisible(c.shown);
        QWidget *owner = !c.hasOwner ? nullptr : c.sameOwner ? &first : &second;
        WindowPlacement::followOwner(tool, owner);
        EXPECT_EQ(tool.parentWidget(), c.movesOver ? &second : &first)
            << c.hasOwner << c.sameOwner << c.shown;
        EXPECT_EQ(tool.isVisible(), c.shown) << c.hasOwner << c.sameOwner << c.shown;
        EXPECT_TRUE(tool.windowFlags() & Qt::Tool);
        tool.setParent(nullptr);
    }
}

// A window that would cover the stage's menu bar or another window's buttons goes to the nearest
// place beside them that the screen holds; where none is clear, it keeps clear of the menu bar
// (the first of them) and at least stays on the screen.
TEST(WindowPlacement, AWindowIsPlacedClearOfTheMenuBarAndOtherWindows) {
    const QRect screen(0, 0, 1366, 768);
    const QRect menuBar(200, 40, 1100, 25);
    const QRect palette(0, 120, 246, 420);
    struct Case {
        const char *what;
        QRect frame;
        QList<QRect> avoid;
        QPoint expected;
    } const cases[] = {
        {"clear where asked", QRect(500, 300, 200, 100), {menuBar, palette}, QPoint(500, 300)},
        {"over the menu bar: below it", QRect(400, 30, 345, 300), {menuBar}, QPoint(400, 70)},
        {"over the palette's buttons: beside it",
         QRect(0, 350, 205, 380),
         {menuBar, palette},
         QPoint(251, 350)},
        {"over both: below the bar, beside the palette",
         QRect(0, 40, 345, 300),
         {menuBar, palette},
         QPoint(251, 70)},
        {"off the screen and over the bar", QRect(-50, -20, 345, 300), {menuBar}, QPoint(0, 70)},
        {"too tall to clear the bar: on the screen", QRect(300, 0, 300, 760), {menuBar}, QPoint(300, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = WindowPlacement::clearPlace(c.frame, c.avoid, screen);
        EXPECT_EQ(at, c.expected);
        EXPECT_TRUE(screen.contains(QRect(at, c.frame.size())));
    }
}
