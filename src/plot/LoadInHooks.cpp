/*
 * Passes requests on to whichever hooks are installed. A missing hook makes the request do
 * nothing, except that leaveOn answers false and reset falls back to the separately stored disarm
 * function.
 */
#include "plot/LoadInHooks.h"

namespace {
LoadInHooks::Hooks &hooks() {
    static LoadInHooks::Hooks h;
    return h;
}

// Built on first call, so setDisarm can be used while other files' globals are still being
// initialised.
std::function<void()> &disarm() {
    static std::function<void()> d;
    return d;
}
} // namespace

void LoadInHooks::install(Hooks h) { hooks() = std::move(h); }

void LoadInHooks::setDisarm(std::function<void()> d) { disarm() = std::move(d); }

void LoadInHooks::showCancel(const QString &pendingName) {
    if (hooks().showCancel)
        hooks().showCancel(pendingName);
}

bool LoadInHooks::leaveOn() { return hooks().leaveOn ? hooks().leaveOn() : false; }

void LoadInHooks::reset() {
    if (hooks().reset) {
        hooks().reset();
        return;
    }
    // Without a palette the reset still disarms the pending insert.
    if (disarm())
        disarm()();
}

void LoadInHooks::show() {
    if (hooks().show)
        hooks().show();
}

void LoadInHooks::hide() {
    if (hooks().hide)
        hooks().hide();
}

void LoadInHooks::stageClosed() {
    if (hooks().stageClosed)
        hooks().stageClosed();
}
