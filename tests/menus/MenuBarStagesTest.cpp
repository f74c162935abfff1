// The program's start builds the bar's top menus first and the rest after the stage's first
// paint: whatever is looked up, pressed or opened in between finds the bar as a whole build has it.
#include "InsertHandlerStandIn.h"
#include "menus/CommandDispatch.h"
#include "menus/InsertTable.h"
#include "menus/MenuBar.h"
#include "menus/MenuTable.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
// A menu as the user meets it: each action in order with its text, shortcut, check mark and
// visibility, and each submenu's own below it; with the item tree's names beside.
void describe(const MenuItem *item, const QString &indent, QStringList &out) {
    const QAction *a = item->action();
    out << indent + item->Name() + " | " + a->text() + " | " + a->shortcut().toString() + " | " +
               QString::number(a->isCheckable()) + QString::number(a->isVisible()) +
               QString::number(a->isSeparator());
    if (const QMenu *menu = item->menu()) {
        QStringList shown;
        for (const QAction *child : menu->actions())
            shown << child->text();
        out << indent + "  shows: " + shown.join(QLatin1Char('/'));
    }
    for (int i = 0; i < item->Count(); ++i)
        describe(item->Item(i), indent + "  ", out);
}

QStringList wholeBar() {
    QStringList out;
    for (const MenuItem *top : MenuBar::instance().topMenus())
        describe(top, QString(), out);
    return out;
}

class MenuBarStages : public ::testing::Test {
  protected:
    // The tests replace the insert handler; the program's own is back once each test is done.
    const InsertHandlerStandIn insertHandler;
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        CommandDispatch::setInsertHandler({});
        CommandDispatch::unbindWindow();
        CommandDispatch::setWindowEnabler({});
        MenuBar::release();
    }
};
} // namespace

// Items looked up before the rest is built (a check mark set at start, a binding checked) are
// built at once with the submenus above them, in their places: completed, the bar is the whole
// bar, whatever was looked up first and in whatever order.
TEST_F(MenuBarStages, ItemsLookedUpEarlyTakeTheirPlacesInTheWholeBar) {
    MenuBar::instance();
    const QStringList whole = wholeBar();
    MenuBar::release();
    const QString first = menuRows()[1].name, last = menuRows().back().name;
    const std::vector<QStringList> lookups{{},
                                           {"FileQuit"},
                                           {"CurtainAdjust"},
                                           {"ExportAsJPG", "FileSave", "OpenRecentClear", "fileexport"},
                                           {"StageDelete", "UntitledSeparator4"},
                                           {last, first}};
    for (const QStringList &names : lookups) {
        SCOPED_TRACE(names.join(QLatin1Char(' ')).toStdString());
        MenuBar &bar = MenuBar::instanceTopsFirst();
        ASSERT_TRUE(MenuBar::topsOnly());
        ASSERT_EQ(bar.topMenus().size(), 16u);
        for (const MenuItem *top : bar.topMenus())
            EXPECT_EQ(top->Count(), 0) << top->Name().toStdString();
        for (const QString &name : names) {
            MenuItem *item = bar.byName(name);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(nameKey(item->Name()), nameKey(name));
            EXPECT_NE(item->action(), nullptr);
        }
        EXPECT_EQ(bar.byName(QStringLiteral("NoSuchItem")), nullptr);
        EXPECT_TRUE(bar.carries(QStringLiteral("editselectall")));
        EXPECT_FALSE(bar.carries(QStringLiteral("NoSuchItem")));
        EXPECT_TRUE(MenuBar::topsOnly()) << "a lookup builds only what it finds";
        MenuBar::completeMenus();
        EXPECT_FALSE(MenuBar::topsOnly());
        EXPECT_EQ(wholeBar(), whole);
        ASSERT_EQ(bar.tableItems().size(), menuRows().size());
        for (size_t i = 0; i < menuRows().size(); ++i)
            EXPECT_EQ(bar.tableItems()[i]->Name(), menuRows()[i].name);
        MenuBar::release();
    }
}

