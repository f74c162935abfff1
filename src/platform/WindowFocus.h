#pragma once
// The keys follow the user's command: a window the user opens or calls up from a menu comes to
// the front as the active window with its first control holding the keyboard focus, so that
// what is typed next goes there and not to the stage window behind it. A floating tool window
// is not activated by every window manager when it shows, so the program asks for it.
//
// Only for the user's own commands: a palette that shows again by itself (with the stage
// window it floats over) must leave the keys where they are.
#include <functional>

class QWidget;

namespace WindowFocus {
// How long after asking the program looks again, in milliseconds, when no window took the keys.
constexpr int kSettle = 200;

// Shows the window when hidden, raises and activates it, and gives the focus to `first`, or to
// the window itself when there is no control to type into. A window manager may drop the
// activation while another window (a file dialog, a closed stage window) is still going away:
// it is asked once more a moment later if by then no window of the program has the keys, no
// dialog waits for an answer and no other window was asked for since.
void takeKeys(QWidget &window, QWidget *first = nullptr);

// From now on, a dialog or window of the program that goes away with the keys hands them back to
// the window it was shown over (or, for one shown over none, to `home`'s window) when nothing else
// has taken them a moment later (as a window manager does, and a desktop without one or a lost
// race does not). And every window that becomes active or stops being so is told to a screen
// reader once the program has taken the change in, so that the reader's active window and focus
// follow the keys. A hidden window that the platform's focus reaches late (the keyboard coming
// back from a menu whose command hid it) hands the keys at once to the window it was over.
void followClosingWindows(std::function<QWidget *()> home = {});
} // namespace WindowFocus
