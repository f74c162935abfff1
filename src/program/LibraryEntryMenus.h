#pragma once
// The library's entries shown in the run-time menus (library/LibraryMenus.h says which): the
// program joins the two, which know nothing of each other. The menus are reached through the
// menu bar's held pointers only, so no name a user types can capture their lookup; an entry's
// caption is its name (escaped, so it shows as typed) and finds its library entry when chosen.
namespace LibraryEntryMenus {

// Hands the library this showing of its entries (the program's start).
void install();

} // namespace LibraryEntryMenus
