#pragma once
// The stage window's commands: every folder's menu commands bound to a stage window once it is
// made, and the rest of the program's way to the window. The program installs both as it starts
// (and so do the test runners), before any stage window is made.
class StageWindow;

namespace StageCommands {
// Makes the stage window reachable (StageView), installs the hooks through which the folders
// below reach the stage's edits, the input lists and the palettes, and has every window made
// from now on bound.
void install();
// Every folder's commands bound to `window` (what install has run for each window made).
void bindAll(StageWindow &window);
// The palettes' commands, and the window's stage-size readout shown by the size palette.
void bindPalettes(StageWindow &window);
} // namespace StageCommands
