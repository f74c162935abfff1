#pragma once
// What the stage needs of the drawing palette and the text palette, which are built on top
// of it: the palette's four tool flags (it keeps at most one set) and the calls that show,
// hide and close the palettes. The palettes register the calls when they are created.
#include <functional>

namespace DrawingTools {

struct Flags {
    bool drawline = false;
    bool drawsquare = false;
    bool drawcircle = false;
    bool drawfill = false;
};
// The drawing palette's tool flags.
Flags &flags();

struct Hooks {
    std::function<void()> showToolbar;      // show the drawing palette
    std::function<void()> hideToolbar;      // hide it
    std::function<void()> closeTextPalette; // close the text palette
};
void install(Hooks hooks);
void showToolbar();
void hideToolbar();
void closeTextPalette();

} // namespace DrawingTools
