#pragma once
// The settings read at start-up that wait for the stage window.

// The stage window's share of the settings read at start-up (whether the library holds floors,
// and the input-list style the first plot takes). App::do_prefs hands them over itself when the
// window is open; otherwise call this once the window has been made.
void applyStartupPrefs();
