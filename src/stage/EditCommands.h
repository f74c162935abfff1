#pragma once
// The Edit menu's commands on the stage window's plot, bound to their menu items by name
// (Rotate and Add Text are bound with the rotate dialog and the text palette they open).
#include <functional>

class StageView;

// What the Edit menu's commands tell the window of its gestures: Select All selected every
// item; Resize mode began on an item.
struct EditGestures {
    std::function<void()> allSelected;
    std::function<void()> resizing;
};

// Lets the plot's history put back the plot the open stage window shows (once, at start-up).
void installEditHooks();
// Binds Undo, Redo, Cut, Copy, Paste, Delete, Select All, Deselect All, Bring to Front, Send to
// Back, Reverse, Resize, Default Size, Align, Lock, Unlock and Scale to Stage for `window`.
void bindEditCommands(StageView &window, const EditGestures &gestures);
