#include "menus/MenuItem.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace {
// What the menu shows and a screen reader says: the caption without the blanks at its ends (a
// table caption such as "Help " would be read with its space).
QString spoken(const QString &caption) {
    return caption.trimmed();
}

// A menu's title is what the bar shows; its window title, which no one sees on a popup, is the
// name a screen reader says as the menu opens ("File" before its first item).
void titleMenu(QMenu *menu, const QString &shown) {
    menu->setTitle(shown);
    menu->setWindowTitle(QString(shown).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
}

// A screen reader keeps what it learnt of a menu item until it is told of a change: an item
// enabled or disabled while its menu is closed tells it, so the reader never offers a command
// that is not there (or hides one that is).
void enable(QAction *action, bool on) {
    if (action->isEnabled() == on)
        return;
    action->setEnabled(on);
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *item = QAccessible::queryAccessibleInterface(action)) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent e(item, changed);
        QAccessible::updateAccessibility(&e);
    }
}
} // namespace

MenuDispatchHooks &menuDispatchHooks() {
    return hookTable<MenuDispatchHooks>();
}

MenuItem::MenuItem(QString name, QString caption, bool separator)
    : name_(std::move(name)), separator_(separator) {
    autoEnable_ = true;
    // Items made at run time enable themselves like the framework's items do; the builder
    // sets every table item's auto-enable from its row.
    // A separator keeps its caption for whoever looks it up, but its action shows no text
    // (some styles draw a separator's text beside its line).
    caption_ = caption;
    action_ = new QAction(separator ? QString() : spoken(caption));
    action_->setSeparator(separator);
    action_->setShortcutContext(Qt::ApplicationShortcut);
    action_->setMenuRole(QAction::NoRole);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // Check marks follow the model: undo Qt's own toggle before the command runs.
        if (action_->isCheckable())
            action_->setChecked(checked_);
        menuDispatchHooks().chosen(this);
    });
}

MenuItem::~MenuItem() {
    while (!children_.empty())
        children_.pop_back();
    if (indexed_)
        menuDispatchHooks().itemGone(this);
    delete action_;
    delete menu_;
}

void MenuItem::showMnemonic(qsizetype at) {
    if (separator_ || at < 0 || at >= caption_.size())
        return;
    QString shown = caption_;
    shown.insert(at, QLatin1Char('&'));
    shown = spoken(shown);
    action_->setText(shown);
    if (menu_)
        titleMenu(menu_, shown);
}

void MenuItem::makeMenu() {
    if (menu_)
        return;
    menu_ = new QMenu;
    titleMenu(menu_, action_->text());
    action_->setMenu(menu_);
}

QString MenuItem::Text() const {
    return caption_;
}

void MenuItem::setText(const QString &caption) {
    caption_ = caption;
    if (separator_)
        return;
    action_->setText(spoken(caption));
    if (menu_)
        titleMenu(menu_, spoken(caption));
}

QString MenuItem::shownText() const {
    const QString t = Text();
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&')) {
            if (i + 1 < t.size() && t[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += t[i];
    }
    return out;
}

bool MenuItem::holdingEnabling_ = false;

bool MenuItem::Enabled() const {
    return staged_ ? *staged_ : action_->isEnabled();
}

void MenuItem::setEnabled(bool on) {
    if (holdingEnabling_) {
        staged_ = on;
        return;
    }
    staged_.reset();
    enable(action_, on);
}

void MenuItem::showStagedEnabling() {
    if (const std::optional<bool> on = std::exchange(staged_, std::nullopt);
        on && *on != action_->isEnabled())
        enable(action_, *on);
    for (const auto &child : children_)
        child->showStagedEnabling();
}

bool MenuItem::Checked() const {
    return checked_;
}
void MenuItem::setChecked(bool on) {
    checked_ = on;
    action_->setCheckable(true);
    action_->setChecked(on);
}

bool MenuItem::Visible() const {
    return action_->isVisible();
}
void MenuItem::setVisible(bool on) {
    action_->setVisible(on);
}

MenuItem *MenuItem::Item(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return children_[size_t(index)].get();
}

void MenuItem::Insert(int index, std::unique_ptr<MenuItem> child) {
    if (!child)
        return;
    index = std::clamp(index, 0, Count());
    makeMenu();
    QAction *before = index < Count() ? children_[size_t(index)]->action_ : nullptr;
    menu_->insertAction(before, child->action_);
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
}

void MenuItem::Remove(int index) {
    if (index < 0 || index >= Count())
        return;
    std::unique_ptr<MenuItem> gone = std::move(children_[size_t(index)]);
    children_.erase(children_.begin() + index);
    menu_->removeAction(gone->action_);
}

void MenuItem::Remove(MenuItem *child) {
    for (int i = 0; i < Count(); ++i)
        if (children_[size_t(i)].get() == child) {
            Remove(i);
            return;
        }
}

QString escapeCaption(const QString &text) {
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}
