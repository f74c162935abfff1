#pragma once
// The library's entries in the run-time menus: Stage > Get and Delete, Imports and its
// Delete, Groups and its Delete. The menus are reached through the menu bar's held pointers
// only, so no name a user types can capture their lookup; an entry's caption is its name
// (escaped, so it shows as typed) and finds its library entry when chosen.
#include "menus/MenuBar1.h"

#include <QStringList>
#include <functional>

namespace LibraryMenus {

enum class Entry { StageGet, StageDelete, Import, ImportDelete, Group, GroupDelete };

// The menu that holds entries of this kind, or nullptr.
MenuItem *menu(Entry kind);
// Whether the menu bar has the menu for entries of this kind (built yet or not).
bool has(Entry kind);
// Makes the entry for `name` and puts it at the top of its menu; false without the menu. While
// the bar has only its top menus, the entry is put in as the rest of the bar is built.
bool insert(Entry kind, const QString &name);
// Removes the first entry (not a fixed item) whose caption equals `name`, case ignored.
bool remove(Entry kind, const QString &name);
// The captions of the entries of the menu, top first (fixed items left out).
QStringList captions(Entry kind);
// Whether the item is a library entry (made here), not a fixed item of the menu.
bool isEntry(const MenuItem *item);

// What choosing an entry does: given its kind, its place in its menu and its name, it returns
// whether the menus' enabling pass runs after it. The windows that the entries open set it.
using Chooser = std::function<bool(Entry kind, int index, const QString &name)>;
void setChooser(Chooser chooser);

} // namespace LibraryMenus
