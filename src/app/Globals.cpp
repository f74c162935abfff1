#include "app/Globals.h"

#include "app/LoadInHooks.h"

Globals G;

void installPendingInsertHooks() {
    LoadInHooks::setDisarm([] { G.clear(); });
}

void do_pick(const Picture &picture) {
    G.placing = true;
    LoadInHooks::showCancel(G.pick_name);
    G.pick_pic = picture;
}
