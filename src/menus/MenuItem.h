#pragma once
// One item of the menu tree, and what the items and the bar ask of the command dispatcher.
#include "platform/Hook.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;

// One item of the menu tree: a top menu, a submenu head, a separator or a leaf.
// Runtime entries (Open Recent documents, fonts, saved stages, groups, imports) are
// MenuItems too, made with the caption and action their owner gives them.
class MenuItem {
  public:
    MenuItem(QString name, QString caption, bool separator = false);
    virtual ~MenuItem();

    const QString &Name() const { return name_; }
    QString Text() const;                 // the caption as given (with its "&")
    void setText(const QString &caption); // captions from user text: pass escapeCaption(text)
    bool Enabled() const;
    void setEnabled(bool on); // during an enabling pass, held until the pass ends
    void Enable() { setEnabled(true); }
    bool Checked() const;
    void setChecked(bool on); // check marks follow the model, never Qt's toggling
    bool Visible() const;
    void setVisible(bool on);
    bool AutoEnable() const { return autoEnable_; }
    void setAutoEnable(bool on) { autoEnable_ = on; }
    QString Shortcut() const { return shortcut_; }

    // The caption as shown: "&&" read as "&", a single "&" (a mnemonic mark) dropped.
    QString shownText() const;
    bool isSeparator() const { return separator_; }
    // Shows the caption with the character at `at` as the keyboard mnemonic (Alt + it opens a
    // top menu); the caption itself, as Text() gives it, is unchanged.
    void showMnemonic(qsizetype at);

    MenuItem *Parent() const { return parent_; }
    int Count() const { return int(children_.size()); }
    MenuItem *Item(int index) const;                         // nullptr when out of range
    void Insert(int index, std::unique_ptr<MenuItem> child); // index clamped to 0..Count()
    void Append(std::unique_ptr<MenuItem> child) { Insert(Count(), std::move(child)); }
    void Remove(int index); // no-op when out of range
    void Remove(MenuItem *child);

    // What choosing a runtime item does (fixed items run their bound handler instead).
    std::function<bool()> Action;
    // The item's own enabling step, run by every enabling pass (Open Recent entries use it).
    std::function<void(MenuItem &)> EnableMenu;

    QAction *action() const { return action_; }
    QMenu *menu() const { return menu_; } // non-null for top menus and heads

  private:
    friend class MenuBar;
    void makeMenu(); // gives the item a submenu (top menus, heads, items that get children)
    QString name_;
    bool separator_ = false;
    QString caption_; // as given; the action may show it with a mnemonic, a separator shows none
    bool checked_ = false;
    bool indexed_ = false; // found through the bar's name index
    int tableRow_ = -1;    // the row of the menu table that built it (none: made at run time)
    bool autoEnable_ = false;
    QString shortcut_;
    MenuItem *parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
    QAction *action_ = nullptr;
    QMenu *menu_ = nullptr;
    std::optional<bool> staged_; // the enabling pass's answer, not yet shown
    static bool holdingEnabling_;
    void showStagedEnabling(); // this item's and its children's held answers, to the menus
};

// "&" doubled so that a user's text shows as typed.
QString escapeCaption(const QString &text);

// What the items and the bar ask of the command dispatcher, which stands above them: it sets
// these when the program starts (CommandDispatch::installMenuHooks), before any bar is made.
// Unset, each does nothing.
struct MenuDispatchHooks {
    Hook<bool(MenuItem *)> chosen; // a menu click, shortcut or context menu chose the item
    Hook<void()> enableNow;        // one enabling pass now
    Hook<void()> enableSoon;       // a pass soon, coalesced
    Hook<void()> barMade;          // the bar exists: passes after a change of window or clipboard
    // A top menu is about to open: what the menus list from outside the program (the library
    // another copy of it may have changed) is brought up to date before they show it.
    Hook<void()> menuOpens;
    // An item found through the bar's index is being destroyed (the bar sets this when it is made).
    Hook<void(MenuItem *)> itemGone;
};
MenuDispatchHooks &menuDispatchHooks();
