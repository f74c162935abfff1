#pragma once
// The library's entries shown in the run-time menus (library/LibraryMenus.h says which). The
// menus are reached through the menu bar's held pointers only, so no name a user types can
// capture their lookup; an entry's caption is its name (escaped, so it shows as typed) and finds
// its library entry when chosen.
class MenuItem;

namespace LibraryEntryMenus {

// Hands the library this showing of its entries (the program's start).
void install();
// Whether the item is a library entry (made here), not a fixed item of the menu.
bool isEntry(const MenuItem *item);

} // namespace LibraryEntryMenus
