#pragma once
// The tool palettes as the rest of the program reaches them. The stage window's own part is
// StageWindow::bindPaletteCommands() (StageWindow.h); the application fills the Fonts menu.

// Fills the hidden Fonts menu, whose entries set the text palette's entry font (call once at
// start-up, from the application's Open event).
void installFontsMenu();
