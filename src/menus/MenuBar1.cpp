#include "menus/MenuBar1.h"

#include "menus/CommandDispatch.h"
#include "menus/MenuTable.h"
#include "platform/Dispatch.h"

#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <stdexcept>

namespace {
MenuBar1 *theBar = nullptr;

// "Cmd+Shift+S" → Ctrl+Shift+S: the command key of the tables is Control here.
QKeySequence keysOf(const QString &shortcut) {
    QString s = shortcut;
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(s, QKeySequence::PortableText);
}
} // namespace

// One case-folded index of the table's items by name.
struct MenuBar1::Index {
    QHash<QString, MenuItem *> names;
};

MenuBar1 &MenuBar1::instance() {
    if (!theBar) {
        auto *bar = new MenuBar1;
        try {
            bar->build();
        } catch (...) {
            delete bar;
            throw;
        }
        theBar = bar;
        CommandDispatch::installAutoTriggers();
    }
    return *theBar;
}

void MenuBar1::release() {
    MenuBar1 *bar = theBar;
    theBar = nullptr;
    delete bar;
}

MenuBar1::MenuBar1() : index_(std::make_unique<Index>()) {}

MenuBar1::~MenuBar1() {
    index_.reset(); // items dropping out of the index need no bookkeeping now
    while (!tops_.empty())
        tops_.pop_back();
}

void MenuBar1::holdEnabling() { MenuItem::holdingEnabling_ = true; }

void MenuBar1::showEnabling() {
    MenuItem::holdingEnabling_ = false;
    if (theBar)
        for (MenuItem *top : theBar->topPtrs_)
            top->showStagedEnabling();
}

void MenuBar1::forget(MenuItem *item) {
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
void MenuBar1::giveTopMenusMnemonics() {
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

void MenuBar1::build() {
    for (const MenuRow &row : menuRows()) {
        const QString key = nameKey(row.name);
        if (index_->names.contains(key))
            throw std::logic_error("menu item name used twice: " + row.name.toStdString());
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

        MenuItem *raw = item.get();
        index_->names.insert(key, raw);
        all_.push_back(raw);

        if (top) {
            QObject::connect(raw->menu_, &QMenu::aboutToShow, raw->menu_,
                             [] { CommandDispatch::enableMenuItems(); });
            tops_.push_back(std::move(item));
            topPtrs_.push_back(raw);
        } else {
            MenuItem *parent = notNil(index_->names.value(nameKey(row.parent), nullptr),
                                      "menu table: parent built after its child");
            parent->Append(std::move(item));
        }
    }
    giveTopMenusMnemonics();
    fonts_ = held(QStringLiteral("FontsMenu"));
    openRecent_ = held(QStringLiteral("FileOpenRecent"));
    stageGet_ = held(QStringLiteral("StageGet"));
    stageDelete_ = held(QStringLiteral("StageDelete"));
    groups_ = held(QStringLiteral("CustomMenu"));
    groupsDelete_ = held(QStringLiteral("CustomDelete"));
    imports_ = held(QStringLiteral("ImportsMenu"));
    importsDelete_ = held(QStringLiteral("ImportsDelete"));
}

MenuItem *MenuBar1::held(const QString &name) const {
    return notNil(byName(name), "menu table lacks a menu filled at run time");
}

MenuItem *MenuBar1::byName(const QString &name) const {
    return index_ ? index_->names.value(nameKey(name), nullptr) : nullptr;
}

const std::vector<MenuItem *> &MenuBar1::topMenus() const { return topPtrs_; }

namespace {
constexpr int kItemPadV = 3; // the menu bar items' padding, top and bottom
constexpr int kItemPadH = 1; // left and right
} // namespace

// A screen reader meets a top menu through an accessible interface that Qt makes once per
// action and binds to the menu bar it first met the action in. The top menus' actions move
// from window to window: an interface bound to another window's bar (or to a bar that is gone,
// which leaves it invalid and the menu null to the reader) is dropped, so that the next question
// makes one for the bar the menus are in now.
void MenuBar1::forgetAccessibleTops(const QMenuBar *keptFor) {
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

void MenuBar1::detachFrom(QMainWindow *window) {
    QMenuBar *bar = window ? qobject_cast<QMenuBar *>(window->menuWidget()) : nullptr;
    if (!bar || !theBar)
        return;
    for (MenuItem *top : theBar->topPtrs_)
        bar->removeAction(top->action_);
    theBar->forgetAccessibleTops(nullptr);
}

void MenuBar1::attachTo(QMainWindow *window) {
    QMenuBar *bar = window->menuBar();
    forgetAccessibleTops(bar);
    // Tighter padding than the style's own, so that every menu has its place in the bar of a
    // stage window at its smallest width and none hides behind the overflow button.
    bar->setStyleSheet(QStringLiteral("QMenuBar::item { padding: %1px %2px; }").arg(kItemPadV).arg(kItemPadH));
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

void MenuBar1::popUpEditMenu(const QPoint &globalPos) {
    MenuItem *edit = notNil(byName(QStringLiteral("EditMenu")), "no Edit menu");
    CommandDispatch::enableMenuItems();
    edit->menu()->popup(globalPos);
}
