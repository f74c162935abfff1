#include "menus/MenuBar.h"

#include "menus/MenuTable.h"
#include "platform/Dispatch.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <stdexcept>
#include <utility>

namespace {
MenuBar *theBar = nullptr;

// The dispatcher's enabling passes, through what it set up (MenuItem.h).
void enableNow() {
    menuDispatchHooks().enableNow();
}
void enableSoon() {
    menuDispatchHooks().enableSoon();
}

// "Cmd+Shift+S" → Ctrl+Shift+S: the command key of the tables is Control here.
QKeySequence keysOf(const QString &shortcut) {
    QString s = shortcut;
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(s, QKeySequence::PortableText);
}
} // namespace

// One case-folded index of the table's items by name: those built, and every row's key.
struct MenuBar::Index {
    QHash<QString, MenuItem *> names;
    QHash<QString, int> rows;  // key → the row of the table that builds the item
    std::vector<QString> keys; // each row's key
};

// Builds the rest of an incomplete bar on the first input event that reaches the program, before
// anything handles it: the shortcut map is asked after this, and finds the items' shortcuts.
class MenuBar::InputGuard : public QObject {
  public:
    InputGuard() { QCoreApplication::instance()->installEventFilter(this); }
    void stop() {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            completeMenus();
            break;
        default:
            break;
        }
        return false;
    }
};

MenuBar &MenuBar::instance() {
    return made(true);
}

MenuBar &MenuBar::instanceTopsFirst() {
    return made(false);
}

MenuBar &MenuBar::made(bool whole) {
    if (!theBar) {
        auto *bar = new MenuBar;
        try {
            bar->buildTops();
            if (whole)
                bar->buildBelowTops();
        } catch (...) {
            delete bar;
            throw;
        }
        theBar = bar;
        if (!bar->complete_ && QCoreApplication::instance())
            bar->inputGuard_ = std::make_unique<InputGuard>();
        menuDispatchHooks().barMade();
        if (bar->complete_)
            enableSoon(); // the first pass over the whole bar
    }
    return *theBar;
}

void MenuBar::completeMenus() {
    if (!theBar || theBar->complete_)
        return;
    theBar->buildBelowTops();
    if (theBar->inputGuard_)
        theBar->inputGuard_->stop(); // kept until the bar goes: it may be the caller
    // The first enabling pass that sees the whole bar.
    enableSoon();
    for (const std::function<void()> &step : std::exchange(theBar->whenComplete_, {}))
        Dispatch::guardedVoid(step);
}

bool MenuBar::topsOnly() {
    return theBar && !theBar->complete_;
}

MenuBar *MenuBar::existing() {
    return theBar;
}

void MenuBar::whenComplete(std::function<void()> step) {
    if (complete_)
        step();
    else
        whenComplete_.push_back(std::move(step));
}

const MenuBar &MenuBar::completed() const {
    completeMenus();
    return *this;
}

void MenuBar::release() {
    MenuBar *bar = theBar;
    theBar = nullptr;
    delete bar;
}

MenuBar::MenuBar() : index_(std::make_unique<Index>()) {
    menuDispatchHooks().itemGone = &MenuBar::forget;
}

MenuBar::~MenuBar() {
    inputGuard_.reset();
    index_.reset(); // items dropping out of the index need no bookkeeping now
    while (!tops_.empty())
        tops_.pop_back();
}

void MenuBar::holdEnabling() {
    MenuItem::holdingEnabling_ = true;
}

void MenuBar::showEnabling() {
    MenuItem::holdingEnabling_ = false;
    if (theBar)
        for (MenuItem *top : theBar->topPtrs_)
            top->showStagedEnabling();
}

void MenuBar::forget(MenuItem *item) {
    if (!theBar || !theBar->index_)
        return;
    auto drop = [item](QHash<QString, MenuItem *> &h) {
        for (auto it = h.begin(); it != h.end();)
            it = it.value() == item ? h.erase(it) : std::next(it);
    };
    drop(theBar->index_->names);
    std::erase(theBar->all_, item);
    std::erase(theBar->topPtrs_, item);
}

// Every top menu opens with Alt and a letter of its caption: the table marks some ("&File"), the
// rest take their first letter no other top menu has taken, the shown menus before the hidden
// ones (the Fonts menu shows only while text is edited).
void MenuBar::giveTopMenusMnemonics() {
    QSet<QChar> taken;
    for (const MenuItem *top : topPtrs_) {
        const QString mark = QKeySequence::mnemonic(top->Text()).toString();
        if (!mark.isEmpty())
            taken.insert(mark.back().toCaseFolded());
    }
    for (bool shown : {true, false}) {
        for (MenuItem *top : topPtrs_) {
            const QString caption = top->Text();
            if (top->Visible() != shown || caption.contains(QLatin1Char('&')))
                continue;
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const QChar c = caption[i].toCaseFolded();
                if (c.isLetter() && !taken.contains(c)) {
                    taken.insert(c);
                    top->showMnemonic(i);
                    break;
                }
            }
        }
    }
}

