#pragma once
// The preferences store read at start-up, and the settings of it that wait for the stage window.
class App;
class VirtualVolume;

// Every setting, the saved stage floors and the kept imports with their menu entries (while
// app.starting), and then the groups.
void do_prefs(App &app);
// The same from a store already open (start-up reads Open Recent through the same opening),
// or, with none, from the store once it can be read.
void do_prefs(App &app, VirtualVolume *store);

// The stage window's share of the settings read at start-up (whether the library holds floors,
// and the input-list style the first plot takes). do_prefs hands them over itself when the
// window is open; otherwise call this once the window has been made.
void applyStartupPrefs();
