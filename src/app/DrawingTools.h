#pragma once
// What the stage needs of the drawing palette and the text palette, which are built on top
// of it: the drawing tool in force and the calls that show, hide and close the palettes.
// The tool lives here alone; the palette's tool buttons show it and set it, and leaving
// drawing mode puts it back to no tool, buttons and all.
#include "platform/Hook.h"

namespace DrawingTools {

enum class Tool { None, Line, Rectangle, Oval, Fill };

// The tool in force (None: pressing on the stage draws nothing).
Tool tool();
// Sets the tool; the palette's buttons follow.
void setTool(Tool t);

// The tool as the drawing overlay reads it: at most one flag set.
struct Flags {
    bool drawline = false;
    bool drawsquare = false;
    bool drawcircle = false;
    bool drawfill = false;
};
Flags flags();

struct Hooks {
    Hook<void()> showToolbar;      // show the drawing palette
    Hook<void()> hideToolbar;      // hide it
    Hook<void()> closeTextPalette; // close the text palette
    Hook<void()> toolChanged;      // the palette's buttons follow the tool
};
void install(Hooks hooks);
void showToolbar();
void hideToolbar();
void closeTextPalette();

} // namespace DrawingTools
