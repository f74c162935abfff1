#pragma once
// What the stage and the commands ask of the load-in palette, which is built on top of them:
// the palette registers these when it is created.
#include <QString>
#include <functional>

namespace LoadInHooks {
// Shows the palette's Cancel button and its label with the pending name.
void showCancel(const QString &pendingName);
// Whether the palette's "Leave on Dock" box is ticked.
bool leaveOn();
// The palette's reset: clears placing, the pending picture and name.
void reset();
// Shows the palette (the stage window's open event, Window > Load In; builds it when absent).
void show();
// Hides the palette, keeping it and its state (Window > Load In).
void hide();
// The stage window has closed: the palette's badge entry and preview are cleared and its
// view buttons hidden.
void stageClosed();

struct Hooks {
    std::function<void(const QString &)> showCancel;
    std::function<bool()> leaveOn;
    std::function<void()> reset;
    std::function<void()> show;
    std::function<void()> hide;
    std::function<void()> stageClosed;
};
void install(Hooks hooks);

// What reset() does while no palette is installed: disarms the pending insert. Set by the
// pending insert's owner as the program loads (app/Globals.cpp).
void setDisarm(std::function<void()> disarm);
} // namespace LoadInHooks
