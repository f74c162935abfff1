#pragma once
// What the stage and the commands ask of the load-in palette, which is built on top of them:
// the palette registers these when it is created.
#include "platform/Hook.h"

#include <QString>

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
    Hook<void(const QString &)> showCancel;
    Hook<bool()> leaveOn;
    Hook<void()> reset;
    Hook<void()> show;
    Hook<void()> hide;
    Hook<void()> stageClosed;
};
void install(Hooks hooks);

// What reset() does while no palette is installed: disarms the pending insert. Set by the
// pending insert's owner when the program starts (installPendingInsertHooks).
void setDisarm(Hook<void()> disarm);
} // namespace LoadInHooks
