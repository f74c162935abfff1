#pragma once
// Binding of menu commands to item names, and the one enabling pass.
#include <QString>
#include <QStringList>
#include <functional>

class MenuItem;
struct InsertRow;

namespace CommandDispatch {
using Handler = std::function<bool()>;

// The menu bar and its items reach this dispatcher for passes and choices: installed as the
// program starts, before any bar is made (and by programs that make a bar without it).
void installMenuHooks();

// The application's handlers (bound once at start-up) and the stage window's (bound when
// it is created). Names are matched without regard to case; binding a name that no menu
// item carries is allowed only for the names the program binds on purpose without an item.
void bindApp(const QString &itemName, Handler handler);
void bindWindow(const QString &itemName, Handler handler);
void unbindWindow(); // the stage window has closed

// Runs the command bound to an item: a text field in front takes the Edit menu's text
// commands (FrontWindow.h), then the window handlers, then the application's; every command
// runs inside the exception-catching dispatcher.
bool run(const QString &itemName);

// The enabling steps run after the auto-enable step: the stage window's, then the text field in
// front's (its text commands only), then the application's.
void setWindowEnabler(std::function<void()> enabler);
void setAppEnabler(std::function<void()> enabler);

// One enabling pass now (menus about to show, context menu, tests).
void enableMenuItems();
// Asks for a pass soon, coalesced (after a change of document, selection, mode, window, clipboard).
void requestEnable();

// A choice of an item (menu click, shortcut, context menu): brings the enabled states up to
// date first, so that a shortcut never acts on stale state, then runs the item's own Action
// (items made at run time) or the command bound to its name. The quit item quits afterwards.
bool choose(MenuItem *item);

// The step run where every command ends, and before one starts (so that what happened since the
// last command is recorded on its own): the plot's changed state and history follow from it.
void setSettle(std::function<void()> settle);
// A command chosen from a menu, a shortcut or the context menu is running.
bool commandRunning();

// Whether a command is bound under the name (either table), case ignored.
bool isBound(const QString &itemName);

// The insert commands: every row of the insert table is served by this one handler.
// bindInsertCommands() binds every row's name on the stage window (call it while the window
// binds its own commands); it binds nothing while no handler is set and returns the count bound.
// While the menu bar has its top menus only (nothing can be chosen yet) the rows are bound once
// the rest of the bar is built, unless the window has let its commands go by then; 0 now.
// Setting a handler hands back the one it replaces.
std::function<bool(const InsertRow &)> setInsertHandler(std::function<bool(const InsertRow &)> handler);
int bindInsertCommands();

// The names the stage window's table binds, and those of them not bound right now (diagnostics and tests).
QStringList windowHandlerNames();
QStringList unboundWindowNames();

// What quitting does after the quit item's command has returned (default: close every
// window and quit when none refused).
void setQuitAction(std::function<void()> quit);

// Called once by the menu bar: passes after a change of active window or clipboard.
void installAutoTriggers();
} // namespace CommandDispatch