// Before the rest of the bar is built, the enabling passes asked for wait for it; a shortcut
// pressed then builds it before the key is matched, and reaches its command.
TEST_F(MenuBarStages, AShortcutPressedBeforeTheRestIsBuiltReachesItsCommand) {
    MenuBar &bar = MenuBar::instanceTopsFirst();
    int selects = 0;
    CommandDispatch::bindWindow(QStringLiteral("EditSelectAll"), [&] { return ++selects, true; });
    CommandDispatch::setWindowEnabler(
        [] { MenuBar::instance().byName(QStringLiteral("EditSelectAll"))->Enable(); });
    QMainWindow stage;
    bar.attachTo(&stage);
    stage.resize(400, 300);
    stage.show();
    stage.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    QApplication::processEvents();
    ASSERT_TRUE(MenuBar::topsOnly());
    QTest::keyClick(&stage, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selects, 1);
    EXPECT_FALSE(MenuBar::topsOnly());
    MenuBar::detachFrom(&stage);
}

// Whatever the first input is, the rest of the bar is built before the program handles it.
TEST_F(MenuBarStages, TheFirstInputBuildsTheRestBeforeItIsHandled) {
    const std::vector<std::pair<const char *, std::function<void(QWidget &)>>> inputs{
        {"click", [](QWidget &w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(20, 20)); }},
        {"plain key", [](QWidget &w) { QTest::keyClick(&w, Qt::Key_X); }},
        {"wheel", [](QWidget &w) {
             QWheelEvent wheel(QPointF(20, 20), w.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&w, &wheel);
         }}};
    for (const auto &[what, input] : inputs) {
        SCOPED_TRACE(what);
        MenuBar::instanceTopsFirst();
        bool builtWhenHandled = false;
        QWidget target;
        target.resize(100, 100);
        target.show();
        QApplication::processEvents();
        ASSERT_TRUE(MenuBar::topsOnly());
        struct Handler : QObject {
            bool *built;
            explicit Handler(bool *b) : built(b) {}
            bool eventFilter(QObject *, QEvent *e) override {
                if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress ||
                    e->type() == QEvent::Wheel)
                    *built = !MenuBar::topsOnly();
                return false;
            }
        } handler(&builtWhenHandled);
        target.installEventFilter(&handler);
        input(target);
        EXPECT_TRUE(builtWhenHandled);
        MenuBar::release();
    }
}

// The insert commands a window binds before the rest of the bar is built (nothing can be chosen
// yet) are bound with it; a window that let its commands go meanwhile gets none of them.
TEST_F(MenuBarStages, InsertCommandsAreBoundWithTheRestOfTheBar) {
    CommandDispatch::setInsertHandler([](const InsertRow &) { return true; });
    const QString some = insertRows().front().menu_item, last = insertRows().back().menu_item;
    MenuBar::instanceTopsFirst();
    EXPECT_EQ(CommandDispatch::bindInsertCommands(), 0);
    EXPECT_FALSE(CommandDispatch::isBound(some));
    MenuBar::completeMenus();
    EXPECT_TRUE(CommandDispatch::isBound(some));
    EXPECT_TRUE(CommandDispatch::isBound(last));

    clear();
    CommandDispatch::setInsertHandler([](const InsertRow &) { return true; });
    MenuBar::instanceTopsFirst();
    CommandDispatch::bindInsertCommands();
    CommandDispatch::unbindWindow(); // the window closed before the bar was complete
    MenuBar::completeMenus();
    EXPECT_FALSE(CommandDispatch::isBound(some));
    EXPECT_EQ(CommandDispatch::bindInsertCommands(), int(insertRows().size())); // the bar complete: at once
    EXPECT_TRUE(CommandDispatch::isBound(last));
}

// A menu opened before the rest is built (a screen reader may open one without a key or a
// click) shows its items, enabled as their rules say.
TEST_F(MenuBarStages, AMenuOpenedBeforeTheRestIsBuiltShowsItsItems) {
    MenuBar &bar = MenuBar::instanceTopsFirst();
    CommandDispatch::bindWindow(QStringLiteral("EditSelectAll"), [] { return true; });
    CommandDispatch::setWindowEnabler(
        [] { MenuBar::instance().byName(QStringLiteral("EditSelectAll"))->Enable(); });
    QMenu *edit = bar.byName(QStringLiteral("EditMenu"))->menu();
    ASSERT_TRUE(edit->actions().isEmpty());
    edit->popup(QPoint(10, 10));
    EXPECT_FALSE(MenuBar::topsOnly());
    int rows = 0;
    for (const MenuRow &row : menuRows())
        rows += row.parent == QLatin1String("EditMenu");
    EXPECT_EQ(edit->actions().size(), rows);
    EXPECT_TRUE(bar.byName(QStringLiteral("EditSelectAll"))->action()->isEnabled());
    EXPECT_FALSE(bar.byName(QStringLiteral("EditCut"))->action()->isEnabled());
    edit->hide();
}
