#pragma once
// The library's entries in the run-time menus: Stage > Get and Delete, Imports and its Delete,
// Groups and its Delete. The library keeps them in step with its lists; the menus, which are the
// windows' and stand above the library, show them, and the program installs that showing here
// when it starts (program/LibraryEntryMenus.h). Until then there are no menus to keep: nothing is
// shown, nothing found.
#include <QString>
#include <QStringList>
#include <functional>

class MenuItem;

namespace LibraryMenus {

enum class Entry { StageGet, StageDelete, Import, ImportDelete, Group, GroupDelete };

// The menu that holds entries of this kind, or nullptr (for the windows that show it).
MenuItem *menu(Entry kind);
// Whether the menu that holds entries of this kind is built.
bool built(Entry kind);
// Whether the menu bar has the menu for entries of this kind (built yet or not).
bool has(Entry kind);
// Makes the entry for `name` and puts it at the top of its menu; false without the menu. While
// the bar has only its top menus, the entry is put in as the rest of the bar is built.
bool insert(Entry kind, const QString &name);
// Removes the first entry (not a fixed item) whose caption equals `name`, case ignored.
bool remove(Entry kind, const QString &name);
// The captions of the entries of the menu, top first (fixed items left out).
QStringList captions(Entry kind);
// The shown text of every item of the menu, top first, its fixed items too.
QStringList itemTexts(Entry kind);

// What choosing an entry does: given its kind, its place in its menu and its name, it returns
// whether the menus' enabling pass runs after it. The windows that the entries open set it.
using Chooser = std::function<bool(Entry kind, int index, const QString &name)>;
void setChooser(Chooser chooser);
// The menus call it when an entry is chosen: what the chooser returns, false without one.
bool choose(Entry kind, int index, const QString &name);

// The menus' showing of the entries, installed by the menus.
struct Shown {
    std::function<MenuItem *(Entry)> menuOf;
    std::function<bool(Entry)> has;
    std::function<bool(Entry, const QString &)> insert;
    std::function<bool(Entry, const QString &)> remove;
    std::function<QStringList(Entry)> captions;
    std::function<QStringList(Entry)> itemTexts;
};
void install(Shown shown);

} // namespace LibraryMenus
