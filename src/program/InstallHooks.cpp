#include "program/InstallHooks.h"

#include "app/Document.h"
#include "menus/CommandDispatch.h"
#include "program/StageCommands.h"

void installHooks() {
    CommandDispatch::installMenuHooks();
    installPendingInsertHooks();
    StageCommands::install();
}
