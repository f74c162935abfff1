#pragma once
// What the tests that drive the real program share: menu items reached by name and chosen as a
// click does, files named through the dialog seam, the event loop run after each step (the
// deletes of closed windows included), and the windows closed and the application let go at
// the end. Windows are closed as the user closes them, never deleted by hand.
#include "app/App.h"
#include "common/StageSession.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "platform/Dialogs.h"
#include "stage/StageWindow.h"

#include <QAction>
#include <QAnyStringView>
#include <QApplication>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

class ProgramFixture : public ::testing::Test {
  protected:
    // The visible top-level window of that kind (a sheet, a palette, a dialog), if there is one.
    template <class W> static W *shown() {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<W *>(top); found && found->isVisible())
                return found;
        return nullptr;
    }
    // Lets the event loop run: queued calls, timers due now, and the deletes of closed windows,
    // a few rounds so that work queued by that work is done too.
    static void settle() {
        for (int i = 0; i < 4; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The menu bar's item of that name; an unknown name fails the test.
    static MenuItem *menuItem(QAnyStringView name) {
        MenuItem *item = MenuBar::instance().byName(name.toString());
        if (!item || !item->action())
            ADD_FAILURE() << "no menu item " << name.toString().toStdString();
        return item && item->action() ? item : nullptr;
    }

    // Whether the item is offered, as the menu shows it once its enabling has run.
    static bool enabled(QAnyStringView name) {
        CommandDispatch::enableMenuItems();
        MenuItem *item = menuItem(name);
        return item && item->action()->isEnabled();
    }

    // Chooses a menu item as a click does: the menus are enabled as they are when shown, and an
    // item that is disabled does nothing. False when it was disabled.
    static bool choose(QAnyStringView name) {
        MenuItem *item = menuItem(name);
        return item && trigger(item);
    }
    static bool trigger(MenuItem *item) {
        CommandDispatch::enableMenuItems();
        if (!item->action()->isEnabled())
            return false;
        item->action()->trigger();
        settle();
        return true;
    }

    // File > Save As and File > Open, their file dialog answered with `path`.
    static bool saveAsThrough(ScriptedDialogs &dialogs, const QString &path) {
        dialogs.saveFiles.push_back(path);
        return choose("FileSaveAs");
    }
    static bool openThrough(ScriptedDialogs &dialogs, const QString &path) {
        dialogs.openFiles.push_back(path);
        return choose("FileOpen");
    }

    // A new application over a clean store and fresh globals, as the window tests start it.
    void startFresh() { app = StageSession::freshApp(); }

    // Closes the windows given that exist, then the stage window, as the user closes them, and
    // lets the event loop delete them.
    static void closeWindows(std::initializer_list<QWidget *> windows) {
        for (QWidget *w : windows)
            if (w)
                w->close();
        if (StageWindow *sw = StageWindow::existing())
            sw->close();
        settle();
    }

    // The application, the menu bar and the preferences store let go.
    void dropApp() { StageSession::dropApp(app); }

    std::unique_ptr<App> app;
};
