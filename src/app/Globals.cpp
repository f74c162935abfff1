#include "app/Globals.h"

#include "plot/LoadInHooks.h"

Globals G;

namespace {
// Without a load-in palette, its reset still disarms the pending insert.
const bool disarmHooked = [] {
    LoadInHooks::setDisarm([] { G.clear(); });
    return true;
}();
} // namespace

void do_pick(const Picture &picture) {
    G.placing = true;
    LoadInHooks::showCancel(G.pick_name);
    G.pick_pic = picture;
}
