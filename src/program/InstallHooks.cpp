#include "program/InstallHooks.h"

#include "app/Globals.h"
#include "menus/CommandDispatch.h"

void installHooks() {
    CommandDispatch::installMenuHooks();
    installPendingInsertHooks();
}
