#include "menus/CommandDispatch.h"

#include "platform/Dialogs.h"

#include "menus/FrontWindow.h"
#include "menus/InsertTable.h"
#include "menus/LateAltKey.h"
#include "menus/MenuBar.h"
#include "menus/MenuTable.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Hook.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <stdexcept>
#include <utility>

namespace {
struct Tables {
    QHash<QString, CommandDispatch::Handler> app;    // keys case-folded
    QHash<QString, CommandDispatch::Handler> window; // keys case-folded
    std::function<void()> windowEnabler;
    std::function<void()> appEnabler;
    std::function<bool(const InsertRow &)> insertHandler;
    std::function<void()> quit;
    std::function<void()> settle;
    int running = 0;        // commands under way (a command's dialog may run another)
    int windowBindings = 0; // counts the windows' unbindings: a binding left for later checks it
    bool pending = false;
    bool enabling = false;
};

Tables &tables() {
    static Tables t;
    return t;
}

void checkBindable(const QString &name, const QHash<QString, CommandDispatch::Handler> &other) {
    if (!MenuBar::instance().carries(name))
        throw std::logic_error("command bound under a name that no menu item carries: " + name.toStdString());
    if (other.contains(nameKey(name)))
        throw std::logic_error("command bound by both the application and the window: " + name.toStdString());
}

bool isTableItem(const MenuItem *item) {
    return MenuBar::instance().byName(item->Name()) == item;
}

// Auto-enable: on when the item has a command (bound name or own action), otherwise off.
void resetItem(MenuItem *item) {
    if (!item->isSeparator()) {
        const bool hasCommand = item->Action || (isTableItem(item) && CommandDispatch::isBound(item->Name()));
        item->setEnabled(item->AutoEnable() && hasCommand);
    }
    for (int i = 0; i < item->Count(); ++i)
        resetItem(item->Item(i));
}

void runOwnEnablers(MenuItem *item) {
    if (item->EnableMenu)
        Dispatch::guardedVoid([item] { item->EnableMenu(*item); });
    for (int i = 0; i < item->Count(); ++i)
        runOwnEnablers(item->Item(i));
}

// A submenu opens while anything below it is enabled: a head over nothing but disabled items
// (the catalogue in draw mode) would open on nothing to choose, so it is disabled too. An empty
// one (a list filled at run time that holds nothing yet) has nothing to offer either. A top menu
// stays as its own rules leave it: the menu bar keeps its titles.
bool settleHead(MenuItem *item, bool top = false) {
    if (!item->menu())
        return item->Enabled() && item->Visible() && !item->isSeparator();
    bool below = false;
    for (int i = 0; i < item->Count(); ++i)
        below = settleHead(item->Item(i)) || below;
    const bool on = item->Count() > 0 && (below || (top && (item->Enabled() || item->AutoEnable())));
    item->setEnabled(on);
    return on && item->Visible();
}

void defaultQuit() {
    QApplication::closeAllWindows();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return; // a window refused to close (the user cancelled)
    QCoreApplication::quit();
}

// Every row of the insert table bound on the stage window.
int bindInsertRows() {
    // Bound under the names of the stage window's table (a few differ from the item in case).
    QHash<QString, QString> boundName;
    for (const HandlerRow &h : handlerRows())
        if (h.owner == QLatin1String("StageWindow"))
            boundName.insert(nameKey(h.itemName), h.itemName);
    int n = 0;
    for (const InsertRow &row : insertRows()) {
        const QString name = boundName.value(nameKey(row.menu_item), row.menu_item);
        const InsertRow *r = &row;
        CommandDispatch::bindWindow(name, [r] {
            auto &h = tables().insertHandler;
            return h ? h(*r) : false;
        });
        ++n;
    }
    return n;
}
} // namespace

void CommandDispatch::installMenuHooks() {
    installOnce<MenuDispatchHooks>();
    MenuDispatchHooks &hooks = menuDispatchHooks();
    hooks.chosen = &CommandDispatch::choose;
    hooks.enableNow = &CommandDispatch::enableMenuItems;
    hooks.enableSoon = &CommandDispatch::requestEnable;
    hooks.barMade = &CommandDispatch::installAutoTriggers;
}

void CommandDispatch::bindApp(const QString &itemName, Handler handler) {
    checkBindable(itemName, tables().window);
    tables().app.insert(nameKey(itemName), std::move(handler));
    requestEnable();
}

void CommandDispatch::bindWindow(const QString &itemName, Handler handler) {
    checkBindable(itemName, tables().app);
    tables().window.insert(nameKey(itemName), std::move(handler));
    requestEnable();
}

void CommandDispatch::unbindWindow() {
    tables().window.clear();
    ++tables().windowBindings;
    requestEnable();
}

bool CommandDispatch::isBound(const QString &itemName) {
    const QString key = nameKey(itemName);
    return tables().window.contains(key) || tables().app.contains(key);
}

bool CommandDispatch::run(const QString &itemName) {
    // The window in front answers first: a text field that owns Edit takes its text commands.
    if (FrontWindow::isTextCommand(itemName))
        if (QWidget *field = FrontWindow::textTarget())
            return Dispatch::guarded(
                [field, &itemName] { return FrontWindow::runTextCommand(field, itemName); });
    const QString key = nameKey(itemName);
    Handler handler = tables().window.value(key);
    if (!handler)
        handler = tables().app.value(key);
    if (!handler)
        return false;
    return Dispatch::guarded(handler);
}

