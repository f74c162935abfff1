// The palettes open clear of the stage window's menu bar and of each other's buttons, on the
// screen the stage is on: the text and drawing palettes below the menu bar, the input lists
// beside the load-in palette rather than over its Write button.
#include "FlowFixture.h"

#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "insert/LoadInWindow.h"
#include "palettes/DrawingPalette.h"
#include "palettes/TextPalette.h"
#include "platform/WindowPlacement.h"
#include "plot/Plot.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class PalettesClearFlow : public FlowFixture {
  protected:
    static QRect onScreen(const QWidget *child) {
        return QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
    }
    static void expectClear(const QWidget *window, const QRect &of, const char *what) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        EXPECT_FALSE(window->frameGeometry().intersects(of))
            << what << ": window at " << window->frameGeometry().x() << "," << window->frameGeometry().y()
            << " " << window->frameGeometry().width() << "x" << window->frameGeometry().height() << ", "
            << what << " at " << of.x() << "," << of.y() << " " << of.width() << "x" << of.height();
        const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        EXPECT_TRUE(screen->availableGeometry().contains(window->frameGeometry())) << what;
    }
    // The stage window at the screen's left, a little down, as on a small screen, and the load-in
    // palette placed beside it again as it is when it comes to the front: pushed to the screen's
    // edge, its Write button as low as the grid window's place.
    void stageAtTheScreensLeft() {
        const QScreen *screen = stage().screen() ? stage().screen() : QGuiApplication::primaryScreen();
        stage().move(screen->availableGeometry().topLeft() + QPoint(0, 100));
        settle();
        LoadInWindow *palette = LoadInWindow::existing();
        ASSERT_TRUE(palette && palette->isVisible());
        palette->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(palette));
        settle();
        stage().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage()));
        settle();
    }
};

// Left of the stage is off the screen: the text palette opens at the screen's left edge, the
// drawing palette left of the stage; each clear of the menu bar.
TEST_F(PalettesClearFlow, TheTextAndDrawingPalettesOpenClearOfTheStagesMenuBar) {
    stageAtTheScreensLeft();
    const struct {
        const char *item;
        QWidget *(*palette)();
    } cases[] = {
        {"WindowText", [] { return static_cast<QWidget *>(TextPalette::existing()); }},
        {"WindowDrawWindow", [] { return static_cast<QWidget *>(DrawingPalette::existing()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(choose(c.item));
        settle();
        const QRect bar = WindowPlacement::menuBarOnScreen(stage());
        ASSERT_FALSE(bar.isEmpty());
        expectClear(c.palette(), bar, "the menu bar");
        ASSERT_TRUE(choose(c.item)); // put away again
        settle();
    }
}

TEST_F(PalettesClearFlow, TheInputListsOpenClearOfTheLoadInPalettesWriteButton) {
    stageAtTheScreensLeft();
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "grid" : "free text");
        Plot::current().listSubcolumns = grid;
        LoadInWindow *palette = LoadInWindow::existing();
        ASSERT_TRUE(palette && palette->isVisible());
        ASSERT_TRUE(choose("windowInputList"));
        settle();
        QWidget *list =
            grid ? static_cast<QWidget *>(GridListWindow::existing()) : InputListWindow::existing();
        expectClear(list, onScreen(palette->ButtonWrite), "the Write button");
        expectClear(list, WindowPlacement::menuBarOnScreen(stage()), "the menu bar");
        ASSERT_TRUE(choose("windowInputList")); // hidden again
    }
}