std::unique_ptr<MenuItem> MenuBar::makeItem(const MenuRow &row) const {
    auto item = std::make_unique<MenuItem>(row.name, row.caption, row.kind == MenuKind::Separator);
    item->autoEnable_ = row.autoEnable;
    const bool top = row.kind == MenuKind::Top;
    if (row.holdsMenu())
        item->makeMenu();
    if (top || row.kind == MenuKind::Leaf) {
        item->shortcut_ = row.shortcut;
        if (!row.shortcut.isEmpty())
            item->action_->setShortcut(keysOf(row.shortcut));
    }
    if (row.hidden)
        item->setVisible(false);
    if (row.checkMark)
        item->action_->setCheckable(true);
    item->indexed_ = true;
    return item;
}

// Every row is indexed by its name; the top menus are built, and given their mnemonics.
void MenuBar::buildTops() {
    const std::vector<MenuRow> &rows = menuRows();
    index_->rows.reserve(qsizetype(rows.size()));
    index_->keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuRow &row = rows[i];
        const QString key = nameKey(row.name);
        if (index_->rows.contains(key))
            throw std::logic_error("menu item name used twice: " + row.name.toStdString());
        index_->rows.insert(key, int(i));
        index_->keys.push_back(key);
        if (row.kind != MenuKind::Top)
            continue;
        std::unique_ptr<MenuItem> item = makeItem(row);
        item->tableRow_ = int(i);
        MenuItem *raw = item.get();
        index_->names.insert(key, raw);
        // A menu opened before the rest of the bar was built (a screen reader may open one
        // without any input) is completed first.
        QObject::connect(raw->menu_, &QMenu::aboutToShow, raw->menu_, [] {
            completeMenus();
            menuDispatchHooks().menuOpens();
            enableNow();
        });
        tops_.push_back(std::move(item));
        topPtrs_.push_back(raw);
    }
    giveTopMenusMnemonics();
    all_ = topPtrs_;
}

// The item of a row below the top menus, put under its parent (built already) at `at`.
MenuItem *MenuBar::buildRow(int row, int at) {
    const MenuRow &r = menuRows()[size_t(row)];
    std::unique_ptr<MenuItem> item = makeItem(r);
    item->tableRow_ = row;
    MenuItem *raw = item.get();
    MenuItem *parent =
        notNil(index_->names.value(nameKey(r.parent), nullptr), "menu table: parent built after its child");
    index_->names.insert(index_->keys[size_t(row)], raw);
    parent->Insert(at, std::move(item));
    return raw;
}

// One item of the table looked up before the rest is built: it and the submenus above it are
// built now, each after those of its table neighbours already built.
MenuItem *MenuBar::buildAhead(const QString &key) {
    if (MenuItem *item = index_->names.value(key, nullptr))
        return item;
    const int row = index_->rows.value(key, -1);
    if (row < 0)
        return nullptr;
    MenuItem *parent = notNil(buildAhead(nameKey(menuRows()[size_t(row)].parent)),
                              "menu table: an item's parent is not in the table");
    int at = 0;
    for (int i = 0; i < parent->Count(); ++i)
        if (parent->Item(i)->tableRow_ < row)
            ++at;
    return buildRow(row, at);
}

// The items below the top menus, in the table's order, each under its parent after its table
// neighbours (those built ahead stay where they are).
void MenuBar::buildBelowTops() {
    const std::vector<MenuRow> &rows = menuRows();
    QHash<const MenuItem *, int> placed; // each parent's table items in place so far
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuRow &row = rows[i];
        if (row.kind == MenuKind::Top)
            continue;
        const MenuItem *parent = notNil(index_->names.value(nameKey(row.parent), nullptr),
                                        "menu table: parent built after its child");
        int &at = placed[parent];
        if (!index_->names.contains(index_->keys[i]))
            buildRow(int(i), at);
        ++at;
    }
    all_.clear();
    all_.reserve(rows.size());
    for (const QString &key : index_->keys)
        all_.push_back(index_->names.value(key));
    complete_ = true;
    fonts_ = held(QStringLiteral("FontsMenu"));
    openRecent_ = held(QStringLiteral("FileOpenRecent"));
    stageGet_ = held(QString::fromLatin1(kStageGetRow));
    stageDelete_ = held(QString::fromLatin1(kStageDeleteRow));
    groups_ = held(QString::fromLatin1(kGroupsRow));
    groupsDelete_ = held(QString::fromLatin1(kGroupsDeleteRow));
    imports_ = held(QString::fromLatin1(kImportsRow));
    importsDelete_ = held(QString::fromLatin1(kImportsDeleteRow));
}

