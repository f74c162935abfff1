#pragma once
// The keys follow the user's command: a window the user opens or calls up from a menu comes to
// the front as the active window with its first control holding the keyboard focus, so that
// what is typed next goes there and not to the stage window behind it. A floating tool window
// is not activated by every window manager when it shows, so the program asks for it.
//
// Only for the user's own commands: a palette that shows again by itself (with the stage
// window it floats over) must leave the keys where they are.
class QWidget;

namespace WindowFocus {
// Shows the window when hidden, raises and activates it, and gives the focus to `first`, or to
// the window itself when there is no control to type into.
void takeKeys(QWidget &window, QWidget *first = nullptr);
} // namespace WindowFocus
