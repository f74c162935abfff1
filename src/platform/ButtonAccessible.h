#pragma once
// A picture canvas that acts as a button (CanvasControl::actAsButton) is a button to a screen
// reader too: the button role with a press action, its tool tip as the description only where
// it says more than the name, and, for a tool that stays on (a chosen alignment, Bold), the
// checked state, told to the reader when it changes.
#include <functional>

class CanvasControl;

namespace ButtonAccessible {

// Gives `canvas` the button's interface; called by actAsButton.
void makeButton(CanvasControl *canvas);

// Makes the button a toggle whose state `isOn` tells.
void makeToggle(CanvasControl *canvas, std::function<bool()> isOn);

// The toggle's state may have changed: a reader is told when it did.
void refresh(CanvasControl *canvas);

} // namespace ButtonAccessible