MenuItem *MenuBar::held(const QString &name) const {
    return notNil(byName(name), "menu table lacks a menu filled at run time");
}

MenuItem *MenuBar::byName(const QString &name) const {
    if (!index_)
        return nullptr;
    const QString key = nameKey(name);
    if (MenuItem *item = index_->names.value(key, nullptr))
        return item;
    return complete_ ? nullptr : const_cast<MenuBar *>(this)->buildAhead(key);
}

bool MenuBar::carries(const QString &name) const {
    return index_ && index_->rows.contains(nameKey(name));
}

const std::vector<MenuItem *> &MenuBar::topMenus() const {
    return topPtrs_;
}

const std::vector<MenuItem *> &MenuBar::tableItems() const {
    return completed().all_;
}

namespace {
constexpr int kItemPadV = 3; // the menu bar items' padding, top and bottom
constexpr int kItemPadH = 1; // left and right

// The menu bar's items with tighter padding than the style's own: each item is its text and the
// padding around it, and the style draws the item (its highlight included) inside that padding.
// A style of its own rather than a style sheet, which would lay a sheet-reading style over the
// whole bar, slower to polish and measure at the first paint. Icons come from the program's style.
class MenuBarStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        if (type == CT_MenuBarItem)
            return size + QSize(2 * kItemPadH, 2 * kItemPadV);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        if (element == CE_MenuBarItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem inside(*item);
                inside.rect = item->rect.adjusted(kItemPadH, kItemPadV, -kItemPadH, -kItemPadV);
                QProxyStyle::drawControl(element, &inside, painter, widget);
                return;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override {
        return QApplication::style()->standardIcon(which, option, widget);
    }
};

// One style for every stage window's bar, made on the first and kept by the application.
QStyle *menuBarStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        QStyle *app = QApplication::style();
        if (const auto *proxy = qobject_cast<const QProxyStyle *>(app))
            app = proxy->baseStyle();
        style = new MenuBarStyle(QStyleFactory::create(app->name()));
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
} // namespace

// A screen reader meets a top menu through an accessible interface that Qt makes once per
// action and binds to the menu bar it first met the action in. The top menus' actions move
// from window to window: an interface bound to another window's bar (or to a bar that is gone,
// which leaves it invalid and the menu null to the reader) is dropped, so that the next question
// makes one for the bar the menus are in now.
void MenuBar::forgetAccessibleTops(const QMenuBar *keptFor) {
    for (MenuItem *top : topPtrs_) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(top->action_);
        if (!iface)
            continue;
        const QAccessibleInterface *parent = iface->isValid() ? iface->parent() : nullptr;
        if (keptFor && parent && parent->object() == keptFor)
            continue;
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void MenuBar::detachFrom(QMainWindow *window) {
    QMenuBar *bar = window ? qobject_cast<QMenuBar *>(window->menuWidget()) : nullptr;
    if (!bar || !theBar)
        return;
    for (MenuItem *top : theBar->topPtrs_)
        bar->removeAction(top->action_);
    theBar->forgetAccessibleTops(nullptr);
}

void MenuBar::attachTo(QMainWindow *window) {
    QMenuBar *bar = window->menuBar();
    forgetAccessibleTops(bar);
    // Tighter padding than the style's own, so that every menu has its place in the bar of a
    // stage window at its smallest width and none hides behind the overflow button.
    if (bar->style() != menuBarStyle()) {
        bar->setStyle(menuBarStyle());
        // The bar keeps the program's grey, not the white its window takes after this: its own
        // palette, every colour set, so that none follows the window's.
        QPalette grey = QApplication::palette(bar);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            for (const QPalette::ColorGroup group :
                 {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                grey.setBrush(group, QPalette::ColorRole(role), grey.brush(group, QPalette::ColorRole(role)));
        }
        bar->setPalette(grey);
    }
    const QList<QAction *> present = bar->actions();
    for (MenuItem *top : topPtrs_)
        if (top->Visible() && !present.contains(top->action_))
            bar->addAction(top->action_);
    // A screen reader keeps the parent it learnt for each menu: told that it changed, it finds
    // the new window above the menus, instead of the window they were in before and its title
    // ("Stage frame") between every item read.
    for (MenuItem *top : topPtrs_)
        if (QMenu *menu = top->menu()) {
            QAccessibleEvent moved(menu, QAccessible::ParentChanged);
            QAccessible::updateAccessibility(&moved);
        }
}
