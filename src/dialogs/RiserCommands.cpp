// The stage window's commands that open the riser dialog and the rotate dialog.
#include "dialogs/RiserDialog.h"
#include "dialogs/RotateDialog.h"

#include "app/Globals.h"
#include "app/LoadInHooks.h"
#include "menus/CommandDispatch.h"
#include "platform/Dialogs.h"
#include "stage/MenuMarks.h"
#include "stage/StageWindow.h"

bool StageWindow::DizaroriduRevor_Action() {
    MenuMarks::setChecked("windowLoadIn", true);
    LoadInHooks::show();
    newriser::instance().showWithin();
    return true;
}

bool StageWindow::EditRotate_Action() {
    if (LoadInHooks::leaveOn())
        LoadInHooks::reset();
    for (std::size_t n = 0; n < G.stage_items.size(); ++n) {
        const InstrumentPtr item = G.stage_items[n];
        if (!item || !item->selected)
            continue;
        if (item->th) {
            Dialogs::message(this, QStringLiteral("Can't rotate a truss. Use Side to Side or Front to Back"));
            continue;
        }
        item->selected = false;
        item->toresize = false;
        rotation.item = item;
        rotate_win::instance();
        Canvas1->update();
        CommandDispatch::requestEnable();
        return true;
    }
    return false;
}

void StageWindow::bindRiserCommands() {
    bindCommands({
        {"DizaroriduRevor", &StageWindow::DizaroriduRevor_Action},
        {"EditRotate", &StageWindow::EditRotate_Action},
    });
}
