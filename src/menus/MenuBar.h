#pragma once
// The program's one menu bar, built from the menu table, and the items in it.
// Items are found by name (names first) or caption, without regard to case.
#include "menus/MenuItem.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct MenuRow;
class QMenuBar;
class QMainWindow;

class MenuBar {
  public:
    static MenuBar &instance(); // built whole from the table on first use
    static void release();      // exit-time release

    // The program's start: the bar with its top menus only, which is all the window shows at
    // first. What lies below them is built by completeMenus() right after the first paint, at
    // once by anything that looks it up, and before the first key press or click reaches the
    // program, so that a shortcut pressed at once finds its item. With a bar already made, that
    // bar.
    static MenuBar &instanceTopsFirst();
    // Builds whatever lies below the top menus, if it is not built yet (no bar: nothing).
    static void completeMenus();
    // Whether a bar exists with only its top menus built so far.
    static bool topsOnly();
    // The bar, when one has been made; nullptr otherwise.
    static MenuBar *existing();
    // Runs `step` once the bar is complete: at once when it is, else right after completing it.
    void whenComplete(std::function<void()> step);

    // Finds an item anywhere in the tree by name (case ignored); nullptr if none. An item of the
    // table not built yet is built at once, with the submenus above it, in its place.
    MenuItem *byName(const QString &name) const;
    // Whether the table has an item of that name, built yet or not (case ignored).
    bool carries(const QString &name) const;
    const std::vector<MenuItem *> &topMenus() const;

    // Puts the menus into a window's menu bar (hidden menus stay out of the bar).
    void attachTo(QMainWindow *window);
    // Takes the menus out of the bar of a window that is closing for good, so that the next
    // window's bar is the only one that holds them (no-op when no bar exists).
    static void detachFrom(QMainWindow *window);

    // Every item built from the table, in the table's order (the bar completed first).
    const std::vector<MenuItem *> &tableItems() const;

    // The table's names of the menus the library fills with saved stages, imports and groups
    // (the library asks for them by name before the bar is complete).
    static constexpr const char *kStageGetRow = "StageGet";
    static constexpr const char *kStageDeleteRow = "StageDelete";
    static constexpr const char *kGroupsRow = "CustomMenu";
    static constexpr const char *kGroupsDeleteRow = "CustomDelete";
    static constexpr const char *kImportsRow = "ImportsMenu";
    static constexpr const char *kImportsDeleteRow = "ImportsDelete";

    // The menus that are filled at run time, held so that no user-chosen caption or name
    // can capture their lookup (the bar completed first).
    MenuItem *fontsMenu() const { return completed().fonts_; }
    MenuItem *openRecentMenu() const { return completed().openRecent_; }
    MenuItem *stageGetMenu() const { return completed().stageGet_; }
    MenuItem *stageDeleteMenu() const { return completed().stageDelete_; }
    MenuItem *groupsMenu() const { return completed().groups_; }
    MenuItem *groupsDeleteMenu() const { return completed().groupsDelete_; }
    MenuItem *importsMenu() const { return completed().imports_; }
    MenuItem *importsDeleteMenu() const { return completed().importsDelete_; }

    // Drops an item that is being destroyed from the index (no-op when no bar exists).
    static void forget(MenuItem *item);

    // An enabling pass settles every item's state in several steps (reset, each enabler, the
    // heads). Between holdEnabling() and showEnabling() those steps are kept on the items and
    // only the outcome reaches the menus, so an open menu never sees its own heading switched
    // off and on (which closes a menu opened from the keyboard).
    static void holdEnabling();
    static void showEnabling();

  private:
    MenuBar();
    ~MenuBar();
    static MenuBar &made(bool whole);
    void buildTops();
    void buildBelowTops();
    MenuItem *buildAhead(const QString &key);
    MenuItem *buildRow(int row, int at);
    const MenuBar &completed() const;
    std::unique_ptr<MenuItem> makeItem(const MenuRow &row) const;
    void giveTopMenusMnemonics();
    MenuItem *held(const QString &name) const;
    void forgetAccessibleTops(const QMenuBar *keptFor);

    std::vector<std::unique_ptr<MenuItem>> tops_;
    std::vector<MenuItem *> topPtrs_;
    std::vector<MenuItem *> all_;
    bool complete_ = false;
    std::vector<std::function<void()>> whenComplete_;
    class InputGuard;
    std::unique_ptr<InputGuard> inputGuard_; // completes the bar on the first input, while it is incomplete
    struct Index;
    std::unique_ptr<Index> index_;
    MenuItem *fonts_ = nullptr, *openRecent_ = nullptr, *stageGet_ = nullptr, *stageDelete_ = nullptr;
    MenuItem *groups_ = nullptr, *groupsDelete_ = nullptr, *imports_ = nullptr, *importsDelete_ = nullptr;
};
