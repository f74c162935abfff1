#include "program/InstallHooks.h"

#include "app/Document.h"
#include "menus/CommandDispatch.h"
#include "platform/Hook.h"
#include "program/StageCommands.h"

void installHooks() {
    // Once per process: a test program that makes several application objects, or boots after
    // installing these itself, wires the same hooks.
    static Once once;
    if (!once.first())
        return;
    CommandDispatch::installMenuHooks();
    installPendingInsertHooks();
    StageCommands::install();
}
