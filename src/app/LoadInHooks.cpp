/*
 * Forwards calls to the load-in palette's hooks, which share one table with a separate disarm
 * hook. Only reset() has a fallback: it uses the disarm hook when the palette's reset hook is not
 * set.
 */
#include "app/LoadInHooks.h"

namespace {
struct Table {
    LoadInHooks::Hooks palette;
    Hook<void()> disarm;
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

void LoadInHooks::install(Hooks h) {
    installOnce<Hooks>();
    table().palette = std::move(h);
}

// Stored beside the palette's hooks, so install() does not overwrite it, whichever of the two runs
// first.
void LoadInHooks::setDisarm(Hook<void()> d) {
    table().disarm = std::move(d);
}

void LoadInHooks::showCancel(const QString &pendingName) {
    table().palette.showCancel(pendingName);
}

bool LoadInHooks::leaveOn() {
    return table().palette.leaveOn();
}

void LoadInHooks::reset() {
    // Without a palette the reset still disarms the pending insert.
    if (table().palette.reset)
        table().palette.reset();
    else
        table().disarm();
}

void LoadInHooks::show() {
    table().palette.show();
}

void LoadInHooks::hide() {
    table().palette.hide();
}

void LoadInHooks::stageClosed() {
    table().palette.stageClosed();
}
