#pragma once
// What the folders below the program ask of the folders above them before any application
// object exists: the menus' dispatcher, the pending insert's disarm and the stage window's wiring
// (its commands bound as each window is made). Installed first thing
// as the program starts, and by the test and benchmark programs that make menus or windows
// without it; a second call does nothing.
void installHooks();