bool CommandDispatch::choose(MenuItem *item) {
    if (!item || Dialogs::promptPending())
        return false;
    // What happened since the last command is settled first, so the states below are its.
    if (tables().settle && tables().running == 0)
        Dispatch::guardedVoid(tables().settle);
    enableMenuItems();
    if (!item->Enabled())
        return false;
    // The command may delete its own item (an Open Recent entry reorders the list it is in):
    // everything asked of the item is asked before it runs, and its action runs from a copy.
    const bool tableItem = isTableItem(item);
    const QString name = item->Name();
    const bool quits = tableItem && name == QLatin1String("FileQuit");
    bool result = false;
    {
        struct Running {
            Running() { ++tables().running; }
            ~Running() { --tables().running; }
            Running(const Running &) = delete;
            Running &operator=(const Running &) = delete;
        } running;
        if (const std::function<bool()> action = item->Action)
            result = Dispatch::guarded(action);
        else if (tableItem)
            result = run(name);
    }
    if (tables().settle && tables().running == 0)
        Dispatch::guardedVoid(tables().settle);
    if (quits) {
        if (tables().quit)
            tables().quit();
        else
            defaultQuit();
    }
    requestEnable();
    return result;
}

void CommandDispatch::setWindowEnabler(std::function<void()> enabler) {
    tables().windowEnabler = std::move(enabler);
}
void CommandDispatch::setAppEnabler(std::function<void()> enabler) {
    tables().appEnabler = std::move(enabler);
}
void CommandDispatch::setQuitAction(std::function<void()> quit) {
    tables().quit = std::move(quit);
}
void CommandDispatch::setSettle(std::function<void()> settle) {
    tables().settle = std::move(settle);
}
bool CommandDispatch::commandRunning() {
    return tables().running > 0;
}

void CommandDispatch::enableMenuItems() {
    Tables &t = tables();
    if (t.enabling)
        return;
    // Whoever asks for the items' states gets those of the whole bar.
    MenuBar::completeMenus();
    t.enabling = true;
    t.pending = false;
    const MenuBar &bar = MenuBar::instance();
    MenuBar::holdEnabling();
    struct Show {
        ~Show() { MenuBar::showEnabling(); }
    } show; // whatever happens in the pass, the menus end up showing its outcome
    for (MenuItem *top : bar.topMenus())
        resetItem(top);
    for (MenuItem *top : bar.topMenus())
        runOwnEnablers(top);
    if (t.windowEnabler)
        Dispatch::guardedVoid(t.windowEnabler);
    // A text field in front has the last word on the text commands, before the application.
    Dispatch::guardedVoid([] { FrontWindow::enableFront(); });
    if (t.appEnabler)
        Dispatch::guardedVoid(t.appEnabler);
    for (MenuItem *top : bar.topMenus())
        settleHead(top, true);
    t.enabling = false;
}

void CommandDispatch::requestEnable() {
    Tables &t = tables();
    if (t.pending || !QCoreApplication::instance())
        return;
    t.pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (!tables().pending)
            return;
        // No bar, or one of top menus only, shows no enabling yet: the pass waits for the bar's
        // completion, which asks for its own (one made later starts from its table).
        if (!MenuBar::existing() || MenuBar::topsOnly()) {
            tables().pending = false;
            return;
        }
        enableMenuItems();
    });
}

namespace {
// A screen reader reads the menus' items without opening them (and is told when one is enabled
// or disabled): while one listens, a pass follows every key and click, whatever it changed (a
// Delete on the stage empties the selection that Cut and Copy work on), instead of waiting for
// the next menu to open.
class ReaderInputFollower : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonRelease) &&
            QAccessible::isActive())
            CommandDispatch::requestEnable();
        return false;
    }
};
} // namespace

void CommandDispatch::installAutoTriggers() {
    // Once there is an application to watch.
    static Once once;
    if (!qApp || !once.first())
        return;
    FrontWindow::install();
    LateAltKey::install();
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [] { requestEnable(); });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] { requestEnable(); });
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, qApp, [] { requestEnable(); });
    qApp->installEventFilter(new ReaderInputFollower(qApp));
}

std::function<bool(const InsertRow &)>
CommandDispatch::setInsertHandler(std::function<bool(const InsertRow &)> handler) {
    return std::exchange(tables().insertHandler, std::move(handler));
}

int CommandDispatch::bindInsertCommands() {
    if (!tables().insertHandler)
        return 0;
    if (MenuBar::topsOnly()) {
        MenuBar::instance().whenComplete([window = tables().windowBindings] {
            if (tables().windowBindings == window && tables().insertHandler)
                bindInsertRows();
        });
        return 0;
    }
    return bindInsertRows();
}

QStringList CommandDispatch::windowHandlerNames() {
    QStringList names;
    for (const HandlerRow &h : handlerRows())
        if (h.owner == QLatin1String("StageWindow"))
            names << h.itemName;
    return names;
}

QStringList CommandDispatch::unboundWindowNames() {
    QStringList out;
    for (const QString &n : windowHandlerNames())
        if (!tables().window.contains(nameKey(n)))
            out << n;
    return out;
}
